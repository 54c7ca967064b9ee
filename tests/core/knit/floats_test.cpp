// Long floats: runs of stitches in one yarn longer than the limit, found in
// the knitted rows (so runs join across repeats and end at the edges of the
// needles in work), and marked back on the stitches of the drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knit/floats.h"

namespace lorvan::knit {
namespace {

const Rgb kWhite = PaletteColor(15);

Fabric knit(const std::vector<std::string>& picture, NeedleRange needles, int repeats = 1) {
    return knitFabric(knitRepeat(PatternGrid::fromAscii(picture), kWhite), {needles, repeats, true});
}

// One row of a drawing over exactly its own needles, seen from the machine
// side (the drawing mirrored, so the runs come in the other order).
struct RunCase {
    const char* row;
    int limit;
    std::vector<FloatRun> floats;
};

TEST(Floats, RunsLongerThanTheLimitInEitherYarn) {
    const RunCase cases[] = {
        {"0FFFFF0", 5, {}},                  // five white stitches: not longer than five
        {"0FFFFFF0", 5, {{0, 1, 6, true}}},  // six: the contrast yarn floats behind them
        {"F000000F", 5, {{0, 1, 6, false}}}, // six black: the main yarn floats
        {"FFFFFF0000000", 5, {{0, 0, 6, true}, {0, 6, 7, false}}}, // runs at the edges count
        {"0F0F0F0F", 0, {}},                                       // the limit 0: every run would be one
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string row = c.row;
        const int w = static_cast<int>(row.size());
        // Mirrored on the machine side: the runs are found from the other end.
        const Fabric f = knit({row}, {-(w / 2), w - w / 2});
        ASSERT_EQ(f.columns, w);
        std::vector<FloatRun> expected;
        for (FloatRun r : c.floats) {
            r.first = w - r.first - r.length;
            expected.insert(expected.begin(), r);
        }
        if (c.limit == 0) {
            EXPECT_EQ(countFloats(f, 0), w);
            continue;
        }
        EXPECT_EQ(findFloats(f, c.limit), expected);
        EXPECT_EQ(countFloats(f, c.limit), static_cast<int>(expected.size()));
    }
}

TEST(Floats, RunsJoinAcrossRepeats) {
    // Within the drawing no run is longer than 2; repeated, the two white
    // stitches at either end meet into runs of 4.
    const std::vector<std::string> picture = {"FF0FF"};
    EXPECT_EQ(countFloats(knit(picture, {-2, 3}), 3), 0) << "one repeat: runs of 2";
    const Fabric f = knit(picture, {-7, 8}); // three repeats exactly
    ASSERT_EQ(f.columns, 15);
    const auto floats = findFloats(f, 3);
    ASSERT_EQ(floats.size(), 2u);
    EXPECT_EQ(floats[0].length, 4);
    EXPECT_EQ(floats[1].length, 4);
}

TEST(Floats, APlainRowHasNone) {
    // Rows of one yarn alone, with a run of six in the row between them.
    const Fabric f = knit({"FFFFFFFF", "0FFFFFF0", "00000000"}, {-50, 50}, 3);
    // The 100 needles hold eleven whole repeats, each with a run of six, and
    // a part of one at each end with a run of five.
    EXPECT_EQ(countFloats(f, 5), 3 * 11) << "none in the plain rows";
}

TEST(Floats, NotCountedWithoutAContrastOrInMultiColourRows) {
    const Fabric plain = knit({"FFFFFFFF"}, {-50, 50});
    EXPECT_FALSE(floatsCounted(plain));
    EXPECT_EQ(countFloats(plain, 5), 0);
    const Fabric passes = knit({"04FFFFFFFFFF", "04FFFFFFFFFF"}, {-50, 50});
    EXPECT_EQ(passes.kind, KnitKind::MultiColourRows);
    EXPECT_FALSE(floatsCounted(passes));
    EXPECT_TRUE(findFloats(passes, 5).empty());
}

TEST(FloatMarks, TheStitchesOfTheDrawingUnderALongFloat) {
    // The whole bed holds 25 repeats. Top row: the two white stitches at the
    // left end and the one at the right end join into runs of three across
    // the repeats; the middle row has no run longer than one; the bottom
    // row has a run of six inside the drawing, and its black ends join into
    // runs of only two.
    const PatternGrid picture = PatternGrid::fromAscii({
        "FF0F0F0F",
        "F0F0F0F0",
        "0FFFFFF0",
    });
    const auto marks = floatMarks(picture, kWhite, {-100, 100}, 2);
    const std::vector<std::uint8_t> expected = {
        1, 1, 0, 0, 0, 0, 0, 1, //
        0, 0, 0, 0, 0, 0, 0, 0, //
        0, 1, 1, 1, 1, 1, 1, 0, //
    };
    EXPECT_EQ(marks, expected);
    // Over the drawing's own eight needles the top row's runs stay apart.
    const auto alone = floatMarks(picture, kWhite, {-4, 4}, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(alone.begin(), alone.begin() + 8), std::vector<std::uint8_t>(8, 0));
}

TEST(FloatMarks, AStitchNoNeedleKnitsIsNotMarked) {
    // Eight needles, L6 … R2, knit the black stitch and seven of the twelve
    // white ones.
    const PatternGrid picture = PatternGrid::fromAscii({"FFFFFFFFFFFF0"});
    const auto marks = floatMarks(picture, kWhite, {-6, 2}, 1);
    EXPECT_EQ(marks, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0}));
}

} // namespace
} // namespace lorvan::knit
