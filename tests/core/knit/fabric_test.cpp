// The fabric as knitted: the kind of knitting by the pattern's colours, the
// yarn every stitch comes out in, and the repeats across the needles and
// upwards on either side of the fabric.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knit/fabric.h"

namespace lorvan::knit {
namespace {

const Rgb kWhite = PaletteColor(15);

// The fabric's rows as palette digits, top row first (as fixtures are).
std::vector<std::string> asciiOf(const Fabric& f) {
    std::vector<std::string> out;
    for (int r = 0; r < f.rows; ++r) {
        std::string line;
        for (int c = 0; c < f.columns; ++c) {
            const int k = paletteIndexOf(f.colour[f.index(c, r)]);
            line += k < 0 ? '?' : "0123456789ABCDEF"[k];
        }
        out.push_back(line);
    }
    return out;
}

Fabric knit(const std::vector<std::string>& picture, FabricRequest request, Rgb back = kWhite) {
    return knitFabric(knitRepeat(PatternGrid::fromAscii(picture), back), request);
}

TEST(KnitKind, ByTheColoursOfThePattern) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        KnitKind kind;
    };
    const Case cases[] = {
        {"main yarn and one contrast", {"F0F", "00F"}, KnitKind::TwoColours},
        {"the main yarn alone", {"FFF"}, KnitKind::TwoColours},
        {"one contrast per row, three colours", {"F4F", "0FF"}, KnitKind::ColourChanger},
        {"two contrasts in one row", {"04F", "FFF"}, KnitKind::MultiColourRows},
    };
    for (const Case& c : cases)
        EXPECT_EQ(knitKindOf(PatternGrid::fromAscii(c.picture), kWhite), c.kind) << c.name;
}

TEST(Fabric, TheRightSideShowsTheDrawingAndTheMachineSideItsMirror) {
    // Four needles L2 … R2 hold one repeat of a four-stitch pattern.
    const std::vector<std::string> picture = {"0123"};
    const Fabric right = knit(picture, {{-2, 2}, 1, false});
    EXPECT_EQ(asciiOf(right), std::vector<std::string>{"0123"});
    EXPECT_EQ(right.needleOfColumn, (std::vector<int>{2, 1, -1, -2}));
    const Fabric machine = knit(picture, {{-2, 2}, 1, true});
    EXPECT_EQ(asciiOf(machine), std::vector<std::string>{"3210"});
    EXPECT_EQ(machine.needleOfColumn, (std::vector<int>{-2, -1, 1, 2}));
}

TEST(Fabric, RepeatsAcrossTheNeedlesAndUpwards) {
    // Eight needles L4 … R4: the repeat L2 … R2 and half a repeat each side,
    // which show stitches 2, 3 | 0, 1, 2, 3 | 0, 1 of the drawing.
    const Fabric f = knit({"0FFF", "FF0F"}, {{-4, 4}, 2, false});
    EXPECT_EQ(f.columns, 8);
    EXPECT_EQ(f.rows, 4);
    EXPECT_EQ(asciiOf(f), (std::vector<std::string>{"FF0FFF0F", "0FFF0FFF", "FF0FFF0F", "0FFF0FFF"}));
    EXPECT_EQ(f.rowNumber(0), 4);
    EXPECT_EQ(f.rowNumber(3), 1) << "row 1 at the bottom";
}

TEST(Fabric, AColourChangerKnitsEachPairInTheYarnOfItsFirstContrastStitch) {
    // Rows 1-2: the first stitch from the left with a contrast colour, in
    // the odd row or else in the even row above it, is the blue (1) of row
    // 2, so the red (4) drawn in row 1 comes out blue. Rows 3-4: the odd row
    // is plain, the even row brings green (2). Rows 5-6 have no contrast.
    const std::vector<std::string> picture = {
        "FFFF", // row 6
        "FFFF", // row 5
        "F22F", // row 4
        "FFFF", // row 3
        "1FF1", // row 2
        "F44F", // row 1
    };
    const Fabric f = knit(picture, {{-2, 2}, 1, false});
    EXPECT_EQ(f.kind, KnitKind::ColourChanger);
    EXPECT_EQ(asciiOf(f), (std::vector<std::string>{"FFFF", "FFFF", "F22F", "FFFF", "1FF1", "F11F"}));
    EXPECT_EQ(f.selected[f.index(0, 4)], 1) << "a stitch drawn in any contrast colour is selected";
}

TEST(Fabric, MultiColourRowsKnitTheOddRowOfEachPair) {
    const std::vector<std::string> picture = {
        "0000", // row 2: differs from row 1, which is what the machine knits
        "04F4", // row 1: two contrast colours
    };
    const Fabric f = knit(picture, {{-2, 2}, 1, false});
    EXPECT_EQ(f.kind, KnitKind::MultiColourRows);
    EXPECT_EQ(asciiOf(f), (std::vector<std::string>{"04F4", "04F4"}));
}

TEST(Fabric, NoNeedlesOrNoRepeatsGiveNoFabric) {
    EXPECT_TRUE(knit({"0F"}, {{5, -5}, 2, false}).empty());
    EXPECT_TRUE(knit({"0F"}, {{-5, 5}, 0, false}).empty());
}

} // namespace
} // namespace lorvan::knit
