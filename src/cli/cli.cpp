/*
 * Runs the command-line tool: it gathers the commands of every group, answers the top-level
 * --help, --version and help itself, looks a command up by one or two words, parses the remaining
 * arguments with QCommandLineParser against the options and arguments the command declares, and
 * then calls its run. Any UsageError, whether thrown while parsing or by the shared parsers
 * further down that commands call, becomes the usage exit status with the command's synopsis. The
 * file also holds helpers shared by the commands for numbers, colours, gauges, machines, help text
 * and reading send files and pattern files.
 */
#include "cli/cli.h"
#include "cli/pattern_file.h"
#include "common/translate.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <set>

#include "pattern/texts.h"
#include "platform/qt_files.h"
#include "sendfile/texts.h"
#include "tools/version.h"

namespace lorvan::cli {
namespace {

constexpr const char* kHeader =
    "lorvan-cli: send files, the knitting machine link and charts from the command line.\n";
constexpr const char* kExitStatus = "Exit status: 0 done, 1 refused or failed, 2 usage error.\n";
constexpr const char* kLanguageNote =
    "The program's messages come in the language chosen in lorvan-se: \"Taal\" in the window\n"
    "\"Standaard instellingen\" of the \"Patroon\" menu (\"Language\", \"Default Settings\" and\n"
    "\"Pattern\" in English).\n";

// The order of the groups is the order of the help listing, and because find takes the first
// match, an earlier group wins when two commands share a name.
std::vector<Command> allCommands() {
    std::vector<Command> all = sendFileCommands();
    for (auto* more : {&diskCommands, &driveCommands, &linkCommands, &printCommands, &knitCommands,
                       &guideCommands, &importCommands})
        for (auto& c : (*more)())
            all.push_back(std::move(c));
    return all;
}

// Exact match on the full name, such as "disk list"; the pointer stays valid only while the vector
// it points into lives.
const Command* find(const std::vector<Command>& commands, const std::string& name) {
    for (const auto& c : commands)
        if (c.name == name) return &c;
    return nullptr;
}

void printToolHelp(std::ostream& out, const std::vector<Command>& commands) {
    out << kHeader << "\nUsage:\n";
    for (const auto& c : commands)
        out << "  lorvan-cli " << c.synopsis() << "\n";
    out << "  lorvan-cli help [COMMAND]\n"
           "  lorvan-cli --version\n\n";
    // Commands that share a description show it once.
    std::set<std::string> shown;
    // The set keeps descriptions already printed, so a description that several commands share
    // appears once; an empty description is skipped.
    for (const auto& c : commands)
        if (!c.help.empty() && shown.insert(c.help).second) out << c.help << "\n";
    out << "Every command takes --help (its usage and description) and --version.\n"
        << kLanguageNote << kExitStatus;
}

void printCommandHelp(std::ostream& out, const Command& c) {
    out << "Usage: lorvan-cli " << c.synopsis() << "\n\n" << c.help;
}

void printVersion(std::ostream& out) {
    out << "lorvan-cli " << kProgramVersion << "\n";
}

// With a command it repeats that command's synopsis; without one it points to the tool's help.
// Both ways it returns the usage status.
int usageError(std::ostream& err, const std::string& what, const Command* c) {
    err << "lorvan-cli" << (c ? " " + c->name : std::string()) << ": " << what << "\n";
    if (c)
        err << "Usage: lorvan-cli " << c->synopsis() << "\n";
    else
        err << "See lorvan-cli help.\n";
    return kExitUsage;
}

// What the arguments after a command's name ask for.
struct Parsed {
    enum class Wish { Run, Help, Version } wish = Wish::Run;
    std::optional<Invocation> invocation; // to run
};

// Parses the arguments after the command's name against what it declares.
// --help and --version come before anything else, also among arguments that
// are wrong otherwise: a knitter who asks for help gets it.
Parsed parse(const Command& c, const std::vector<std::string>& args) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // An option with no value name is a plain flag.
    for (const auto& o : c.options) {
        QCommandLineOption option(QString::fromStdString(o.name));
        if (!o.valueName.empty()) option.setValueName(QString::fromStdString(o.valueName));
        parser.addOption(option);
    }
    QStringList list{QStringLiteral("lorvan-cli")};
    for (const auto& a : args)
        list << QString::fromStdString(a);
    const bool parsed = parser.parse(list);
    // Help and version are checked before the parse result, so they still win when an unknown
    // option also made parsing fail.
    if (parser.isSet(help)) return {Parsed::Wish::Help, {}};
    if (parser.isSet(version)) return {Parsed::Wish::Version, {}};
    if (!parsed) throw UsageError(parser.errorText().toStdString());

