// The preview command: a pattern file drawn as the knitted view draws it, the
// pattern repeated across the needle bed, written as a PNG picture.
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <ostream>

#include "cli/cli.h"
#include "cli/knit_options.h"
#include "common/translate.h"
#include "knit/knit_view.h"
#include "knit/needles.h"
#include "knit/rule_check.h"
#include "knit/technique.h"
#include "pattern/texts.h"
#include "sendfile/placement.h"

namespace lorvan::cli {
namespace {

// The settings of a technique, shared by preview and check.
#define TECHNIQUE_HELP                                                                                       \
    "           Settings of the technique: --kc1 or --kc2 (end-needle selection or not;\n"                   \
    "           default KC I for tuck, slip and weaving, KC II otherwise), --reversed or\n"                  \
    "           --as-drawn (the colour reverse; tuck and slip charts are usually drawn\n"                    \
    "           reversed, so those two default to --reversed), --one-direction (tuck or\n"                   \
    "           slip on every other pass only), --plain-rows N (transfer lace: the plain\n"                  \
    "           rows after each transfer sequence, default 2). Limits of the rules:\n"                       \
    "           --floats N (5), --tuck-rows N (4), --tuck-neighbours N (2), --slip-rows N\n"                 \
    "           (4), --slip-width N (6), --lace-blank-rows N (2).\n"

// The help text for preview ends with TECHNIQUE_HELP, joined by literal string concatenation.
constexpr const char* kHelp =
    "  preview  writes the knitted view of a pattern file as a PNG picture: the pattern\n"
    "           repeated across the needles of --needles (default the whole bed, L100-R100)\n"
    "           and --repeats times upwards (default 2, at most 20), with the row numbers\n"
    "           at the left and the needle numbers along the bottom. Stitches are drawn in\n"
    "           the proportions of --gauge (stitches and rows per 10 cm, for instance 28/40),\n"
    "           square without it. The picture shows the right side of the fabric;\n"
    "           --machine-side mirrors it as the knitter sees it on the machine. Floats\n"
    "           longer than --floats stitches (default 5) are marked, and their number is\n"
    "           printed. --background is the main yarn and must occur in the pattern\n"
    "           (default: the main yarn \"add\" would choose). The picture is written whole.\n"
    "           --technique draws the fabric as the carriage knits it: fairisle (the\n"
    "           default), tuck, slip, threadlace, lace (transfer lace) or weaving; on the\n"
    "           machine side the purl side shows, with its loops, floats and weft. The\n"
    "           places that break a rule of the technique are marked and counted (see\n"
    "           \"check\"). --row-height gives the pixels of a row (default 3, at most\n"
    "           32); from 6 on every stitch is drawn with its legs.\n" TECHNIQUE_HELP;

// knitCommands appends this list to both preview and check. --floats is not here; each command
// declares it itself.
const std::vector<Option> kTechniqueOptions = {
    {"technique", "T"},
    {"kc1"},
    {"kc2"},
    {"reversed"},
    {"as-drawn"},
    {"one-direction"},
    {"plain-rows", "N"},
    {"tuck-rows", "N"},
    {"tuck-neighbours", "N"},
    {"slip-rows", "N"},
    {"slip-width", "N"},
    {"lace-blank-rows", "N"},
};

// Starts from knit::defaultSettings of the chosen technique (fair isle when --technique is
// absent). Each flag then only overrides one field, so an absent flag keeps the technique's
// default. For example, --as-drawn with tuck sets reversed to false.
knit::TechniqueSettings parseTechnique(const Invocation& a) {
    knit::Technique technique = knit::Technique::FairIsle;
    if (const auto v = a.value("technique")) {
        const auto t = knit::techniqueOfKey(*v);
        // An unknown key, such as "intarsia", is a usage error.
        if (!t)
            throw UsageError("--technique: '" + *v +
                             "' is not one of fairisle, tuck, slip, threadlace, lace, weaving");
        technique = *t;
    }
    knit::TechniqueSettings s = knit::defaultSettings(technique);
    // Contradicting pairs are refused before any flag is applied, so the order of flags on the
    // command line never decides.
    if (a.has("kc1") && a.has("kc2")) throw UsageError("--kc1 and --kc2 exclude each other");
    if (a.has("reversed") && a.has("as-drawn"))
        throw UsageError("--reversed and --as-drawn exclude each other");
    if (a.has("kc1")) s.kc1 = true;
    if (a.has("kc2")) s.kc1 = false;
    if (a.has("reversed")) s.reversed = true;
    if (a.has("as-drawn")) s.reversed = false;
    if (a.has("one-direction")) s.bothDirections = false;
    // --plain-rows is taken from 1 to knit::kMaxLacePlainRows.
    if (const auto v = a.value("plain-rows"))
        s.lacePlainRows = parseNumber(*v, "--plain-rows", 1, knit::kMaxLacePlainRows);
    return s;
}

// Each row of the table pairs an option name with a pointer to an int field of RuleLimits, so one
// loop reads all six limits. A given limit must be from 1 to 99; an absent one keeps RuleLimits'
// default.
knit::RuleLimits parseLimits(const Invocation& a) {
    knit::RuleLimits l;
    const struct {
        const char* name;
        // A pointer to member, used as l.*field, picks which limit a table row sets.
        int knit::RuleLimits::*field;
    } limits[] = {
        {"floats", &knit::RuleLimits::floatStitches},
        {"tuck-rows", &knit::RuleLimits::tuckRows},
        {"tuck-neighbours", &knit::RuleLimits::tuckNeighbours},
        {"slip-rows", &knit::RuleLimits::slipRows},
        {"slip-width", &knit::RuleLimits::slipWidth},
        {"lace-blank-rows", &knit::RuleLimits::laceBlankRows},
    };
    for (const auto& limit : limits)
        if (const auto v = a.value(limit.name))
            l.*limit.field = parseNumber(*v, std::string("--") + limit.name, 1, 99);
    return l;
}

constexpr const char* kCheckHelp =
    "  check    lists the places of a pattern file that break a rule of the technique it\n"
    "           is knitted in (--technique, default fairisle), over the needles of\n"
    "           --needles (default the whole bed, L100-R100): one line each, with its\n"
    "           row (1 at the bottom of the pattern), the needle at its left end as the\n"
    "           knitter sees the bed, the rule and the reason. The pattern repeats\n"
    "           upwards, so a run of rows goes on from the top row into the bottom one.\n"
    "           Rules: float (a yarn behind more stitches than --floats), tuck-rows,\n"
    "           tuck-neighbours, tuck-edge (a tuck on an end needle on KC II), slip-rows,\n"
    "           slip-width, lace-adjacent (two adjacent needles in one transfer pass),\n"
    "           lace-blank-rows (a transfer sequence closed by too few blank rows, one\n"
    "           more where the next one starts the other way), lace-end-needle. They are\n"
    "           warnings: some fabrics break them on purpose. Exit status 0 when there\n"
    "           are none, 1 when there are (or the file cannot be read).\n" TECHNIQUE_HELP;

// Technique, limits and needles are parsed before the pattern is read, so usage errors come before
// file errors.
int runCheck(const Invocation& a, std::ostream& out, std::ostream& err) {
    const knit::TechniqueSettings settings = parseTechnique(a);
    const knit::RuleLimits limits = parseLimits(a);
    const knit::NeedleRange needles = needlesOption(a);
    // On failure, patternWithMainYarn has already reported on err. On success, first is the
    // pattern and second the main yarn.
    const auto read = patternWithMainYarn(a, err);
    if (!read) return kExitRefused;
    const auto warnings = knit::checkRules(read->first, read->second, settings, limits, needles);
    for (const knit::RuleWarning& w : warnings)
        out << "row " << w.row << ", needle " << knit::needleName(w.needle) << ", " << knit::ruleKey(w.rule)
            << ": " << terminalText(knit::ruleReason(w)) << "\n";
    // The summary always follows the list. 1 gives "warning"; 0 or 3 give "warnings".
    out << a.argument(0) << ": " << warnings.size() << (warnings.size() == 1 ? " warning" : " warnings")
        << " for " << knit::techniqueKey(settings.technique) << " (" << knit::settingsText(settings) << ")\n";
    // Any warning makes the exit status kExitRefused (1), as the check help promises.
    return warnings.empty() ? kExitOk : kExitRefused;
}

// Reads every option into knit::KnitViewOptions first, then reads the pattern and draws it. The
// drawing is saved as PNG through a QSaveFile, and the size, float count, proportions note and
// warning count are printed.
int runPreview(const Invocation& a, std::ostream& out, std::ostream& err) {
    knit::KnitViewOptions options;
    options.needles = needlesOption(a);
    // --repeats is taken from 1 to knit::kMaxRepeats.
    if (const auto v = a.value("repeats"))
        options.repeats = parseNumber(*v, "--repeats", 1, knit::kMaxRepeats);
    if (const auto v = a.value("gauge")) {
        const GaugeValue gauge = parseGauge(*v, "--gauge");
        // Both counts are stored, so the view can size its stitches from them.
        options.StitchesPer10cm = gauge.stitches;
        options.RowsPer10cm = gauge.rows;
    }
    // Without --gauge, the view draws stitches square.
    options.machineSide = a.has("machine-side");
    if (const auto v = a.value("floats")) options.floatLimit = parseNumber(*v, "--floats", 1, 99);
    // The highest row height allowed is the last entry of knit::kRowPixelSteps.
    if (const auto v = a.value("row-height"))
        options.rowPixels =
            parseNumber(*v, "--row-height", 1, knit::kRowPixelSteps[std::size(knit::kRowPixelSteps) - 1]);
    options.technique = parseTechnique(a);
    options.limits = parseLimits(a);

    const std::string& pngFile = a.argument(1);
    const auto read = patternWithMainYarn(a, err);
    if (!read) return kExitRefused;
    const knit::KnittedPicture picture = knit::knittedPicture(read->first, read->second, options);
    // A QImage built on external data uses that buffer without copying it, so picture must outlive
    // image. It does, up to the save. Each line is width Pixels long.
    const QImage image(reinterpret_cast<const uchar*>(picture.image.pixels.data()), picture.image.width,
                       picture.image.height, picture.image.width * static_cast<int>(sizeof(knit::Pixel)),
                       QImage::Format_RGB32);
    // Written whole: a picture that cannot be written leaves the old file as it was.
    QSaveFile file(QString::fromStdString(pngFile));
    // The checks short-circuit, so commit runs only after a successful save. An uncommitted
    // QSaveFile is discarded and leaves the old file in place.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        err << "lorvan-cli preview: " << pngFile << " cannot be written\n"
            << file.errorString().toStdString() << "\n";
        return kExitRefused;
    }
    out << pngFile << ": " << picture.image.width << " x " << picture.image.height << " pixels\n";
    // When floats are not counted, the float limit is not mentioned.
    if (picture.floatsCounted)
        out << "long floats (longer than " << options.floatLimit << " stitches): " << picture.longFloats
            << "\n";
    else
        out << "long floats: not counted, the pattern does not knit two colours per row\n";
    // Printed when the picture was drawn without true proportions, as happens without --gauge.
    if (picture.square) out << "stitches drawn square: --gauge gives the true proportions\n";
    out << "technique: " << knit::settingsText(options.technique) << "; warnings: " << picture.warnings
        << "\n";
    return kExitOk;
}

} // namespace

// Preview and check share --needles, --floats, --background and every technique option. Only
// preview has --repeats, --gauge, --machine-side and --row-height.
std::vector<Command> knitCommands() {
    std::vector<Option> previewOptions = {
        {"needles", "L100-R100"}, {"repeats", "N"},         {"gauge", "STITCHES/ROWS"}, {"machine-side"},
        {"floats", "N"},          {"background", "COLOUR"}, {"row-height", "PIXELS"}};
    std::vector<Option> checkOptions = {{"needles", "L100-R100"}, {"floats", "N"}, {"background", "COLOUR"}};
    for (const Option& o : kTechniqueOptions) {
        previewOptions.push_back(o);
        checkOptions.push_back(o);
    }
    // Preview takes the pattern and the PNG to write; check takes only the pattern.
    return {Command{"preview",
                    {{"PATTERN.BPT", "pattern file"}, {"OUT.PNG", "PNG picture"}},
                    previewOptions,
                    kHelp,
                    runPreview},
            Command{"check", {{"PATTERN.BPT", "pattern file"}}, checkOptions, kCheckHelp, runCheck}};
}

} // namespace lorvan::cli
