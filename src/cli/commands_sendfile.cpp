// Send-file commands of the command-line tool. They use the same planning
// steps as the program's "&In  VerzendBestand" and "&Uit VerzendBestand":
// what the window asks the knitter comes from the options here, and a
// refusal is printed with the program's own message. A send file is written
// only when the command succeeds, and written whole.
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <ostream>

#include "cli/cli.h"
#include "cli/disk_file.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "platform/qt_files.h"
#include "sendfile/decoder.h"
#include "sendfile/memo.h"
#include "sendfile/pattern_check.h"
#include "sendfile/patterns_list.h"
#include "sendfile/placement.h"
#include "sendfile/remove_pattern.h"
#include "sendfile/take_out.h"
#include "sendfile/texts.h"

namespace lorvan::cli {

using namespace lorvan::sendfile;
namespace {

// Holds the send-file commands new, list, add, extract, memo and remove, which work on a knitting
// machine's memory image read from a send file or from a disk track. Each run function parses its
// options first, so bad values throw usage errors before any file is opened. It then opens the
// image with readSendFileOrTrack, reads the directory and finds the slot of the pattern number
// given. A refusal from the planning step is printed with its own text, and an image is written
// back only after the plan has succeeded. sendFileCommands ties each command name to its
// arguments, options, help text and run function.
const Argument kSendFile{"FILE.BVB", "send file"};
const Argument kNumber{"NUMBER", "pattern number"};
const Option kTrackOption{"track", "N"};

// Writes the whole memory image in one call; new is its only caller here, while the other commands
// go through writeSendFileOrTrack. On failure it prints the path with the translated message and
// the error text, then returns false.
bool writeSendFile(const std::string& path, const MemImage& image, std::ostream& err) {
    QtByteFiles files;
    std::string error;
    if (files.writeAll(path, image.memoryBytes(), error)) return true;
    err << path << tr(texts::kCannotWriteSendFile) << "\n" << error << "\n";
    return false;
}

// --track: the track of a disk file the memory is in.
std::optional<int> trackOption(const Invocation& a) {
    // The track number must lie between 1 and the track count of the KH-930 disk map. Without
    // --track the value stays empty, and readSendFileOrTrack makes the choice.
    if (const auto v = a.value("track"))
        return parseNumber(*v, "--track", 1, disk::trackMap(disk::Machine::Kh930).trackCount);
    return std::nullopt;
}

// The slot of the stored pattern with this number, or nothing (and a
// message) when the file holds none.
std::optional<int> slotOf(const PatDirectoryT& directory, int number, const std::string& file,
                          std::ostream& err) {
    // A slot counts as used only when Stitches > 0, so an empty slot never matches even if its
    // Number field does. The first used slot with the number wins.
    for (int s = 0; s < kDirectorySlots; ++s)
        if (directory[static_cast<std::size_t>(s)].Stitches > 0 &&
            directory[static_cast<std::size_t>(s)].Number == number)
            return s;
    err << "lorvan-cli: " << file << " holds no pattern" << Str(number) << "\n";
    return std::nullopt;
}

int patternNumber(const std::string& text, const std::string& what) {
    // Any pattern number from 1 to 9999 is accepted here; whether a pattern exists with it is left
    // to slotOf.
    return parseNumber(text, what, 1, 9999);
}

// Gives the words shown for each stored kind in the output of list and add.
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

int runNew(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.argument(0);
    // An existing file is kept unless --force is given. The check runs before --machine is parsed,
    // so an existing file is refused even when --machine is wrong.
    if (QFileInfo::exists(QString::fromStdString(file)) && !a.has("force")) {
        err << "lorvan-cli: " << file << " already exists (use --force to replace it)\n";
        return kExitRefused;
    }
    // KH-940 is the default; --machine can switch to the KH-930.
    Machine machine = Machine::Kh940;
    if (const auto v = a.value("machine")) machine = parseMachine(*v, "--machine");
    MemImage image;
    makeEmptyImage(image, machine);
    if (!writeSendFile(file, image, err)) return kExitRefused;
    out << file << ": empty send file for the " << machineName(machine) << "\n";
    return kExitOk;
}

int runList(const Invocation& a, std::ostream& out, std::ostream& err) {
    // The file may be a send file or a disk, and then trackOption chooses the track.
    const auto opened = readSendFileOrTrack(a.argument(0), trackOption(a), err);
    if (!opened) return kExitRefused;
    const std::optional<MemImage> image = opened->image;
    const PatDirectoryT directory = ReadDirectory(*image);
    for (int slot = 0; slot < kDirectorySlots; ++slot) {
        const DirEntry& e = directory[static_cast<std::size_t>(slot)];
        // Empty slots are skipped with the same Stitches test that slotOf uses.
        if (e.Stitches <= 0) continue;
        // Unreadability is tested first, so storedKind runs only on slots that can be read; the
        // rest are listed as "damaged".
        const bool readable = !slotUnreadable(*image, slot, e);
        out << patternsLine(e) << "  " << (readable ? kindName(storedKind(*image, slot, e)) : "damaged")
            << "\n";
    }
    return kExitOk;
}

int runAdd(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.argument(0);
    std::optional<int> replaceNumber;
    // --replace and --background are parsed before the send file is opened, so a bad value fails
    // as a usage error without reading anything.
    if (const auto v = a.value("replace")) replaceNumber = patternNumber(*v, "--replace");
    std::optional<Rgb> background;
    if (const auto v = a.value("background")) background = parseColour(*v, "--background");

    const auto opened = readSendFileOrTrack(file, trackOption(a), err);
    if (!opened) return kExitRefused;
    std::optional<MemImage> image = opened->image;
    const PatDirectoryT directory = ReadDirectory(*image);
    const auto pattern = readPatternFile(a.argument(1), err);
    if (!pattern) return kExitRefused;

    // The knitter's answers, given by the options: colour passes only when
    // asked for, the stored pattern replaced when one is named.
    PlacementRequest request;
    // Without --background, chooseMainYarn picks the main yarn from the pattern itself.
    request.BackColor = background ? *background : chooseMainYarn(*pattern);
    request.answers.colourPasses = a.has("multicolour");
    // The single-colour copy is always answered no here, since no option asks for it.
    request.answers.singleColourCopy = false;
    // --force answers yes to the nearly-full question.
    request.answers.nearlyFull = a.has("force");
    std::optional<int> replaceSlot;
    if (replaceNumber) {
        replaceSlot = slotOf(directory, *replaceNumber, file, err);
        if (!replaceSlot) return kExitRefused;
        request.SourcePatNo = kFirstPatternNumber + *replaceSlot;
        request.answers.replace = true;
    }

    const Placement plan = planPlacement(*image, directory, *pattern, request);
    // A Declined plan means a question was answered no; each of the two questions gets a hint
    // naming the option that answers yes.
    if (plan.kind == Placement::Kind::Declined && plan.question == PlacementQuestion::ColourPasses) {
        err << terminalText(tr(texts::kAskMultiColour))
            << "\n(add --multicolour to place it as colour passes)\n";
        return kExitRefused;
    }
    if (plan.kind == Placement::Kind::Declined && plan.question == PlacementQuestion::NearlyFull) {
        err << terminalText(tr(texts::kAskNearlyFull)) << "\n(add --force to place it all the same)\n";
        return kExitRefused;
    }
    // The size check for --replace comes before the general refusal, so a size clash gets its own
    // message with both sizes.
    if (replaceSlot && plan.sourceSizeDiffers) {
        const DirEntry& e = directory[static_cast<std::size_t>(*replaceSlot)];
        err << "lorvan-cli: pattern" << Str(*replaceNumber) << " is" << Str(e.Stitches) << " x" << Str(e.Rows)
            << "; a pattern of" << Str(pattern->width()) << " x" << Str(plan.machineRows)
            << " cannot replace it\n";
        return kExitRefused;
    }
    if (plan.kind == Placement::Kind::Refused) {
        err << terminalText(plan.refusal->text) << "\n";
        // A picture whose colours are near the palette's but not theirs
        // (a photo, a drawing saved with smoothing) has no yarn colours at
        // all: the import makes a pattern of it.
        const bool offPalette = std::any_of(pattern->pixels().begin(), pattern->pixels().end(),
                                            [](Rgb c) { return paletteIndexOf(c) < 0; });
        // The import hint is shown only when at least one pixel has no palette index and the
        // refusal is for a missing background; other refusals print just their text.
        if (offPalette && plan.refusal->reason == RefusalReason::NoBackground)
            err << "(" << a.argument(1)
                << " has colours that are not the program's 16 yarn colours; lorvan-cli import makes a "
                   "pattern of it that can be placed)\n";
        return kExitRefused;
    }
    // Any kind other than Place that reaches this point is refused with a generic message.
    if (plan.kind != Placement::Kind::Place) {
        err << "lorvan-cli: the pattern was not placed\n";
        return kExitRefused;
    }

    // The placement is applied before writing; the summary then reads the new entry from
    // placed.directory at the chosen slot.
    const Placed placed = applyPlacement(*image, *pattern, request.BackColor, plan);
    if (!writeSendFileOrTrack(file, *opened, *image, err)) return kExitRefused;
    const int slot = plan.ChosenPatNo - kFirstPatternNumber;
    const DirEntry& e = placed.directory[static_cast<std::size_t>(slot)];
    out << (replaceNumber ? "replaced pattern" : "added pattern") << Str(e.Number) << " (" << e.Stitches
        << " stitches, " << e.Rows << " rows, " << kindName(storedKind(*image, slot, e)) << ")\n";
    return kExitOk;
}

int runExtract(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.argument(0);
    const int number = patternNumber(a.argument(1), "NUMBER");
    const std::string& outFile = a.argument(2);
    const Rgb background = parseColour(*a.value("background"), "--background");
    // The default contrast is palette colour 0, or colour 15 when the background is colour 0, so
    // the default never equals the background. An explicit --colour is checked on the next lines.
    Rgb drawing = background == PaletteColor(0) ? PaletteColor(15) : PaletteColor(0);
    if (const auto v = a.value("colour")) drawing = parseColour(*v, "--colour");
    if (drawing == background) throw UsageError("--colour: " + tr(texts::kColourIsBackground));
    std::map<int, Rgb> yarns;
    // --yarn may be repeated. Each value is DIGIT=COLOUR with a digit from 1 to 15, and a later
    // value for the same digit overwrites an earlier one: "3=5" sets yarns[3] to palette colour 5.
    for (const auto& given : a.values("yarn")) {
        const auto eq = given.find('=');
        if (eq == std::string::npos) throw UsageError("--yarn wants DIGIT=COLOUR, not '" + given + "'");
        const int digit = parseNumber(given.substr(0, eq), "--yarn", 1, 15);
        yarns[digit] = parseColour(given.substr(eq + 1), "--yarn " + std::to_string(digit));
    }

    const auto opened = readSendFileOrTrack(file, trackOption(a), err);
    if (!opened) return kExitRefused;
    const std::optional<MemImage> image = opened->image;
    const PatDirectoryT directory = ReadDirectory(*image);
    const auto slot = slotOf(directory, number, file, err);
    if (!slot) return kExitRefused;
    const TakeOut plan = planTakeOut(*image, directory, *slot);
    if (plan.refusal) {
        err << terminalText(plan.refusal->text) << "\n";
        return kExitRefused;
    }

    // Every yarn the memo names needs a colour of its own.
    DecodeColours colours;
    colours.drawColour = drawing;
    std::vector<Rgb> given;
    // Only yarns the memo uses need a --yarn; a missing one is a usage error. Each colour is
    // checked against the background and against the colours already given to earlier yarns.
    for (const int v : plan.yarns()) {
        const auto it = yarns.find(v);
        if (it == yarns.end())
            throw UsageError("yarn" + Str(v) + " needs a colour: --yarn " + std::to_string(v) + "=COLOUR");
        if (const auto refusal = yarnColourRefusal(it->second, background, given))
            throw UsageError("--yarn " + std::to_string(v) + ": " + tr(refusal->text.c_str()));
        colours.yarnColour[static_cast<std::size_t>(v)] = it->second;
        given.push_back(it->second);
    }
    // A memo fault is printed as a warning only; the pattern is still read and written.
    if (plan.memoFault) err << terminalText(plan.memoFault->text) << "\n";

    // The grid starts filled with the background, and readStoredPattern draws the stored stitches
    // into it.
    PatternGrid picture(plan.entry.Stitches, plan.entry.Rows, background);
    readStoredPattern(*image, plan, colours, picture);
    // --merge acts only on patterns stored as colour passes and is ignored for the others. A
    // CheckMerge refusal stops the command before any file is written.
    if (a.has("merge") && plan.colourPasses()) {
        const MergeCheck check = CheckMerge(*image, plan.MemoBase, picture, background);
        if (check.refusal) {
            err << terminalText(check.refusal->text) << "\n";
            return kExitRefused;
        }
        picture = foldedPattern(picture, foldPasses(picture, background));
    }

    QtPictureFiles pictures;
    std::string error;
    // The picture is saved only after every check has passed, and a save error is printed with the
    // output path.
    if (!pictures.save(outFile, picture, error)) {
        err << outFile << ": " << error << "\n";
        return kExitRefused;
    }
    out << "pattern" << Str(plan.entry.Number) << " written to " << outFile << " (" << picture.width()
        << " x " << picture.height() << ")\n";
    return kExitOk;
}

int runMemo(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.argument(0);
    const int number = patternNumber(a.argument(1), "NUMBER");
    const auto opened = readSendFileOrTrack(file, trackOption(a), err);
    if (!opened) return kExitRefused;
    const std::optional<MemImage> image = opened->image;
    const PatDirectoryT directory = ReadDirectory(*image);
    const auto slot = slotOf(directory, number, file, err);
    if (!slot) return kExitRefused;
    const DirEntry& entry = directory[static_cast<std::size_t>(*slot)];
    // slotUnreadable returns the reason as text, which is printed after the pattern title prefix
    // and number.
    if (const auto why = slotUnreadable(*image, *slot, entry)) {
        err << terminalText(tr(texts::kPatternTitlePrefix) + std::to_string(entry.Number) + *why) << "\n";
        return kExitRefused;
    }
    const int base = memoBaseOfSlot(*image, *slot);
    out << " row  memo\n";
    // Rows are printed from entry.Rows down to 1, so the top row comes first.
    for (int row = entry.Rows; row >= 1; --row) {
        const int d = memoDigit(*image, base, row);
        const std::string n = std::to_string(row);
        // Row numbers are right-aligned in four columns, so row 7 prints as "   7". Numbers of
        // four digits or more get no padding.
        out << std::string(4 - std::min<std::size_t>(4, n.size()), ' ') << n << "     " << memoChar(d)
            << "\n";
    }
    return kExitOk;
}

int runRemove(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.argument(0);
    const int number = patternNumber(a.argument(1), "NUMBER");
    const auto opened = readSendFileOrTrack(file, trackOption(a), err);
    if (!opened) return kExitRefused;
    const std::optional<MemImage> image = opened->image;
    const auto slot = slotOf(ReadDirectory(*image), number, file, err);
    if (!slot) return kExitRefused;
    // removePattern returns either a Refusal or a new MemImage, and the returned image is the one
    // written back and read for the next free number.
    const auto result = removePattern(*image, *slot);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        err << terminalText(refusal->text) << "\n";
        return kExitRefused;
    }
    if (!writeSendFileOrTrack(file, *opened, std::get<MemImage>(result), err)) return kExitRefused;
    // The next free number is taken from the directory after removal and is left out of the
    // message when there is none.
    const auto next = lowestFreeNumber(ReadDirectory(std::get<MemImage>(result)));
    out << "pattern" << Str(number) << " removed from " << file;
    if (next) out << "; the next new pattern gets" << Str(*next);
    out << "\n";
    return kExitOk;
}

} // namespace

