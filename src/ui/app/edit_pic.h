#pragma once
// The zoomed edit view `EditPic`: a picture with a 1-pixel frame that keeps
// what is painted into it. A repaint copies the visible part of the pattern
// into it in one stretching copy and draws the grid over it.
#include <QImage>
#include <QWidget>
#include <functional>

#include "state/globals.h"

namespace lorvan::ui {

class EditPic : public QWidget {
    Q_OBJECT
  public:
    explicit EditPic(const Globals& g, QWidget* parent = nullptr);

    void PaintEditPic();
    const QImage& image() const { return m_image; }

    std::function<void(int button, int x, int y)> onMouseDown;
    std::function<void(int buttons, int x, int y)> onMouseMove;
    std::function<void(int button, int x, int y)> onMouseUp;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    const Globals& m_g;
    QImage m_image;
};

// Renders the edit view's inner picture from the state: the visible part of
// the pattern stretched to cells, then the grid lines.
void renderEditView(const Globals& g, QImage& target);

} // namespace lorvan::ui
