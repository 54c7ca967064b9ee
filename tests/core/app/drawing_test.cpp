// Drawing on the edit view with the tools of the palette: what each tool
// leaves in the pattern, the rubber bands on the screen while dragging, and
// "&Herstel".
#include <algorithm>

#include "app/menu_enabling.h"
#include "editor_fixture.h"

namespace lorvan::test {
namespace {

using M = MenuId;
using Rows = std::vector<std::string>;
using namespace lorvan::editor;

// Three stitches change: columns 1 and 2 of row 0 from the press and the first move, and column 3
// of row 1 from the diagonal step. So view.cells gets three entries while view.paints, the count
// of full repaints, stays where it was.
TEST_F(EditorFixture, PencilLeftDrawsRightErases) {
    pattern(6, 2);
    g.pattern.DrawColor = PaletteColor(4);
    const int paints = view.paints;
    down(1, 0);
    move(2, 0);
    move(3, 1);
    up(3, 1);
    EXPECT_EQ(ascii(), (Rows{"F44FFF", "FFF4FF"}));
    EXPECT_TRUE(g.pattern.PatChanged());
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Herstel));
    EXPECT_EQ(view.paints, paints) << "the pencil repaints nothing";
    EXPECT_EQ(view.cells.size(), 3u) << "it paints the cells it changes";

    // The third argument 2 presses the right button; at column 2 of row 0 it puts the background
    // back, shown as F, and leaves only column 1 in colour 4.
    down(2, 0, 2);
    up(2, 0, 2);
    EXPECT_EQ(ascii(), (Rows{"F4FFFF", "FFF4FF"})) << "right button: background colour";
}

TEST_F(EditorFixture, PencilPaintsOnlyTheCellInsideTheGrid) {
    pattern(6, 2);
    down(1, 1);
    up(1, 1);
    ASSERT_EQ(view.cells.size(), 1u);
    // At eight pixels a cell, cell (1, 1) starts at pixel 8, so the block 9, 9, 7, 7 starts one
    // pixel further in and is one pixel smaller each way.
    EXPECT_EQ(view.cells[0].first, (Block{9, 9, 7, 7}))
        << "the grid on the cell's first column and row stays";
    EXPECT_EQ(view.cells[0].second, g.pattern.DrawColor);
}

TEST_F(EditorFixture, PencilPaintsTheWholeCellWhereThereIsNoGrid) {
    pattern(6, 2);
    app.run(M::IDM_Kleiner);
    app.run(M::IDM_Kleiner); // zoom 2: no grid
    // Two steps smaller from the start zoom of 8 give 2 pixels a cell. Pixel (4, 2) is then column
    // 2, row 1, and the block covers that cell's whole 2 x 2 pixels from (4, 2).
    app.editPicMouse().EditPic_MouseDown(1, 0, 2 * 2, 1 * 2);
    ASSERT_EQ(view.cells.size(), 1u);
    EXPECT_EQ(view.cells[0].first, (Block{4, 2, 2, 2}));
}

TEST_F(EditorFixture, PencilOverThePenColourChangesNothing) {
    // Row 0 already holds '0', the colour the pencil draws in by default in these tests, so the
    // stroke along it changes no stitch: no edit flag, no undo step and no painted cell.
    pattern(3, 2, {"000"});
    down(0, 0);
    move(2, 0);
    up(2, 0);
    EXPECT_FALSE(g.pattern.PatChanged());
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Herstel));
    EXPECT_TRUE(view.cells.empty());
}

