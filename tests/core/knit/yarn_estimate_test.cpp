// The yarn of a piece: stitches per yarn and the floats behind them, counted
// as the machine knits the pattern across the needles and up the rows, and
// turned into grams and metres with the knitter's swatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knit/yarn_estimate.h"

namespace lorvan::knit {
namespace {

const Rgb kWhite = PaletteColor(15);
const Rgb kBlack = PaletteColor(0);
const Rgb kGreen = PaletteColor(2);

struct CountCase {
    const char* what;
    std::vector<std::string> picture; // top row first
    NeedleRange needles;
    int rows;
    std::vector<YarnUse> yarns;
};

// Counted by hand: a 2-stitch pattern over L1-R1 knits each stitch once a
// row; over L2-R2 twice. A yarn crosses every needle of a row it knits and
// floats behind the stitches of the other yarn; a row in one yarn has no
// float.
TEST(YarnEstimate, CountsMatchAHandCount) {
    const CountCase cases[] = {
        {"plain bottom row, two-colour top row",
         {"F0", "FF"},
         {-1, 1},
         2,
         {{kWhite, true, 3, 1}, {kBlack, false, 1, 1}}},
        {"a third row starts the pattern again",
         {"F0", "FF"},
         {-1, 1},
         3,
         {{kWhite, true, 5, 1}, {kBlack, false, 1, 1}}},
        {"fewer rows than the pattern: its bottom rows",
         {"00", "F0", "FF"},
         {-1, 1},
         2,
         {{kWhite, true, 3, 1}, {kBlack, false, 1, 1}}},
        {"twice the needles, twice the count",
         {"F0", "FF"},
         {-2, 2},
         2,
         {{kWhite, true, 6, 2}, {kBlack, false, 2, 2}}},
        // R1 knits the second stitch of the drawing: the repeat L2 ... R2 is the
        // drawing mirrored, as the knitter sees it.
        {"one needle knits one stitch of the repeat", {"F00F"}, {1, 1}, 4, {{kBlack, false, 4, 0}}},
        // The colour changer knits every contrast stitch of a pair in the
        // pair's yarn: the blue stitch drawn in the even row is knitted green.
        {"colour changer: the pair's yarn",
         {"F1", "F2", "F0", "F0"},
         {-1, 1},
         4,
         {{kWhite, true, 4, 4}, {kBlack, false, 2, 2}, {kGreen, false, 2, 2}}},
    };
    for (const CountCase& c : cases) {
        const YarnCount count = countYarn(PatternGrid::fromAscii(c.picture), kWhite, c.needles, c.rows);
        EXPECT_EQ(count.yarns, c.yarns) << c.what;
        EXPECT_EQ(count.rows, c.rows) << c.what;
        EXPECT_EQ(count.needles, needleCount(c.needles)) << c.what;
    }
}

TEST(YarnEstimate, NothingToCountGivesNoYarns) {
    const PatternGrid p = PatternGrid::fromAscii({"F0"});
    EXPECT_TRUE(countYarn(PatternGrid(), kWhite, {}, 10).yarns.empty());
    EXPECT_TRUE(countYarn(p, kWhite, {5, -5}, 10).yarns.empty());
    EXPECT_TRUE(countYarn(p, kWhite, {}, 0).yarns.empty());
}

// The whole bed and many rows: every stitch counted once in one yarn, and
// a two-colour row's floats make up the other yarn's stitches.
TEST(YarnEstimate, EveryStitchOnceOverTheWholeBed) {
    std::vector<std::string> rows;
    for (int y = 0; y < 7; ++y) {
        std::string row;
        for (int x = 0; x < 13; ++x)
            row += ((x * 3 + y * 5) % 7 < 3) ? '0' : 'F';
        rows.push_back(row);
    }
    const YarnCount count = countYarn(PatternGrid::fromAscii(rows), kWhite, {}, 400);
    long long stitches = 0;
    for (const YarnUse& u : count.yarns)
        stitches += u.stitches;
    EXPECT_EQ(stitches, 200LL * 400);
    ASSERT_EQ(count.yarns.size(), 2u);
    EXPECT_EQ(count.yarns[0].floatStitches, count.yarns[1].stitches);
    EXPECT_EQ(count.yarns[1].floatStitches, count.yarns[0].stitches);
}

struct AmountCase {
    const char* what;
    Swatch swatch;
    std::optional<double> grams;
    std::optional<double> metres;
    bool floatsInGrams;
};

// 100 stitches and floats behind 1000 (4.5 m at 4.5 mm a needle), with a
// swatch of 10 x 10 stitches: the stitches take the whole swatch.
TEST(YarnEstimate, SwatchTurnsCountsIntoGramsAndMetres) {
    const YarnUse use{kBlack, false, 100, 1000};
    const AmountCase cases[] = {
        {"grams and metres", {10, 10, 20, 50}, 20 + 4.5 * 20 / 50, 50 + 4.5, true},
        {"grams only: the floats are not weighed", {10, 10, 20, 0}, 20.0, std::nullopt, false},
        {"metres only", {10, 10, 0, 50}, std::nullopt, 54.5, false},
        {"a swatch of other size", {20, 25, 10, 0}, 2.0, std::nullopt, false},
        {"no swatch", {}, std::nullopt, std::nullopt, false},
    };
    for (const AmountCase& c : cases) {
        const YarnAmount a = yarnAmount(use, c.swatch);
        EXPECT_DOUBLE_EQ(a.floatMetres, 4.5) << c.what;
        ASSERT_EQ(a.grams.has_value(), c.grams.has_value()) << c.what;
        if (c.grams) EXPECT_NEAR(*a.grams, *c.grams, 1e-9) << c.what;
        ASSERT_EQ(a.metres.has_value(), c.metres.has_value()) << c.what;
        if (c.metres) EXPECT_NEAR(*a.metres, *c.metres, 1e-9) << c.what;
        EXPECT_EQ(a.floatsInGrams, c.floatsInGrams) << c.what;
    }
}

} // namespace
} // namespace lorvan::knit
