// The colour rules checked before a pattern goes into the image: every
// refusal with its exact text and icon, in the order the checks run, and
// the image left untouched by a refused pattern.
#include <gtest/gtest.h>

#include "core/sendfile/sendfile_testing.h"
#include "sendfile/pattern_check.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

const Prompt kMultiQuestion{Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle};

// Rows of `n` copies of a row, for patterns too tall to write out.
std::vector<std::string> repeat(const std::vector<std::string>& rows, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

struct Refused {
    const char* name;
    std::vector<std::string> picture; // top row first; background is white (F)
    bool multiQuestionFirst;          // the check gets as far as the multi-colour question (OK)
    Icon icon;
    std::string text;
};

class CheckRefusals : public ::testing::TestWithParam<Refused> {};

TEST_P(CheckRefusals, RefusedWithItsMessageAndTheImageUntouched) {
    const Refused& c = GetParam();
    Harness h;
    h.loadPattern(PatternGrid::fromAscii(c.picture));
    const MemImage before = h.image();
    if (c.multiQuestionFirst) h.prompter.expect(kMultiQuestion, Answer::Ok);
    h.prompter.expect({c.icon, Buttons::Ok, Answer::Ok, c.text, kAppTitle});
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();
    EXPECT_FALSE(h.g.sendFile.PatCheckOK);
    EXPECT_TRUE(sameImage(before, h.image()));
    EXPECT_FALSE(h.g.sendFile.SendFileChanged());
    EXPECT_EQ(h.g.pattern.PatTitle(), "TEST.BPT");
    EXPECT_EQ(h.prompter.msgHistory.size(), 1u) << "only the checking notice was shown";
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, CheckRefusals,
    ::testing::Values(
        // An odd row count is refused before anything else, even a pattern
        // without background.
        Refused{"OddRows", {"000", "000", "000"}, false, Icon::Exclamation, "aantal toeren is oneven!"},
        Refused{"NoBackground",
                {"0400", "0400"},
                false,
                Icon::Stop,
                "Patroon bevat geen achtergrondkleur\r(geen hoofddraad)"},
        Refused{"NoContrast",
                {"FFF", "FFF"},
                false,
                Icon::Stop,
                "Patroon bevat geen voorgrondkleur\r(geen kontrastdraad)"},
        // Rows 1-2 red, row 3 blue, row 4 green.
        Refused{"EvenRowOtherContrast",
                {"F2F", "F1F", "4FF", "4FF"},
                false,
                Icon::Stop,
                "Even Toer 4 heeft niet dezelfde\rkleur als oneven toer 3."},
        // The even row may be background where the odd row is not, but no
        // other contrast: the first such pair is named.
        Refused{"FirstEvenRowNamed",
                {"FF2", "1FF", "F2F", "1FF", "4FF", "4FF"},
                false,
                Icon::Stop,
                "Even Toer 4 heeft niet dezelfde\rkleur als oneven toer 3."},
        // Row 1 holds two contrast colours; row 2 differs from it.
        Refused{"MultiPairDiffers",
                {"F14F", "F41F"},
                false,
                Icon::Stop,
                "Toeren zijn meerkleurig en even Toer 2\ris niet gelijk aan oneven toer 1."},
        Refused{"MultiPairDiffersHigherUp",
                {"F14F", "F14F", "F1FF", "FF1F", "141F", "141F"},
                false,
                Icon::Stop,
                "Toeren zijn meerkleurig en even Toer 4\ris niet gelijk aan oneven toer 3."},
        Refused{"MultiFiveColours",
                {"F1245", "F1245"},
                false,
                Icon::Stop,
                "Toeren zijn meerkleurig, en aantal\rkleuren is groter dan 4."},
        // 200 rows of three colours are 600 passes.
        Refused{"MultiOver400Passes", repeat({"F14F"}, 200), false, Icon::Stop,
                "Toeren zijn meerkleurig, maar er kan geen\rmeerkleurige toeren patroon gemaakt worden\r"
                "omdat het aantal toeren dan boven de 400 komt."},
        // Main yarn and 8 contrast yarns, one per pair.
        Refused{"NineColoursInSingleColourRows",
                {"1FF", "1FF", "2FF", "2FF", "3FF", "3FF", "4FF", "4FF", "5FF", "5FF", "6FF", "6FF", "7FF",
                 "7FF", "8FF", "8FF"},
                false,
                Icon::Stop,
                "Aantal kleuren is groter dan 8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckForSendFile, AcceptedPatternsAndWhatTheCheckFound) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        bool multi;
        int colours;
        int machineRows; // directory rows after placing
    };
    const Case cases[] = {
        {"TwoColours", {"0F", "F0"}, false, 2, 2},
        // Background in the even row where the odd row has contrast is fine.
        {"EvenRowBackground", {"FF", "4F", "FF", "4F"}, false, 2, 4},
        {"EightColours",
         {"1FF", "1FF", "2FF", "2FF", "3FF", "3FF", "4FF", "4FF", "5FF", "5FF", "6FF", "6FF", "7FF", "7FF"},
         false,
         8,
         14},
        {"MultiFourColours", {"F124", "F124"}, true, 4, 8},
        // 100 rows of four colours are exactly 400 passes.
        {"MultiExactly400Passes", repeat({"F124"}, 100), true, 4, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.loadPattern(PatternGrid::fromAscii(c.picture));
        if (c.multi) h.prompter.expect(kMultiQuestion, Answer::Ok);
        h.stored.IDM_PAT_ToVB_Click();
        h.prompter.verifyDone();
        EXPECT_TRUE(h.g.sendFile.PatCheckOK);
        EXPECT_EQ(h.g.sendFile.MultiColourRows, c.multi);
        EXPECT_EQ(h.g.sendFile.ColourCount, c.colours);
        EXPECT_EQ(h.dir()[0].Rows, c.machineRows);
        EXPECT_EQ(h.dir()[0].Stitches, static_cast<int>(c.picture[0].size()));
    }
}

TEST(CheckForSendFile, CancellingTheMultiColourQuestionEndsSilently) {
    Harness h;
    h.loadPattern(PatternGrid::fromAscii({"F14F", "F14F"}));
    const MemImage before = h.image();
    h.prompter.expect(kMultiQuestion, Answer::Cancel);
    h.stored.IDM_PAT_ToVB_Click();
    EXPECT_FALSE(h.g.sendFile.PatCheckOK);
    EXPECT_TRUE(sameImage(before, h.image()));
}

TEST(CheckForSendFile, ColoursOutsideThePaletteAreIgnored) {
    const Rgb odd = makeRgb(1, 2, 3);
    // A two-colour pattern with one stray colour stays a two-colour pattern.
    PatternGrid grid = PatternGrid::fromAscii({"0FF", "0FF"});
    grid.set(2, 1, odd);
    auto c = analyseForSendFile(grid, PaletteColor(15));
    EXPECT_FALSE(c.refusal.has_value());
    EXPECT_EQ(c.ColourCount, 2);
    EXPECT_EQ(c.MachineRows, 4 - 0) << "white and black in each of the two rows";

    // In colour passes, a stray stitch in an odd row still has to match
    // the even row above, or the passes would not cover the same stitches.
    PatternGrid multi = PatternGrid::fromAscii({"F14F", "F14F"});
    multi.set(3, 1, odd);
    c = analyseForSendFile(multi, PaletteColor(15));
    ASSERT_TRUE(c.refusal.has_value());
    EXPECT_EQ(c.refusal->text, "Toeren zijn meerkleurig en even Toer 2\ris niet gelijk aan oneven toer 1.");
}

} // namespace
} // namespace lorvan::test
