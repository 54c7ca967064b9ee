// Speed of the printed chart: a 200 x 400 pattern (8 sheets of up to 101 x
// 101 boxes) planned and written to a PDF file at 600 dpi, in colour with the
// grid, without it, and hatched. Prints figures; the target (below 1 s for
// the whole PDF) is read off, not asserted.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <random>

#include "platform/print/qt_chart_surface.h"
#include "print/chart_plan.h"
#include "print/draw_chart.h"

namespace {

using namespace lorvan;

PatternGrid busyPattern() {
    std::mt19937 rng(7);
    PatternGrid g(200, 400, PaletteColor(15));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x)
            if (rng() % 2) g.set(x, y, PaletteColor(static_cast<int>(rng() % 16)));
    return g;
}

void writeChart(benchmark::State& state, print::ChartOptions options) {
    QTemporaryDir dir;
    const PatternGrid grid = busyPattern();
    std::size_t sheets = 0;
    for (auto _ : state) {
        platform::PdfChartSurface surface(dir.filePath("chart.pdf"), QPageSize(QPageSize::A4));
        const auto page = surface.begin();
        print::ChartRequest r;
        r.options = options;
        r.page = print::pageMetricsOf(*page);
        r.lineHeight = page->lineHeight;
        r.text.Print_Patname = "GROOT.BPT";
        const print::ChartPlan plan = print::planChart(grid, r);
        sheets = plan.sheets.size();
        if (!print::drawChart(plan, surface)) state.SkipWithError("the PDF was not written");
    }
    state.counters["sheets"] = static_cast<double>(sheets);
    state.counters["kB"] = static_cast<double>(QFileInfo(dir.filePath("chart.pdf")).size()) / 1024;
}

void BM_ChartPdfColourGrid(benchmark::State& state) {
    writeChart(state, {true, false, false});
}
void BM_ChartPdfColourNoGrid(benchmark::State& state) {
    writeChart(state, {false, false, false});
}
void BM_ChartPdfHatchedGrid(benchmark::State& state) {
    writeChart(state, {true, false, true});
}

void BM_ChartPlanOnly(benchmark::State& state) {
    const PatternGrid grid = busyPattern();
    print::ChartRequest r;
    r.options = {true, false, true};
    r.page = {4961, 7016, 600, 600};
    r.lineHeight = 110;
    for (auto _ : state)
        benchmark::DoNotOptimize(print::planChart(grid, r));
}

BENCHMARK(BM_ChartPdfColourGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPdfColourNoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPdfHatchedGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPlanOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a QGuiApplication; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
