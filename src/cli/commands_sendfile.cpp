// Send-file commands of the command-line tool. They run the same handlers
// as the menu commands of the program, with the questions answered from the
// options: a placed pattern goes through every check of "&In
// VerzendBestand", and a pattern taken out through "&Uit VerzendBestand".
// A send file is written only when the command succeeds, and written whole.
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/controllers.h"
#include "app/texts.h"
#include "cli/cli.h"
#include "cli/pattern_file.h"
#include "common/text_format.h"
#include "pattern/texts.h"
#include "platform/qt_files.h"
#include "ports/dialog_host.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "sendfile/decoder.h"
#include "sendfile/memo.h"
#include "sendfile/patterns_list.h"
#include "sendfile/texts.h"
#include "state/globals.h"

namespace lorvan::cli {

using namespace lorvan::sendfile;
namespace {

// Messages use carriage returns for line breaks; a terminal wants new lines.
std::string lines(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// A usage error: reported with the command's synopsis, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A refusal whose message has been printed already: exit status 1.
struct Refused : std::runtime_error {
    Refused() : std::runtime_error("refused") {}
};

// The arguments of one command: positional ones in order, options by name.
struct Args {
    std::vector<std::string> positional;
    std::map<std::string, std::vector<std::string>> options; // "--yarn" -> values
    bool has(const std::string& name) const { return options.count(name) > 0; }
    std::optional<std::string> value(const std::string& name) const {
        auto it = options.find(name);
        if (it == options.end() || it->second.empty()) return std::nullopt;
        return it->second.back();
    }
};

// Splits the arguments; `withValue` names the options that take a value,
// `flags` those that do not.
Args parseArgs(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
               const std::vector<std::string>& flags) {
    Args out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::string name = a;
            std::optional<std::string> inlineValue;
            if (const auto eq = a.find('='); eq != std::string::npos) {
                name = a.substr(0, eq);
                inlineValue = a.substr(eq + 1);
            }
            if (std::find(flags.begin(), flags.end(), name) != flags.end() && !inlineValue) {
                out.options[name];
            } else if (std::find(withValue.begin(), withValue.end(), name) != withValue.end()) {
                if (!inlineValue) {
                    if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
                    inlineValue = args[++i];
                }
                out.options[name].push_back(*inlineValue);
            } else {
                throw UsageError("unknown option " + a);
            }
        } else {
            out.positional.push_back(a);
        }
    }
    return out;
}

int parseColour(const std::string& text, const std::string& what) {
    const auto c = parsePaletteColour(text);
    if (!c)
        throw UsageError(what + ": '" + text + "' is no colour (0..15 or a name such as black, lightred)");
    return *c;
}

int parseNumber(const std::string& text, const std::string& what) {
    int value = 0;
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), ::isdigit))
        throw UsageError(what + ": '" + text + "' is no pattern number");
    value = std::stoi(text);
    return value;
}

// Message boxes of the handlers: every message goes to standard error; the
// questions are answered from the options.
class CliPrompter : public Prompter {
  public:
    explicit CliPrompter(std::ostream& err) : m_err(err) {}
    std::map<std::string, Answer> answers; // question text -> answer
    std::vector<Prompt> shown;

    Answer ask(const Prompt& prompt) override {
        shown.push_back(prompt);
        if (prompt.buttons == Buttons::Ok) {
            m_err << lines(prompt.text) << "\n";
            return Answer::Ok;
        }
        const auto it = answers.find(prompt.text);
        if (it != answers.end()) return it->second;
        // A question the options do not answer: the safe way out.
        return prompt.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    bool wasAsked(const std::string& text) const {
        return std::any_of(shown.begin(), shown.end(), [&](const Prompt& p) { return p.text == text; });
    }
    bool anyRefusal() const {
        return std::any_of(shown.begin(), shown.end(),
                           [](const Prompt& p) { return p.buttons == Buttons::Ok; });
    }
    void ShowMsg(const std::string&) override {}
    void HideMsg() override {}
    void beep() override {}
    void setBusy(bool) override {}

  private:
    std::ostream& m_err;
};

// The windows of the handlers: the pattern chooser picks the slot asked
// for, the colour chooser gives each yarn the colour of its option.
class CliDialogs : public DialogHost {
  public:
    explicit CliDialogs(const SendFileState& sendFile) : m_sendFile(sendFile) {}
    int slot = 0;
    std::map<int, Rgb> yarnColours;
    Rgb background = PaletteColor(15);
    Rgb drawing = PaletteColor(0);
    std::optional<Rgb> mergedBackground;
    std::map<int, int> asked; // yarn -> times its colour was asked for
    int backgroundAsked = 0;
    int drawingAsked = 0;

