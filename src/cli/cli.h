#pragma once
// The command-line tool's table of subcommands. Each subsystem adds its own
// commands in a file of its own; `runCli` looks the command up and runs it.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace lorvan::cli {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

struct Command {
    std::string name;
    std::string synopsis; // one line for --help
    std::string help;     // the rest of its description
    std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)> run;
};

// The commands of each subsystem.
std::vector<Command> sendFileCommands();
std::vector<Command> linkCommands();
std::vector<Command> printCommands();
std::vector<Command> importCommands();

// Runs the tool with the arguments after the program name.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace lorvan::cli
