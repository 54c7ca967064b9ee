#include "ui/app/edit_pic.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/edit_view.h"
#include "ui/app/qt_util.h"

namespace lorvan::ui {

void renderEditView(const Globals& g, QImage& target) {
    const auto& v = g.view;
    const int cw = std::max<int>(1, v.CellWidth);
    const int ch = std::max<int>(1, v.CellHeight);
    const int vw = std::max<int>(0, v.ViewWidth);
    const int vh = std::max<int>(0, v.ViewHeight);
    if (target.width() != vw || target.height() != vh || target.format() != QImage::Format_RGB32)
        target = QImage(vw, vh, QImage::Format_RGB32);
    if (vw == 0 || vh == 0) return;

    const int cols = vw / cw;
    const int rows = vh / ch;
    const auto& pattern = g.pattern.Pattern;
    QImage part(cols, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        const int py = v.vValue + y;
        for (int x = 0; x < cols; ++x) {
            const Rgb c = pattern.at(v.hValue + x, py);
            line[x] = qRgb(redOf(c), greenOf(c), blueOf(c));
        }
    }
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(0, 0, cols * cw, rows * ch), part);

    if (EditView::gridShown(cw, ch, g.shell.RasterType)) {
        p.setPen(QPen(qcolor(g.shell.RasterColor), 1));
        for (int i = 0; i <= rows; ++i)
            p.drawLine(0, i * ch, vw, i * ch);
        for (int i = 0; i <= cols; ++i)
            p.drawLine(i * cw, 0, i * cw, vh);
    }
}

EditPic::EditPic(const Globals& g, QWidget* parent) : QWidget(parent), m_g(g) {
    setObjectName("EditPic");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditPic::PaintEditPic() {
    renderEditView(m_g, m_image);
    repaint();
}

void EditPic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.drawImage(1, 1, m_image);
}

namespace {
int buttonNumber(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}
} // namespace

void EditPic::mousePressEvent(QMouseEvent* e) {
    if (onMouseDown)
        onMouseDown(buttonNumber(e->button()), e->position().toPoint().x() - 1,
                    e->position().toPoint().y() - 1);
}

void EditPic::mouseMoveEvent(QMouseEvent* e) {
    int buttons = 0;
    if (e->buttons() & Qt::LeftButton) buttons |= 1;
    if (e->buttons() & Qt::RightButton) buttons |= 2;
    if (onMouseMove) onMouseMove(buttons, e->position().toPoint().x() - 1, e->position().toPoint().y() - 1);
}

void EditPic::mouseReleaseEvent(QMouseEvent* e) {
    if (onMouseUp)
        onMouseUp(buttonNumber(e->button()), e->position().toPoint().x() - 1,
                  e->position().toPoint().y() - 1);
}

} // namespace lorvan::ui
