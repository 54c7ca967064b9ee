/*
 * Builds the host's facts once, on the first call, and hands out that same object afterwards.
 */
#include "platform/system/host_facts.h"

namespace lorvan::platform {

const PlatformFacts& hostFacts() {
#if defined(_WIN32)
    static const PlatformFacts facts = windowsFacts();
#else
    static const PlatformFacts facts = unixFacts();
#endif
    return facts;
}

} // namespace lorvan::platform
