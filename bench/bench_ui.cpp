// The edit view's full repaint and the start-up of the main window, on Qt's
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "app/app.h"
#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "ui/app/edit_pic.h"
#include "ui/app/main_window.h"
#include "ui/app/program.h"
#include "ui/app/qt_dialog_host.h"
#include "ui/app/qt_prompter.h"

namespace {

// Reads VmRSS from the Linux process status file: "VmRSS:   123456 kB" becomes "123456 kB" after
// the six-character label is cut and the text trimmed, and the first word gives 123456. Returns -1
// if the file does not open or has no such line.
long residentKiB() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Fields are built in declaration order: program needs every field above it, and window and app
// are taken from program, so that order must stay.
struct Program {
    lorvan::Globals g;
    lorvan::QtSettingsStore settings{std::string(QDir::tempPath().toStdString() + "/lorvan-bench.conf")};
    lorvan::QtPictureFiles pictures;
    lorvan::QtByteFiles bytes;
    lorvan::QtFileSystem files;
    lorvan::ui::Program program{g, settings, pictures, bytes, files, "/"};
    lorvan::ui::MainWindow& window = program.window();
    lorvan::App& app = program.app();

    // Waiting for the window to be exposed puts its showing inside the start-up measurement.
    Program() {
        program.start(1920, 1080, "Sans");
        QTest::qWaitForWindowExposed(&window);
    }
};

// Each iteration builds and destroys a whole program, so teardown is timed along with start-up.
void BM_StartUpToShownWindow(benchmark::State& state) {
    for (auto _ : state) {
        Program p;
        benchmark::DoNotOptimize(p.window.isVisible());
    }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RepaintFullView_200x400_Zoom16(benchmark::State& state) {
    Program p;
    p.window.resize(1600, 1000);
    // Lets the resize take effect before the view is laid out.
    QApplication::processEvents();
    auto& g = p.g;
    g.pattern.replace(lorvan::PatternGrid(200, 400, lorvan::PaletteColor(15)), g.pattern.name(),
                      lorvan::OpenPattern::Changed::AsBefore);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x)
            g.pattern.editableGrid().set(x, y, lorvan::PaletteColor((x / 3 + y / 5) % 16));
    g.view.Zoom = 16;
    // Laid out after setting the zoom, so the view size read into the counters reflects zoom 16.
    p.app.editView().LayoutEditView(true);
    state.counters["view_w"] = g.view.ViewWidth;
    state.counters["view_h"] = g.view.ViewHeight;
    for (auto _ : state)
        p.window.PaintEditPic();
}
BENCHMARK(BM_RepaintFullView_200x400_Zoom16)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// Drops any message mentioning propagateSizeHints and every debug message, and prints the rest to
// standard error.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.contains("propagateSizeHints")) return;
    if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreenNotes);
    // Taken before QApplication is built, so the first start-up includes Qt's own set-up.
    const auto t0 = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    long rss = -1;
    double firstStartMs = 0;
    {
        Program first;
        firstStartMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // Measured while the first program is still alive; it is destroyed at the end of this
        // block, before the benchmarks run.
        rss = residentKiB();
    }
    std::printf("first start-up (process start to shown window): %.1f ms\n", firstStartMs);
    std::printf("resident memory after start-up: %.1f MB\n", rss / 1024.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
