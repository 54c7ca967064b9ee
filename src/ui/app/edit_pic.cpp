#include "ui/app/edit_pic.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

#include "app/edit_view.h"
#include "editor/raster.h"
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

    // Each stitch becomes a block of cw x ch pixels: the first pixel row of
    // a row of cells is written stitch by stitch, the others copied from it.
    const int cols = vw / cw;
    const int rows = vh / ch;
    const auto& pattern = g.pattern.Pattern;
    const auto bytes = static_cast<std::size_t>(cols) * static_cast<std::size_t>(cw) * sizeof(QRgb);
    for (int r = 0; r < rows; ++r) {
        auto* first = reinterpret_cast<QRgb*>(target.scanLine(r * ch));
        const int py = v.vValue + r;
        for (int c = 0; c < cols; ++c) {
            const Rgb s = pattern.at(v.hValue + c, py);
            std::fill(first + c * cw, first + (c + 1) * cw, qRgb(redOf(s), greenOf(s), blueOf(s)));
        }
        for (int k = 1; k < ch; ++k)
            std::memcpy(target.scanLine(r * ch + k), first, bytes);
    }

    // The grid on each cell's top and left edge, one pixel wide.
    if (EditView::gridShown(cw, ch, g.shell.RasterType)) {
        const QRgb grid = qcolor(g.shell.RasterColor).rgb();
        for (int i = 0; i * ch < vh; ++i) {
            auto* line = reinterpret_cast<QRgb*>(target.scanLine(i * ch));
            std::fill(line, line + vw, grid);
        }
        for (int y = 0; y < vh; ++y) {
            auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
            for (int x = 0; x < vw; x += cw)
                line[x] = grid;
        }
    }
}

EditPic::EditPic(const Globals& g, QWidget* parent) : QWidget(parent), m_g(g) {
    setObjectName("EditPic");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditPic::PaintEditPic() {
    renderEditView(m_g, m_image);
    // The screen is the kept picture until a rubber band is inverted on it.
    m_screen = QImage();
    repaint();
}

template <class Draw> void EditPic::invert(Draw draw) {
    if (m_image.isNull()) return;
    if (m_screen.isNull()) m_screen = m_image.copy();
    const editor::Area area{m_screen.width(), m_screen.height()};
    int left = area.width, top = area.height, right = -1, bottom = -1;
    draw(area, [&](int x, int y) {
        reinterpret_cast<QRgb*>(m_screen.scanLine(y))[x] ^= 0x00FFFFFFu;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    if (right >= left) update(QRect(left + 1, top + 1, right - left + 1, bottom - top + 1));
}

void EditPic::invertLine(int x0, int y0, int x1, int y1) {
    invert([&](editor::Area a, editor::StitchSink s) { editor::drawLine(x0, y0, x1, y1, a, s); });
}

void EditPic::invertBox(int x0, int y0, int x1, int y1, bool filled) {
    invert(
        [&](editor::Area a, editor::StitchSink s) { editor::drawRectangle(x0, y0, x1, y1, filled, a, s); });
}

void EditPic::invertEllipse(int cx, int cy, int radius, int aspect, bool filled) {
    invert([&](editor::Area a, editor::StitchSink s) {
        editor::drawEllipse(cx, cy, radius, aspect, filled, a, s);
    });
}

void EditPic::paintCell(int left, int top, int width, int height, Rgb colour) {
    const QRect r = QRect(left, top, width, height).intersected(m_image.rect());
    if (r.isEmpty()) return;
    const QRgb c = qRgb(redOf(colour), greenOf(colour), blueOf(colour));
    for (QImage* img : {&m_image, &m_screen}) {
        if (img->isNull()) continue;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img->scanLine(y)) + r.left();
            std::fill(line, line + r.width(), c);
        }
    }
    update(r.translated(1, 1));
}

void EditPic::setPointer(EditPointer pointer) {
    switch (pointer) {
    case EditPointer::Cross:
        setCursor(Qt::CrossCursor);
        break;
    case EditPointer::Move:
        setCursor(Qt::SizeAllCursor);
        break;
    case EditPointer::Arrow:
        unsetCursor();
        break;
    }
}

void EditPic::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(0, 0, width() - 1, height() - 1);
    const QImage& shown = screen();
    const QRect inner = e->rect().intersected(QRect(1, 1, shown.width(), shown.height()));
    if (!inner.isEmpty()) p.drawImage(inner.topLeft(), shown, inner.translated(-1, -1));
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
int shiftOf(const QInputEvent* e) {
    return (e->modifiers() & Qt::ShiftModifier) ? 1 : 0;
}
} // namespace

void EditPic::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (onMouseDown) onMouseDown(buttonNumber(e->button()), shiftOf(e), pos.x() - 1, pos.y() - 1);
}

void EditPic::mouseMoveEvent(QMouseEvent* e) {
    int buttons = 0;
    if (e->buttons() & Qt::LeftButton) buttons |= 1;
    if (e->buttons() & Qt::RightButton) buttons |= 2;
    if (e->buttons() & Qt::MiddleButton) buttons |= 4;
    const QPoint pos = e->position().toPoint();
    if (onMouseMove) onMouseMove(buttons, shiftOf(e), pos.x() - 1, pos.y() - 1);
}

void EditPic::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (onMouseUp) onMouseUp(buttonNumber(e->button()), shiftOf(e), pos.x() - 1, pos.y() - 1);
}

void EditPic::wheelEvent(QWheelEvent* e) {
    e->accept();
    if (e->buttons() != Qt::NoButton) {
        m_wheelRest = 0;
        return;
    }
    // Shift+wheel may arrive as a sideways turn.
    const QPoint delta = e->angleDelta();
    m_wheelRest += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = m_wheelRest / 120;
    m_wheelRest -= notches * 120;
    if (notches != 0 && onWheel)
        onWheel(notches, (e->modifiers() & Qt::ControlModifier) != 0,
                (e->modifiers() & Qt::ShiftModifier) != 0);
}

} // namespace lorvan::ui
