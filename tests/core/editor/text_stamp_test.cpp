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

} // namespace
} // namespace lorvan::editor
