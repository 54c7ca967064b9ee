// The yarns of a pattern for a chart's key: main yarn first, the yarn
// numbers the send file gives them, and the key's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knit/texts.h"
#include "knit/yarn_key.h"
#include "support/scripted_lookup.h"

namespace lorvan::knit {
namespace {

// White is passed to yarnKey as the main yarn. It comes first in each key and is the only entry
// marked true.
const Rgb kWhite = PaletteColor(15);

struct KeyCase {
    const char* name;
    std::vector<std::string> picture;
    KnitKind kind;
    std::vector<YarnKeyEntry> entries;
    std::vector<std::string> labels;
};

// Each entry is {palette index, main yarn, yarn number}. In the colour changer, red is drawn in
// row 2, which knits with row 1's green pair, so red gets no number and is listed last. In
// multi-colour rows the numbers follow first sight from the bottom row, left to right: F, 4, 2 on
// "F42F", then 0 higher up.
TEST(YarnKey, YarnsAndTheirNumbers) {
    const KeyCase cases[] = {
        {"two colours: no numbers",
         {"F0", "0F"},
         KnitKind::TwoColours,
         {{15, true, {}}, {0, false, {}}},
         {"wit (hoofddraad)", "zwart (kontrastdraad)"}},
        {"colour changer: pairs from the bottom up",
         {
             "FFFF", // row 6
             "F1FF", // row 5: blue, third
             "FEFF", // row 4: yellow, second (row 3 is plain)
             "FFFF", // row 3
             "FF4F", // row 2: red drawn where the pair knits green
             "2FFF", // row 1: green, first
         },
         KnitKind::ColourChanger,
         {{15, true, 1}, {2, false, 2}, {14, false, 3}, {1, false, 4}, {4, false, {}}},
         {"wit (hoofddraad, garen 1)", "groen (garen 2)", "geel (garen 3)", "blauw (garen 4)", "rood"}},
        {"multi-colour rows: every colour from the bottom row up, from the left",
         {"0440", "0440", "F42F", "F42F"},
         KnitKind::MultiColourRows,
         {{15, true, 1}, {4, false, 2}, {2, false, 3}, {0, false, 4}},
         {"wit (hoofddraad, garen 1)", "rood (garen 2)", "groen (garen 3)", "zwart (garen 4)"}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind is worked out from the picture alone. The main yarn is the one given, not the
        // most used.
        const YarnKey key = yarnKey(PatternGrid::fromAscii(c.picture), kWhite);
        EXPECT_EQ(key.kind, c.kind);
        EXPECT_EQ(key.entries, c.entries);
        std::vector<std::string> labels;
        for (const YarnKeyEntry& e : key.entries)
            labels.push_back(yarnKeyLabel(e, key.kind));
        // Only TwoColours labels name the contrast yarn. A ColourChanger yarn without a number
        // shows just its colour name.
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(YarnKey, LabelsInTheKnittersLanguage) {
    // While english lives, these four texts are looked up in it; any other text keeps its Dutch.
    test::ScriptedLookup english({{texts::kColourNames[15], "white"},
                                  {texts::kColourNames[4], "red"},
                                  {texts::kKeyMainYarn, "main yarn"},
                                  {texts::kKeyYarnNumber, "yarn"}});
    // The label is the colour name, then the main-yarn word and "yarn N" in parentheses, in that
    // order.
    EXPECT_EQ(yarnKeyLabel({15, true, 1}, KnitKind::ColourChanger), "white (main yarn, yarn 1)");
    EXPECT_EQ(yarnKeyLabel({4, false, {}}, KnitKind::ColourChanger), "red");
}

TEST(YarnKey, MostUsedColourIsTheMainYarnWhenNoneIsGiven) {
    // F is set four times against one each for 0 and 4.
    EXPECT_EQ(mostUsedColour(PatternGrid::fromAscii({"0FF", "4FF"})), kWhite);
    // 4 and 0 are each used twice. The lower palette index, 0, wins.
    EXPECT_EQ(mostUsedColour(PatternGrid::fromAscii({"40", "04"})), PaletteColor(0))
        << "a tie: the first index";
}

// Pins the Dutch texts byte for byte. EXPECT_STREQ compares contents, so a change to a constant's
// wording fails here.
TEST(KnitTexts, ExactTexts) {
    struct Case {
        const char* constant;
        const char* literal;
    };
    const Case cases[] = {
        {texts::kKnitViewCaption, "Breiwerk"},
        {texts::kKnitFloats, "&Lange draden"},
        {texts::kKnitMachineSide, "&Machinekant (gespiegeld)"},
        {texts::kKeyMainYarn, "hoofddraad"},
        {texts::kKeyContrastYarn, "kontrastdraad"},
        {texts::kColourNames[0], "zwart"},
        {texts::kColourNames[15], "wit"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.constant, c.literal);
}

} // namespace
} // namespace lorvan::knit
