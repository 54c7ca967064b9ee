// The chart command: a pattern file printed as a chart into a PDF file, with
// the same plan and the same painter as "Af&drukken" of the program.
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

#include "app/print_commands.h"
#include "cli/cli.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "pattern/texts.h"
#include "platform/print/qt_chart_surface.h"
#include "platform/qt_files.h"
#include "platform/system/host_facts.h"
#include "print/chart_labels.h"
#include "print/chart_plan.h"
#include "print/draw_chart.h"
#include "print/texts.h"
#include "tools/gauge.h"

namespace lorvan::cli {
namespace {

// Writes a pattern file as a printed chart into a PDF. runChart first checks every option and
// throws a usage error before any file is read. It then needs a GUI application for fonts, reads
// the pattern, and fills a ChartRequest with the chart options and the header texts. It opens the
// PDF surface, whose page metrics feed planChart, and draws the plan onto the same surface.
// printCommands registers runChart under the name "chart" with its arguments, options and help
// text.
constexpr const char* kHelp =
    "  chart    writes a pattern file as a printed chart into a PDF file, as the program prints\n"
    "           it (\"Afdrukken\" in the \"Patroon\" menu; \"Print\", \"Pattern\" in English):\n"
    "           one box per stitch with a grid (--no-grid leaves it out),\n"
    "           in colour or with black hatching per colour (--hatched), square or in the\n"
    "           proportions of the stitch gauge (--to-scale with --gauge, stitches and rows\n"
    "           per 10 cm, for instance 28/40), over sheets of up to 100 x 100 stitches, with\n"
    "           the pattern's data and --text above the chart. The page is A4 unless --page\n"
    "           letter is given. --numbers adds row numbers at the side and stitch numbers\n"
    "           along the bottom (row 1 at the bottom), --key a key of the yarns above the\n"
    "           chart. --background is the main yarn and must occur in the pattern\n"
    "           (default: the colour of most stitches). The PDF file is written whole.\n";

int runChart(const Invocation& a, std::ostream& out, std::ostream& err) {
    // The two presence flags must be equal, so --to-scale without --gauge fails here, and so does
    // --gauge without --to-scale.
    if (a.has("to-scale") != a.has("gauge")) throw UsageError("--to-scale and --gauge go together");
    GaugeValue gauge;
    // With no --gauge, the default GaugeValue goes into the request; after the check above, that
    // only happens when --to-scale is off too.
    if (const auto v = a.value("gauge")) gauge = parseGauge(*v, "--gauge");
    QPageSize page(QPageSize::A4);
    if (const auto v = a.value("page")) {
        // The page name is compared in lower case, so "Letter" or "A4" is accepted as well; any
        // other name is a usage error.
        const std::string p = toLowerAscii(*v);
        if (p == "letter")
            page = QPageSize(QPageSize::Letter);
        else if (p != "a4")
            throw UsageError("--page: '" + *v + "' is not a4 or letter");
    }
    // An empty background is passed on as it is, and the plan then picks the main yarn.
    std::optional<Rgb> background;
    if (const auto v = a.value("background")) background = parseColour(*v, "--background");
    // This check comes after option parsing, so usage errors are still reported without a GUI. A
    // plain QCoreApplication cannot give the painter its fonts, so the command refuses instead of
    // drawing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << "lorvan-cli chart: fonts need a QGuiApplication\n";
        return kExitRefused;
    }

    const std::string& patternFile = a.argument(0);
    const std::string& pdfFile = a.argument(1);
    // readPatternFile reports its own failure on err; only the exit code is added here.
    const auto picture = readPatternFile(patternFile, err);
    if (!picture) return kExitRefused;
    // A linear search over every pixel, so a named background must be a colour that at least one
    // stitch uses.
    if (background && std::find(picture->pixels().begin(), picture->pixels().end(), *background) ==
                          picture->pixels().end()) {
        err << terminalText(tr(texts::kColourNotInPattern)) << "\n";
        return kExitRefused;
    }

    // The data labels as the print window shows them for a pattern file.
    const QFileInfo info(QString::fromStdString(patternFile));
    print::ChartRequest request;
    request.options.raster = !a.has("no-grid");
    request.options.toScale = a.has("to-scale");
    request.options.hatched = a.has("hatched");
    request.options.numbers = a.has("numbers");
    request.options.key = a.has("key");
    request.BackColor = background;
    request.StitchesPer10cm = gauge.stitches;
    request.RowsPer10cm = gauge.rows;
    // The header labels are built from the file name and folder, as for a pattern opened from
    // disk.
    request.text.Print_Patname = print::Print_Patname(info.fileName().toStdString());
    request.text.Print_PatOrg = print::Print_PatOrg(
        platform::hostFacts(), 0, "", "", info.fileName().toStdString(), info.absolutePath().toStdString());
    request.text.Print_Patsize = print::Print_Patsize(picture->width(), picture->height());
    request.text.Print_DateTime = print::Print_DateTime(localNow());
    request.text.Print_text = a.value("text").value_or("");

    platform::PdfChartSurface surface(QString::fromStdString(pdfFile), page);
    // begin opens the PDF and yields its metrics. It must run before planChart, because the page
    // size and line height from it decide the box sizes and the sheets.
    const auto metrics = surface.begin();
    if (!metrics) {
        err << tr(texts::kPdfNotWritten) << pdfFile << "\n" << surface.errorText() << "\n";
        return kExitRefused;
    }
    request.page = print::pageMetricsOf(*metrics);
    request.lineHeight = metrics->lineHeight;
    const print::ChartPlan plan = print::planChart(*picture, request);
    // The ratio warning does not stop the command; the chart is still drawn and written.
    if (plan.ratioWarning) err << tr(texts::kRatioTooLarge) << "\n";
    // A failed draw is reported like a failed begin, with the surface's own error text.
    if (!print::drawChart(plan, surface)) {
        err << tr(texts::kPdfNotWritten) << pdfFile << "\n" << surface.errorText() << "\n";
        return kExitRefused;
    }
    // The noun agrees with the count: one sheet prints "1 sheet", three print "3 sheets".
    out << pdfFile << ": " << plan.sheets.size() << (plan.sheets.size() == 1 ? " sheet" : " sheets")
        << ", boxes " << plan.boxWidth << " x " << plan.boxHeight << " pixels at " << metrics->Rx << " dpi\n";
    return kExitOk;
}

} // namespace

// Options with only a name are flags read with has; options with a second field carry a value read
// with value.
std::vector<Command> printCommands() {
    return {Command{"chart",
                    {{"PATTERN.BPT", "pattern file"}, {"OUT.PDF", "PDF file"}},
                    {{"background", "COLOUR"},
                     {"hatched"},
                     {"no-grid"},
                     {"numbers"},
                     {"key"},
                     {"to-scale"},
                     {"gauge", "STITCHES/ROWS"},
                     {"text", "TEXT"},
                     {"page", "a4|letter"}},
                    kHelp,
                    runChart}};
}

} // namespace lorvan::cli
