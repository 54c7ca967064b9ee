#include "cli/cli.h"

namespace lorvan::cli {
std::vector<Command> sendFileCommands() { return {}; }
} // namespace lorvan::cli
