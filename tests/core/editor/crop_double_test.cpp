// Crop to what is not background, with an even number of rows, and double.
#include <gtest/gtest.h>

#include "editor/crop_double.h"
#include "editor/texts.h"

namespace lorvan::editor {
namespace {

using Rows = std::vector<std::string>;

// The background for most crops here, and the colour withFigure starts its picture in.
const Rgb kWhite = PaletteColor(15);

// A white w x h pattern with the stitches of `figure` (black) set from
// column x0, row y0.
PatternGrid withFigure(int w, int h, int x0, int y0, const Rows& figure) {
    PatternGrid g(w, h, kWhite);
    for (int y = 0; y < static_cast<int>(figure.size()); ++y)
        for (int x = 0; x < static_cast<int>(figure[static_cast<std::size_t>(y)].size()); ++x)
            if (figure[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '0')
                g.set(x0 + x, y0 + y, PaletteColor(0));
    return g;
}

// The crop is the smallest block holding every non-background stitch. When that block has an odd
// number of rows, the row above is added, or the row below when the block starts at row 0. So rows
// 5..7 become 4..7, and a single row becomes two.
TEST(Crop, BlockAroundTheFigureWithEvenRows) {
    struct Case {
        const char* what;
        PatternGrid pattern;
        Rows want;
    };
    const Rows square{"000", "0F0", "000"};
    for (const Case& c : std::vector<Case>{
             {"3 x 3 at rows 5..7 takes the row above",
              withFigure(40, 40, 10, 5, square),
              {"FFF", "000", "0F0", "000"}},
             {"3 x 3 at rows 0..2 takes the row below",
              withFigure(40, 40, 10, 0, square),
              {"000", "0F0", "000", "FFF"}},
             {"2 x 2 stays", withFigure(40, 40, 3, 7, {"00", "00"}), {"00", "00"}},
             {"one row of 3 becomes two rows", withFigure(40, 40, 3, 7, {"000"}), {"FFF", "000"}},
             {"diagonal ends bound it",
              withFigure(6, 6, 1, 1, {"0FF", "FFF", "FF0", "FFF"}),
              {"FFF", "0FF", "FFF", "FF0"}},
         }) {
        const auto got = cropPattern(c.pattern, kWhite);
        ASSERT_TRUE(got) << c.what;
        EXPECT_EQ(got.value->toAscii(), c.want) << c.what;
    }
}

TEST(Crop, RowBeyondThePatternIsBackground) {
    // Content in the top and bottom rows of a 3-row pattern: the block needs a
    // fourth row below the pattern.
    const PatternGrid pattern = PatternGrid::fromAscii({"404", "FFF", "0F4"});
    // Content in rows 0 and 2 of a 3-row pattern makes a 3-row block with no row above to take.
    // The fourth row lies past the pattern's bottom, so it is made of background.
    const auto got = cropPattern(pattern, PaletteColor(15));
    ASSERT_TRUE(got);
    EXPECT_EQ(got.value->toAscii(), (Rows{"404", "FFF", "0F4", "FFF"}));
}

TEST(Crop, RefusedForNothingOrOneColumn) {
    // A blank pattern, a figure one column wide (even 3 stitches tall) and a single stitch are all
    // refused with the same kCropTooSmall text.
    for (const PatternGrid& p : {PatternGrid(40, 40, kWhite), withFigure(40, 40, 12, 4, {"0", "0", "0"}),
                                 withFigure(40, 40, 0, 0, {"0"})}) {
        const auto got = cropPattern(p, kWhite);
        EXPECT_FALSE(got);
        EXPECT_STREQ(got.refusal, texts::kCropTooSmall);
    }
}

TEST(Crop, BackgroundIsTheGivenColourNotWhite) {
    const PatternGrid pattern = PatternGrid::fromAscii({"4444", "4F04", "4444", "4444"});
    // With palette 4 as background, white counts as content. The stitches at columns 1-2 of row 1
    // give a 2 x 1 block, and the row above is added to make "44" on top.
    const auto got = cropPattern(pattern, PaletteColor(4));
    ASSERT_TRUE(got);
    EXPECT_EQ(got.value->toAscii(), (Rows{"44", "F0"}));
}

TEST(Double, EveryStitchBecomesTwoByTwo) {
    // Each stitch becomes a 2 x 2 square, so 2 x 2 becomes 4 x 4.
    const auto got = doublePattern(PatternGrid::fromAscii({"01", "23"}));
    ASSERT_TRUE(got);
    EXPECT_EQ(got.value->toAscii(), (Rows{"0011", "0011", "2233", "2233"}));
}

TEST(Double, UpTo100By200) {
    // 100 x 200 is the largest accepted, doubling to 200 x 400. One more column or one more row is
    // refused with kDoubleTooLarge.
    const auto largest = doublePattern(PatternGrid(100, 200, kWhite));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest.value->width(), 200);
    EXPECT_EQ(largest.value->height(), 400);
    for (const PatternGrid& p : {PatternGrid(101, 10, kWhite), PatternGrid(10, 201, kWhite)}) {
        const auto got = doublePattern(p);
        EXPECT_FALSE(got);
        EXPECT_STREQ(got.refusal, texts::kDoubleTooLarge);
    }
}

} // namespace
} // namespace lorvan::editor
