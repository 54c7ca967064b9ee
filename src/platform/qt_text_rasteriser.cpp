#include "platform/qt_text_rasteriser.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "editor/text_stamp.h"

namespace lorvan {

const QFont& QtTextRasteriser::font(const std::string& family, int points) {
    const QString name = QString::fromStdString(family);
    if (name != m_family || points != m_points) {
        m_font = QFont(name);
        m_font.setPixelSize(std::max(1, editor::pointsToPixels(points)));
        m_font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
        m_font.setHintingPreference(QFont::PreferFullHinting);
        m_family = name;
        m_points = points;
    }
    return m_font;
}

TextExtent QtTextRasteriser::measure(const std::string& family, int points, const std::string& text) {
    const QFontMetrics fm(font(family, points));
    const QString t = QString::fromStdString(text);
    return {t.isEmpty() ? 0 : fm.horizontalAdvance(t), fm.height()};
}

GlyphMask QtTextRasteriser::render(const std::string& family, int points, const std::string& text) {
    const QString t = QString::fromStdString(text);
    const QFont& f = font(family, points);
    const QFontMetrics fm(f);
    if (t.isEmpty()) return GlyphMask(0, fm.height());
    // The box: the advance by the line height, the baseline at the ascent.
    // The ink may reach beyond it on every side; the font's bounding box of
    // the text says how far, and a margin of one em around that keeps
    // whatever hinting adds. The canvas covers both, and the mask is cut to
    // the ink that was drawn.
    const QRect box(0, 0, fm.horizontalAdvance(t), fm.height());
    const int margin = std::max(1, f.pixelSize());
    const QRect canvas =
        box.united(fm.boundingRect(t).translated(0, fm.ascent())).adjusted(-margin, -margin, margin, margin);
    QImage image(canvas.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(-canvas.left(), fm.ascent() - canvas.top(), t);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return GlyphMask(0, 0); // blanks only: nothing to stamp
    GlyphMask mask(right - left + 1, bottom - top + 1);
    mask.originX = canvas.left() + left;
    mask.originY = canvas.top() + top;
    for (int y = top; y <= bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = left; x <= right; ++x)
            if (qGray(line[x]) < 128) mask.set(x - left, y - top);
    }
    return mask;
}

} // namespace lorvan
