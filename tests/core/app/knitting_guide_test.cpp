// The knitting guide: stepping through the passes, jumping to a row, and
// the place kept per pattern by its content: a renamed copy of the drawing
// is offered its place again, a changed drawing starts at row 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/knitting_guide.h"
#include "app/texts.h"
#include "support/fakes.h"
#include "support/scripted_prompter.h"

namespace lorvan {
namespace {

using test::MemorySettings;
using test::ScriptedPrompter;

const Rgb kWhite = PaletteColor(15);

PatternGrid tall(int height) {
    PatternGrid p(4, height, kWhite);
    for (int y = 0; y < height; y += 3)
        p.set(y % 4, y, PaletteColor(0));
    return p;
}

std::string resumeQuestion(int row) {
    return std::string(texts::kResumeAtRow) + std::to_string(row) + texts::kResumeAtRowEnd;
}

void openGuide(KnittingGuide& guide, const PatternGrid& pattern, int repeats = 1) {
    guide.open(pattern, kWhite, knit::defaultSettings(knit::Technique::FairIsle), {-10, 10}, repeats);
}

TEST(KnittingGuide, ThePlaceIsOfferedAgainForTheSameDrawing) {
    MemorySettings store;
    const PatternGrid pattern = tall(200);
    {
        ScriptedPrompter prompter;
        KnittingGuide guide(store, prompter);
        openGuide(guide, pattern);
        EXPECT_EQ(guide.row(), 1) << "nothing kept: no question";
        for (int i = 0; i < 136; ++i)
            ASSERT_TRUE(guide.stepForward());
        EXPECT_EQ(guide.row(), 137);
        prompter.verifyDone();
    }
    // The same drawing from another file: its place is offered.
    {
        ScriptedPrompter prompter;
        prompter.expectYesNo(resumeQuestion(137), Answer::Yes, Answer::Yes);
        KnittingGuide guide(store, prompter);
        openGuide(guide, PatternGrid(pattern));
        EXPECT_EQ(guide.row(), 137);
        EXPECT_EQ(guide.step(), 136);
        prompter.verifyDone();
    }
    // A changed drawing is another pattern: it starts at row 1.
    {
        ScriptedPrompter prompter;
        PatternGrid changed = pattern;
        changed.set(1, 1, PaletteColor(0) == changed.at(1, 1) ? kWhite : PaletteColor(0));
        KnittingGuide guide(store, prompter);
        openGuide(guide, changed);
        EXPECT_EQ(guide.row(), 1);
        prompter.verifyDone();
    }
    // No: start again, and the place is forgotten.
    {
        ScriptedPrompter prompter;
        prompter.expectYesNo(resumeQuestion(137), Answer::No, Answer::Yes);
        KnittingGuide guide(store, prompter);
        openGuide(guide, pattern);
        EXPECT_EQ(guide.row(), 1);
        prompter.verifyDone();
        KnittingGuide again(store, prompter);
        openGuide(again, pattern);
        EXPECT_EQ(again.row(), 1);
    }
}

// What is kept is the pass and its row; knitted another way the row counts.
TEST(KnittingGuide, AKeptPlaceThatNoLongerFitsFallsBackOnItsRow) {
    const PatternGrid pattern = tall(20);
    struct Case {
        const char* kept;
        int repeats;
        int askedRow; // 0: no question
        int step;
    };
    const Case cases[] = {
        {"999 5", 1, 5, 4},   // a pass beyond the sequence: row 5's pass
        {"7 30", 2, 30, 29},  // the row of another pass: that row's pass
        {"0 1", 1, 0, 0},     // the start: nothing to offer
        {"12 50", 1, 0, 0},   // a row the piece does not have
        {"garbage", 1, 0, 0}, // unreadable
        {"3 -1", 1, 0, 0},
    };
    for (const Case& c : cases) {
        MemorySettings store;
        store.textValues[knit::resumeKeyOf(pattern)] = c.kept;
        ScriptedPrompter prompter;
        if (c.askedRow) prompter.expectYesNo(resumeQuestion(c.askedRow), Answer::Yes, Answer::Yes);
        KnittingGuide guide(store, prompter);
        openGuide(guide, pattern, c.repeats);
        EXPECT_EQ(guide.step(), c.step) << c.kept;
        prompter.verifyDone();
    }
}

TEST(KnittingGuide, StepsAndJumpsStayInsideThePiece) {
    MemorySettings store;
    ScriptedPrompter prompter;
    KnittingGuide guide(store, prompter);
    guide.open(PatternGrid::fromAscii({"F12F", "F12F", "F0FF", "F0FF"}), kWhite,
               knit::defaultSettings(knit::Technique::FairIsle), {-4, 4}, 2);
    // Pairs of rows in colour passes: 2 yarns (4 passes), then 3 yarns (6),
    // twice.
    ASSERT_EQ(guide.sequence().steps.size(), 20u);
    EXPECT_EQ(guide.rows(), 8);
    EXPECT_FALSE(guide.stepBack());
    EXPECT_TRUE(guide.jumpToRow(4)) << "the even row of a pair: its pair's first pass";
    EXPECT_EQ(guide.step(), 4);
    EXPECT_EQ(guide.row(), 3);
    EXPECT_TRUE(guide.jumpToRow(8));
    EXPECT_EQ(guide.step(), 14);
    for (const int bad : {0, 9, -3})
        EXPECT_FALSE(guide.jumpToRow(bad)) << bad;
    EXPECT_EQ(guide.step(), 14);
    while (guide.stepForward()) {
    }
    EXPECT_EQ(guide.step(), 19);
    EXPECT_EQ(knit::loadPlace(store, PatternGrid::fromAscii({"F12F", "F12F", "F0FF", "F0FF"}))->step, 19);
    EXPECT_TRUE(guide.stepBack());
    EXPECT_EQ(guide.current()->pass, 5);
}

} // namespace
} // namespace lorvan
