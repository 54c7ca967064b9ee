// The planning of a placement on its own: the question it raises next, the
// plan once every question is answered, and every refusal with what it
// leaves of the pattern's link to its stored copy. The image is never
// touched by planning; `applyPlacement` writes what the window writes.
#include <gtest/gtest.h>

#include "core/sendfile/sendfile_testing.h"
#include "sendfile/placement.h"
#include "sendfile/take_out.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

// Palette index 15 is the 'F' of the picture strings and index 0 is the '0'.
const Rgb kWhite = PaletteColor(15);
const Rgb kBlack = PaletteColor(0);

// An image holding pattern 901: the two-colour 4 x 6 pattern, or the colour
// passes of a 4 x 2 pattern of three colours (also 4 x 6 in the directory).
struct Stored {
    MemImage image;
    PatDirectoryT directory{};
    // The constructor builds an image holding only pattern 901. With `passes`, the two rows of
    // three colours are stored as colour passes. The colour-passes answer is preset so that
    // planning places the pattern without stopping to ask. The directory kept here is the one
    // applyPlacement returns.
    explicit Stored(bool passes) {
        makeEmptyImage(image);
        const PatternGrid grid =
            passes ? PatternGrid::fromAscii({"F14F", "F14F"})
                   : PatternGrid::fromAscii({"0FFF", "0FFF", "F0FF", "F0FF", "FF0F", "FF0F"});
        PlacementRequest r;
        r.BackColor = kWhite;
        r.answers.colourPasses = true;
        const Placement p = planPlacement(image, ReadDirectory(image), grid, r);
        EXPECT_EQ(p.kind, Placement::Kind::Place);
        directory = applyPlacement(image, grid, kWhite, p).directory;
    }
};

// Same 4 x 6 size as the stored 901 but a different drawing, so planning asks whether to replace
// it.
const std::vector<std::string> kSameSize = {"FF0F", "FF0F", "F0FF", "F0FF", "0FFF", "0FFF"};

// `question` is checked only when the plan asks or is declined. `sourceAfter` is the link the plan
// leaves, `chosen` the number it would use, and `replaceSlot` the directory slot it would
// overwrite, empty for a new pattern.
struct PlanCase {
    const char* name;
    bool storedPasses;
    std::vector<std::string> pattern; // background white
    int source;                       // SourcePatNo
    PlacementAnswers answers;
    Placement::Kind kind;
    PlacementQuestion question; // Ask, Declined
    std::optional<RefusalReason> reason;
    int sourceAfter;
    bool endsMemo;
    int chosen;
    std::optional<int> replaceSlot;
};

class Plans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(Plans, NextQuestionOrPlanOrRefusal) {
    const PlanCase& c = GetParam();
    Stored s(c.storedPasses);
    const MemImage before = s.image;
    PlacementRequest r;
    r.BackColor = kWhite;
    r.SourcePatNo = c.source;
    r.answers = c.answers;
    const Placement p = planPlacement(s.image, s.directory, PatternGrid::fromAscii(c.pattern), r);
    // Planning must not write to the image, whatever it decides.
    EXPECT_TRUE(sameImage(before, s.image));
    EXPECT_EQ(p.kind, c.kind);
    if (c.kind == Placement::Kind::Ask || c.kind == Placement::Kind::Declined) {
        EXPECT_EQ(p.question, c.question);
    }
    ASSERT_EQ(p.refusal.has_value(), c.reason.has_value());
    if (c.reason) {
        EXPECT_EQ(p.refusal->reason, *c.reason) << p.refusal->text;
    }
    EXPECT_EQ(p.SourcePatNo, c.sourceAfter);
    EXPECT_EQ(p.endsMemo, c.endsMemo);
    EXPECT_EQ(p.ChosenPatNo, c.chosen);
    EXPECT_EQ(p.encode.replaceSlot, c.replaceSlot);
}

using K = Placement::Kind;
using Q = PlacementQuestion;
using R = RefusalReason;
// The arguments are, in order, the colour-passes, replace and single-colour-copy answers; the
// fourth answer is left empty.
PlacementAnswers answers(std::optional<bool> passes, std::optional<bool> replace = {},
                         std::optional<bool> single = {}) {
    return {passes, replace, single, {}};
}