// The mouse reports a quick stroke as a few points far apart: the pencil
// joins each to the one before, stitch for stitch as the line tool draws
// the same segment, and paints only the cells it changes.
TEST_F(EditorFixture, AQuickPencilStrokeIsJoinedAsTheLineToolDrawsIt) {
    // Each case first draws its segments with the line tool to get the expected rows, then resets
    // the pattern and replays the same points as one pencil stroke.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> points; // press, moves; the release at the last
    };
    const Case cases[] = {
        {"across", {{0, 1}, {7, 1}}},
        {"steep and back", {{1, 0}, {3, 6}, {8, 2}}},
        {"out of the pattern and in again", {{2, 2}, {12, 4}, {0, 5}}},
        {"one stitch at a time", {{4, 4}, {5, 4}, {5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the line tool draws, segment after segment.
        pattern(10, 7);
        choose(kToolLine);
        for (std::size_t i = 1; i < c.points.size(); ++i)
            drag(c.points[i - 1].first, c.points[i - 1].second, c.points[i].first, c.points[i].second);
        const Rows lines = ascii();

        pattern(10, 7);
        choose(kToolPencil);
        // Cleared after the line-tool pass so that only the pencil's painted cells are counted
        // below.
        view.cells.clear();
        down(c.points[0].first, c.points[0].second);
        for (std::size_t i = 1; i < c.points.size(); ++i)
            move(c.points[i].first, c.points[i].second);
        up(c.points.back().first, c.points.back().second);
        EXPECT_EQ(ascii(), lines);
        // The pattern starts blank, so every '0' in it is a stitch the pencil changed; a cell
        // painted twice, or an unchanged cell painted, would make the two counts differ.
        std::size_t coloured = 0;
        for (const std::string& row : ascii())
            coloured += static_cast<std::size_t>(std::count(row.begin(), row.end(), '0'));
        EXPECT_EQ(view.cells.size(), coloured) << "one painted cell per stitch coloured";
    }
}

// If the press at (6, 1) were joined to the earlier click at (0, 0), stitches between them would
// be coloured too; here only the clicked, pressed and moved-to cells change.
TEST_F(EditorFixture, APencilStrokeIsNotJoinedToTheStrokeBefore) {
    pattern(8, 2);
    down(0, 0);
    up(0, 0);
    down(6, 1);
    move(7, 1);
    up(7, 1);
    EXPECT_EQ(ascii(), (Rows{"0FFFFFFF", "FFFFFF00"}));
}

// Every button other than the left draws as the right one does: in the
// background colour, and its release ends the operation.
TEST_F(EditorFixture, TheMiddleButtonWorksAsTheRightOne) {
    // Button value 4, passed as the third argument, where 1 is the left button and 2 the right in
    // these tests.
    constexpr int kMiddle = 4;
    pattern(6, 2, {"000000", "000000"});
    down(1, 0, kMiddle);
    move(2, 0, kMiddle);
    up(2, 0, kMiddle);
    EXPECT_EQ(ascii(), (Rows{"0FF000", "000000"})) << "the pencil erases";
    EXPECT_EQ(g.draw.PenButton, 0);

    choose(kToolLine);
    drag(0, 1, 4, 1, kMiddle);
    EXPECT_EQ(ascii(), (Rows{"0FF000", "FFFFF0"})) << "a line in the background colour";
    EXPECT_FALSE(g.tool.Dragging) << "the middle release ended the drag";
    EXPECT_EQ(g.draw.PenButton, 0);
}

TEST_F(EditorFixture, RectangleFromColumn2Row3ToColumn5Row7) {
    pattern(8, 9);
    choose(kToolRectangle);
    down(2, 3);
    move(4, 5);
    // While the button is down only the screen changes: the box is drawn inverted and the pointer
    // is a cross.
    EXPECT_FALSE(view.inverted.empty()) << "the rubber box is on the screen";
    EXPECT_EQ(view.pointer, EditPointer::Cross);
    move(5, 7);
    EXPECT_EQ(ascii()[3], "FFFFFFFF") << "the pattern is not touched while dragging";
    up(5, 7);
    // The outline runs over columns 2 to 5 and rows 3 to 7, with both corner cells included.
    EXPECT_EQ(ascii(), (Rows{"FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FF0000FF", "FF0FF0FF", "FF0FF0FF",
                             "FF0FF0FF", "FF0000FF", "FFFFFFFF"}));
    EXPECT_TRUE(view.inverted.empty()) << "no rubber band left behind";
    EXPECT_EQ(view.pointer, EditPointer::Arrow);
    EXPECT_FALSE(g.tool.Dragging);
}

TEST_F(EditorFixture, ShiftMakesTheFilledRectangleSquare) {
    pattern(8, 8);
    choose(kToolFilledRectangle);
    // The last argument, 1, holds Shift. The drag covers 3 columns and 6 rows, and the square
    // takes the larger side, filling columns and rows 1 to 6.
    drag(1, 1, 3, 6, 1, 1);
    EXPECT_EQ(ascii(), (Rows{"FFFFFFFF", "F000000F", "F000000F", "F000000F", "F000000F", "F000000F",
                             "F000000F", "FFFFFFFF"}));
}

TEST_F(EditorFixture, LineToTheSameCellDrawsNothingToTheNeighbourBoth) {
    pattern(4, 2);
    choose(kToolLine);
    // Moving to (2, 1) shows a rubber line; going back to the press cell and releasing there draws
    // no stitch at all.
    down(1, 1);
    move(2, 1);
    move(1, 1);
    up(1, 1);
    EXPECT_EQ(ascii(), (Rows{"FFFF", "FFFF"}));
    EXPECT_TRUE(view.inverted.empty()) << "the point drawn for the drag back is taken away";
    EXPECT_FALSE(g.pattern.PatChanged());
    drag(1, 1, 2, 0);
    EXPECT_EQ(ascii(), (Rows{"FF0F", "F0FF"}));
}

TEST_F(EditorFixture, EllipseReleasedThreeCellsRightAndBelowHasRadiusTwo) {
    pattern(12, 12);
    choose(kToolEllipse);
    // The release is three cells right of and below (5, 5). The stitches at columns 3 and 7 of row
    // 5 and at rows 3 and 7 of column 5 show radius 2 both ways.
    drag(5, 5, 8, 8);
    const Rows got = ascii();
    EXPECT_EQ(got[5], "FFF0FFF0FFFF") << "the centre row reaches 2 stitches either side";
    EXPECT_EQ(got[3], "FFFFF0FFFFFF");
    EXPECT_EQ(got[7], "FFFFF0FFFFFF");
    EXPECT_TRUE(view.inverted.empty());
}

TEST_F(EditorFixture, FilledEllipseTallByAspect) {
    pattern(12, 20);
    choose(kToolFilledEllipse);
    // Four cells to the left and eight above: radius 8, aspect 2.
    drag(6, 10, 2, 2);
    const Rows got = ascii();
    EXPECT_EQ(got[10], "FF000000000F") << "4 across either side of column 6";
    EXPECT_EQ(got[2], "FFFFFF0FFFFF") << "8 rows up";
    EXPECT_EQ(got[18], "FFFFFF0FFFFF") << "8 rows down";
    EXPECT_EQ(got[1], "FFFFFFFFFFFF");
}

TEST_F(EditorFixture, FillTheAreaUnderThePointer) {
    pattern(4, 3, {"F0FF", "00FF", "FFFF"});
    choose(kToolFill);
    g.pattern.DrawColor = PaletteColor(9);
    const int paints = view.paints;
    // Flood from (3, 2): every blank cell joined to it by a side turns 9. The blank at (0, 0) is
    // shut in by '0' cells and stays F.
    down(3, 2);
    up(3, 2);
    EXPECT_EQ(ascii(), (Rows{"F099", "0099", "9999"}));
    EXPECT_EQ(view.paints, paints + 1) << "one repaint, at the press";
}

// Unlike the pencil, a fill counts as an edit even when no stitch changes colour.
TEST_F(EditorFixture, FillOnThePenColourChangesNothingButEnablesHerstel) {
    pattern(4, 2, {"0000", "0000"});
    choose(kToolFill);
    down(1, 1);
    up(1, 1);
    EXPECT_EQ(ascii(), (Rows{"0000", "0000"}));
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Herstel));
    EXPECT_TRUE(g.pattern.PatChanged());
}

