// The clip: turning, mirroring, becoming a pattern, the size limit, taking a
// block of the pattern and pasting it back by replacing or by AND.
#include <gtest/gtest.h>

#include "editor/clip.h"
#include "editor/texts.h"

namespace lorvan::editor {
namespace {

using Rows = std::vector<std::string>;

// Palette colour 15, written 'F' in the ASCII rows, and the default background of the clips clipOf
// builds.
const Rgb kWhite = PaletteColor(15);

// Fills the Clip in field order: picture, background colour, then ClipMirrorH and ClipMirrorV. The
// later tests read these fields back under those names.
Clip clipOf(const Rows& rows, Rgb back = kWhite, bool h = false, bool v = false) {
    return {PatternGrid::fromAscii(rows), back, h, v};
}

TEST(ClipTurn, QuarterTurnCounterClockwise) {
    const PatternGrid clip = PatternGrid::fromAscii({
        "12345",
        "6789A",
        "BCDE0",
    });
    const PatternGrid turned = turnQuarter(clip);
    // Row r of the turned clip is column width-1-r of the original, read downwards. Row 0 is
    // column 4 ("5A0") and row 4 is column 0 ("16B"), so the 5 x 3 clip becomes 3 x 5.
    EXPECT_EQ(turned.toAscii(), (Rows{"5A0", "49E", "38D", "27C", "16B"}))
        << "right-hand column on top; top row read upwards in the left column";
}

// A turn swaps the sides, so the 3-wide, 4-high clip is 4 wide afterwards. The mirror flag and the
// background are carried through unchanged, and operator== then checks that four turns restore the
// picture and all flags.
TEST(ClipTurn, FourTurnsGiveTheClipBackAndFlagsStay) {
    Clip clip = clipOf({"123", "456", "789", "ABC"}, PaletteColor(4), true, false);
    const Clip before = clip;
    turn(clip);
    EXPECT_EQ(clip.ClipPic.width(), 4);
    EXPECT_TRUE(clip.ClipMirrorH);
    EXPECT_EQ(clip.backColor, PaletteColor(4));
    turn(clip);
    turn(clip);
    turn(clip);
    EXPECT_EQ(clip, before);
}

TEST(ClipToPattern, OddRowsGetATopRowInTheClipsBackground) {
    // 10 x 7 gives 10 x 8 with the added row on top.
    Rows seven(7, "0123456789");
    // The added top row takes the clip's background, palette 14, written 'E'. An even height such
    // as 8 is returned unchanged.
    const auto odd = patternFromClip(clipOf(seven, PaletteColor(14)));
    ASSERT_TRUE(odd);
    Rows want(1, "EEEEEEEEEE");
    want.insert(want.end(), seven.begin(), seven.end());
    EXPECT_EQ(odd.value->toAscii(), want);

    const Rows eight(8, "0123456789");
    const auto even = patternFromClip(clipOf(eight, PaletteColor(14)));
    ASSERT_TRUE(even);
    EXPECT_EQ(even.value->toAscii(), eight);
}

// ClipMirrorH reverses each row ("123" to "321") and ClipMirrorV reverses the order of the rows.
// The background row for the odd height still goes on top after either mirroring.
TEST(ClipToPattern, MirrorFlagsApplyInTheSameBlock) {
    const Rows rows{"123", "456", "789"};
    const auto h = patternFromClip(clipOf(rows, kWhite, true, false));
    ASSERT_TRUE(h);
    EXPECT_EQ(h.value->toAscii(), (Rows{"FFF", "321", "654", "987"}));
    const auto hv = patternFromClip(clipOf(rows, kWhite, true, true));
    ASSERT_TRUE(hv);
    EXPECT_EQ(hv.value->toAscii(), (Rows{"FFF", "987", "654", "321"}));
}

TEST(ClipSize, AtMost200By400) {
    // nullptr means the size is allowed, and both limits are inclusive. One stitch wider or one
    // row higher gives the kClipTooLarge text.
    EXPECT_EQ(clipSizeRefusal(200, 400), nullptr);
    EXPECT_STREQ(clipSizeRefusal(201, 10), texts::kClipTooLarge);
    EXPECT_STREQ(clipSizeRefusal(10, 401), texts::kClipTooLarge);
}

TEST(ClipSize, ATurnedFullSizeClipCannotBecomeAPattern) {
    Clip clip{PatternGrid(200, 400, kWhite), kWhite, false, false};
    ASSERT_TRUE(patternFromClip(clip));
    // The turn makes the 200 x 400 clip 400 wide and 200 high. The width is now past the 200
    // limit, so the same clip that became a pattern is refused.
    turn(clip);
    EXPECT_EQ(clip.ClipPic.width(), 400);
    const auto refused = patternFromClip(clip);
    EXPECT_FALSE(refused);
    EXPECT_STREQ(refused.refusal, texts::kClipTooLarge);
}

TEST(ClipFromPattern, WholePatternOrABlockWithoutMirroring) {
    const PatternGrid pattern = PatternGrid::fromAscii({"0123", "4567", "89AB"});
    const Clip whole = clipFromPattern(pattern, PaletteColor(2));
    EXPECT_EQ(whole.ClipPic, pattern);
    EXPECT_EQ(whole.backColor, PaletteColor(2));
    EXPECT_FALSE(whole.ClipMirrorH || whole.ClipMirrorV);
    // The block is given as {x, y, width, height}. So {1, 1, 2, 2} takes columns 1-2 of rows 1-2,
    // and the second block, 5 x 5 from column 2, is cut to the 2 x 2 that exists.
    const Clip block = clipFromBlock(pattern, {1, 1, 2, 2}, kWhite);
    EXPECT_EQ(block.ClipPic.toAscii(), (Rows{"56", "9A"}));
    EXPECT_EQ(clipFromBlock(pattern, {2, 1, 5, 5}, kWhite).ClipPic.toAscii(), (Rows{"67", "AB"}))
        << "nothing is read outside the pattern";
}

TEST(Paste, ReplaceAndAndOnWhiteAndBlack) {
    const Clip clip = clipOf({"4F", "09"});
    PatternGrid pattern = PatternGrid::fromAscii({"FF00", "FF00"});
    // In And mode a white pattern stitch takes the clip's colour and a black one stays black. The
    // clip pasted at column 0 lands on "FF", and the one at column 2 lands on "00".
    pasteClip(pattern, clip, 0, 0, PasteMode::And);
    pasteClip(pattern, clip, 2, 0, PasteMode::And);
    EXPECT_EQ(pattern.toAscii(), (Rows{"4F00", "0900"}))
        << "white takes the clip's colours, black stays black";
    pasteClip(pattern, clip, 2, 0, PasteMode::Replace);
    EXPECT_EQ(pattern.toAscii(), (Rows{"4F4F", "0909"}));
}

TEST(Paste, AndCanGiveColoursOutsideThePalette) {
    PatternGrid pattern(1, 1, PaletteColor(14));                  // yellow 255,255,0
    // And works channel by channel: (255,255,0) AND (0,255,255) gives (0,255,0). Then 192 AND 128
    // gives 128, and (128,128,128) AND (255,0,0) gives (128,0,0). That last colour is built with
    // makeRgb, not taken from the palette.
    pasteClip(pattern, clipOf({"B", "B"}), 0, 0, PasteMode::And); // light cyan 0,255,255
    EXPECT_EQ(pattern.at(0, 0), PaletteColor(10)) << "yellow AND light cyan is light green";
    PatternGrid grey(1, 1, PaletteColor(7));                   // 192,192,192
    pasteClip(grey, clipOf({"8", "8"}), 0, 0, PasteMode::And); // 128,128,128
    EXPECT_EQ(grey.at(0, 0), makeRgb(128, 128, 128));
    pasteClip(grey, clipOf({"C", "C"}), 0, 0, PasteMode::And); // 255,0,0
    EXPECT_EQ(grey.at(0, 0), makeRgb(128, 0, 0));
}

TEST(Paste, MirroredLeftColumnGoesToTheRightColumn) {
    PatternGrid pattern(4, 2, kWhite);
    // Pasting at column 1, the mirrored clip row "12" is written as "21" across columns 1-2. With
    // ClipMirrorV the two rows trade places instead.
    pasteClip(pattern, clipOf({"12", "34"}, kWhite, true, false), 1, 0, PasteMode::Replace);
    EXPECT_EQ(pattern.toAscii(), (Rows{"F21F", "F43F"}));
    pasteClip(pattern, clipOf({"12", "34"}, kWhite, false, true), 1, 0, PasteMode::Replace);
    EXPECT_EQ(pattern.toAscii(), (Rows{"F34F", "F12F"}));
}

TEST(Paste, ClippedToThePattern) {
    PatternGrid pattern(3, 3, kWhite);
    // The clip's top row lands at row -1 and is dropped. Its third column would go to column 3 and
    // is cut off, and column 0 and the bottom row keep their white.
    pasteClip(pattern, clipOf({"123", "456", "789"}), 1, -1, PasteMode::Replace);
    EXPECT_EQ(pattern.toAscii(), (Rows{"F45", "F78", "FFF"}));
}

} // namespace
} // namespace lorvan::editor
