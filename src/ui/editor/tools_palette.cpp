#include "ui/editor/tools_palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>

#include "editor/tool_palette.h"
#include "editor/tool_table.h"
#include "ui/app/qt_util.h"

namespace lorvan::ui {
namespace {

using namespace lorvan::editor;

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);

QRect qrect(const Block& b) {
    return {b.left, b.top, b.width, b.height};
}

// The icons, each drawn into a 32 x 32 cell around its middle.
void drawIcon(QPainter& p, int tool) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::black, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (tool) {
    case kToolGauge: { // a yellow question mark
        QFont f("DejaVu Sans");
        f.setPixelSize(24);
        f.setBold(true);
        p.setFont(f);
        QPainterPath path;
        path.addText(0, 0, f, "?");
        const QRectF r = path.boundingRect();
        path.translate(16 - r.center().x(), 16 - r.center().y());
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 0));
        p.drawPath(path);
        break;
    }
    case kToolCalculator: { // a calculator: display and keys
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(224, 224, 224));
        p.drawRoundedRect(QRectF(8.5, 5.5, 15, 21), 2, 2);
        p.setBrush(QColor(0, 128, 0));
        p.drawRect(QRectF(10.5, 7.5, 11, 5));
        p.setBrush(Qt::black);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(10.5 + c * 4, 14.5 + r * 4, 2, 2));
        break;
    }
    case kToolPencil: { // a slanted pencil
        p.translate(16, 16);
        p.rotate(-45);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(QRectF(-7, -2.5, 12, 5));
        p.setBrush(QColor(255, 192, 160));
        QPolygonF tip;
        tip << QPointF(5, -2.5) << QPointF(10, 0) << QPointF(5, 2.5);
        p.drawPolygon(tip);
        p.setBrush(QColor(255, 128, 128));
        p.drawRect(QRectF(-10, -2.5, 3, 5));
        break;
    }
    case kToolLine:
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 24), QPointF(24, 8));
        break;
    case kToolRectangle:
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(QRectF(8, 10, 16, 12));
        break;
    case kToolEllipse:
        p.setPen(QPen(Qt::black, 1.5));
        p.drawEllipse(QRectF(7, 9, 18, 14));
        break;
    case kToolFilledRectangle:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(8, 10, 16, 12));
        break;
    case kToolFilledEllipse:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(7, 9, 18, 14));
        break;
    case kToolFill: { // a tilted paint can pouring
        p.translate(14, 17);
        p.rotate(-30);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(-6, -5, 11, 11));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-5, -10, 9, 9), 0, 180 * 16);
        p.resetTransform();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 255));
        QPainterPath drop;
        drop.moveTo(21, 14);
        drop.cubicTo(25, 20, 25, 24, 22, 25);
        drop.cubicTo(19, 24, 19, 20, 21, 14);
        p.drawPath(drop);
        break;
    }
    case kToolCutOut: { // scissors
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(10, 7), QPointF(20, 21));
        p.drawLine(QPointF(22, 7), QPointF(12, 21));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 23), 3, 3);
        p.drawEllipse(QPointF(22, 23), 3, 3);
        break;
    }
    case kToolText: { // the letter A
        QFont f("DejaVu Serif");
        f.setPixelSize(22);
        f.setBold(true);
        QPainterPath path;
        path.addText(0, 0, f, "A");
        const QRectF r = path.boundingRect();
        path.translate(16 - r.center().x(), 16 - r.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(path);
        break;
    }
    default:
        break; // the paste cell shows the clip; the bottom row the colour boxes
    }
    p.restore();
}

// A frame line as the block of palette pixels it covers: filled, it takes
// whole device pixels at any display scale, the same ones on every repaint.
QRect lineRect(const FrameLine& line) {
    return QRect(QPoint(std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y)),
                 QPoint(std::max(line.from.x, line.to.x), std::max(line.from.y, line.to.y)));
}

void drawFrame(QPainter& p, int tool, bool pressed) {
    for (const FrameLine& line : frameLines(tool, pressed))
        p.fillRect(lineRect(line), qcolor(PaletteColor(line.paletteIndex)));
}

// The artwork at the display's resolution: the icons are drawn as paths at
// that resolution, so they stay sharp on a scaled display.
QImage makeArtwork(double ratio) {
    QImage img(static_cast<int>(std::ceil(kToolsWidth * ratio)),
               static_cast<int>(std::ceil(kToolsHeight * ratio)), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(kFace);
    QPainter p(&img);
    p.fillRect(QRect(32, 0, 1, kToolsHeight), kShadow);
    for (int row = 0; row < kToolRows; ++row)
        for (int column = 0; column < 2; ++column) {
            const QRect cell = qrect(toolCell(row, column));
            // Raised: the selection frame's lines the other way round (white
            // top and left, dark grey bottom and right), so that choosing a
            // tool and choosing another one draws over exactly these lines.
            drawFrame(p, 2 * row + column + 4, false);
            const int tool = row == 0 ? column : 2 * row + column + 4;
            p.save();
            p.translate(cell.topLeft());
            drawIcon(p, tool);
            p.restore();
        }
    return img;
}

} // namespace

ToolsPalette::ToolsPalette(const Globals& g, QWidget* parent) : QWidget(parent), m_g(g) {
    setObjectName("Tools");
    setFixedSize(kToolsWidth, kToolsHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect ToolsPalette::voorColRect() {
    return qrect(kVoorColBox);
}

QRect ToolsPalette::achterColRect() {
    return qrect(kAchterColBox);
}

const QImage& ToolsPalette::artwork(double ratio) {
    // One picture per display scale met (a window can move between screens).
    static std::map<double, QImage> made;
    auto it = made.find(ratio);
    if (it == made.end()) it = made.emplace(ratio, makeArtwork(ratio)).first;
    return it->second;
}

void ToolsPalette::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, artwork(devicePixelRatioF()));
    // The selected tool's frame, pressed in.
    drawFrame(p, m_g.tool.CurrentTool, true);
    // The clip in the paste cell, mirrored as its flags say.
    const auto& clip = m_g.clip;
    if (const auto thumb =
            clipThumbnail(clip.ClipPic.width(), clip.ClipPic.height(), clip.ClipMirrorH, clip.ClipMirrorV)) {
        const PatternGrid pixels = thumbnailPixels(clip.ClipPic, clip.ClipMirrorH, clip.ClipMirrorV);
        QImage img(pixels.width(), pixels.height(), QImage::Format_RGB32);
        for (int y = 0; y < pixels.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                const Rgb c = pixels.at(x, y);
                line[x] = qRgb(redOf(c), greenOf(c), blueOf(c));
            }
        }
        const Block at = thumb->covered();
        p.drawImage(at.left, at.top, img);
    }
    p.fillRect(voorColRect(), qcolor(m_g.pattern.DrawColor));
    p.fillRect(achterColRect(), qcolor(m_g.pattern.BackColor));
}

void ToolsPalette::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (voorColRect().contains(pos)) {
        if (onVoorCol) onVoorCol();
        return;
    }
    if (achterColRect().contains(pos)) {
        if (onAchterCol) onAchterCol();
        return;
    }
    const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 0;
    const int shift = (e->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    if (onMouseDown) onMouseDown(button, shift, pos.x(), pos.y());
}

} // namespace lorvan::ui
