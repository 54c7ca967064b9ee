// The needle bed's numbers and where a pattern lands on it: centred, with
// its repeats out to both ends, the drawing mirrored as the knitter sees it.
#include <gtest/gtest.h>

#include "knit/needles.h"

namespace lorvan::knit {
namespace {

TEST(Needles, NamesIndicesAndBack) {
    struct Case {
        int needle;
        int index;
        const char* name;
    };
    const Case cases[] = {{-100, 0, "L100"}, {-12, 88, "L12"}, {-1, 99, "L1"},
                          {1, 100, "R1"},    {12, 111, "R12"}, {100, 199, "R100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(needleIndex(c.needle), c.index);
        EXPECT_EQ(needleAtIndex(c.index), c.needle);
        EXPECT_EQ(needleName(c.needle), c.name);
        EXPECT_EQ(parseNeedle(c.name), c.needle);
    }
    EXPECT_EQ(needleName(0), "") << "the centre is no needle";
    EXPECT_EQ(parseNeedle("r5"), 5);
}

TEST(Needles, TextsThatNameNoNeedleOrRange) {
    for (const char* text : {"", "L", "L0", "R101", "X5", "L1a", "5", "L0100"})
        EXPECT_FALSE(parseNeedle(text)) << text;
    for (const char* text : {"L20", "R40-L20", "L20-", "L20R40", "L20-R0"})
        EXPECT_FALSE(parseNeedleRange(text)) << text;
    EXPECT_EQ(parseNeedleRange("L20-R40"), (NeedleRange{-20, 40}));
    EXPECT_EQ(parseNeedleRange("R3-R3"), (NeedleRange{3, 3}));
    EXPECT_EQ(needleCount({-20, 40}), 60);
    EXPECT_EQ(needleCount({}), 200) << "the whole bed by default";
    EXPECT_EQ(needleCount({5, -5}), 0) << "left end right of the right end";
}

// The stitch of the drawing (0 = left) each needle knits, seen from the
// knitter: a pattern of width W starts at L(W / 2) and runs to the right in
// mirror image, repeating outwards.
TEST(Needles, ThePatternIsCentredAndRepeatsMirrored) {
    struct Case {
        int width;
        int needle;
        int stitch;
    };
    const Case cases[] = {
        {24, -12, 23}, // the left end of the first repeat knits the drawing's right stitch
        {24, -1, 12},     {24, 1, 11},   {24, 12, 0}, // its right end: the drawing's left stitch
        {24, 13, 23},                                 // the next repeat to the right starts over
        {24, -13, 0},                                 // and the one to the left ends with the left stitch
        {24, -100, 15},                  // L100: 88 = 3 x 24 + 16 needles left of L12, 8 into a repeat
        {25, -12, 24},    {25, 13, 0},   // an odd width: the extra stitch right of the centre
        {200, -100, 199}, {200, 100, 0}, // the whole bed, once
        {1, -57, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stitchOfNeedle(needleIndex(c.needle), c.width), c.stitch)
            << c.width << " stitches, needle " << needleName(c.needle);
    EXPECT_EQ(firstRepeatIndex(24), needleIndex(-12));
    EXPECT_EQ(firstRepeatIndex(1), needleIndex(1));
}

} // namespace
} // namespace lorvan::knit