    // A given flag gets a key with an empty vector, so a key in the map means the option was
    // given; value() returns nothing for such a flag.
    std::map<std::string, std::vector<std::string>> options;
    for (const auto& o : c.options) {
        const QString name = QString::fromStdString(o.name);
        if (!parser.isSet(name)) {
            if (!o.required.empty())
                throw UsageError("no " + o.required + " given (--" + o.name + " is needed)");
            continue;
        }
        auto& values = options[o.name];
        if (o.valueName.empty()) continue;
        const QStringList given = parser.values(name);
        // For example, "--out a --out b" is refused unless the option is declared repeated.
        if (given.size() > 1 && !o.repeated) throw UsageError("--" + o.name + " is given more than once");
        for (const auto& v : given)
            values.push_back(v.toStdString());
    }
    std::vector<std::string> positional;
    for (const auto& p : parser.positionalArguments())
        positional.push_back(p.toStdString());
    // With two declared arguments and one given, this names the second argument's description as
    // the one missing.
    if (positional.size() < c.arguments.size())
        throw UsageError("missing arguments: no " + c.arguments[positional.size()].what + " given");
    if (positional.size() > c.arguments.size()) throw UsageError("too many arguments");
    return {Parsed::Wish::Run, Invocation(std::move(positional), std::move(options))};
}

} // namespace

std::optional<std::string> Invocation::value(const std::string& option) const {
    const auto it = m_options.find(option);
    // Returns the last value given, and nothing when the option is absent or is a flag.
    if (it == m_options.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

std::vector<std::string> Invocation::values(const std::string& option) const {
    const auto it = m_options.find(option);
    return it == m_options.end() ? std::vector<std::string>{} : it->second;
}

// For example, a name "disk list", an argument FILE and an optional repeated option out with value
// PATH give "disk list FILE [--out PATH ...]".
std::string Command::synopsis() const {
    std::string s = name;
    for (const auto& a : arguments)
        s += " " + a.name;
    for (const auto& o : options) {
        std::string text = "--" + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        if (o.repeated) text += " ...";
        s += o.required.empty() ? " [" + text + "]" : " " + text;
    }
    return s;
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto commands = allCommands();
    // With no arguments at all, the tool help goes to the error stream and the run counts as a
    // usage error.
    if (args.empty()) {
        printToolHelp(err, commands);
        return kExitUsage;
    }
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        printToolHelp(out, commands);
        return kExitOk;
    }
    if (first == "--version") {
        printVersion(out);
        return kExitOk;
    }
    if (first == "help") {
        if (args.size() == 1) {
            printToolHelp(out, commands);
            return kExitOk;
        }
        // With three or more words, the name is always looked up as two words: "help disk list"
        // finds "disk list", while "help export extra" fails unless "export extra" is itself a
        // command.
        const std::size_t words = args.size() > 2 ? 2 : 1;
        const Command* c = find(commands, args[1] + (words == 2 ? " " + args[2] : std::string()));
        if (!c || args.size() > 1 + words) return usageError(err, "help takes one command name", nullptr);
        printCommandHelp(out, *c);
        return kExitOk;
    }
    // A command of two words ("disk list") is looked up by both.
    std::size_t words = 1;
    const Command* c = find(commands, first);
    // The two-word name is tried only when the first word alone names no command.
    if (!c && args.size() > 1) {
        c = find(commands, first + " " + args[1]);
        words = 2;
    }
    if (!c) return usageError(err, "unknown command '" + first + "'", nullptr);

    const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(words), args.end());
    try {
        const Parsed parsed = parse(*c, rest);
        switch (parsed.wish) {
        case Parsed::Wish::Help:
            printCommandHelp(out, *c);
            return kExitOk;
        case Parsed::Wish::Version:
            printVersion(out);
            return kExitOk;
        case Parsed::Wish::Run:
            break;
        }
        // A Run result always carries an invocation, because parse builds one only on that path.
        return c->run(*parsed.invocation, out, err);
    } catch (const UsageError& e) {
        return usageError(err, e.what(), c);
    }
}

