/*
 * Supplies the program's version text as a fixed string.
 */
#include "platform/platform_info.h"
namespace lorvan::platform {
// Always returns the same literal.
const char* versionText() { return "0.1.0"; }
}