TEST_F(EditorFixture, ALeftOperationEndsOnlyWithTheLeftRelease) {
    pattern(6, 2);
    choose(kToolLine);
    down(0, 0);
    move(4, 0);
    down(2, 1, 2); // the right button as well: no second operation
    up(4, 0, 2);
    EXPECT_TRUE(g.tool.Dragging);
    EXPECT_EQ(ascii()[0], "FFFFFF");
    // Only the left release, button 1, ends the drag and draws the line from the press at (0, 0)
    // to column 4.
    up(4, 0, 1);
    EXPECT_EQ(ascii(), (Rows{"00000F", "FFFFFF"}));
}

TEST_F(EditorFixture, HerstelRightAfterANewPatternGoesBackToIt) {
    pattern(4, 2);
    newPattern(6, 3); // another size; no menu opened in between
    down(1, 1);
    up(1, 1);
    // Undo goes back to the new blank 6 x 3 pattern, not to the 4 x 2 one before it.
    app.run(M::IDM_Herstel);
    EXPECT_EQ(ascii(), (Rows{"FFFFFF", "FFFFFF", "FFFFFF"}));
}

TEST_F(EditorFixture, APressOfTheSameButtonAfterALostReleaseStartsAfresh) {
    pattern(6, 2);
    choose(kToolLine);
    down(0, 0);
    move(3, 0);
    // The release went to another window; the next press begins anew and
    // takes the old rubber band away.
    down(1, 1);
    move(4, 1);
    up(4, 1);
    EXPECT_EQ(ascii(), (Rows{"FFFFFF", "F0000F"}));
    EXPECT_TRUE(view.inverted.empty());
}

