// Speed of the editor's figures: the flood fill of an empty pattern of the
// largest size (target below 2 ms), and for comparison the largest filled
// ellipse. The steps of "&Herstel": what ending a stroke costs on the largest
// pattern, and the memory a step and the whole history take (counters).
// Prints figures; targets are read off, not asserted.
#include <benchmark/benchmark.h>

#include "editor/raster.h"
#include "state/open_pattern.h"

namespace {

using namespace lorvan;

void BM_FloodFillEmpty200x400(benchmark::State& state) {
    const PatternGrid empty(kMaxStitches, kMaxRows, PaletteColor(15));
    bool colour = false;
    PatternGrid g = empty;
    for (auto _ : state) {
        // Alternate the pen so that every round fills the whole pattern.
        colour = !colour;
        benchmark::DoNotOptimize(editor::floodFill(g, 100, 200, colour ? PaletteColor(0) : PaletteColor(15)));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMaxStitches * kMaxRows);
}
BENCHMARK(BM_FloodFillEmpty200x400)->Unit(benchmark::kMillisecond);

void BM_FloodAreaEmpty200x400(benchmark::State& state) {
    const PatternGrid empty(kMaxStitches, kMaxRows, PaletteColor(15));
    for (auto _ : state) {
        long n = 0;
        editor::floodArea(empty, 0, 0, [&](int, int) { ++n; });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FloodAreaEmpty200x400)->Unit(benchmark::kMillisecond);

void BM_FilledEllipse200x400(benchmark::State& state) {
    PatternGrid g(kMaxStitches, kMaxRows, PaletteColor(15));
    for (auto _ : state) {
        editor::drawEllipse(100, 200, 200, 2, true, editor::areaOf(g),
                            [&](int x, int y) { g.row(y)[x] = PaletteColor(0); });
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FilledEllipse200x400)->Unit(benchmark::kMillisecond);

// One pencil stitch, or a fill of the whole pattern, made a step on a 200 x
// 400 pattern: the time to end the stroke, the bytes the step keeps, and how
// many such steps the history holds before the oldest go.
void strokeSteps(benchmark::State& state, bool wholePattern) {
    OpenPattern doc;
    doc.replace(PatternGrid(kMaxStitches, kMaxRows, PaletteColor(15)), PatternName{"Naamloos"},
                OpenPattern::Changed::No);
    bool colour = false;
    int i = 0;
    for (auto _ : state) {
        colour = !colour;
        const Rgb pen = colour ? PaletteColor(0) : PaletteColor(15);
        if (wholePattern)
            doc.editableGrid().fill(pen);
        else
            doc.editableGrid().set(i % kMaxStitches, (i / kMaxStitches) % kMaxRows, pen);
        ++i;
        doc.markEdited();
        doc.endStroke();
    }
    const auto& h = doc.history();
    state.counters["steps_kept"] = static_cast<double>(h.backSteps());
    state.counters["history_KiB"] = static_cast<double>(h.bytes()) / 1024.0;
    state.counters["KiB_per_step"] =
        static_cast<double>(h.bytes()) / 1024.0 / static_cast<double>(h.backSteps());
}
void BM_StrokeStepPencil200x400(benchmark::State& state) {
    strokeSteps(state, false);
}
BENCHMARK(BM_StrokeStepPencil200x400)->Unit(benchmark::kMicrosecond);
void BM_StrokeStepFill200x400(benchmark::State& state) {
    strokeSteps(state, true);
}
BENCHMARK(BM_StrokeStepFill200x400)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
