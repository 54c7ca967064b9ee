// Speed of the editor's figures: the flood fill of an empty pattern of the
// largest size (target below 2 ms), and for comparison the largest filled
// ellipse. Prints figures; targets are read off, not asserted.
#include <benchmark/benchmark.h>

#include "editor/raster.h"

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

} // namespace

BENCHMARK_MAIN();
