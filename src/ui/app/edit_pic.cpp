#include "ui/app/edit_pic.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/edit_view.h"
#include "editor/raster.h"
#include "knit/floats.h"
#include "knit/knit_view.h"
#include "ui/app/qt_util.h"

namespace lorvan::ui {

PixelAxis::PixelAxis(int count, double ratio, int cell, bool grid) {
    count = std::max(0, count);
    if (!(ratio > 0)) ratio = 1;
    // The first device pixel whose top-left corner lies at or past view
    // pixel x (a hair of slack for ratios like 1.1 that binary fractions
    // cannot hold exactly).
    const auto start = [ratio](int x) { return static_cast<int>(std::ceil(x * ratio - 1e-6)); };
    const int line = std::max(1, static_cast<int>(std::floor(ratio + 1e-6)));
    m_edges.resize(static_cast<std::size_t>(count) + 1);
    for (int x = 0; x <= count; ++x)
        m_edges[static_cast<std::size_t>(x)] = start(x);
    if (grid && cell > 1)
        for (int x = 0; x < count; x += cell)
            m_edges[static_cast<std::size_t>(x) + 1] = std::min(start(x) + line, start(x + 1));
}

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
    const auto& pattern = g.pattern.Pattern();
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
    if (EditView::gridShown(cw, ch, g.view.RasterType)) {
        const QRgb grid = qcolor(g.view.RasterColor).rgb();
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

    // Long floats: a line through the middle of every stitch that lies in
    // one, as the knitted view marks them.
    if (g.knit.showFloats && g.pattern.PatLoaded()) {
        const auto marks = knit::floatMarks(pattern, g.pattern.BackColor, g.knit.needles, g.knit.floatLimit);
        const int inset = EditView::gridShown(cw, ch, g.view.RasterType) ? 1 : 0;
        const int band = std::max(1, (ch - inset) / 4);
        const int bandTop = inset + (ch - inset - band) / 2;
        const auto W = static_cast<std::size_t>(pattern.width());
        for (int r = 0; r < rows; ++r) {
            const int py = v.vValue + r;
            for (int c = 0; c < cols; ++c) {
                const int px = v.hValue + c;
                if (!pattern.contains(px, py) ||
                    !marks[static_cast<std::size_t>(py) * W + static_cast<std::size_t>(px)])
                    continue;
                for (int k = 0; k < band; ++k) {
                    auto* line = reinterpret_cast<QRgb*>(target.scanLine(r * ch + bandTop + k));
                    for (int x = c * cw + inset; x < (c + 1) * cw; ++x)
                        line[x] = knit::floatMarkAt(x);
                }
            }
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
    remakeDevice();
    repaint();
}

bool EditPic::deviceCurrent() const {
    return m_ratio == devicePixelRatioF() && m_columns.count() == screen().width() &&
           m_rows.count() == screen().height();
}

void EditPic::remakeDevice() {
    m_ratio = devicePixelRatioF();
    const auto& v = m_g.view;
    const bool grid = EditView::gridShown(v.CellWidth, v.CellHeight, m_g.view.RasterType);
    const QImage& shown = screen();
    m_columns = PixelAxis(shown.width(), m_ratio, v.CellWidth, grid);
    m_rows = PixelAxis(shown.height(), m_ratio, v.CellHeight, grid);
    // Unscaled, the screen is shown as it is.
    if (m_ratio == 1.0) {
        m_device = QImage();
        return;
    }
    const int dw = m_columns.devicePixels();
    const int dh = m_rows.devicePixels();
    if (m_device.width() != dw || m_device.height() != dh || m_device.format() != QImage::Format_RGB32)
        m_device = QImage(dw, dh, QImage::Format_RGB32);
    m_device.setDevicePixelRatio(m_ratio);
    if (dw == 0 || dh == 0) return;
    // Each view row becomes one device row of blocks, made run by run of
    // equal pixels (a cell is one run), or copied from the row above when
    // the view row is the same (every row of a cell but the grid line);
    // then it is copied down its block.
    const auto bytes = static_cast<std::size_t>(dw) * sizeof(QRgb);
    const QRgb* above = nullptr;
    int aboveTop = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const int top = m_rows.edge(y), bottom = m_rows.edge(y + 1);
        if (top == bottom) continue;
        const auto* from = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(m_device.scanLine(top));
        if (above && std::memcmp(from, above, static_cast<std::size_t>(shown.width()) * sizeof(QRgb)) == 0) {
            std::memcpy(first, m_device.constScanLine(aboveTop), bytes);
        } else {
            for (int x = 0; x < shown.width();) {
                int end = x + 1;
                while (end < shown.width() && from[end] == from[x])
                    ++end;
                std::fill(first + m_columns.edge(x), first + m_columns.edge(end), from[x]);
                x = end;
            }
        }
        for (int k = top + 1; k < bottom; ++k)
            std::memcpy(m_device.scanLine(k), first, bytes);
        above = from;
        aboveTop = top;
    }
}

QRect EditPic::deviceRect(const QRect& r) const {
    return QRect(QPoint(m_columns.edge(r.left()), m_rows.edge(r.top())),
                 QPoint(m_columns.edge(r.right() + 1) - 1, m_rows.edge(r.bottom() + 1) - 1));
}

void EditPic::updateViewPixels(const QRect& r) {
    // A pixel's block may reach a device pixel past the rounded area of its
    // logical rectangle at a fractional scale: one pixel more all round.
    update(r.translated(1, 1).adjusted(-1, -1, 1, 1));
}

template <class Draw> void EditPic::invert(Draw draw) {
    if (m_image.isNull()) return;
    if (m_screen.isNull()) m_screen = m_image.copy();
    if (!deviceCurrent()) remakeDevice();
    const bool scaled = !m_device.isNull();
    const editor::Area area{m_screen.width(), m_screen.height()};
    int left = area.width, top = area.height, right = -1, bottom = -1;
    draw(area, [&](int x, int y) {
        reinterpret_cast<QRgb*>(m_screen.scanLine(y))[x] ^= 0x00FFFFFFu;
        // The same pixel's block on the device screen: inverted twice it is
        // back as it was, as the view pixel is.
        if (scaled) {
            const QRect block = deviceRect(QRect(x, y, 1, 1));
            for (int k = block.top(); k <= block.bottom(); ++k) {
                auto* line = reinterpret_cast<QRgb*>(m_device.scanLine(k));
                for (int i = block.left(); i <= block.right(); ++i)
                    line[i] ^= 0x00FFFFFFu;
            }
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    if (right >= left) updateViewPixels(QRect(left, top, right - left + 1, bottom - top + 1));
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
    const auto fill = [c](QImage& img, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y)) + area.left();
            std::fill(line, line + area.width(), c);
        }
    };
    fill(m_image, r);
    if (!m_screen.isNull()) fill(m_screen, r);
    if (!deviceCurrent())
        remakeDevice();
    else if (!m_device.isNull())
        fill(m_device, deviceRect(r));
    updateViewPixels(r);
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
    // The window moved to a screen of another scale: the device screen is
    // made afresh for it.
    if (!deviceCurrent()) remakeDevice();
    QPainter p(this);
    // The frame is what the screen leaves uncovered (at a fractional scale
    // also the sliver of a device pixel past its last whole logical pixel),
    // so no device pixel of the exposed area is left unpainted. A scaled
    // screen is copied pixel for pixel: its ratio is the painter's.
    const QImage& shown = m_device.isNull() ? screen() : m_device;
    const QSizeF size = shown.deviceIndependentSize();
    const QSize covered(static_cast<int>(std::floor(size.width())),
                        static_cast<int>(std::floor(size.height())));
    const QRegion frame = QRegion(e->rect()) - QRegion(QRect(QPoint(1, 1), covered));
    for (const QRect& r : frame)
        p.fillRect(r, Qt::black);
    if (!shown.isNull()) p.drawImage(QPoint(1, 1), shown);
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

// The view pixel under the pointer. On a scaled display the position falls
// between logical pixels; it lies in the pixel whose block holds it.
QPoint pixelAt(const QMouseEvent* e) {
    const QPointF p = e->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
} // namespace

void EditPic::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = pixelAt(e);
    if (onMouseDown) onMouseDown(buttonNumber(e->button()), shiftOf(e), pos.x() - 1, pos.y() - 1);
}

void EditPic::mouseMoveEvent(QMouseEvent* e) {
    int buttons = 0;
    if (e->buttons() & Qt::LeftButton) buttons |= 1;
    if (e->buttons() & Qt::RightButton) buttons |= 2;
    if (e->buttons() & Qt::MiddleButton) buttons |= 4;
    const QPoint pos = pixelAt(e);
    if (onMouseMove) onMouseMove(buttons, shiftOf(e), pos.x() - 1, pos.y() - 1);
}

void EditPic::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = pixelAt(e);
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
