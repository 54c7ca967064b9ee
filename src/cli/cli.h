#pragma once
// The command-line tool's table of subcommands. Each subsystem adds its own
// commands in a file of its own; `runCli` looks the command up, parses its
// arguments against what the command declares, and runs it.
//
// Every command gets the same treatment: `--help` prints its usage and
// description, `--version` the program's version, and a usage error (an
// unknown option, a missing argument or option, a value that makes no
// sense) prints what is wrong and the command's usage on standard error and
// ends with status 2.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "sendfile/mem_image.h"

namespace lorvan::cli {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// A positional argument: its name in the usage ("FILE.BVB") and what it is,
// for the message when it is missing ("send file").
struct Argument {
    std::string name;
    std::string what;
};

// An option `--name`, a flag when `valueName` is empty. A required option
// names what it gives, for the message when it is missing ("port").
struct Option {
    Option(std::string name, std::string valueName = {}, std::string required = {}, bool repeated = false)
        : name(std::move(name)), valueName(std::move(valueName)), required(std::move(required)),
          repeated(repeated) {}
    std::string name;
    std::string valueName;
    std::string required;
    bool repeated; // may be given more than once; all values count
};

// The arguments of one run of a command, parsed.
class Invocation {
  public:
    Invocation(std::vector<std::string> arguments, std::map<std::string, std::vector<std::string>> options)
        : m_arguments(std::move(arguments)), m_options(std::move(options)) {}
    // The positional arguments, as many as the command declares.
    const std::string& argument(std::size_t i) const { return m_arguments.at(i); }
    bool has(const std::string& option) const { return m_options.count(option) > 0; }
    // The value of an option, the last one when it was given more than once.
    std::optional<std::string> value(const std::string& option) const;
    std::vector<std::string> values(const std::string& option) const;

  private:
    std::vector<std::string> m_arguments;
    std::map<std::string, std::vector<std::string>> m_options;
};

// Thrown by a command (or the parser) for a usage error: the message says
// what is wrong; the usage follows it.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Command {
    std::string name;
    std::vector<Argument> arguments;
    std::vector<Option> options;
    std::string help; // the description after the usage line
    std::function<int(const Invocation& args, std::ostream& out, std::ostream& err)> run;

    // "add FILE.BVB PATTERN.BPT [--background COLOUR] ...", from the
    // arguments and options.
    std::string synopsis() const;
};

// The commands of each subsystem.
std::vector<Command> sendFileCommands();
std::vector<Command> linkCommands();
std::vector<Command> printCommands();
std::vector<Command> importCommands();
std::vector<Command> knitCommands();
std::vector<Command> diskCommands();
std::vector<Command> driveCommands();
std::vector<Command> guideCommands();

// Whether the command draws text on a page (a PDF), and so needs fonts.
inline bool drawsText(const std::string& command) {
    return command == "chart" || command == "rows";
}

// Runs the tool with the arguments after the program name.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// --- Shared by the commands ---------------------------------------------------

// A message of the program as the knitter reads it on a terminal: looked up
// whole in the chosen language, as the windows show a message (a text the
// core glued together from pieces it looked up itself comes back as it is),
// and with new lines for the carriage returns that break its lines.
std::string terminalText(std::string text);

// A whole number from `low` to `high`; `what` names it in the message.
int parseNumber(const std::string& text, const std::string& what, int low, int high);

// A palette colour, by index 0..15 or by name (black ... white).
Rgb parseColour(const std::string& text, const std::string& what);

// A gauge "28/40": stitches and rows per 10 cm, each 1..999.
struct GaugeValue {
    int stitches = 0;
    int rows = 0;
};
GaugeValue parseGauge(const std::string& text, const std::string& what);

// A machine family, "930" or "940".
sendfile::Machine parseMachine(const std::string& text, const std::string& what);

// The colour names, in palette order, for the help texts.
std::string colourNameList();

// A sentence of a command's description: broken into lines that start at
// the descriptions' indent, each ending in a new line.
std::string helpLines(const std::string& text);

// A send file read whole. A file that cannot be read, or that is not one
// memory image, is reported on `err` with the program's messages.
std::optional<sendfile::MemImage> readSendFile(const std::string& path, std::ostream& err);

// A pattern file read as "&Openen" reads it: a picture larger than a pattern
// can be is cut to 200 x 400 with the program's note. A file that is no
// pattern file is reported on `err`.
std::optional<PatternGrid> readPatternFile(const std::string& path, std::ostream& err);

} // namespace lorvan::cli
