// Commands for the knitter at the machine: how much yarn a piece takes, and
// a design too large for one memory split by rows over the tracks of a disk.
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QString>
#include <cstdio>
#include <ostream>

#include "cli/cli.h"
#include "cli/disk_file.h"
#include "cli/knit_options.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "disk/disk.h"
#include "disk/disk_files.h"
#include "disk/send_file_source.h"
#include "disk/split.h"
#include "disk/std_disk_folder.h"
#include "disk/texts.h"
#include "knit/needles.h"
#include "knit/row_sequence.h"
#include "knit/technique.h"
#include "knit/yarn_estimate.h"
#include "pattern/texts.h"
#include "platform/print/qt_chart_surface.h"
#include "platform/qt_files.h"
#include "print/draw_chart.h"
#include "print/row_sheet.h"
#include "print/texts.h"
#include "sendfile/placement.h"

namespace lorvan::cli {
namespace {

// A palette colour prints by its name, any other as #RRGGBB in upper-case hex. Example: red 255,
// green 128, blue 0, if it is not a palette colour, gives "#FF8000".
std::string colourName(Rgb colour) {
    const int i = paletteIndexOf(colour);
    if (i >= 0) return std::string(paletteColourName(i));
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", redOf(colour), greenOf(colour), blueOf(colour));
    return hex;
}

// printf formatting with the given number of decimals: fixed(1.5, 2) gives "1.50".
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// An amount of the swatch: "12" or "12g" grams, "30m" metres.
void parseAmount(const std::string& text, knit::Swatch& swatch) {
    // A trailing g or m sets the unit, grams otherwise; the rest must be read whole by stod and
    // lie above 0 and at most 100000, and !(value > 0) refuses NaN as well. Examples: "12" sets 12
    // grams, "30m" 30 metres; "12x" stops stod after two of three characters and "g" leaves
    // nothing to read, so both are usage errors. The amount goes into the field of its unit,
    // replacing one set before.
    std::string number = text;
    char unit = 'g';
    if (!number.empty() && (number.back() == 'g' || number.back() == 'm')) {
        unit = number.back();
        number.pop_back();
    }
    double value = 0;
    std::size_t used = 0;
    try {
        value = std::stod(number, &used);
    } catch (const std::exception&) {
        // stod throws for text with no number or a value out of range; used = 0 turns either into
        // the usage error below.
        used = 0;
    }
    if (number.empty() || used != number.size() || !(value > 0) || value > 100000)
        throw UsageError("--swatch: '" + text + "' is no amount in grams (12, 12g) or metres (30m)");
    (unit == 'g' ? swatch.grams : swatch.metres) = value;
}

// Splits at every slash, keeping empty parts: "40/50/12g/30m" gives four parts, while "40/50"
// gives two and is refused. The first two parts go through parseNumber; each later part is an
// amount.
knit::Swatch parseSwatch(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = text.find('/', start);
        parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.size() < 3 || parts.size() > 4)
        throw UsageError("--swatch: '" + text + "' is not STITCHES/ROWS/GRAMS (or .../12g/30m)");
    knit::Swatch swatch;
    swatch.stitches = parseNumber(parts[0], "--swatch stitches", 1, 999);
    swatch.rows = parseNumber(parts[1], "--swatch rows", 1, 9999);
    for (std::size_t i = 2; i < parts.size(); ++i)
        parseAmount(parts[i], swatch);
    // With four parts, grams and metres must both be positive afterwards; each amount sets only
    // the field of its own unit, so two of one unit leave the other field as the Swatch began.
    if (parts.size() == 4 && (swatch.grams <= 0 || swatch.metres <= 0))
        throw UsageError("--swatch: '" + text + "' gives two amounts of one kind; give grams and metres");
    return swatch;
}

// The words for the kind of knitting in the summary lines of yarn and rows; a value outside the
// three gives an empty text.
const char* kindText(knit::KnitKind kind) {
    switch (kind) {
    case knit::KnitKind::TwoColours:
        return "two colours";
    case knit::KnitKind::ColourChanger:
        return "colour changer";
    case knit::KnitKind::MultiColourRows:
        return "colour passes";
    }
    return "";
}

constexpr const char* kYarnHelp =
    "  yarn     counts the yarn of a piece knitted from a pattern file over the needles\n"
    "           of --needles (default the whole bed, L100-R100) for --rows rows (default\n"
    "           the pattern's height; the pattern starts again above its top row): for\n"
    "           each yarn the stitches knitted in it and the stitches it floats behind\n"
    "           (it crosses every needle in work in each row it knits), a float counted\n"
    "           at one needle pitch, 4.5 mm, a stitch. --swatch STITCHES/ROWS/AMOUNT gives\n"
    "           a swatch knitted in one yarn and what it took: 12 or 12g grams, 30m\n"
    "           metres, or both (40/50/12g/30m); the counts are then turned into grams\n"
    "           and metres per yarn. Floats go into the grams only when the swatch gives\n"
    "           both. Not counted: casting on, ribbing, hems, ends and waste.\n";

// Options are parsed before the pattern is read, so a usage error comes first. Each yarn line
// always gives stitches, float stitches and float metres; grams and metres follow only with
// --swatch, and yarnAmount gets an empty Swatch otherwise.
int runYarn(const Invocation& a, std::ostream& out, std::ostream& err) {
    const knit::NeedleRange needles = needlesOption(a);
    std::optional<int> rows;
    if (const auto v = a.value("rows")) rows = parseNumber(*v, "--rows", 1, 99999);
    std::optional<knit::Swatch> swatch;
    if (const auto v = a.value("swatch")) swatch = parseSwatch(*v);
    const auto read = patternWithMainYarn(a, err);
    if (!read) return kExitRefused;
    const PatternGrid& pattern = read->first;
    // Example: without --rows a 60-row pattern counts 60 rows; --rows 150 counts 150.
    const knit::YarnCount count =
        knit::countYarn(pattern, read->second, needles, rows ? *rows : pattern.height());
    out << a.argument(0) << " over " << knit::needleName(needles.left) << "-"
        << knit::needleName(needles.right) << " (" << count.needles << " needles), " << count.rows
        << " rows, " << kindText(count.kind) << "\n";
    for (const knit::YarnUse& use : count.yarns) {
        const knit::YarnAmount amount = knit::yarnAmount(use, swatch ? *swatch : knit::Swatch{});
        out << colourName(use.colour) << (use.mainYarn ? " (main yarn)" : "") << ": " << use.stitches
            << " stitches, floats behind " << use.floatStitches << " stitches ("
            << fixed(amount.floatMetres, 2) << " m)";
        if (swatch) {
            // Either amount may be absent; grams carry a note when the floats are left out of
            // them.
            if (amount.grams)
                out << "; " << fixed(*amount.grams, 1) << " g"
                    << (amount.floatsInGrams ? "" : " without the floats");
            if (amount.metres) out << "; " << fixed(*amount.metres, 1) << " m";
        }
        out << "\n";
    }
    return kExitOk;
}

constexpr const char* kSplitHelp =
    "  split    splits a pattern file too large for one memory into parts by rows: part\n"
    "           1 holds the bottom rows, each part as many as its memory takes (pairs of\n"
    "           rows stay together), and each is placed as pattern 901 into a memory of\n"
    "           --machine (930 or 940) of its own. The memories go onto successive tracks\n"
    "           of the disk file or folder DISK from --first-track (default 1); a new\n"
    "           disk file is made (--format as for \"disk put\"). Tracks that hold\n"
    "           patterns are overwritten only with --force. Prints at which row each part\n"
    "           starts and the keys that load it. --multicolour places rows of several\n"
    "           colours as colour passes; --background names the main yarn.\n";

// Every check runs before the disk changes: options, the pattern, the kind of DISK, then the split
// and the tracks its parts would take. Only then are the parts put into the disk in memory and the
// disk written whole by writeDiskAt, so a refusal leaves DISK as it was.
int runSplit(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& path = a.argument(1);
    disk::SplitRequest request;
    request.machine = parseMachine(*a.value("machine"), "--machine");
    // The range depends on the machine named: its own track count, not the KH-930's as in disk
    // put.
    if (const auto v = a.value("first-track"))
        request.firstTrack = parseNumber(*v, "--first-track", 1, disk::trackMap(request.machine).trackCount);
    request.colourPasses = a.has("multicolour");
    std::optional<disk::DiskFileKind> format;
    if (const auto v = a.value("format")) {
        format = disk::kindOfName(*v);
        if (!format)
            throw UsageError("--format: '" + *v + "' is no disk file kind (folder, img, interleaved, pdd1)");
    }
    const auto read = patternWithMainYarn(a, err);
    if (!read) return kExitRefused;
    request.BackColor = read->second;

    // An existing DISK is read and changed, and --format is then a usage error; a new one starts
    // from target's default disk, its kind taken from --format or else from the name as in disk
    // put: a .pdd1 suffix in any case, a trailing slash a folder, anything else img.
    OpenedDisk target;
    const QFileInfo info(QString::fromStdString(path));
    if (info.exists()) {
        if (format) throw UsageError("--format only applies to a new disk file");
        auto opened = readDisk(path, err);
        if (!opened) return kExitRefused;
        target = std::move(*opened);
    } else if (format) {
        target.kind = *format;
    } else {
        target.kind = info.suffix().toLower() == "pdd1"       ? disk::DiskFileKind::Pdd1
                      : (!path.empty() && path.back() == '/') ? disk::DiskFileKind::Folder
                                                              : disk::DiskFileKind::Img;
    }

    const disk::SplitResult split = disk::splitByRows(read->first, request);
    // The refusals come in a fixed order: rows of several colours without --multicolour, a part
    // that cannot be made, then too few tracks left from --first-track.
    if (split.needsColourPasses) {
        err << "lorvan-cli: " << a.argument(0) << " has rows of several colours\n"
            << "(add --multicolour to place them as colour passes)\n";
        return kExitRefused;
    }
    if (split.refusal) {
        err << "lorvan-cli: " << a.argument(0) << " cannot be split: ";
        // A refusal without text is shown as two rows not fitting one memory.
        if (split.refusal->text.empty())
            err << "two rows of it do not go into a memory\n";
        else
            err << terminalText(split.refusal->text) << "\n";
        return kExitRefused;
    }
    if (split.tooFewTracks) {
        err << "lorvan-cli: the pattern needs" << Str(split.tracksNeeded) << " tracks from track"
            << Str(request.firstTrack) << ", more than the " << disk::machineName(request.machine) << " has ("
            << disk::trackMap(request.machine).trackCount << ")\n";
        return kExitRefused;
    }
    // Tracks that hold patterns, or tracks of the other machine in the way,
    // are overwritten only when forced.
    std::vector<disk::TrackListing> overwritten;
    // Same rule as disk put, applied to each part's track: occupants holding patterns, or
    // belonging to another machine or track number, are gathered for all parts before the run is
    // refused.
    for (const disk::SplitPart& p : split.parts)
        for (const disk::TrackListing& t : disk::trackOccupants(target.disk, request.machine, p.track))
            if (t.patterns > 0 || t.machine != request.machine || t.track != p.track)
                overwritten.push_back(t);
    if (!overwritten.empty() && !a.has("force")) {
        err << "lorvan-cli: the parts would overwrite:\n";
        for (const disk::TrackListing& t : overwritten)
            err << "  " << trackLine(t) << "\n";
        err << "(use --force to overwrite them)\n";
        return kExitRefused;
    }
    // putParts works on the disk in memory; a problem here leaves DISK in storage untouched.
    if (const auto problem = disk::putParts(target.disk, request.machine, split.parts)) {
        err << path << ": " << terminalText(disk::describe(*problem)) << "\n";
        return kExitRefused;
    }
    QtByteFiles files;
    disk::StdDiskFolders folders;
    if (const auto problem = disk::writeDiskAt(path, target.disk, target.kind, files, folders)) {
        err << path << ": " << terminalText(disk::describe(*problem)) << "\n";
        return kExitRefused;
    }
    out << a.argument(0) << ":" << Str(read->first.width()) << " x" << Str(read->first.height()) << " in"
        << Str(static_cast<long long>(split.parts.size())) << (split.parts.size() == 1 ? " part" : " parts")
        << " for the " << disk::machineName(request.machine) << "\n";
    // The part number follows from its track, the parts lying on successive tracks from
    // --first-track. Example: with --first-track 3, a part on track 4 with firstRow 101 and 100
    // rows is part 2 and covers rows 101 to 200.
    for (const disk::SplitPart& p : split.parts)
        out << "part" << Str(p.track - request.firstTrack + 1) << ": rows" << Str(p.firstRow) << "-"
            << (p.firstRow + p.rows - 1) << ", track" << Str(p.track) << ", pattern 901; at row"
            << Str(p.firstRow) << " load it with CE 551 STEP" << Str(p.track) << " STEP, then select 901\n";
    return kExitOk;
}

constexpr const char* kRowsHelp =
    "  rows     writes the row sheet of a pattern file as a PDF file: one line for every\n"
    "           pass of the carriage, with the row of the piece, the row of the pattern\n"
    "           and its repeat, the pass of the row, the row counter (set to 000 after\n"
    "           the pass that selects the first row), the yarn in feeder A and in feeder\n"
    "           B, the carriage's direction and a box to tick; a line marks where the\n"
    "           pattern starts again. --needles gives the needles in work (default\n"
    "           L100-R100), --repeats how often the pattern is knitted upwards (default\n"
    "           1), --kind the technique (fairisle, tuck, slip, threadlace, lace,\n"
    "           weaving; default fairisle). Rows of several colours are knitted as\n"
    "           colour passes. The page is A4 unless --page letter is given.\n";

// Options are parsed and the application checked before the pattern is read. The row sequence is
// built from the technique's default settings, then the PDF surface is opened to learn the page's
// metrics, which the plan needs to lay lines out on pages; drawing follows the plan. A failure at
// opening or drawing names the PDF and the surface's error text.
int runRows(const Invocation& a, std::ostream& out, std::ostream& err) {
    const knit::NeedleRange needles = needlesOption(a);
    int repeats = 1;
    // Example: --repeats 3 knits the pattern upwards three times; 0 or 100 is a usage error.
    if (const auto v = a.value("repeats")) repeats = parseNumber(*v, "--repeats", 1, 99);
    knit::Technique technique = knit::Technique::FairIsle;
    if (const auto v = a.value("kind")) {
        const auto t = knit::techniqueOfKey(*v);
        if (!t)
            throw UsageError("--kind: '" + *v +
                             "' is not one of fairisle, tuck, slip, threadlace, lace, weaving");
        technique = *t;
    }
    QPageSize page(QPageSize::A4);
    if (const auto v = a.value("page")) {
        if (*v == "letter")
            page = QPageSize(QPageSize::Letter);
        else if (*v != "a4")
            throw UsageError("--page: '" + *v + "' is not a4 or letter");
    }
    // qobject_cast yields null when the running application is only a QCoreApplication, so drawing
    // text is refused there.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << "lorvan-cli rows: fonts need a QGuiApplication\n";
        return kExitRefused;
    }
    const auto read = patternWithMainYarn(a, err);
    if (!read) return kExitRefused;
    const knit::TechniqueSettings settings = knit::defaultSettings(technique);
    const knit::RowSequence sequence =
        knit::rowSequence(read->first, read->second, settings, needles, repeats);

