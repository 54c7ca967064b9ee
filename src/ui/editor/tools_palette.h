#pragma once
// The tool palette `Tools`: 65 x 225 pixels of raised button cells with our
// own icons, the frame of the selected tool pressed in, the thumbnail of the
// clip in the paste cell, and the colour boxes `VoorCol` and `AchterCol` at
// its foot. It is drawn from the state; a press goes to the handlers.
#include <QImage>
#include <QWidget>
#include <functional>

#include "state/globals.h"

namespace lorvan::ui {

class ToolsPalette : public QWidget {
    Q_OBJECT
  public:
    explicit ToolsPalette(const Globals& g, QWidget* parent = nullptr);

    // Button 1 left, 2 right; shift 1 while Shift is held; palette pixels.
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void()> onVoorCol;
    std::function<void()> onAchterCol;
    static QRect voorColRect();
    static QRect achterColRect();

    // The palette without frames or thumbnail: the cells and their icons, at
    // a display's device pixel ratio (the picture carries it).
    static const QImage& artwork(double ratio = 1.0);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    const Globals& m_g;
};

} // namespace lorvan::ui
