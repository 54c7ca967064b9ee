// Speed of the knitted view and the float count on the largest pattern,
// 200 x 400 stitches of two colours with floats of many lengths:
//  - a full repaint of the knitted view over the whole bed, 2 repeats, at
//    gauge 28/40 (target below 16 ms): the view made afresh from the
//    pattern (fabric, floats, layout) and the whole picture painted with
//    both rulers, at the window's first zoom;
//  - the same at a zoom where every stitch is drawn as a V, whole and as
//    much as a window shows;
//  - the float count of the pattern (target below 2 ms), and the edit
//    view's float marks.
//  - the full repaint in each technique of the carriage (target below 16 ms),
//    at the window's first zoom and where every stitch is drawn;
//  - the check of the technique's rules on the pattern over the whole bed
//    (target below 5 ms).
// Prints figures; targets are read off, not asserted.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "knit/floats.h"
#include "knit/knit_view.h"
#include "knit/rule_check.h"

namespace {

using namespace lorvan;
using namespace lorvan::knit;

PatternGrid twoColours200x400() {
    PatternGrid g(kMaxStitches, kMaxRows, PaletteColor(15));
    for (int y = 0; y < kMaxRows; ++y)
        for (int x = 0; x < kMaxStitches; ++x)
            if ((x * 7 + y * 3) % 23 < 5 || (x / 10 + y / 20) % 7 == 0) g.set(x, y, PaletteColor(4));
    return g;
}

KnitViewOptions wholeBed(int rowPixels) {
    KnitViewOptions o;
    o.needles = {-kBedHalf, kBedHalf};
    o.repeats = 2;
    o.StitchesPer10cm = 28;
    o.RowsPer10cm = 40;
    o.rowPixels = rowPixels;
    return o;
}

void fullRepaint(benchmark::State& state, int rowPixels) {
    const PatternGrid pattern = twoColours200x400();
    long pixels = 0;
    for (auto _ : state) {
        const KnitView view(pattern, PaletteColor(15), wholeBed(rowPixels));
        const RgbImage picture = knittedPicture(view);
        pixels = static_cast<long>(picture.pixels.size());
        benchmark::DoNotOptimize(picture.pixels.data());
    }
    state.counters["pixels"] = static_cast<double>(pixels);
}

void BM_KnitViewFullRepaint200x400(benchmark::State& state) {
    fullRepaint(state, kDefaultRowPixels);
}
BENCHMARK(BM_KnitViewFullRepaint200x400)->Unit(benchmark::kMillisecond);

void BM_KnitViewFullRepaintStitchShapes200x400(benchmark::State& state) {
    fullRepaint(state, 8);
}
BENCHMARK(BM_KnitViewFullRepaintStitchShapes200x400)->Unit(benchmark::kMillisecond);

// What a window of 900 x 560 pixels paints at that zoom: the part of the
// fabric it shows and both rulers.
void BM_KnitViewWindowRepaintStitchShapes(benchmark::State& state) {
    const KnitView view(twoColours200x400(), PaletteColor(15), wholeBed(8));
    RgbImage fabric(900 - kRowRulerWidth, 560 - kNeedleRulerHeight);
    for (auto _ : state) {
        view.paintFabric(fabric, 700, 3000);
        const RgbImage rows = view.rowRuler(3000, fabric.height);
        const RgbImage needles = view.needleRuler(700, fabric.width);
        benchmark::DoNotOptimize(fabric.pixels.data());
        benchmark::DoNotOptimize(rows.pixels.data());
        benchmark::DoNotOptimize(needles.pixels.data());
    }
}
BENCHMARK(BM_KnitViewWindowRepaintStitchShapes)->Unit(benchmark::kMillisecond);

// The float count of the pattern over its own 200 needles, from the pattern.
void BM_FloatCount200x400(benchmark::State& state) {
    const PatternGrid pattern = twoColours200x400();
    int floats = 0;
    for (auto _ : state) {
        const Fabric fabric =
            knitFabric(knitRepeat(pattern, PaletteColor(15)), {{-kBedHalf, kBedHalf}, 1, false});
        floats = countFloats(fabric, kDefaultFloatLimit);
        benchmark::DoNotOptimize(floats);
    }
    state.counters["floats"] = floats;
}
BENCHMARK(BM_FloatCount200x400)->Unit(benchmark::kMillisecond);

// The count alone, on a fabric already made.
void BM_FloatCountOfAFabric200x400(benchmark::State& state) {
    const Fabric fabric =
        knitFabric(knitRepeat(twoColours200x400(), PaletteColor(15)), {{-kBedHalf, kBedHalf}, 1, false});
    for (auto _ : state)
        benchmark::DoNotOptimize(countFloats(fabric, kDefaultFloatLimit));
}
BENCHMARK(BM_FloatCountOfAFabric200x400)->Unit(benchmark::kMillisecond);

void BM_FloatMarks200x400(benchmark::State& state) {
    const PatternGrid pattern = twoColours200x400();
    for (auto _ : state) {
        const auto marks = floatMarks(pattern, PaletteColor(15), {-kBedHalf, kBedHalf}, kDefaultFloatLimit);
        benchmark::DoNotOptimize(marks.data());
    }
}
BENCHMARK(BM_FloatMarks200x400)->Unit(benchmark::kMillisecond);

// The full repaint in technique `range(0)` (an index of kAllTechniques) at
// `range(1)` pixels a row.
void BM_TechniqueFullRepaint200x400(benchmark::State& state) {
    const PatternGrid pattern = twoColours200x400();
    KnitViewOptions o = wholeBed(static_cast<int>(state.range(1)));
    o.technique = defaultSettings(kAllTechniques[state.range(0)]);
    int warnings = 0;
    for (auto _ : state) {
        const KnitView view(pattern, PaletteColor(15), o);
        const RgbImage picture = knittedPicture(view);
        warnings = static_cast<int>(view.warnings().size());
        benchmark::DoNotOptimize(picture.pixels.data());
    }
    state.SetLabel(techniqueKey(o.technique.technique));
    state.counters["warnings"] = warnings;
}
BENCHMARK(BM_TechniqueFullRepaint200x400)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {kDefaultRowPixels, 8}})
    ->Unit(benchmark::kMillisecond);

