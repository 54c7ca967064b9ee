#pragma once
// The zoomed edit view `EditPic`: a picture with a 1-pixel frame that keeps
// what is painted into it. A repaint copies the visible part of the pattern
// into it in one stretching copy and draws the grid over it.
//
// What shows on the screen is the kept picture with the rubber bands of the
// drawing tools inverted over it; inverting the same figure again takes it
// away, and a repaint from the pattern starts the screen afresh.
#include <QImage>
#include <QWidget>
#include <functional>

#include "ports/main_view.h"
#include "state/globals.h"

namespace lorvan::ui {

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

    const Globals& m_g;
    QImage m_image;
    QImage m_screen;     // the picture with rubber bands; none while there are none
    int m_wheelRest = 0; // eighths of a degree not yet a whole notch
};

// Renders the edit view's inner picture from the state: the visible part of
// the pattern stretched to cells, then the grid lines.
void renderEditView(const Globals& g, QImage& target);

} // namespace lorvan::ui