// Each stroke is a step of its own: "&Herstel" takes back the last one, and
// the pattern brought back as it was has nothing left to save.
TEST_F(EditorFixture, HerstelTakesBackTheLastStrokeOnly) {
    pattern(5, 2);
    const PatternGrid before = g.pattern.Pattern();
    // Three separate clicks at columns 0, 2 and 4 of row 0, each a stroke of its own.
    auto strokes = [&] {
        for (int c : {0, 2, 4}) {
            down(c, 0);
            up(c, 0);
        }
    };
    strokes();
    ASSERT_TRUE(menuStateOf(g).isEnabled(M::IDM_Herstel));
    app.run(M::IDM_Herstel);
    EXPECT_EQ(ascii()[0], "0F0FF") << "the last stroke only";
    EXPECT_TRUE(g.pattern.PatChanged());
    app.run(M::IDM_Herstel);
    app.run(M::IDM_Herstel);
    EXPECT_EQ(g.pattern.Pattern(), before);
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Herstel));
    EXPECT_FALSE(g.pattern.PatChanged()) << "the pattern is as it was";

    strokes();
    choose(kToolLine); // leaving the drawing: a new undo copy
    const PatternGrid withStrokes = g.pattern.Pattern();
    drag(0, 1, 4, 1);
    app.run(M::IDM_Herstel);
    EXPECT_EQ(g.pattern.Pattern(), withStrokes);
    // A second line over the same cells after the undo; undoing it goes back to the copy taken
    // when the line tool was chosen.
    drag(0, 1, 4, 1);
    app.run(M::IDM_Herstel);
    EXPECT_EQ(g.pattern.Pattern(), withStrokes) << "the same copy again";
}