// What a window of 900 x 560 pixels paints in each technique where every
// stitch is drawn.
void BM_TechniqueWindowRepaint(benchmark::State& state) {
    KnitViewOptions o = wholeBed(8);
    o.technique = defaultSettings(kAllTechniques[state.range(0)]);
    const KnitView view(twoColours200x400(), PaletteColor(15), o);
    RgbImage fabric(900 - kRowRulerWidth, 560 - kNeedleRulerHeight);
    for (auto _ : state) {
        view.paintFabric(fabric, 700, std::max(0, view.fabricHeight() - 3000));
        const RgbImage rows = view.rowRuler(3000, fabric.height);
        const RgbImage needles = view.needleRuler(700, fabric.width);
        benchmark::DoNotOptimize(fabric.pixels.data());
        benchmark::DoNotOptimize(rows.pixels.data());
        benchmark::DoNotOptimize(needles.pixels.data());
    }
    state.SetLabel(techniqueKey(o.technique.technique));
}
BENCHMARK(BM_TechniqueWindowRepaint)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The check alone, from the pattern, over the whole bed.
void BM_TechniqueCheck200x400(benchmark::State& state) {
    const PatternGrid pattern = twoColours200x400();
    const TechniqueSettings settings = defaultSettings(kAllTechniques[state.range(0)]);
    std::size_t warnings = 0;
    for (auto _ : state) {
        const auto found = checkRules(pattern, PaletteColor(15), settings, {}, {-kBedHalf, kBedHalf});
        warnings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.SetLabel(techniqueKey(settings.technique));
    state.counters["warnings"] = static_cast<double>(warnings);
}
BENCHMARK(BM_TechniqueCheck200x400)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
