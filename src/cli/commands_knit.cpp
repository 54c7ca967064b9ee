// The preview command: a pattern file drawn as the knitted view draws it, the
// pattern repeated across the needle bed, written as a PNG picture.
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <ostream>

#include "cli/cli.h"
#include "common/translate.h"
#include "knit/knit_view.h"
#include "knit/needles.h"
#include "pattern/texts.h"
#include "sendfile/placement.h"

namespace lorvan::cli {
namespace {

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
    "           (default: the main yarn \"add\" would choose). The picture is written whole.\n";

int runPreview(const Invocation& a, std::ostream& out, std::ostream& err) {
    knit::KnitViewOptions options;
    if (const auto v = a.value("needles")) {
        const auto range = knit::parseNeedleRange(*v);
        if (!range || !knit::validRange(*range))
            throw UsageError("--needles: '" + *v + "' is not a range of needles such as L20-R40");
        options.needles = *range;
    }
    if (const auto v = a.value("repeats"))
        options.repeats = parseNumber(*v, "--repeats", 1, knit::kMaxRepeats);
    if (const auto v = a.value("gauge")) {
        const GaugeValue gauge = parseGauge(*v, "--gauge");
        options.StitchesPer10cm = gauge.stitches;
        options.RowsPer10cm = gauge.rows;
    }
    options.machineSide = a.has("machine-side");
    if (const auto v = a.value("floats")) options.floatLimit = parseNumber(*v, "--floats", 1, 99);
    std::optional<Rgb> background;
    if (const auto v = a.value("background")) background = parseColour(*v, "--background");

    const std::string& patternFile = a.argument(0);
    const std::string& pngFile = a.argument(1);
    const auto pattern = readPatternFile(patternFile, err);
    if (!pattern) return kExitRefused;
    if (background && std::find(pattern->pixels().begin(), pattern->pixels().end(), *background) ==
                          pattern->pixels().end()) {
        err << terminalText(tr(texts::kColourNotInPattern)) << "\n";
        return kExitRefused;
    }
    const Rgb BackColor = background ? *background : sendfile::chooseMainYarn(*pattern);

    const knit::KnittedPicture picture = knit::knittedPicture(*pattern, BackColor, options);
    const QImage image(reinterpret_cast<const uchar*>(picture.image.pixels.data()), picture.image.width,
                       picture.image.height, picture.image.width * static_cast<int>(sizeof(knit::Pixel)),
                       QImage::Format_RGB32);
    // Written whole: a picture that cannot be written leaves the old file as it was.
    QSaveFile file(QString::fromStdString(pngFile));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        err << "lorvan-cli preview: " << pngFile << " cannot be written\n"
            << file.errorString().toStdString() << "\n";
        return kExitRefused;
    }
    out << pngFile << ": " << picture.image.width << " x " << picture.image.height << " pixels\n";
    if (picture.floatsCounted)
        out << "long floats (longer than " << options.floatLimit << " stitches): " << picture.longFloats
            << "\n";
    else
        out << "long floats: not counted, the pattern does not knit two colours per row\n";
    if (picture.square) out << "stitches drawn square: --gauge gives the true proportions\n";
    return kExitOk;
}

} // namespace

std::vector<Command> knitCommands() {
    return {Command{"preview",
                    {{"PATTERN.BPT", "pattern file"}, {"OUT.PNG", "PNG picture"}},
                    {{"needles", "L100-R100"},
                     {"repeats", "N"},
                     {"gauge", "STITCHES/ROWS"},
                     {"machine-side"},
                     {"floats", "N"},
                     {"background", "COLOUR"}},
                    kHelp,
                    runPreview}};
}

} // namespace lorvan::cli
