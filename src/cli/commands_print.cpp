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

constexpr const char* kSynopsis = "chart PATTERN.BPT OUT.PDF [--background COLOUR] [--hatched] [--no-grid] "
                                  "[--to-scale --gauge STITCHES/ROWS] [--text TEXT] [--page a4|letter]";
constexpr const char* kHelp =
    "  chart    writes a pattern file as a printed chart into a PDF file, as \"Afdrukken\" of the\n"
    "           program prints it: one box per stitch with a grid (--no-grid leaves it out),\n"
    "           in colour or with black hatching per colour (--hatched), square or in the\n"
    "           proportions of the stitch gauge (--to-scale with --gauge, stitches and rows\n"
    "           per 10 cm, for instance 28/40), over sheets of up to 100 x 100 stitches, with\n"
    "           the pattern's data and --text above the chart. The page is A4 unless --page\n"
    "           letter is given. --background is the main yarn and must occur in the pattern\n"
    "           (default: the colour of most stitches). The PDF file is written whole.\n";

// Messages use carriage returns for line breaks; a terminal wants new lines.
std::string lines(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

struct Options {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;
    std::vector<std::string> flags;
    bool has(const char* flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }
};

struct UsageError {
    std::string what;
};

Options parse(const std::vector<std::string>& args) {
    static const std::vector<std::string> withValue = {"--background", "--gauge", "--text", "--page"};
    static const std::vector<std::string> flags = {"--hatched", "--no-grid", "--to-scale"};
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::optional<std::string> value;
            if (const auto eq = a.find('='); eq != std::string::npos) {
                value = a.substr(eq + 1);
                a = a.substr(0, eq);
            }
            if (std::find(flags.begin(), flags.end(), a) != flags.end() && !value) {
                o.flags.push_back(a);
            } else if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
                if (!value) {
                    if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
                    value = args[++i];
                }
                o.values[a] = *value;
            } else {
                throw UsageError{"unknown option " + a};
            }
        } else {
            o.positional.push_back(a);
        }
    }
    if (o.positional.size() != 2)
        throw UsageError{o.positional.size() < 2 ? "missing arguments" : "too many arguments"};
    return o;
}

// "28/40": stitches and rows per 10 cm, each 1..999.
tools::Gauge parseGauge(const std::string& text) {
    const auto slash = text.find('/');
    const auto number = [&](const std::string& part) {
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit))
            throw UsageError{"--gauge: '" + text + "' is not STITCHES/ROWS, such as 28/40"};
        return std::stoi(part);
    };
    if (slash == std::string::npos) number("");
    const tools::Gauge g{number(text.substr(0, slash)), number(text.substr(slash + 1))};
    if (!g.entered()) throw UsageError{"--gauge: stitches and rows must be above 0"};
    return g;
}

int runChart(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        out << "Usage: lorvan-cli " << kSynopsis << "\n\n" << kHelp;
        return kExitOk;
    }
    Options o;
    tools::Gauge gauge;
    QPageSize page(QPageSize::A4);
    std::optional<int> background;
    try {
        o = parse(args);
        if (o.has("--to-scale") != (o.values.count("--gauge") > 0))
            throw UsageError{"--to-scale and --gauge go together"};
        if (o.values.count("--gauge")) gauge = parseGauge(o.values["--gauge"]);
        if (o.values.count("--page")) {
            const std::string p = toLowerAscii(o.values["--page"]);
            if (p == "letter")
                page = QPageSize(QPageSize::Letter);
            else if (p != "a4")
                throw UsageError{"--page: '" + o.values["--page"] + "' is not a4 or letter"};
        }
        if (o.values.count("--background")) {
            background = parsePaletteColour(o.values["--background"]);
            if (!background)
                throw UsageError{"--background: '" + o.values["--background"] +
                                 "' is no colour (0..15 or a name such as black, lightred)"};
        }
    } catch (const UsageError& e) {
        err << "lorvan-cli chart: " << e.what << "\nUsage: lorvan-cli " << kSynopsis << "\n";
        return kExitUsage;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << "lorvan-cli chart: fonts need a QGuiApplication\n";
        return kExitRefused;
    }

    const std::string& patternFile = o.positional[0];
    const std::string& pdfFile = o.positional[1];
    QtPictureFiles pictures;
    auto picture = pictures.load(patternFile);
    if (!picture || picture->empty()) {
        err << patternFile << texts::kNotAPatternFile << "\n";
        return kExitRefused;
    }
    if (picture->width() > kMaxStitches || picture->height() > kMaxRows) {
        err << texts::kPatternTooLarge << "\n";
        *picture = picture->cropped(kMaxStitches, kMaxRows);
    }
    if (background && std::find(picture->pixels().begin(), picture->pixels().end(),
                                PaletteColor(*background)) == picture->pixels().end()) {
        err << lines(texts::kColourNotInPattern) << "\n";
        return kExitRefused;
    }

    // The data labels as the print window shows them for a pattern file.
    const QFileInfo info(QString::fromStdString(patternFile));
    print::ChartRequest request;
    request.options = {!o.has("--no-grid"), o.has("--to-scale"), o.has("--hatched")};
    request.StitchesPer10cm = gauge.StitchesPer10cm;
    request.RowsPer10cm = gauge.RowsPer10cm;
    request.text.Print_Patname = print::Print_Patname(info.fileName().toStdString());
    request.text.Print_PatOrg = print::Print_PatOrg(
        platform::hostFacts(), 0, "", "", info.fileName().toStdString(), info.absolutePath().toStdString());
    request.text.Print_Patsize = print::Print_Patsize(picture->width(), picture->height());
    request.text.Print_DateTime = print::Print_DateTime(localNow());
    request.text.Print_text = o.values.count("--text") ? o.values["--text"] : std::string();

    platform::PdfChartSurface surface(QString::fromStdString(pdfFile), page);
    const auto metrics = surface.begin();
    if (!metrics) {
        err << texts::kPdfNotWritten << pdfFile << "\n" << surface.errorText() << "\n";
        return kExitRefused;
    }
    request.page = print::pageMetricsOf(*metrics);
    request.lineHeight = metrics->lineHeight;
    const print::ChartPlan plan = print::planChart(*picture, request);
    if (plan.ratioWarning) err << texts::kRatioTooLarge << "\n";
    if (!print::drawChart(plan, surface)) {
        err << texts::kPdfNotWritten << pdfFile << "\n" << surface.errorText() << "\n";
        return kExitRefused;
    }
    out << pdfFile << ": " << plan.sheets.size() << (plan.sheets.size() == 1 ? " sheet" : " sheets")
        << ", boxes " << plan.boxWidth << " x " << plan.boxHeight << " pixels at " << metrics->Rx << " dpi\n";
    return kExitOk;
}

} // namespace

std::vector<Command> printCommands() {
    return {Command{"chart", kSynopsis, kHelp, runChart}};
}

} // namespace lorvan::cli
