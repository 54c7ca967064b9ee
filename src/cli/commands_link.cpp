#include "cli/cli.h"

namespace lorvan::cli {
std::vector<Command> linkCommands() { return {}; }
} // namespace lorvan::cli