// Refusals before any question keep the given link, as OddRows keeps 901. Declining to replace, or
// a different size, takes the next free number 902, clears the link and ends the memo. Replacing
// keeps 901 in slot 0. Over a stored colour-passes copy, a single-colour pattern asks for a
// separate copy when not replacing, and is refused when replacing.
INSTANTIATE_TEST_SUITE_P(
    Placements, Plans,
    ::testing::Values(
        PlanCase{"OddRows",
                 false,
                 {"0F", "F0", "0F"},
                 901,
                 {},
                 K::Refused,
                 Q::ColourPasses,
                 R::OddRows,
                 901,
                 false,
                 0,
                 {}},
        PlanCase{
            "NineColours",
            false,
            {"1F", "1F", "2F", "2F", "3F", "3F", "4F", "4F", "5F", "5F", "6F", "6F", "7F", "7F", "8F", "8F"},
            0,
            {},
            K::Refused,
            Q::ColourPasses,
            R::MoreThan8Colours,
            0,
            false,
            0,
            {}},
        PlanCase{"PassesAskedFirst",
                 false,
                 {"F14F", "F14F"},
                 901,
                 {},
                 K::Ask,
                 Q::ColourPasses,
                 {},
                 901,
                 false,
                 0,
                 {}},
        PlanCase{"PassesDeclined",
                 false,
                 {"F14F", "F14F"},
                 901,
                 answers(false),
                 K::Declined,
                 Q::ColourPasses,
                 {},
                 901,
                 false,
                 0,
                 {}},
        PlanCase{"PassesAsNew",
                 false,
                 {"F14F", "F14F"},
                 0,
                 answers(true),
                 K::Place,
                 Q::ColourPasses,
                 {},
                 902,
                 true,
                 902,
                 {}},
        PlanCase{"ReplaceAsked", false, kSameSize, 901, {}, K::Ask, Q::Replace, {}, 901, false, 0, {}},
        PlanCase{"Replaced",
                 false,
                 kSameSize,
                 901,
                 answers({}, true),
                 K::Place,
                 Q::ColourPasses,
                 {},
                 901,
                 false,
                 901,
                 0},
        PlanCase{"NotReplaced",
                 false,
                 kSameSize,
                 901,
                 answers({}, false),
                 K::Place,
                 Q::ColourPasses,
                 {},
                 902,
                 true,
                 902,
                 {}},
        // Another size: no question, a new pattern, and the link is gone.
        PlanCase{"OtherSize",
                 false,
                 {"0FFF", "F0FF"},
                 901,
                 answers({}, true),
                 K::Place,
                 Q::ColourPasses,
                 {},
                 902,
                 true,
                 902,
                 {}},
        PlanCase{"SingleOverPassesAsked",
                 true,
                 kSameSize,
                 901,
                 answers({}, false),
                 K::Ask,
                 Q::SingleColourCopy,
                 {},
                 901,
                 false,
                 0,
                 {}},
        PlanCase{"SingleOverPassesDeclined",
                 true,
                 kSameSize,
                 901,
                 answers({}, false, false),
                 K::Declined,
                 Q::SingleColourCopy,
                 {},
                 901,
                 false,
                 0,
                 {}},
        PlanCase{"SingleOverPassesAsNew",
                 true,
                 kSameSize,
                 901,
                 answers({}, false, true),
                 K::Place,
                 Q::ColourPasses,
                 {},
                 902,
                 true,
                 902,
                 {}},
        PlanCase{"MergeBeforeReplacing",
                 true,
                 kSameSize,
                 901,
                 answers({}, true),
                 K::Refused,
                 Q::ColourPasses,
                 R::MergeBeforeReplace,
                 901,
                 false,
                 901,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A full image keeps the link to 901 but still ends the memo. A damaged image drops the link while
// still naming 902.
TEST(Plans, AFullImageKeepsTheLinkAndADamagedOneLosesIt) {
    {
        Stored s(false);
        // Slots 1..97 taken by copies of the entry, so that no number is left.
        for (int slot = 1; slot < 98; ++slot) {
            for (int i = 0; i < 7; ++i)
                s.image.SetMemByte(7L * slot + i, s.image.GetMemByte(i));
            // The last byte of each copy is overwritten with the BCD of slot + 1, so each copy
            // carries its own number.
            s.image.SetMemByte(7L * slot + 6, bcdByte(slot + 1));
        }
        // The directory is read again, because its bytes were changed after Stored built it.
        s.directory = ReadDirectory(s.image);
        PlacementRequest r;
        r.BackColor = kWhite;
        r.SourcePatNo = 901;
        r.answers.replace = false;
        const Placement p = planPlacement(s.image, s.directory, PatternGrid::fromAscii(kSameSize), r);
        ASSERT_EQ(p.kind, Placement::Kind::Refused);
        EXPECT_EQ(p.refusal->reason, RefusalReason::ImageFull);
        EXPECT_EQ(p.refusal->icon, Icon::Exclamation);
        EXPECT_EQ(p.refusal->text, texts::kSendFileFull);
        EXPECT_EQ(p.SourcePatNo, 901);
        EXPECT_TRUE(p.endsMemo);
    }
    {
        Stored s(false);
        // An implausible free pointer is enough for planning to treat the image as damaged.
        writeWord(s.image, kFreePointerOffset, 0x0010);
        PlacementRequest r;
        r.BackColor = kWhite;
        r.SourcePatNo = 901;
        r.answers.replace = false;
        const Placement p = planPlacement(s.image, s.directory, PatternGrid::fromAscii(kSameSize), r);
        ASSERT_EQ(p.kind, Placement::Kind::Refused);
        EXPECT_EQ(p.refusal->reason, RefusalReason::ImageDamaged);
        EXPECT_EQ(p.SourcePatNo, 0);
        EXPECT_EQ(p.ChosenPatNo, 902);
    }
}

// The main yarn is the commonest palette colour if the pattern passes the check with it as
// background. Otherwise it is the next colour by count that passes, with ties going to the lower
// palette index. If no colour passes, the commonest is used.
TEST(MainYarn, TheCommonestColourWithWhichThePatternPasses) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Rgb expected;
    };
    // In CommonestRefused, white counts 10 while black and red count 3 each. White is refused, and
    // black wins the tie with red through its lower index. In NothingPasses the row count is odd,
    // so no colour passes, and white (5 stitches) beats black (4).
    const Case cases[] = {
        {"Commonest", {"0FFF", "F00F", "0FF0", "FF0F"}, kWhite},
        {"TieGoesToTheLowestIndex", {"0F", "F0"}, kBlack},
        // On white the bottom pair has two contrast colours in rows that
        // differ; on black (red's equal in count, lower in the palette)
        // every pair has one contrast colour.
        {"CommonestRefused", {"FFFF", "FFFF", "0440", "0044"}, kBlack},
        // Odd rows pass with no colour: the commonest is taken.
        {"NothingPasses", {"0FF", "0FF", "F00"}, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PatternGrid grid = PatternGrid::fromAscii(c.picture);
        EXPECT_EQ(chooseMainYarn(grid), c.expected);
    }
    EXPECT_TRUE(analyseForSendFile(PatternGrid::fromAscii(cases[2].picture), kWhite).refusal.has_value())
        << "the commonest colour alone would be refused";
    // A grid with no palette colour at all falls back to index 0.
    EXPECT_EQ(chooseMainYarn(PatternGrid(3, 2, makeRgb(1, 2, 3))), kBlack) << "no palette colour at all";
}

TEST(YarnColours, AColourIsNeitherTheMainYarnNorAnotherYarns) {
    const Rgb red = PaletteColor(4);
    // A yarn colour is refused when it equals the background or is already in the list of yarns in
    // use; otherwise no refusal is returned.
    EXPECT_EQ(yarnColourRefusal(kWhite, kWhite, {})->reason, RefusalReason::ColourIsBackground);
    EXPECT_EQ(yarnColourRefusal(kWhite, kWhite, {})->text, texts::kColourIsBackground);
    EXPECT_EQ(yarnColourRefusal(red, kWhite, {kBlack, red})->reason, RefusalReason::ColourInUse);
    EXPECT_EQ(yarnColourRefusal(red, kWhite, {kBlack, red})->text, texts::kColourInUse);
    EXPECT_FALSE(yarnColourRefusal(red, kWhite, {kBlack}).has_value());

    // The offer is the first palette colour still free.
    EXPECT_EQ(offeredYarnColour(kWhite, {}), kBlack);
    EXPECT_EQ(offeredYarnColour(kBlack, {}), PaletteColor(1));
    EXPECT_EQ(offeredYarnColour(kBlack, {PaletteColor(1), PaletteColor(2)}), PaletteColor(3));
}

} // namespace
} // namespace lorvan::test
