#include "cli/cli.h"

#include <ostream>

namespace lorvan::cli {
namespace {

std::vector<Command> allCommands() {
    std::vector<Command> all = sendFileCommands();
    for (auto& c : linkCommands())
        all.push_back(std::move(c));
    for (auto& c : printCommands())
        all.push_back(std::move(c));
    for (auto& c : importCommands())
        all.push_back(std::move(c));
    return all;
}

void printHelp(std::ostream& out, const std::vector<Command>& commands) {
    out << "lorvan-cli: send files, the knitting machine link and charts from the command line.\n\n"
           "Usage:\n";
    for (const auto& c : commands)
        out << "  lorvan-cli " << c.synopsis << "\n";
    out << "\n";
    for (const auto& c : commands)
        if (!c.help.empty()) out << c.help << "\n";
    out << "Exit status: 0 done, 1 refused or failed, 2 usage error.\n";
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto commands = allCommands();
    if (args.empty()) {
        printHelp(err, commands);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp(out, commands);
        return kExitOk;
    }
    for (const auto& c : commands)
        if (c.name == args[0]) return c.run({args.begin() + 1, args.end()}, out, err);
    err << "lorvan-cli: unknown command '" << args[0] << "' (see lorvan-cli --help)\n";
    return kExitUsage;
}

} // namespace lorvan::cli
