// Speed of drawing in the window, on Qt's offscreen platform: a pencil
// stroke across 200 cells at zoom 16 (time per move event, target below
// 0.2 ms), and the release of a rectangle with the repaint of the view that
// follows (target below 4 ms). Each event is delivered as the window system
// delivers it and the paints it causes are carried out before the next.
// Prints figures; targets are read off, not asserted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>

#include "app/app.h"
#include "editor/tool_table.h"
#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "ui/app/edit_pic.h"
#include "ui/app/main_window.h"
#include "ui/app/program.h"

namespace {

using namespace lorvan;

struct Window {
    Globals g;
    QtSettingsStore settings{QDir::tempPath().toStdString() + "/lorvan-bench-editor.conf"};
    QtPictureFiles pictures;
    QtByteFiles bytes;
    QtFileSystem files;
    ui::Program program{g, settings, pictures, bytes, files, "/"};
    ui::MainWindow& window = program.window();
    App& app = program.app();
    ui::EditPic* pic = window.editPic();

    // A 200 x 400 pattern in stripes, at zoom 16 in a large window.
    Window() {
        program.start(1920, 1080, "Sans");
        QTest::qWaitForWindowExposed(&window);
        window.resize(1600, 1000);
        QApplication::processEvents();
        g.pattern.replace(PatternGrid(200, 400, PaletteColor(15)), g.pattern.name(),
                          lorvan::OpenPattern::Changed::AsBefore);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 200; ++x)
                g.pattern.editableGrid().set(x, y, PaletteColor((x / 3 + y / 5) % 16));
        g.view.Zoom = 16;
        app.editView().LayoutEditView(true);
        window.refresh();
        QApplication::processEvents();
    }
    ~Window() {
        g.pattern.markSaved();
        window.close();
    }
    QPoint cell(int column, int row) const { return {1 + column * 16 + 8, 1 + row * 16 + 8}; }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, pic->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(pic, &e);
        QApplication::processEvents();
    }
};

void BM_PencilMoveEvent_Zoom16(benchmark::State& state) {
    Window w;
    const int columns = w.g.view.ViewWidth / 16;
    state.counters["view_columns"] = columns;
    int stroke = 0;
    for (auto _ : state) {
        // Every other stroke erases with the right button, so that each move
        // changes a stitch.
        const bool right = stroke++ % 2 == 1;
        const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
        state.PauseTiming();
        w.send(QEvent::MouseButtonPress, w.cell(0, 0), button, button);
        state.ResumeTiming();
        for (int i = 1; i <= 200; ++i)
            w.send(QEvent::MouseMove, w.cell(i % columns, i / columns), Qt::NoButton, button);
        state.PauseTiming();
        w.send(QEvent::MouseButtonRelease, w.cell(0, 0), button, Qt::NoButton);
        state.ResumeTiming();
    }
    // Seconds per move event (the time of a whole stroke over its 200 moves).
    state.counters["per_move"] =
        benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PencilMoveEvent_Zoom16)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RectangleReleaseAndRepaint_Zoom16(benchmark::State& state) {
    Window w;
    w.app.toolPalette().Tools_MouseDown(1, 0, 10, 80); // the rectangle
    state.counters["view_w"] = w.g.view.ViewWidth;
    state.counters["view_h"] = w.g.view.ViewHeight;
    for (auto _ : state) {
        state.PauseTiming();
        w.send(QEvent::MouseButtonPress, w.cell(2, 3), Qt::LeftButton, Qt::LeftButton);
        w.send(QEvent::MouseMove, w.cell(40, 30), Qt::NoButton, Qt::LeftButton);
        state.ResumeTiming();
        w.send(QEvent::MouseButtonRelease, w.cell(40, 30), Qt::LeftButton, Qt::NoButton);
    }
}
BENCHMARK(BM_RectangleReleaseAndRepaint_Zoom16)->Unit(benchmark::kMillisecond)->Iterations(50);

void quietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.contains("propagateSizeHints")) return;
    if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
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