TEST_F(EditorFixture, CutOutEitherWayGivesTheSameClipWithoutMirroring) {
    pattern(6, 4, {"123456", "789ABC", "DE0123", "456789"});
    g.clip.ClipMirrorH = g.clip.ClipMirrorV = true;
    choose(kToolCutOut);
    const int paints = view.toolPaints;
    // The cut-out covers columns 2 to 4 and rows 1 to 2 whichever corner the drag starts from, and
    // it clears both mirror flags that were set above.
    drag(4, 1, 2, 2); // top-right to bottom-left
    EXPECT_EQ(g.clip.ClipPic.toAscii(), (Rows{"9AB", "012"}));
    EXPECT_FALSE(g.clip.ClipMirrorH || g.clip.ClipMirrorV);
    EXPECT_GT(view.toolPaints, paints) << "the paste cell shows the new clip";
    const Clip first = g.clip;
    // The same area dragged from top-left to bottom-right must give an equal Clip.
    drag(2, 1, 4, 2);
    EXPECT_EQ(static_cast<const Clip&>(g.clip), first);
    EXPECT_FALSE(g.pattern.PatChanged());
    EXPECT_TRUE(view.inverted.empty());
}

TEST_F(EditorFixture, CutOutKeepsThePointerInsideTheView) {
    pattern(6, 4);
    choose(kToolCutOut);
    down(4, 2);
    // Pixel (500, 900) lies far beyond the 6 x 4 pattern, so the selection stops at the last
    // column and row.
    app.editPicMouse().EditPic_MouseMove(1, 0, 500, 900);
    app.editPicMouse().EditPic_MouseUp(1, 0, 500, 900);
    EXPECT_EQ(g.clip.ClipPic.width(), 2) << "columns 4..5";
    EXPECT_EQ(g.clip.ClipPic.height(), 2) << "rows 2..3";
}

class PasteFixture : public EditorFixture {
  protected:
    // Every paste test starts from an 8 x 4 pattern whose top two rows are blank on the left and
    // '0' on the right, a 2 x 2 clip with no mirroring, and the paste tool chosen. The ASSERT
    // stops any test where choosing the tool did not take.
    void SetUp() override {
        EditorFixture::SetUp();
        pattern(8, 4, {"FFFF0000", "FFFF0000"});
        static_cast<Clip&>(g.clip) = {PatternGrid::fromAscii({"4F", "09"}), PaletteColor(15), false, false};
        choose(kToolPaste);
        ASSERT_EQ(g.tool.CurrentTool, kToolPaste);
    }
};

TEST_F(PasteFixture, LeftReplacesRightCombinesByAnd) {
    // The box stands on the cell under the pointer: pointer in row 2 puts
    // the 2-row clip on rows 0..1.
    drag(0, 2, 0, 2, 1);
    EXPECT_EQ(ascii()[0], "4FFF0000");
    EXPECT_EQ(ascii()[1], "09FF0000");
    // Button 2 combines the clip with the pattern. While it is down, the box is shown inverted
    // with the move pointer, and the move to column 4 carries it along.
    down(2, 2, 2);
    EXPECT_FALSE(view.inverted.empty());
    EXPECT_EQ(view.pointer, EditPointer::Move);
    move(4, 2, 2);
    up(4, 2, 2);
    EXPECT_EQ(ascii()[0], "4FFF0000") << "on black, AND gives black";
    down(2, 2, 2);
    up(2, 2, 2);
    EXPECT_EQ(ascii()[0], "4F4F0000") << "on white, AND gives the clip's colours";
    EXPECT_EQ(ascii()[1], "0909"
                          "0000");
    EXPECT_TRUE(view.inverted.empty());
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Herstel));
}

TEST_F(PasteFixture, NearTheCornersTheClipStaysInsideTheView) {
    // With the pointer at (0, 0) the box would stand on rows -2 to -1, so it is moved down to rows
    // 0 to 1.
    drag(0, 0, 0, 0);
    EXPECT_EQ(ascii()[0], "4FFF0000") << "pushed down from above the view";
    // At (7, 3) the box would take columns 7 and 8 of rows 1 to 2, so it is moved left to columns
    // 6 and 7.
    drag(7, 3, 7, 3);
    EXPECT_EQ(ascii()[1].substr(6), "4F") << "pushed left: its right edge at the view's";
    EXPECT_EQ(ascii()[2].substr(6), "09");
}