    NewPatResult NewPat(int, int) override { return {}; }
    GaugeResult XYFact(int stitches, int rows, DialogOwner) override { return {stitches, rows}; }
    int RasterInst(int rasterType) override { return rasterType; }
    bool Settings(SettingsForm&) override { return false; }
    PrintQryResult PrintQry(const PrintQryRequest&) override { return {}; }
    bool InfoForm(const InfoFormRequest&) override { return false; }
    void Rekenmachine(const GaugeSource&) override {}
    TextInputResult TextInput(const TextInputRequest&) override { return {}; }
    bool ImportPicture(ImportPictureForm&) override { return false; }
    FileFormResult FileForm(const FileFormRequest&) override { return {}; }
    PatternsResult Patterns(const PatternsRequest&) override { return {false, slot}; }
    Rgb Palet(const PaletRequest& request) override {
        // Taking a pattern out names the yarn whose colour it asks for in
        // `ColourCount` before it shows the chooser.
        const int yarn = m_sendFile.ColourCount;
        // Asked again means the answer was refused: the options conflict.
        if (request.caption == texts::kChooseBackground) {
            // After colour passes are merged the background is asked again:
            // the merged rows knit on yarn 1, the main yarn of the passes.
            ++backgroundAsked;
            if (backgroundAsked == 1) return background;
            if (backgroundAsked == 2 && mergedBackground) return *mergedBackground;
            throw Refused();
        }
        if (request.caption == texts::kChooseDrawColour) {
            if (++drawingAsked > 1) throw Refused();
            return drawing;
        }
        if (++asked[yarn] > 1) throw Refused();
        if (const auto it = yarnColours.find(yarn); it != yarnColours.end()) return it->second;
        throw Refused();
    }

  private:
    const SendFileState& m_sendFile;
};

// The main window: the command line shows nothing.
class NoView : public MainView {
  public:
    int innerWidth() const override { return 669; }
    int innerHeight() const override { return 373; }
    void PaintEditPic() override {}
    void refresh() override {}
};

// One send-file session: the state, the ports and the handlers.
struct Session {
    Globals g;
    CliPrompter prompter;
    CliDialogs dialogs;
    QtByteFiles files;
    QtPictureFiles pictures;
    NoView view;
    Controllers controllers{g, prompter, dialogs, pictures, files, view};
    SendFileCommands& cmd = controllers.sendFile;

    explicit Session(std::ostream& err) : prompter(err), dialogs(g.sendFile) {}

    MemImage& image() { return g.sendFile.memImage; }
    const PatDirectoryT& dir() const { return g.sendFile.PatDirectory; }

    void load(const std::string& path, std::ostream& err) {
        std::string error;
        const auto data = files.readAll(path, error);
        if (!data) {
            err << path << texts::kCannotReadSendFile << "\n" << error << "\n";
            throw Refused();
        }
        if (data->size() != static_cast<std::size_t>(kMemImageSize)) {
            err << path << texts::kNotASendFile << "\n";
            throw Refused();
        }
        std::copy(data->begin(), data->end(), image().bytes().begin());
        g.sendFile.PatDirectory = ReadDirectory(image());
    }

    void save(const std::string& path, std::ostream& err) {
        const std::vector<std::uint8_t> data(image().bytes().begin(), image().bytes().end());
        std::string error;
        if (!files.writeAll(path, data, error)) {
            err << path << texts::kCannotWriteSendFile << "\n" << error << "\n";
            throw Refused();
        }
    }

