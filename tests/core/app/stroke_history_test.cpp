// Stepping back and forward through the drawing, stroke by stroke
// ("&Herstel" / Ctrl+Z, "&Opnieuw" / Ctrl+Y); what a shortcut does besides
// its handler; and how the steps meet the changed flag and a save.
#include "app/menu_enabling.h"
#include "editor_fixture.h"
#include "state/open_pattern.h"

namespace lorvan::test {
namespace {

using M = MenuId;
using Rows = std::vector<std::string>;

// Three pencil strokes, one menu opened between the second and the third:
// every stroke is a step of its own, whatever happened between them.
class StrokeHistory : public EditorFixture {
  protected:
    void threeStrokes() {
        pattern(4, 1);
        g.pattern.DrawColor = PaletteColor(0);
        down(0, 0);
        move(1, 0);
        up(1, 0);
        down(2, 0);
        up(2, 0);
        app.menuOpened(M::IDM_Afbeelding);
        down(3, 0);
        up(3, 0);
        ASSERT_EQ(ascii(), (Rows{"0000"}));
    }
};

TEST_F(StrokeHistory, CtrlZStepsBackStrokeByStrokeAndCtrlYForward) {
    threeStrokes();
    const std::vector<Rows> back = {{"000F"}, {"00FF"}, {"FFFF"}};
    for (const Rows& expected : back) {
        ASSERT_TRUE(app.shortcut(M::IDM_Herstel));
        EXPECT_EQ(ascii(), expected);
    }
    EXPECT_FALSE(app.shortcut(M::IDM_Herstel)) << "nothing before the first stroke";
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Herstel));

    const std::vector<Rows> forward = {{"00FF"}, {"000F"}, {"0000"}};
    for (const Rows& expected : forward) {
        ASSERT_TRUE(app.shortcut(M::IDM_Opnieuw));
        EXPECT_EQ(ascii(), expected);
    }
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Opnieuw));
}

TEST_F(StrokeHistory, HerstelFromTheMenuIsTheFirstStepBack) {
    threeStrokes();
    app.menuOpened(M::IDM_Edit);
    app.run(M::IDM_Herstel);
    EXPECT_EQ(ascii(), (Rows{"000F"}));
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Herstel))
        << "the earlier strokes are still there to take back";
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Opnieuw));
}

TEST_F(StrokeHistory, ANewStrokeAfterStepsBackForgetsTheStepsForward) {
    threeStrokes();
    app.shortcut(M::IDM_Herstel);
    app.shortcut(M::IDM_Herstel);
    down(3, 0, 1);
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Opnieuw)) << "not while the stroke is under way";
    up(3, 0, 1);
    EXPECT_EQ(ascii(), (Rows{"00F0"}));
    EXPECT_FALSE(app.shortcut(M::IDM_Opnieuw));
    app.shortcut(M::IDM_Herstel);
    EXPECT_EQ(ascii(), (Rows{"00FF"}));
}

TEST_F(StrokeHistory, AStepBackWhileTheButtonIsHeldTakesBackTheStrokeSoFar) {
    pattern(4, 1);
    down(0, 0);
    move(2, 0);
    app.shortcut(M::IDM_Herstel);
    EXPECT_EQ(ascii(), (Rows{"FFFF"}));
    up(2, 0);
    EXPECT_EQ(ascii(), (Rows{"FFFF"}));
}

// A shortcut does what choosing its item from the menu does, the opening of
// the menu included: Ctrl+S leaves the drawing as "Op&slaan" from the menu
// does, and a step back after the save leaves something to save again.
TEST_F(StrokeHistory, CtrlSIsOpslaanFromTheMenuAndAStepBackAfterItAsksAtTheEnd) {
    pattern(4, 1);
    g.pattern.rename({"a.bpt", CaptionForm::Plain, "a.bpt", "/w"});
    down(0, 0);
    up(0, 0);
    down(1, 0);
    move(2, 0);
    ASSERT_TRUE(app.shortcut(M::IDM_Pat_Save)); // while the button is still held
    up(2, 0);
    EXPECT_EQ(pictures.files.at("/w/a.bpt").toAscii(), (Rows{"000F"}));
    EXPECT_FALSE(g.pattern.PatChanged());
    EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern()) << "the menu's opening took the undo copy";

    ASSERT_TRUE(app.shortcut(M::IDM_Herstel));
    EXPECT_EQ(ascii(), (Rows{"0FFF"}));
    EXPECT_TRUE(g.pattern.PatChanged()) << "the pattern now differs from its file";
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    app.run(M::IDM_Stop);
    EXPECT_FALSE(app.quitRequested());

    // Forward again to the pattern as saved: nothing left to save.
    ASSERT_TRUE(app.shortcut(M::IDM_Opnieuw));
    EXPECT_FALSE(g.pattern.PatChanged());
    app.run(M::IDM_Stop);
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(StrokeHistory, AShortcutTakesTheUndoCopyOfItsMenuOnly) {
    struct Case {
        M item;
        bool takesCopy;
    };
    const Case cases[] = {
        {M::IDM_Groter, true},   // "&Afbeelding"
        {M::IDM_Pat_Save, true}, // "&Patroon"
        {M::IDM_Opnieuw, false}, // "&Bewerk" takes none
    };
    for (const Case& c : cases) {
        pattern(4, 1);
        g.pattern.rename({"a.bpt", CaptionForm::Plain, "a.bpt", "/w"});
        g.view.Zoom = 8;
        down(0, 0);
        up(0, 0);
        app.shortcut(M::IDM_Herstel);
        down(1, 0); // a stroke under way
        app.shortcut(c.item);
        EXPECT_EQ(g.pattern.EditBak() == g.pattern.Pattern(), c.takesCopy) << menuItem(c.item).name;
        up(1, 0);
    }
}

// Strokes on a pattern of every size are kept within one bound: the steps
// keep only the stitches they changed, and the oldest go first.
TEST(UndoHistoryBound, TheLargestPatternsFillsStayWithinTheBound) {
    OpenPattern doc;
    doc.replace(PatternGrid(kMaxStitches, kMaxRows, PaletteColor(15)), PatternName{"Naamloos"},
                OpenPattern::Changed::No);
    const int fills = 200;
    for (int i = 0; i < fills; ++i) {
        doc.editableGrid().fill(PaletteColor(i % 2 == 0 ? 0 : 15));
        doc.markEdited();
        doc.endStroke();
        ASSERT_LE(doc.history().bytes(), kUndoHistoryBytes) << "after fill " << i;
    }
    const std::size_t kept = doc.history().backSteps();
    EXPECT_GE(kept, 40u) << "a whole-pattern fill costs about 640 KB";
    EXPECT_LT(kept, static_cast<std::size_t>(fills));
    for (std::size_t i = 0; i < kept; ++i)
        doc.undo();
    EXPECT_FALSE(doc.canUndo());
    EXPECT_EQ(doc.Pattern().at(0, 0), PaletteColor(kept % 2 == 0 ? 15 : 0));

    // Small strokes cost little: many more of them are kept.
    doc.replace(PatternGrid(kMaxStitches, kMaxRows, PaletteColor(15)), PatternName{"Naamloos"},
                OpenPattern::Changed::No);
    for (int i = 0; i < 2000; ++i) {
        doc.editableGrid().set(i % kMaxStitches, i / kMaxStitches, PaletteColor(0));
        doc.markEdited();
        doc.endStroke();
    }
    EXPECT_EQ(doc.history().backSteps(), kMaxUndoSteps);
    EXPECT_LT(doc.history().bytes(), 1024u * 1024u);
}

} // namespace
} // namespace lorvan::test
