// The fabric of each technique drawn stitch by stitch from small patterns:
// which stitch is knitted, held and stretched, where the tuck loops, the
// floats, the holes and the weft lie, on the right side and the purl side,
// in the order the machine knits the rows.
//
// Letters: v knit, ~ purl, | held (stretched), o tuck loops, - float,
// : thread lace (open), O hole, X doubled, = weft. Pictures are the fabric
// top row first; on the right side the columns are those of the drawing
// (four needles L2 … R2 hold one repeat of a four-stitch pattern), on the
// purl side they are mirrored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knit/technique_fabric.h"

namespace lorvan::knit {
namespace {

const Rgb kWhite = PaletteColor(15);

TechniqueSettings settingsOf(Technique t, bool kc1 = false, bool reversed = false, bool both = true,
                             int plainRows = 2) {
    TechniqueSettings s;
    s.technique = t;
    s.kc1 = kc1;
    s.reversed = reversed;
    s.bothDirections = both;
    s.lacePlainRows = plainRows;
    return s;
}

TechniqueFabric knit(const std::vector<std::string>& picture, const TechniqueSettings& s, bool purl = false,
                     NeedleRange needles = {-2, 2}, int repeats = 1) {
    return knitTechnique(PatternGrid::fromAscii(picture), kWhite, s, {needles, repeats, purl});
}

std::vector<std::string> coloursOf(const TechniqueFabric& f) {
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

using Picture = std::vector<std::string>;

TEST(TechniqueFabric, EachTechniqueOnBothSides) {
    // 0 is a set stitch (selected), F the background.
    const Picture tuckColumn = {"0000", "0F00", "0F00", "0000"};
    struct Case {
        const char* name;
        Picture pattern;
        TechniqueSettings settings;
        Picture rightSide;
        Picture purlSide;
    };
    const Case cases[] = {
        {"tuck: the non-selected needle holds its stitch over two rows; loops behind",
         tuckColumn,
         settingsOf(Technique::Tuck),
         {"vvvv", "v|vv", "v|vv", "vvvv"},
         {"~~~~", "~~o~", "~~o~", "~~~~"}},
        {"slip: the same needle slips; its float lies behind",
         tuckColumn,
         settingsOf(Technique::Slip),
         {"vvvv", "v|vv", "v|vv", "vvvv"},
         {"~~~~", "~~-~", "~~-~", "~~~~"}},
        {"tuck drawn reversed: the set stitches tuck",
         {"FFFF", "F0FF", "F0FF", "FFFF"},
         settingsOf(Technique::Tuck, false, true),
         {"vvvv", "v|vv", "v|vv", "vvvv"},
         {"~~~~", "~~o~", "~~o~", "~~~~"}},
        {"tuck with one button: every other row knits plain",
         {"FFFF", "FFFF", "FFFF", "FFFF"},
         settingsOf(Technique::Tuck, false, false, false),
         {"vvvv", "||||", "vvvv", "||||"},
         {"~~~~", "oooo", "~~~~", "oooo"}},
        {"KC I: the end needles knit whatever the bitmap says",
         {"FFFF", "FFFF"},
         settingsOf(Technique::Slip, true),
         {"v||v", "v||v"},
         {"~--~", "~--~"}},
        {"thread lace: the selected stitches open, the thick yarn floats behind",
         {"F00F"},
         settingsOf(Technique::ThreadLace),
         {"v::v"},
         {"~--~"}},
        {"weaving: the weft on the purl side at the selected needles",
         {"0F0F"},
         settingsOf(Technique::Weaving),
         {"vvvv"},
         {"~=~="}},
        {"Fair Isle on KC I: the floats behind every stitch of a two-yarn row",
         {"F0FF", "FFFF"},
         settingsOf(Technique::FairIsle, true),
         {"v"
          "vv"
          "v",
          "vvvv"},
         {"----", "----"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(looksAsText(knit(c.pattern, c.settings)), c.rightSide) << c.name;
        EXPECT_EQ(looksAsText(knit(c.pattern, c.settings, true)), c.purlSide) << c.name;
    }
}

TEST(TechniqueFabric, TransferLaceHolesAfterEachSequenceInThePlainRows) {
    struct Case {
        const char* name;
        Picture pattern;
        Picture rightSide;
        Picture purlSide;
    };
    const Case cases[] = {
        // The first pass goes left as the knitter sees the bed: to the right
        // of the drawing on the right side. One sequence (a transfer row and
        // two blank rows), then two plain rows.
        {"one transfer to the left",
         {"FFFFFF", "FFFFFF", "FF0FFF"},
         {"vvvvvv", "vvOXvv"},
         {"~~~~~~", "~~XO~~"}},
        // The second sequence starts on the fourth pass, which goes right.
        {"two sequences, the second the other way",
         {"FFFFFF", "FFFFFF", "FF0FFF", "FFFFFF", "FFFFFF", "FF0FFF"},
         {"vvvvvv", "vXOvvv", "vvvvvv", "vvOXvv"},
         {"~~~~~~", "~~~OX~", "~~~~~~", "~~XO~~"}},
        // Two passes of one sequence: a stitch goes left onto its
        // neighbour, then that needle's two stitches come back right.
        {"left and back again",
         {"FFFFFF", "FFFFFF", "FFF0FF", "FF0FFF"},
         {"vvvvvv", "vvXOvv"},
         {"~~~~~~", "~~OX~~"}},
    };
    for (const Case& c : cases) {
        const TechniqueSettings lace = settingsOf(Technique::Lace);
        EXPECT_EQ(looksAsText(knit(c.pattern, lace, false, {-3, 3})), c.rightSide) << c.name;
        EXPECT_EQ(looksAsText(knit(c.pattern, lace, true, {-3, 3})), c.purlSide) << c.name;
    }
}

TEST(TechniqueFabric, TransferLaceKnitsTheChosenNumberOfPlainRows) {
    // Three passes a repeat: the second repeat's transfer goes the other way.
    const Picture pattern = {"FFFF", "FFFF", "F0FF"};
    const TechniqueFabric f =
        knit(pattern, settingsOf(Technique::Lace, false, false, true, 3), false, {-2, 2}, 2);
    EXPECT_EQ(looksAsText(f), (Picture{"vvvv", "vvvv", "XOvv", "vvvv", "vvvv", "vOXv"}));
    EXPECT_EQ(f.repeatRows, 3);
    // The first plain row of each sequence shows its bitmap rows.
    EXPECT_EQ(f.passFrom, (std::vector<int>{-1, -1, 3, -1, -1, 0}));
    EXPECT_EQ(f.passTo, (std::vector<int>{-1, -1, 5, -1, -1, 2}));
}

TEST(TechniqueFabric, AHeldStitchKeepsTheYarnItWasLastKnittedIn) {
    // A colour changer: rows 1-2 in red (4), rows 3-4 in blue (1). Stitch 1
    // slips on rows 2 and 3 and stays red, stretched into the blue rows.
    const Picture pattern = {
        "1111", // row 4
        "1F11", // row 3
        "4F44", // row 2
        "4444", // row 1
    };
    for (const Technique t : {Technique::Slip, Technique::Tuck}) {
        const TechniqueFabric f = knit(pattern, settingsOf(t));
        EXPECT_EQ(looksAsText(f), (Picture{"vvvv", "v|vv", "v|vv", "vvvv"}));
        EXPECT_EQ(coloursOf(f), (Picture{"1111", "1411", "4444", "4444"}));
    }
}

TEST(TechniqueFabric, OneYarnTechniquesKnitTheMainYarnOfATwoColourPattern) {
    const TechniqueFabric slip = knit({"F0FF", "0000"}, settingsOf(Technique::Slip));
    EXPECT_EQ(coloursOf(slip), (Picture{"FFFF", "FFFF"}));
    const TechniqueFabric fairIsle = knit({"F0FF", "0000"}, settingsOf(Technique::FairIsle, false, true));
    EXPECT_EQ(coloursOf(fairIsle), (Picture{"0F00", "FFFF"})) << "reversed: the yarns change places";
}

TEST(TechniqueFabric, RowsAndNeedlesOfTheFabric) {
    const TechniqueFabric f = knit({"0F", "FF", "F0"}, settingsOf(Technique::Tuck), false, {-3, 3}, 2);
    EXPECT_EQ(f.columns, 6);
    EXPECT_EQ(f.rows, 6);
    EXPECT_EQ(f.repeatRows, 3);
    EXPECT_EQ(f.needleOfColumn, (std::vector<int>{3, 2, 1, -1, -2, -3}));
    EXPECT_EQ(f.passTo.front(), 5) << "the top row is the last knitted";
    EXPECT_TRUE(knit({"0F"}, settingsOf(Technique::Tuck), false, {5, -5}).empty());
    EXPECT_TRUE(knit({"0F"}, settingsOf(Technique::Tuck), false, {-5, 5}, 0).empty());
}

} // namespace
} // namespace lorvan::knit
