// Letters into stitches with a real font: every pixel of a letter's ink
// reaches the pattern, where the box measured for the text puts it, also the
// parts that overhang the box (the hook of an "f", the tail of a "j", the
// left edge of a "W"). What falls outside the pattern is left out.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <set>
#include <utility>

#include "editor/text_stamp.h"
#include "platform/qt_text_rasteriser.h"

namespace lorvan::test {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// The text drawn on its own with the rasteriser's font, on a canvas with a
// margin of three ems around the box: the ink's pixels, from the box's
// top-left corner.
Pixels referenceInk(QtTextRasteriser& rasteriser, const std::string& family, int points,
                    const std::string& text) {
    const QFont& font = rasteriser.font(family, points);
    const QFontMetrics fm(font);
    const QString t = QString::fromStdString(text);
    const int margin = 3 * font.pixelSize();
    QImage image(fm.horizontalAdvance(t) + 2 * margin, fm.height() + 2 * margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(margin, margin + fm.ascent(), t);
    }
    Pixels ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ink.insert({x - margin, y - margin});
    return ink;
}

// The stitches in the pen colour, from (x0, y0).
Pixels stamped(const PatternGrid& pattern, int x0, int y0, Rgb pen) {
    Pixels out;
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            if (pattern.at(x, y) == pen) out.insert({x - x0, y - y0});
    return out;
}

std::string listed(const Pixels& pixels) {
    std::string s;
    for (const auto& [x, y] : pixels)
        s += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    return s;
}

struct Case {
    const char* family;
    int points;
    const char* text;
    bool overhangs; // the ink reaches beyond the box
};

const Case kCases[] = {
    {"DejaVu Sans", 24, "Wolf", true},    // the hook of the f, right of the box
    {"DejaVu Sans", 72, "f", true},       //
    {"DejaVu Serif", 48, "j", true},      // the tail of the j, left of the box
    {"DejaVu Serif", 72, "Af", true},     // both sides
    {"DejaVu Sans", 36, "jam", true},     //
    {"DejaVu Serif", 36, "W", false},     // letters within their box
    {"DejaVu Sans", 12, "Lorvan", false}, //
};

TEST(TextRasteriser, TheStampedStitchesAreTheWholeInkOfTheLetters) {
    QtTextRasteriser rasteriser;
    const Rgb pen = PaletteColor(0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.points) + " \"" + c.text + "\"");
        const Pixels ink = referenceInk(rasteriser, c.family, c.points, c.text);
        ASSERT_FALSE(ink.empty());
        const TextExtent box = rasteriser.measure(c.family, c.points, c.text);
        int outside = 0;
        for (const auto& [x, y] : ink)
            outside += (x < 0 || y < 0 || x >= box.width || y >= box.height) ? 1 : 0;
        if (c.overhangs) {
            EXPECT_GT(outside, 0) << "the case should show letters reaching beyond their box";
        }

        // Well inside a large pattern: every pixel of the ink, nothing else.
        PatternGrid pattern(500, 400, PaletteColor(15));
        const int x0 = 200, y0 = 150;
        editor::stampText(pattern, rasteriser.render(c.family, c.points, c.text), x0, y0, pen);
        const Pixels got = stamped(pattern, x0, y0, pen);
        Pixels missing, extra;
        for (const auto& p : ink)
            if (!got.count(p)) missing.insert(p);
        for (const auto& p : got)
            if (!ink.count(p)) extra.insert(p);
        EXPECT_TRUE(missing.empty()) << missing.size() << " stitches missing:" << listed(missing);
        EXPECT_TRUE(extra.empty()) << extra.size() << " stitches too many:" << listed(extra);

        // At the top-left corner of a pattern as large as the box: what lies
        // outside the pattern is cut off, the rest is there.
        PatternGrid small(box.width, box.height, PaletteColor(15));
        editor::stampText(small, rasteriser.render(c.family, c.points, c.text), 0, 0, pen);
        Pixels inside;
        for (const auto& [x, y] : ink)
            if (small.contains(x, y)) inside.insert({x, y});
        EXPECT_EQ(stamped(small, 0, 0, pen), inside);
    }
}

TEST(TextRasteriser, BlanksAndNothingStampNothing) {
    QtTextRasteriser rasteriser;
    for (const char* text : {"", "   "}) {
        PatternGrid pattern(50, 40, PaletteColor(15));
        EXPECT_EQ(
            editor::stampText(pattern, rasteriser.render("DejaVu Sans", 24, text), 5, 5, PaletteColor(0)), 0)
            << '"' << text << '"';
    }
}

} // namespace
} // namespace lorvan::test
