// At the machine: one step of the knitting window (the key, the guide's
// move and the repaint of the whole window) for a 200 x 400 pattern over the
// whole bed, against the one frame (16 ms) a step may take; and the plain
// work behind it: the passes of the largest pattern, the yarn count, the
// split of a 200 x 400 over the tracks of a 930.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <map>

#include "disk/split.h"
#include "knit/row_sequence.h"
#include "knit/yarn_estimate.h"
#include "state/globals.h"
#include "ui/knit/knitting_window.h"

namespace {

using namespace lorvan;

// Every stitch in one of three colours: the largest pattern, knitted with
// the colour changer.
PatternGrid largest() {
    PatternGrid p(200, 400, PaletteColor(15));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x)
            if ((x * 7 + y * 3) % 5 < 2) p.set(x, y, PaletteColor(y / 2 % 2 ? 0 : 4));
    return p;
}

PatternGrid twoColours() {
    PatternGrid p(200, 400, PaletteColor(15));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x)
            if ((x * 7 + y * 3) % 5 < 2) p.set(x, y, PaletteColor(0));
    return p;
}

class MemoryStore : public SettingsStore {
  public:
    void ensureGroup() override {}
    std::optional<std::int64_t> readNumber(const std::string&) const override { return std::nullopt; }
    void writeNumber(const std::string&, std::int64_t) override {}
    std::optional<std::string> readText(const std::string& name) const override {
        const auto it = m_texts.find(name);
        return it == m_texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void writeText(const std::string& name, const std::string& value) override { m_texts[name] = value; }
    void sync() override {}

  private:
    std::map<std::string, std::string> m_texts;
};

class NoPrompts : public Prompter {
  public:
    Answer ask(const Prompt&) override { return Answer::No; }
};

void BM_KnittingWindowStep_200x400_WholeBed(benchmark::State& state) {
    Globals g;
    g.pattern.replace(largest(), g.pattern.name(), OpenPattern::Changed::AsBefore);
    g.pattern.BackColor = PaletteColor(15);
    g.knit.repeats = 2;
    MemoryStore settings;
    NoPrompts prompter;
    ui::KnittingWindow window(g, prompter, settings, nullptr);
    window.resize(1600, 1000);
    window.openForPattern();
    QTest::qWaitForWindowExposed(&window);
    // The first paint loads the fonts: it belongs to opening the window.
    window.repaint();
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(&window, &press);
        window.repaint();
        worst = std::max(
            worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["worst_ms"] = worst;
    state.counters["passes"] = static_cast<double>(window.guide().sequence().steps.size());
}
BENCHMARK(BM_KnittingWindowStep_200x400_WholeBed)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RowSequence_200x400_TwoRepeats(benchmark::State& state) {
    const PatternGrid p = largest();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            knit::rowSequence(p, PaletteColor(15), knit::defaultSettings(knit::Technique::FairIsle), {}, 2));
}
BENCHMARK(BM_RowSequence_200x400_TwoRepeats)->Unit(benchmark::kMillisecond);

void BM_YarnCount_200x400_WholeBed(benchmark::State& state) {
    const PatternGrid p = largest();
    for (auto _ : state)
        benchmark::DoNotOptimize(knit::countYarn(p, PaletteColor(15), {}, 4000));
}
BENCHMARK(BM_YarnCount_200x400_WholeBed)->Unit(benchmark::kMillisecond);

void BM_Split930_200x400(benchmark::State& state) {
    const PatternGrid p = twoColours();
    disk::SplitRequest request;
    request.BackColor = PaletteColor(15);
    std::size_t parts = 0;
    for (auto _ : state) {
        const disk::SplitResult r = disk::splitByRows(p, request);
        parts = r.parts.size();
        benchmark::DoNotOptimize(parts);
    }
    state.counters["parts"] = static_cast<double>(parts);
}
BENCHMARK(BM_Split930_200x400)->Unit(benchmark::kMillisecond);

void quietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