    // The slot of the stored pattern with this number.
    int slotOf(int number, const std::string& file, std::ostream& err) const {
        for (int s = 0; s < kDirectorySlots; ++s)
            if (dir()[static_cast<std::size_t>(s)].Stitches > 0 &&
                dir()[static_cast<std::size_t>(s)].Number == number)
                return s;
        err << "lorvan-cli: " << file << " holds no pattern" << Str(number) << "\n";
        throw Refused();
    }
};

const char* kindName(StoredKind kind) {
    switch (kind) {
    case StoredKind::TwoColours:
        return "two colours";
    case StoredKind::ColourChanger:
        return "colour changer";
    case StoredKind::ColourPasses:
        return "colour passes";
    case StoredKind::DamagedMemo:
        return "damaged memo";
    }
    return "";
}

// The palette colour that covers most stitches (the lowest index on a tie).
Rgb commonestColour(const PatternGrid& grid) {
    std::array<int, kPaletteSize> count{};
    for (Rgb c : grid.pixels())
        if (const int i = paletteIndexOf(c); i >= 0) ++count[static_cast<std::size_t>(i)];
    const auto best = std::max_element(count.begin(), count.end());
    return PaletteColor(static_cast<int>(best - count.begin()));
}

void needPositional(const Args& a, std::size_t n) {
    if (a.positional.size() < n) throw UsageError("missing arguments");
    if (a.positional.size() > n) throw UsageError("too many arguments");
}

int runNew(const Args& a, std::ostream& out, std::ostream& err) {
    needPositional(a, 1);
    const std::string& file = a.positional[0];
    if (QFileInfo::exists(QString::fromStdString(file)) && !a.has("--force")) {
        err << "lorvan-cli: " << file << " already exists (use --force to replace it)\n";
        return kExitRefused;
    }
    Session s(err);
    makeEmptyImage(s.image());
    s.save(file, err);
    out << file << ": empty send file\n";
    return kExitOk;
}

int runList(const Args& a, std::ostream& out, std::ostream& err) {
    needPositional(a, 1);
    Session s(err);
    s.load(a.positional[0], err);
    for (int slot = 0; slot < kDirectorySlots; ++slot) {
        const DirEntry& e = s.dir()[static_cast<std::size_t>(slot)];
        if (e.Stitches <= 0) continue;
        const bool readable = !slotUnreadable(s.image(), slot, e);
        out << patternsLine(e) << "  " << (readable ? kindName(storedKind(s.image(), slot, e)) : "damaged")
            << "\n";
    }
    return kExitOk;
}

int runAdd(const Args& a, std::ostream& out, std::ostream& err) {
    needPositional(a, 2);
    const std::string& file = a.positional[0];
    const std::string& patternFile = a.positional[1];
    std::optional<int> replaceNumber;
    if (const auto v = a.value("--replace")) replaceNumber = parseNumber(*v, "--replace");
    std::optional<int> background;
    if (const auto v = a.value("--background")) background = parseColour(*v, "--background");

    Session s(err);
    s.load(file, err);
    QtPictureFiles pictures;
    auto picture = readPatternFile(pictures, patternFile, err);
    if (!picture) return kExitRefused;
    if (picture->width() > kMaxStitches || picture->height() > kMaxRows) {
        err << texts::kPatternTooLarge << "\n";
        *picture = picture->cropped(kMaxStitches, kMaxRows);
    }

    auto& p = s.g.pattern;
    p.Pattern = *picture;
    p.PatWidth = static_cast<std::int16_t>(picture->width());
    p.PatHeight = static_cast<std::int16_t>(picture->height());
    p.BackColor = background ? PaletteColor(*background) : commonestColour(*picture);
    p.DrawColor = p.BackColor == PaletteColor(0) ? PaletteColor(15) : PaletteColor(0);
    p.PatLoaded = true;
    int replaceSlot = -1;
    if (replaceNumber) {
        replaceSlot = s.slotOf(*replaceNumber, file, err);
        p.SourcePatNo = static_cast<std::int16_t>(kFirstPatternNumber + replaceSlot);
    }
    auto& answers = s.prompter.answers;
    answers[texts::kAskMultiColour] = a.has("--multicolour") ? Answer::Ok : Answer::Cancel;
    std::string replaceQuestion;
    if (replaceNumber) {
        replaceQuestion = texts::kAskReplacePrefix +
                          Str(s.dir()[static_cast<std::size_t>(replaceSlot)].Number) +
                          texts::kAskReplaceSuffix;
        answers[replaceQuestion] = Answer::Yes;
    }

    s.cmd.IDM_PAT_ToVB_Click();

    if (s.prompter.wasAsked(texts::kAskMultiColour) && !a.has("--multicolour")) {
        err << lines(texts::kAskMultiColour) << "\n(add --multicolour to place it as colour passes)\n";
        return kExitRefused;
    }
    if (!s.g.sendFile.SendFileChanged) return kExitRefused; // a check refused it and said why
    if (replaceNumber && !s.prompter.wasAsked(replaceQuestion)) {
        const DirEntry& e = s.dir()[static_cast<std::size_t>(replaceSlot)];
        err << "lorvan-cli: pattern" << Str(*replaceNumber) << " is" << Str(e.Stitches) << " x" << Str(e.Rows)
            << "; a pattern of" << Str(p.PatWidth) << " x" << Str(s.g.sendFile.MachineRows)
            << " cannot replace it\n";
        return kExitRefused;
    }
    s.save(file, err);
    const int slot = p.SourcePatNo - kFirstPatternNumber;
    const DirEntry& e = s.dir()[static_cast<std::size_t>(slot)];
    out << (replaceNumber ? "replaced pattern" : "added pattern") << Str(e.Number) << " (" << e.Stitches
        << " stitches, " << e.Rows << " rows, " << kindName(storedKind(s.image(), slot, e)) << ")\n";
    return kExitOk;
}

int runExtract(const Args& a, std::ostream& out, std::ostream& err) {
    needPositional(a, 3);
    const std::string& file = a.positional[0];
    const int number = parseNumber(a.positional[1], "NUMBER");
    const std::string& outFile = a.positional[2];
    const auto backgroundText = a.value("--background");
    if (!backgroundText) throw UsageError("--background is required");
    const Rgb background = PaletteColor(parseColour(*backgroundText, "--background"));
    Rgb drawing = background == PaletteColor(0) ? PaletteColor(15) : PaletteColor(0);
    if (const auto v = a.value("--colour")) drawing = PaletteColor(parseColour(*v, "--colour"));
    if (drawing == background) throw UsageError("--colour: " + std::string(texts::kColourIsBackground));
    std::map<int, Rgb> yarns;
    if (a.has("--yarn"))
        for (const auto& given : a.options.at("--yarn")) {
            const auto eq = given.find('=');
            if (eq == std::string::npos) throw UsageError("--yarn wants DIGIT=COLOUR, not '" + given + "'");
            const std::string digit = given.substr(0, eq);
            if (digit.empty() || digit.size() > 2 || !std::all_of(digit.begin(), digit.end(), ::isdigit) ||
                std::stoi(digit) < 1 || std::stoi(digit) > 15)
                throw UsageError("--yarn: '" + digit + "' is no yarn digit (1..15)");
            yarns[std::stoi(digit)] = PaletteColor(parseColour(given.substr(eq + 1), "--yarn " + digit));
        }

    Session s(err);
    s.load(file, err);
    const int slot = s.slotOf(number, file, err);
    const DirEntry& entry = s.dir()[static_cast<std::size_t>(slot)];

    // Every yarn the memo names needs a colour of its own.
    if (!slotUnreadable(s.image(), slot, entry) && entry.Rows <= kPatternsMaxRows) {
        const MemoScan scan = scanMemo(s.image(), memoBaseOfSlot(s.image(), slot), entry.Rows);
        std::vector<Rgb> used;
        for (const int v : scan.yarnOrder) {
            const auto it = yarns.find(v);
            if (it == yarns.end())
                throw UsageError("yarn" + Str(v) + " needs a colour: --yarn " + std::to_string(v) +
                                 "=COLOUR");
            if (it->second == background)
                throw UsageError("--yarn " + std::to_string(v) + ": " + texts::kColourIsBackground);
            if (std::find(used.begin(), used.end(), it->second) != used.end())
                throw UsageError("--yarn " + std::to_string(v) + ": " + texts::kColourInUse);
            used.push_back(it->second);
        }
    }

    s.dialogs.slot = slot;
    s.dialogs.yarnColours = yarns;
    s.dialogs.background = background;
    if (const auto it = yarns.find(1); it != yarns.end()) s.dialogs.mergedBackground = it->second;
    s.dialogs.drawing = drawing;
    s.g.pattern.BackColor = background;
    s.g.pattern.DrawColor = drawing;
    s.prompter.answers[texts::kAskMerge] = a.has("--merge") ? Answer::Yes : Answer::No;
    s.cmd.IDM_Pat_FromVB_Click();
    if (s.g.pattern.SourcePatNo != kFirstPatternNumber + slot) return kExitRefused;
    if (a.has("--merge") && s.prompter.wasAsked(texts::kAskMerge) && !s.g.sendFile.MultiColourRows)
        return kExitRefused; // the merge check refused and said why

    QtPictureFiles pictures;
    std::string error;
    if (!pictures.save(outFile, s.g.pattern.Pattern, error)) {
        err << outFile << ": " << error << "\n";
        return kExitRefused;
    }
    out << "pattern" << Str(entry.Number) << " written to " << outFile << " (" << s.g.pattern.PatWidth
        << " x " << s.g.pattern.PatHeight << ")\n";
    return kExitOk;
}

int runMemo(const Args& a, std::ostream& out, std::ostream& err) {
    needPositional(a, 2);
    const std::string& file = a.positional[0];
    const int number = parseNumber(a.positional[1], "NUMBER");
    Session s(err);
    s.load(file, err);
    const int slot = s.slotOf(number, file, err);
    const DirEntry& entry = s.dir()[static_cast<std::size_t>(slot)];
    if (const auto why = slotUnreadable(s.image(), slot, entry)) {
        err << lines(texts::kPatternTitlePrefix + Str(entry.Number) + *why) << "\n";
        return kExitRefused;
    }
    const int base = memoBaseOfSlot(s.image(), slot);
    out << " row  memo\n";
    for (int row = entry.Rows; row >= 1; --row) {
        const int d = memoDigit(s.image(), base, row);
        std::string n = std::to_string(row);
        out << std::string(4 - std::min<std::size_t>(4, n.size()), ' ') << n << "     " << memoChar(d)
            << "\n";
    }
    return kExitOk;
}

// Wraps a command: its options, --help, and the exit status of errors.
Command command(std::string name, std::string synopsis, std::string help, std::vector<std::string> withValue,
                std::vector<std::string> flags, int (*body)(const Args&, std::ostream&, std::ostream&)) {
    Command c;
    c.name = name;
    c.synopsis = synopsis;
    c.help = help;
    c.run = [=](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
        if (std::find(args.begin(), args.end(), "--help") != args.end()) {
            out << "Usage: lorvan-cli " << synopsis << "\n\n" << help;
            return kExitOk;
        }
        try {
            return body(parseArgs(args, withValue, flags), out, err);
        } catch (const UsageError& e) {
            err << "lorvan-cli " << name << ": " << e.what() << "\nUsage: lorvan-cli " << synopsis << "\n";
            return kExitUsage;
        } catch (const Refused&) {
            return kExitRefused;
        }
    };
    return c;
}

} // namespace