    const std::string& pdfFile = a.argument(1);
    platform::PdfChartSurface surface(QString::fromStdString(pdfFile), page);
    const auto metrics = surface.begin();
    if (!metrics) {
        err << tr(texts::kPdfNotWritten) << pdfFile << "\n" << surface.errorText() << "\n";
        return kExitRefused;
    }
    print::RowSheetRequest request;
    request.page = print::pageMetricsOf(*metrics);
    request.lineHeight = metrics->lineHeight;
    // Joins the translated row-sheet title with the pattern file's name without its folder, the
    // technique and the needle range.
    request.title = tr(texts::kRowSheetTitle) + ": " +
                    QFileInfo(QString::fromStdString(a.argument(0))).fileName().toStdString() + ", " +
                    knit::techniqueName(technique) + ", " + knit::needleName(needles.left) + "-" +
                    knit::needleName(needles.right);
    const print::RowSheetPlan plan = print::planRowSheet(sequence, request);
    if (!print::drawRowSheet(plan, surface)) {
        err << tr(texts::kPdfNotWritten) << pdfFile << "\n" << surface.errorText() << "\n";
        return kExitRefused;
    }
    // Counts the passes of the sequence and the pages of the plan, then gives the kind of knitting
    // and the technique's key.
    out << pdfFile << ": " << sequence.steps.size() << " passes, " << plan.pages.size()
        << (plan.pages.size() == 1 ? " page" : " pages") << ", " << kindText(sequence.kind) << ", "
        << knit::techniqueKey(technique) << "\n";
    return kExitOk;
}

} // namespace

// Of all options here only split's --machine is required; its message names "machine" when it is
// missing.
std::vector<Command> guideCommands() {
    return {
        Command{"yarn",
                {{"PATTERN.BPT", "pattern file"}},
                {{"needles", "L100-R100"}, {"rows", "N"}, {"swatch", "S/R/AMOUNT"}, {"background", "COLOUR"}},
                kYarnHelp,
                runYarn},
        Command{"split",
                {{"PATTERN.BPT", "pattern file"}, {"DISK", "disk file or folder"}},
                {{"machine", "930|940", "machine"},
                 {"first-track", "N"},
                 {"format", "KIND"},
                 {"force"},
                 {"multicolour"},
                 {"background", "COLOUR"}},
                kSplitHelp,
                runSplit},
        Command{"rows",
                {{"PATTERN.BPT", "pattern file"}, {"OUT.PDF", "PDF file"}},
                {{"needles", "L100-R100"},
                 {"repeats", "N"},
                 {"kind", "TECHNIQUE"},
                 {"page", "a4|letter"},
                 {"background", "COLOUR"}},
                kRowsHelp,
                runRows}};
}

} // namespace lorvan::cli
