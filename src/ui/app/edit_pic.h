#pragma once
// The zoomed edit view `EditPic`: a picture with a 1-pixel frame that keeps
// what is painted into it. A repaint copies the visible part of the pattern
// into it in one stretching copy and draws the grid over it.
//
// What shows on the screen is the kept picture with the rubber bands of the
// drawing tools inverted over it; inverting the same figure again takes it
// away, and a repaint from the pattern starts the screen afresh.
//
// The view's geometry is in logical pixels ("view pixels"). On a scaled
// display the screen is also kept at the display's own resolution: every view
// pixel becomes a whole block of device pixels, so cells stay flat colours
// with sharp edges and nothing is ever blended or smoothed.
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "ports/main_view.h"
#include "state/globals.h"

namespace lorvan::ui {

// How the view pixels of one direction lie on the device pixels at a display
// scale `ratio`: view pixel x covers device pixels [edge(x), edge(x + 1)).
// Blocks follow each other without gap or overlap, so painting or inverting
// view pixels block by block stays exact; a device pixel belongs to the view
// pixel its top-left corner lies in, as the pointer's position does.
//
// With a grid (lines on each `cell`-th pixel), a grid line takes a whole
// number of device pixels, the same for every line (the ratio rounded down,
// at least one); the rest of its block goes to the cell's first pixel, so
// lines are even and cells stay flat.
class PixelAxis {
  public:
    PixelAxis() : m_edges{0} {}
    PixelAxis(int count, double ratio, int cell = 0, bool grid = false);
    int count() const { return static_cast<int>(m_edges.size()) - 1; }
    int edge(int x) const { return m_edges[static_cast<std::size_t>(x)]; }
    int devicePixels() const { return m_edges.back(); }

  private:
    std::vector<int> m_edges;
};

class EditPic : public QWidget {
    Q_OBJECT
  public:
    explicit EditPic(const Globals& g, QWidget* parent = nullptr);

    void PaintEditPic();
    // The kept picture, and what the screen shows (with the rubber bands).
    const QImage& image() const { return m_image; }
    const QImage& screen() const { return m_screen.isNull() ? m_image : m_screen; }

    // View pixels, inverted on the screen only.
    void invertLine(int x0, int y0, int x1, int y1);
    void invertBox(int x0, int y0, int x1, int y1, bool filled);
    void invertEllipse(int cx, int cy, int radius, int aspect, bool filled);
    // Paints a block of view pixels on the screen and into the kept picture.
    void paintCell(int left, int top, int width, int height, Rgb colour);
    void setPointer(EditPointer pointer);

    // Buttons 1 left, 2 right, 4 middle; shift 1 while Shift is held; view
    // pixels (inside the frame).
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void(int buttons, int shift, int x, int y)> onMouseMove;
    std::function<void(int button, int shift, int x, int y)> onMouseUp;
    // Wheel notches (positive away from the knitter), with Ctrl and Shift.
    // Not called while a mouse button is held.
    std::function<void(int notches, bool ctrl, bool shift)> onWheel;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    template <class Draw> void invert(Draw draw);
    // Remakes the device screen from the screen, at the display's ratio;
    // whether it is made for the screen and the ratio as they are.
    void remakeDevice();
    bool deviceCurrent() const;
    QRect deviceRect(const QRect& viewPixels) const;
    void updateViewPixels(const QRect& viewPixels);

    const Globals& m_g;
    QImage m_image;
    QImage m_screen;     // the picture with rubber bands; none while there are none
    QImage m_device;     // the screen at a scaled display's resolution; none unscaled
    double m_ratio = 0;  // the display scale m_device and the axes were made for
    PixelAxis m_columns; // view pixels on device pixels, across and down
    PixelAxis m_rows;
    int m_wheelRest = 0; // eighths of a degree not yet a whole notch
};

// Renders the edit view's inner picture from the state: the visible part of
// the pattern stretched to cells, then the grid lines.
void renderEditView(const Globals& g, QImage& target);

} // namespace lorvan::ui
