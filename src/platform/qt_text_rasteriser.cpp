#include "platform/qt_text_rasteriser.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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
    const TextExtent size = measure(family, points, text);
    GlyphMask mask(size.width, size.height);
    if (size.width <= 0 || size.height <= 0) return mask;
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(font(family, points));
        p.setPen(Qt::black);
        p.drawText(0, QFontMetrics(p.font()).ascent(), QString::fromStdString(text));
    }
    for (int y = 0; y < size.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width; ++x)
            if (qGray(line[x]) < 128) mask.set(x, y);
    }
    return mask;
}

} // namespace lorvan
