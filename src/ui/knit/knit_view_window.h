#pragma once
// "&Breiwerk bekijken": a window beside the main window that shows the
// fabric as it will come off the machine (the core's knitted view), and
// follows every change of the pattern, its background colour and the gauge.
//
// Above the fabric: the needles in work, the repeats upwards, the side of
// the fabric, and the float limit with the number of long floats. The wheel
// scrolls (Shift+wheel across), Ctrl+wheel zooms about the pointer; the
// needle and row under the pointer are read out below.
#include <QImage>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <memory>

#include "knit/knit_view.h"
#include "state/globals.h"

class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QPushButton;
class QScrollBar;

namespace lorvan {
class KnitViewCommands;
}

namespace lorvan::ui {

// A spin box over the needles of the bed, L100 … L1, R1 … R100: its value
// is the needle's index (0 for L100, 199 for R100).
class NeedleSpinBox : public QSpinBox {
    Q_OBJECT
  public:
    explicit NeedleSpinBox(QWidget* parent = nullptr);
    int needle() const;
    void setNeedle(int needle);

  protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};

// Where the view goes the first time it is shown. It never covers the main
// window (the knitter watches the fabric while drawing), and it goes beside
// the main window's frame, its top level with the main window's (moved up as
// far as needed to stay on the screen), in the first of these that fits:
// right of it whole, else left of it whole, else narrowed on the side with
// more room as long as the fabric keeps a useful width; else the main window
// is moved aside on the screen, as far as needed to make room for the whole
// view or for a useful width of it. A screen too small for the two side by
// side takes the view as a panel docked in the main window.
struct KnitViewPlace {
    bool docked = false;
    QPoint mainAt; // the main window's frame, moved aside or where it was
    QRect rect;    // the view's frame, when not docked
    bool operator==(const KnitViewPlace&) const = default;
};
KnitViewPlace placeBeside(const QRect& mainFrame, const QSize& size, const QRect& screen);

class KnitFabricCanvas;

class KnitViewWindow : public QWidget {
    Q_OBJECT
  public:
    KnitViewWindow(Globals& g, QWidget* mainWindow);
    ~KnitViewWindow() override;
    // The controller that keeps the technique chosen for each pattern.
    void setCommands(KnitViewCommands* commands) { m_commands = commands; }

    // Shows the view (beside the main window the first time, or docked in
    // it) and raises it.
    void showBeside();
    // The panel in the main window that holds the view on a small screen,
    // or null while it is a window of its own.
    QDockWidget* dock() const { return m_dock; }
    // The pattern, its background colour or the gauge may have changed:
    // the view is made again when they did.
    void follow();
    // Zooms by `steps` of the row heights, about the canvas point `at`.
    void zoom(int steps, QPoint at);

    const knit::KnitView* view() const { return m_view.get(); }
    KnitFabricCanvas* canvas() const { return m_canvas; }
    QScrollBar* hScroll() const { return m_hScroll; }
    QScrollBar* vScroll() const { return m_vScroll; }
    // The fabric's pixel at the canvas's top-left fabric corner.
    int originX() const;
    int originY() const;

    // The knitter asks for the gauge window.
    std::function<void()> onGauge;

  Q_SIGNALS:
    // The needles or the float limit changed: the edit view's float marks
    // follow them.
    void floatSettingsChanged();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    friend class KnitFabricCanvas;
    void rebuild();
    // The largest row height at which the whole fabric is as high as the
    // view, for a pattern that opens short in a tall view.
    void fitRowHeight();
    void showSendFileCheck();
    void dockInMain(const QRect& available);
    void takeControls(QWidget* changed);
    void showControls();
    void takeTechnique(QWidget* changed);
    void showTechnique();
    void updateScrollRanges();
    void scrolled();
    void pointerAt(QPoint canvasPoint);

    Globals& m_g;
    QWidget* m_main;
    KnitViewCommands* m_commands = nullptr;
    std::unique_ptr<knit::KnitView> m_view;
    // What the view was made from.
    PatternGrid m_pattern;
    std::uint64_t m_revision = 0; // of the open pattern when it was copied
    Rgb m_back = 0;
    int m_stitches = -1, m_rows = -1;
    bool m_loaded = false;
    bool m_placed = false;
    QDockWidget* m_dock = nullptr;
    // The place in the fabric the view keeps, in pixels: its middle right of
    // the fabric's middle, its bottom edge above the fabric's bottom row.
    int m_fromMiddle = 0;
    int m_fromBottom = 0;
    // The pattern size the row height was last fitted to, and where the
    // pointer was last over the canvas (the read-out follows a scroll).
    QSize m_fittedFor;
    QPoint m_pointer{-1, -1};

    NeedleSpinBox* m_from = nullptr;
    NeedleSpinBox* m_to = nullptr;
    QSpinBox* m_repeats = nullptr;
    QCheckBox* m_machineSide = nullptr;
    QSpinBox* m_floatLimit = nullptr;
    QLabel* m_floatCount = nullptr;
    QLabel* m_kind = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_sendCheck = nullptr;
    QPushButton* m_gauge = nullptr;
    QLabel* m_position = nullptr;
    // The technique and its settings, and the count of the places that
    // break its rules.
    QComboBox* m_technique = nullptr;
    QCheckBox* m_both = nullptr;
    QCheckBox* m_kc1 = nullptr;
    QCheckBox* m_reversed = nullptr;
    QSpinBox* m_plainRows = nullptr;
    QLabel* m_plainRowsLabel = nullptr;
    QLabel* m_reversedNote = nullptr;
    QLabel* m_warningCount = nullptr;
    KnitFabricCanvas* m_canvas = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
};

// The fabric with the row numbers at its left and the needle numbers below.
class KnitFabricCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit KnitFabricCanvas(KnitViewWindow& window);
    // The size of the fabric's part of the canvas.
    int fabricViewWidth() const;
    int fabricViewHeight() const;
    // What the last paint showed, whole canvas.
    const QImage& shown() const { return m_shown; }
    // Paints the canvas into `shown()` as a repaint would.
    void render();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

  private:
    KnitViewWindow& m_window;
    knit::RgbImage m_fabric;
    QImage m_shown;
    int m_wheelRest = 0;
};

} // namespace lorvan::ui