TEST_F(PasteFixture, MirroredLeftColumnLandsInTheRightColumn) {
    // Horizontal mirroring swaps the clip's two columns: 4F becomes F4 and 09 becomes 90.
    g.clip.ClipMirrorH = true;
    drag(0, 2, 0, 2);
    EXPECT_EQ(ascii()[0], "F4FF0000");
    EXPECT_EQ(ascii()[1], "90FF0000");
}

TEST_F(PasteFixture, AClipLargerThanTheViewIsRefused) {
    // Nine columns against the view's eight: the press brings the warning and the release pastes
    // nothing.
    static_cast<Clip&>(g.clip) = {PatternGrid(9, 2, PaletteColor(0)), PaletteColor(15), false, false};
    prompter.expectWarning(texts::kClipTooLargeForView);
    down(1, 1);
    up(1, 1);
    EXPECT_FALSE(g.pattern.PatChanged());
    static_cast<Clip&>(g.clip) = {PatternGrid(8, 4, PaletteColor(0)), PaletteColor(15), false, false};
    // An 8 x 4 clip fills the view exactly; placed from pointer row 1, it is pushed into rows 0 to
    // 3 and covers every cell.
    drag(1, 1, 1, 1);
    EXPECT_EQ(ascii(), (Rows(4, "00000000"))) << "exactly as large as the view";
}

TEST_F(EditorFixture, TextOpensTheWindowFirstThenStampsWhereTheBoxStands) {
    pattern(20, 10);
    dialogs.textInputResults.push_back({"AB", true, "Block", 0, 1, 18}); // 3 x 4 per letter
    choose(kToolText);
    EXPECT_EQ(g.tool.CurrentTool, kToolText);
    ASSERT_EQ(dialogs.textInputRequests.size(), 1u);
    EXPECT_EQ(dialogs.textInputRequests[0].PatWidth, 20);
    // The box is two 3-stitch letters wide and one letter high, 6 by 4 cells, checked while it
    // follows the pointer.
    down(2, 9);
    move(3, 9);
    EXPECT_EQ(g.draw.TextPlaceWidth, 6 * kCell);
    EXPECT_EQ(g.draw.TextPlaceHeight, 4 * kCell);
    up(3, 9);
    // The box's lower-left corner at the top-left corner of cell (3, 9).
    EXPECT_EQ(ascii()[5], "FFF0FF0FFFFFFFFFFFFF");
    EXPECT_EQ(ascii()[7], "FFF0FF0FFFFFFFFFFFFF");
    EXPECT_EQ(ascii()[8], "FFFFFFFFFFFFFFFFFFFF") << "the letters' blank bottom row is transparent";
    EXPECT_TRUE(view.inverted.empty());

    choose(kToolPencil);
    choose(kToolText); // TextReady: no window this time
    choose(kToolPencil);
    dialogs.textInputResults.push_back({"AB", true, "Block", 0, 1, 18});
    choose(kToolText, 2); // the right button always opens it
    EXPECT_EQ(dialogs.textInputRequests.size(), 2u);
}

TEST_F(EditorFixture, TextLargerThanTheViewIsRefusedAndEmptyTextDoesNothing) {
    pattern(20, 10);
    dialogs.textInputResults.push_back({"ABCDEFG", true, "Block", 0, 2, 24}); // 28 stitches
    choose(kToolText);
    // Seven letters at 4 stitches each need 28 columns against the view's 20, so placing the text
    // warns and stamps nothing.
    prompter.expectWarning(texts::kTextTooLargeForView);
    down(1, 1);
    move(2, 2);
    up(2, 2);
    EXPECT_FALSE(g.pattern.PatChanged());
    g.text.TextContent.clear();
    down(1, 1);
    up(1, 1);
    EXPECT_FALSE(g.pattern.PatChanged());
}

TEST_F(EditorFixture, NothingIsDrawnWithoutAPattern) {
    // With no pattern open, a press starts no operation.
    g.pattern.close();
    down(1, 1);
    up(1, 1);
    EXPECT_EQ(g.draw.PenButton, 0);
}

} // namespace
} // namespace lorvan::test
