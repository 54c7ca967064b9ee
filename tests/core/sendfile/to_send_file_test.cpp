// "&In  VerzendBestand" for a pattern that came out of the image: the
// replace question, the size rule, the questions about colour passes, and
// what the command leaves on screen.
#include <gtest/gtest.h>

#include "core/sendfile/sendfile_testing.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

const Prompt kMultiQuestion{Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle};

// "Patroon 901 in verzendbestand vervangen?...": one blank before the number.
std::string replaceQuestion(const char* number) {
    return std::string("Patroon ") + number + texts::kAskReplaceSuffix;
}

// Pattern 901: colour passes of a 4 x 2 pattern (3 colours, 6 pass rows) when
// `passes`, else a two-colour 4 x 6 pattern. The pattern on screen then
// belongs to it.
void stored901(Harness& h, bool passes) {
    if (passes) {
        h.loadPattern(PatternGrid::fromAscii({"F14F", "F14F"}));
        h.prompter.expect(kMultiQuestion, Answer::Ok);
    } else {
        h.loadPattern(PatternGrid::fromAscii({"0FFF", "0FFF", "F0FF", "F0FF", "FF0F", "FF0F"}));
    }
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();
    ASSERT_EQ(h.g.pattern.SourcePatNo(), 901);
}

TEST(ToSendFile, APatternOfAnotherSizeBecomesANewPattern) {
    Harness h;
    stored901(h, false);
    h.g.sendFile.memoLabel = MemoLabelMode::Reading;
    h.g.pattern.replace(PatternGrid::fromAscii({"0FFF", "F0FF"}), h.g.pattern.name(),
                        lorvan::OpenPattern::Changed::AsBefore);
    h.stored.IDM_PAT_ToVB_Click(); // no question
    h.prompter.verifyDone();
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 902);
    EXPECT_EQ(h.dir()[1], (DirEntry{902, 4, 2}));
    EXPECT_EQ(h.g.pattern.label(), "Patroon 902 ( 4 x 2)");
    EXPECT_FALSE(h.g.sendFile.memoLabelShown()) << "the read-out was not asked for";
}

TEST(ToSendFile, AnsweringNoToReplacingMakesANewPattern) {
    Harness h;
    stored901(h, false);
    h.g.sendFile.memoInfo = true;
    h.prompter.expectYesNo(replaceQuestion("901"), Answer::No, Answer::Yes);
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();
    EXPECT_EQ(h.dir()[1], (DirEntry{902, 4, 6}));
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 902);
    EXPECT_EQ(h.g.sendFile.MemoBase, 32479 - 3 - 3 - 1);
    EXPECT_TRUE(h.g.sendFile.memoLabelShown()) << "shown again for the new pattern";
}

TEST(ToSendFile, SingleColourRowsOverStoredColourPasses) {
    struct Case {
        const char* name;
        Answer replace;
        std::optional<Answer> singleColour; // the ENKELkleurig question
        bool refusedForMerging;
        int patternsAfter;
    };
    const Case cases[] = {
        {"KeepAndDecline", Answer::No, Answer::No, false, 1},
        {"KeepAndMakeSingle", Answer::No, Answer::Yes, false, 2},
        {"ReplaceRefused", Answer::Yes, std::nullopt, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        stored901(h, true);
        // The same size as the stored passes: 4 stitches, 6 rows, one contrast colour.
        h.g.pattern.replace(PatternGrid::fromAscii({"0FFF", "0FFF", "F0FF", "F0FF", "FF0F", "FF0F"}),
                            h.g.pattern.name(), lorvan::OpenPattern::Changed::AsBefore);
        const MemImage before = h.image();
        h.prompter.expectYesNo(replaceQuestion("901"), c.replace, Answer::Yes);
        if (c.singleColour) h.prompter.expectYesNo(texts::kAskSingleColour, *c.singleColour, Answer::Yes);
        if (c.refusedForMerging) h.prompter.expectRefusal(texts::kMergeBeforeReplace);
        h.stored.IDM_PAT_ToVB_Click();
        h.prompter.verifyDone();
        int count = 0;
        for (const auto& d : h.dir())
            count += d.Stitches > 0;
        EXPECT_EQ(count, c.patternsAfter);
        if (c.patternsAfter == 1) {
            EXPECT_TRUE(sameImage(before, h.image()));
        }
    }
}

TEST(ToSendFile, ColourPassesReplaceStoredPassesOfTheSameCount) {
    Harness h;
    stored901(h, true);
    h.g.pattern.replace(PatternGrid::fromAscii({"4F1F", "4F1F"}), h.g.pattern.name(),
                        lorvan::OpenPattern::Changed::AsBefore);
    h.prompter.expect(kMultiQuestion, Answer::Ok);
    h.prompter.expectYesNo(replaceQuestion("901"), Answer::Yes, Answer::Yes);
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();
    // Background stitches 1 and 3 -> A; red (yarn 2, met first) stitch 0 -> 1; blue stitch 2 -> 4.
    EXPECT_TRUE(imageHas(h.image(), 32479, -1, parseHex("11 22 33 AA 11 44")));
    EXPECT_EQ(h.dir()[1], DirEntry{});
}

TEST(ToSendFile, AFullImageKeepsThePatternLinked) {
    Harness h;
    stored901(h, false);
    // Slots 1..97 taken by copies of the entry, so that no number is left.
    for (int slot = 1; slot < 98; ++slot) {
        for (int i = 0; i < 7; ++i)
            h.poke([&](sendfile::MemImage& m) { m.SetMemByte(7L * slot + i, h.image().GetMemByte(i)); });
        h.poke([&](sendfile::MemImage& m) { m.SetMemByte(7L * slot + 6, bcdByte(slot + 1)); });
    }
    ASSERT_EQ(h.dir()[97].Number, 998);
    h.prompter.expectYesNo(replaceQuestion("901"), Answer::No, Answer::Yes);
    h.prompter.expectWarning(texts::kSendFileFull);
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 901);
}

TEST(ToSendFile, ADamagedImageIsNotWrittenInto) {
    {
        // A free pointer below the first block's start would put the block
        // over the image's fixed fields.
        Harness h;
        h.poke([&](sendfile::MemImage& m) { writeWord(m, kFreePointerOffset, 0x0010); });
        h.loadPattern(PatternGrid::fromAscii({"0F", "F0"}));
        const MemImage before = h.image();
        h.prompter.expectRefusal(texts::kImageDamaged);
        h.stored.IDM_PAT_ToVB_Click();
        h.prompter.verifyDone();
        EXPECT_TRUE(sameImage(before, h.image()));
    }
    {
        // A stored entry whose block would reach into the directory.
        Harness h;
        stored901(h, false);
        h.poke([&](sendfile::MemImage& m) {
            m.SetMemByte(0, 0x7E);
            m.SetMemByte(1, 0xFF); // memo base 256: inside the directory
        });
        const MemImage before = h.image();
        h.prompter.expectYesNo(replaceQuestion("901"), Answer::Yes, Answer::Yes);
        h.prompter.expectRefusal(texts::kImageDamaged);
        h.stored.IDM_PAT_ToVB_Click();
        h.prompter.verifyDone();
        EXPECT_TRUE(sameImage(before, h.image()));
    }
}

} // namespace
} // namespace lorvan::test
