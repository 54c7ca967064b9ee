// Text into the pattern without the font machinery: sizes, the point-to-pixel
// rule, the size read-out and stamping a rendered mask.
#include <gtest/gtest.h>

#include "editor/text_stamp.h"

namespace lorvan::editor {
namespace {

TEST(TextSizes, ElevenSizesFrom12To72) {
    EXPECT_EQ(fontSizeForIndex(3), 30) << "the fourth entry";
    const auto entries = fontSizeEntries();
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries.front(), " 12");
    EXPECT_EQ(entries.back(), " 72");
}

TEST(TextSizes, PointsToPixelsAtNinetySixDotsPerInch) {
    EXPECT_EQ(pointsToPixels(12), 16);
    EXPECT_EQ(pointsToPixels(18), 24);
    EXPECT_EQ(pointsToPixels(72), 96);
    EXPECT_EQ(pointsToPixels(10), 13);
}

TEST(TextReadout, LightRedWhenLargerThanThePattern) {
    EXPECT_EQ(sizeReadout(60, 60), (SizeReadout{" 60", 0}));
    EXPECT_EQ(sizeReadout(61, 60), (SizeReadout{" 61", 12}));
    EXPECT_EQ(sizeReadout(0, 60), (SizeReadout{" 0", 0}));
}

TEST(TextStamp, OnlyTheLettersTakeThePenColour) {
    GlyphMask mask(3, 2);
    mask.set(0, 0);
    mask.set(2, 1);
    PatternGrid pattern = PatternGrid::fromAscii({"1234", "5678", "9ABC"});
    EXPECT_EQ(stampText(pattern, mask, 1, 1, PaletteColor(0)), 2);
    EXPECT_EQ(pattern.toAscii(), (std::vector<std::string>{"1234", "5078", "9AB0"}));
}

TEST(TextStamp, ClippedAndCountsOnlyChanges) {
    GlyphMask mask(2, 2);
    mask.set(0, 0);
    mask.set(1, 1);
    PatternGrid pattern(2, 2, PaletteColor(15));
    pattern.set(1, 1, PaletteColor(0));
    EXPECT_EQ(stampText(pattern, mask, 0, 0, PaletteColor(0)), 1) << "(1, 1) already had the pen colour";
    EXPECT_EQ(stampText(pattern, mask, 1, -1, PaletteColor(4)), 0) << "(1,-1) outside, (2,0) outside";
}

// Ink that overhangs the text's box lands where the box puts it: left of and
// above the chosen stitch for a negative origin, clipped at the pattern's edge.
TEST(TextStamp, InkOutsideTheBoxLandsByTheMasksOrigin) {
    GlyphMask mask(2, 2);
    mask.set(0, 0);
    mask.set(1, 1);
    mask.originX = -1;
    mask.originY = 2;
    PatternGrid pattern = PatternGrid::fromAscii({"FFFF", "FFFF", "FFFF", "FFFF", "FFFF"});
    EXPECT_EQ(stampText(pattern, mask, 2, 1, PaletteColor(0)), 2);
    EXPECT_EQ(pattern.toAscii(), (std::vector<std::string>{"FFFF", "FFFF", "FFFF", "F0FF", "FF0F"}));
    PatternGrid corner = PatternGrid::fromAscii({"FF", "FF", "FF", "FF"});
    EXPECT_EQ(stampText(corner, mask, 0, 0, PaletteColor(0)), 1)
        << "the pixel left of the pattern is cut off";
    EXPECT_EQ(corner.toAscii(), (std::vector<std::string>{"FF", "FF", "FF", "0F"}));
}

} // namespace
} // namespace lorvan::editor