// --- Shared by the commands ---------------------------------------------------

sendfile::Machine parseMachine(const std::string& text, const std::string& what) {
    const auto machine = sendfile::machineOfFamily(text);
    if (!machine) throw UsageError(what + ": '" + text + "' is no machine (930 or 940)");
    return *machine;
}

std::string terminalText(std::string text) {
    // The translated text may end its lines with carriage returns; turning them into newlines
    // makes them print as lines on a terminal.
    text = tr(text.c_str());
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

int parseNumber(const std::string& text, const std::string& what, int low, int high) {
    // At most six digits and no sign, so stoi can neither overflow nor see a negative number: "-1"
    // is refused as no number rather than as out of range.
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        throw UsageError(what + ": '" + text + "' is no number");
    const int v = std::stoi(text);
    if (v < low || v > high)
        throw UsageError(what + " must lie between " + std::to_string(low) + " and " + std::to_string(high));
    return v;
}

Rgb parseColour(const std::string& text, const std::string& what) {
    const auto c = parsePaletteColour(text);
    if (!c)
        throw UsageError(what + ": '" + text + "' is no colour (0..15 or a name such as black, lightred)");
    return PaletteColor(*c);
}

GaugeValue parseGauge(const std::string& text, const std::string& what) {
    const auto slash = text.find('/');
    const auto part = [&](const std::string& digits) {
        if (digits.empty() || digits.size() > 3 ||
            !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            throw UsageError(what + ": '" + text + "' is not STITCHES/ROWS, such as 28/40");
        return std::stoi(digits);
    };
    // A text without a slash is refused by calling part with an empty string, which throws its
    // usual message.
    if (slash == std::string::npos) part("");
    // For example, "28/40" gives 28 stitches and 40 rows; "28/" throws because the rows part is
    // empty, and "0/40" passes this step but fails the check below.
    const GaugeValue g{part(text.substr(0, slash)), part(text.substr(slash + 1))};
    if (g.stitches == 0 || g.rows == 0) throw UsageError(what + ": stitches and rows must be above 0");
    return g;
}

std::string colourNameList() {
    std::string list;
    for (int i = 0; i < kPaletteSize; ++i)
        list += (i ? ", " : "") + std::string(paletteColourName(i));
    return list;
}

// Wraps the text word by word into lines of at most 90 characters, each indented by 11 spaces.
std::string helpLines(const std::string& text) {
    const std::string indent(11, ' ');
    constexpr std::size_t kWidth = 90;
    std::string out;
    std::string line = indent;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // When no space is left, find returns npos, which the min turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string word = text.substr(pos, end - pos);
        // A line breaks only when it already holds a word, so a word longer than the width still
        // gets a line of its own instead of an empty line before it.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kWidth) {
            out += line + "\n";
            line = indent;
        }
        line += (line.size() > indent.size() ? " " : "") + word;
        pos = end + 1;
    }
    return out + line + "\n";
}

// Failures are written to err with the path in front and give nothing back: either the file cannot
// be read, or loadImage does not accept its bytes as a memory image.
std::optional<sendfile::MemImage> readSendFile(const std::string& path, std::ostream& err) {
    QtByteFiles files;
    std::string error;
    const auto data = files.readAll(path, error);
    if (!data) {
        err << path << tr(texts::kCannotReadSendFile) << "\n" << error << "\n";
        return std::nullopt;
    }
    sendfile::MemImage image;
    if (!sendfile::loadImage(image, *data)) {
        err << path << tr(texts::kNotASendFile) << "\n";
        return std::nullopt;
    }
    return image;
}

std::optional<PatternGrid> readPatternFile(const std::string& path, std::ostream& err) {
    QtPictureFiles pictures;
    auto picture = readPatternFile(pictures, path, err);
    if (!picture) return std::nullopt;
    // A picture that is too large is not refused; the warning is printed and it is cut down to the
    // largest pattern size.
    if (picture->width() > kMaxStitches || picture->height() > kMaxRows) {
        err << tr(texts::kPatternTooLarge) << "\n";
        *picture = picture->cropped(kMaxStitches, kMaxRows);
    }
    return picture;
}

} // namespace lorvan::cli