// The help text of add also covers the disk-file behaviour that list, extract, memo and remove
// share through kTrackOption.
std::vector<Command> sendFileCommands() {
    return {
        {"new",
         {kSendFile},
         {{"machine", "930|940"}, {"force"}},
         "  new      writes an empty send file: the empty memory of a KH-940 (32768 bytes), or\n"
         "           with --machine 930 of a KH-930 (2048 bytes); --force replaces an existing\n"
         "           file. The other commands take send files of either machine.\n",
         runNew},
        {"list",
         {kSendFile},
         {kTrackOption},
         "  list     prints one line per stored pattern: number, stitches, rows and kind\n"
         "           (two colours, colour changer, colour passes).\n",
         runList},
        {"add",
         {kSendFile, {"PATTERN.BPT", "pattern file"}},
         {{"background", "COLOUR"}, {"multicolour"}, {"replace", "NUMBER"}, {"force"}, kTrackOption},
         "  add      places a pattern file into the send file under the next free number,\n"
         "           with the checks of the program's \"In VerzendBestand\" (\"Into Send File\" in\n"
         "           English); refusals are printed on standard error. --background is the main\n"
         "           yarn (default: the colour of most stitches with which the pattern passes\n"
         "           the checks); --multicolour places a pattern with several colours in a row\n"
         "           as colour passes; --replace puts it in place of the stored pattern NUMBER,\n"
         "           which must have the same size; --force places a pattern that leaves a\n"
         "           KH-930's memory so full that the machine may hang when it saves it.\n"
         "           FILE may be a disk file or folder: the commands list, add, extract, memo and\n"
         "           remove then work on its track --track N (its only track without --track),\n"
         "           and write that track back into the disk, every other sector as it was.\n",
         runAdd},
        {"extract",
         {kSendFile, kNumber, {"OUT.BPT", "pattern file to write"}},
         {{"background", "COLOUR", "main yarn"},
          {"colour", "COLOUR"},
          {"yarn", "DIGIT=COLOUR", "", true},
          {"merge"},
          kTrackOption},
         "  extract  writes stored pattern NUMBER as a pattern file. The image keeps no colours:\n"
         "           --background is the main yarn, --colour the contrast of a two-colour\n"
         "           pattern, --yarn the colour of each yarn digit of its memo; --merge folds\n"
         "           colour passes back into the pattern's rows.\n" +
             helpLines("COLOUR is a palette index 0..15 or its name: " + colourNameList() + "."),
         runExtract},
        {"memo",
         {kSendFile, kNumber},
         {kTrackOption},
         "  memo     prints the memo digit of every row of stored pattern NUMBER, top row first\n"
         "           (- is 0, F 10, N 11).\n",
         runMemo},
        {"remove",
         {kSendFile, kNumber},
         {kTrackOption},
         "  remove   removes stored pattern NUMBER from the send file as the machine removes\n"
         "           one: the patterns stored after it move up, and its number is the one the\n"
         "           next new pattern gets. The send file is written whole.\n",
         runRemove},
    };
}

} // namespace lorvan::cli