std::vector<Command> sendFileCommands() {
    return {
        command("new", "new FILE.BVB [--force]",
                "  new      writes an empty send file (an empty machine memory of 32768 bytes);\n"
                "           --force replaces an existing file.\n",
                {}, {"--force"}, runNew),
        command("list", "list FILE.BVB",
                "  list     prints one line per stored pattern: number, stitches, rows and kind\n"
                "           (two colours, colour changer, colour passes).\n",
                {}, {}, runList),
        command("add", "add FILE.BVB PATTERN.BPT [--background COLOUR] [--multicolour] [--replace NUMBER]",
                "  add      places a pattern file into the send file under the next free number,\n"
                "           with the checks of the program's \"In VerzendBestand\"; refusals are\n"
                "           printed on standard error. --background is the main yarn (default: the\n"
                "           colour of most stitches); --multicolour places a pattern with several\n"
                "           colours in a row as colour passes; --replace puts it in place of the\n"
                "           stored pattern NUMBER, which must have the same size.\n",
                {"--background", "--replace"}, {"--multicolour"}, runAdd),
        command("extract",
                "extract FILE.BVB NUMBER OUT.BPT --background COLOUR [--colour COLOUR] "
                "[--yarn DIGIT=COLOUR ...] [--merge]",
                "  extract  writes stored pattern NUMBER as a pattern file. The image keeps no colours:\n"
                "           --background is the main yarn, --colour the contrast of a two-colour\n"
                "           pattern, --yarn the colour of each yarn digit of its memo; --merge folds\n"
                "           colour passes back into the pattern's rows.\n"
                "           COLOUR is a palette index 0..15 or its name: black, blue, green, cyan, red,\n"
                "           magenta, brown, lightgrey, darkgrey, lightblue, lightgreen, lightcyan,\n"
                "           lightred, lightmagenta, yellow, white.\n",
                {"--background", "--colour", "--yarn"}, {"--merge"}, runExtract),
        command("memo", "memo FILE.BVB NUMBER",
                "  memo     prints the memo digit of every row of stored pattern NUMBER, top row first\n"
                "           (- is 0, F 10, N 11).\n",
                {}, {}, runMemo),
    };
}

} // namespace lorvan::cli
