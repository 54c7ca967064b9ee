// The tool palette, the clip menu, crop and double as the knitter reaches
// them: through the palette's presses and the menu commands.
#include "app/menu_enabling.h"
#include "editor/tool_palette.h"
#include "editor_fixture.h"

namespace lorvan::test {
namespace {

using M = MenuId;
using Rows = std::vector<std::string>;
using namespace lorvan::editor;

// The fixture's SetUp has already run start(), so these values are the state a fresh start leaves
// behind.
TEST_F(EditorFixture, StartUpSelectsThePencilWithItsFrame) {
    EXPECT_EQ(g.tool.CurrentTool, kToolPencil);
    EXPECT_EQ(g.draw.ToolFrameX, 1);
    EXPECT_EQ(g.draw.ToolFrameY, 33);
}

TEST_F(EditorFixture, PalettePressesChooseToolsAndTakeTheUndoCopy) {
    pattern(4, 2);
    struct Case {
        int x, y, tool;
    };
    // Each case is a palette press in pixels and the tool it must select; the x values 10/32 and
    // 40 fall in the two palette columns that choose() spaces 33 pixels apart.
    for (const Case& c : std::vector<Case>{{40, 40, kToolLine},
                                           {10, 140, kToolFill},
                                           {32, 80, kToolRectangle},
                                           {40, 120, kToolFilledEllipse}}) {
        // Changing a stitch first makes the pattern differ from the undo copy, so the check below
        // can only pass if this press took a fresh copy.
        g.pattern.editableGrid().set(0, 0, PaletteColor(c.tool));
        // The arguments are button 1, no shift, then x and y on the palette.
        app.toolPalette().Tools_MouseDown(1, 0, c.x, c.y);
        EXPECT_EQ(g.tool.CurrentTool, c.tool) << c.x << "," << c.y;
        EXPECT_EQ(g.draw.ToolFrameX, ToolFrameX(c.tool));
        EXPECT_EQ(g.draw.ToolFrameY, ToolFrameY(c.tool));
        EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern()) << "every press refreshes the undo copy";
    }
    // The text cell without a text: the window opens, and the tool is chosen.
    dialogs.textInputResults.push_back({"", false, "Block", 0, 0, 12});
    // The scripted reply with an empty text is consumed by the single window request, and the text
    // tool stays selected anyway.
    app.toolPalette().Tools_MouseDown(1, 0, 10, 170);
    EXPECT_EQ(g.tool.CurrentTool, kToolText);
    EXPECT_EQ(dialogs.textInputRequests.size(), 1u);
}

// The gauge cell at (10, 10) stores the scripted 30 and 40, and the calculator cell at (40, 10)
// only calls the injected callback; neither replaces the line tool chosen before them.
TEST_F(EditorFixture, GaugeAndCalculatorLeaveTheToolSelected) {
    pattern(4, 2);
    choose(kToolLine);
    dialogs.gaugeResults.push_back({30, 40});
    app.toolPalette().Tools_MouseDown(1, 0, 10, 10);
    EXPECT_EQ(g.gauge.StitchesPer10cm, 30);
    EXPECT_EQ(g.gauge.RowsPer10cm, 40);
    int calculators = 0;
    app.toolPalette().setCalculator([&] { ++calculators; });
    app.toolPalette().Tools_MouseDown(1, 0, 40, 10);
    EXPECT_EQ(calculators, 1);
    EXPECT_EQ(g.tool.CurrentTool, kToolLine);
    // The frame stays on the line tool's cell in the right-hand column.
    EXPECT_EQ(g.draw.ToolFrameX, 33);
}

// With no clip, the paste cell does nothing, and presses in the palette's margins at (1, 193) and
// (64, 224) hit no cell.
TEST_F(EditorFixture, PasteCellWithoutAClipAndTheMarginsChooseNothing) {
    pattern(4, 2);
    app.toolPalette().Tools_MouseDown(1, 0, 40, 170);
    EXPECT_EQ(g.tool.CurrentTool, kToolPencil);
    app.toolPalette().Tools_MouseDown(1, 0, 1, 193);
    app.toolPalette().Tools_MouseDown(1, 0, 64, 224);
    EXPECT_EQ(g.tool.CurrentTool, kToolPencil);
}

TEST_F(EditorFixture, PaletteRefusesWhileMemoDigitsAreEdited) {
    pattern(4, 2);
    g.sendFile.memoLabel = MemoLabelMode::Editing;
    // The stitch makes the pattern differ from the undo copy, so the inequality below shows the
    // refused press took no copy.
    g.pattern.editableGrid().set(0, 0, PaletteColor(3));
    prompter.expectInfo(texts::kMemoEditingFirstOff);
    app.toolPalette().Tools_MouseDown(1, 0, 40, 40);
    EXPECT_EQ(g.tool.CurrentTool, kToolPencil);
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_NE(g.pattern.EditBak(), g.pattern.Pattern()) << "not even the undo copy";
    g.sendFile.memoLabel = MemoLabelMode::Hidden;
}

// --- The clip menu ---

class ClipMenuFixture : public EditorFixture {
  protected:
    void openMenu() { app.menuOpened(M::IDM_Knipsel); }
    void setClip(const Rows& rows, int back = 15, bool h = false, bool v = false) {
        // Casting to Clip& assigns only the Clip part of g.clip: picture, background colour and
        // the horizontal and vertical mirror flags.
        static_cast<Clip&>(g.clip) = {PatternGrid::fromAscii(rows), PaletteColor(back), h, v};
    }
};

// With no pattern, clip or clipboard picture, all seven items are off; once all three exist, all
// seven are on.
TEST_F(ClipMenuFixture, ItemsEnabledByClipPatternAndClipboard) {
    openMenu();
    for (M id : {M::IDM_KN_Import, M::IDM_KN_Export, M::IDM_Knip_Pat, M::IDM_KN_ToPat, M::IDM_KN_Kantel,
                 M::IDM_KN_SPH, M::IDM_KN_SPV})
        EXPECT_FALSE(menuStateOf(g).isEnabled(id)) << menuItem(id).name;
    pattern(4, 2);
    clipboard.picture = PatternGrid(3, 3);
    setClip({"12", "34"}, 15, true, false);
    openMenu();
    for (M id : {M::IDM_KN_Import, M::IDM_KN_Export, M::IDM_Knip_Pat, M::IDM_KN_ToPat, M::IDM_KN_Kantel,
                 M::IDM_KN_SPH, M::IDM_KN_SPV})
        EXPECT_TRUE(menuStateOf(g).isEnabled(id)) << menuItem(id).name;
    // Only the horizontal flag set by setClip above shows as a check mark.
    EXPECT_TRUE(menuStateOf(g).isChecked(M::IDM_KN_SPH));
    EXPECT_FALSE(menuStateOf(g).isChecked(M::IDM_KN_SPV));
}

TEST_F(ClipMenuFixture, EveryItemHasItsHandler) {
    for (M id : {M::IDM_Herstel, M::IDM_KN_Import, M::IDM_KN_Export, M::IDM_Knip_Pat, M::IDM_KN_ToPat,
                 M::IDM_KN_Kantel, M::IDM_KN_SPH, M::IDM_KN_SPV, M::IDM_Pat_Knipaf, M::IDM_Pat_Vergroot})
        EXPECT_TRUE(app.commands().has(id)) << menuItem(id).name;
}

// Import swaps in the clipboard picture but keeps the clip's mirror flags and background colour.
TEST_F(ClipMenuFixture, ImportKeepsFlagsAndRefusesAPictureTooLarge) {
    setClip({"12", "34"}, 4, true, true);
    clipboard.picture = PatternGrid::fromAscii({"567", "89A"});
    app.run(M::IDM_KN_Import);
    EXPECT_EQ(g.clip.ClipPic.toAscii(), (Rows{"567", "89A"}));
    EXPECT_TRUE(g.clip.ClipMirrorH && g.clip.ClipMirrorV);
    EXPECT_EQ(g.clip.backColor, PaletteColor(4));

    // 200 by 400 is accepted; a width of 201 is refused, and that refusal leaves no clip at all,
    // even though a 200-wide one existed before.
    clipboard.picture = PatternGrid(200, 400);
    app.run(M::IDM_KN_Import);
    EXPECT_EQ(g.clip.ClipPic.width(), 200);
    clipboard.picture = PatternGrid(201, 10);
    prompter.expectRefusal(texts::kClipTooLarge);
    // The click handler is called directly so that its Outcome can be checked.
    EXPECT_EQ(app.clipCommands().IDM_KN_Import_Click(), Outcome::Refused);
    EXPECT_FALSE(g.clip.exists());
    clipboard.picture = PatternGrid(3, 3);
    EXPECT_EQ(app.clipCommands().IDM_KN_Import_Click(), Outcome::Done);
}

// The horizontal flag is set, yet the clipboard receives the rows exactly as stored.
TEST_F(ClipMenuFixture, ExportPutsTheClipUnmirroredOnTheClipboard) {
    setClip({"12", "34"}, 15, true, false);
    app.run(M::IDM_KN_Export);
    ASSERT_TRUE(clipboard.picture);
    EXPECT_EQ(clipboard.picture->toAscii(), (Rows{"12", "34"}));
}

TEST_F(ClipMenuFixture, PatternToClipTakesTheBackgroundAndClearsTheFlags) {
    pattern(3, 2, {"123"});
    setClip({"12", "34"}, 4, true, true);
    app.run(M::IDM_Knip_Pat);
    EXPECT_EQ(g.clip.ClipPic, g.pattern.Pattern());
    EXPECT_EQ(g.clip.backColor, g.pattern.BackColor);
    EXPECT_FALSE(g.clip.ClipMirrorH || g.clip.ClipMirrorV);
}

// Worked case: the clip has 3 rows and its horizontal flag set. Each row comes out reversed (123
// becomes 321), and because 3 is odd, a row of the clip's background 14 ("EEE") is added on top,
// giving 3 x 4.
TEST_F(ClipMenuFixture, ClipToPatternOddRowsMirroredAndProposedNextTime) {
    pattern(3, 2);
    g.pattern.markEdited();
    g.sendFile.memoLabel = MemoLabelMode::Reading;
    g.pattern.renumber(905);
    setClip({"123", "456", "789"}, 14, true, false);
    // The pattern was marked edited, so the save question comes first; No lets the command go on.
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    app.run(M::IDM_KN_ToPat);
    EXPECT_EQ(ascii(), (Rows{"EEE", "321", "654", "987"}));
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 3 x 4 )");
    EXPECT_EQ(g.pattern.SourcePatNo(), 0);
    EXPECT_TRUE(g.pattern.PatFileName().empty());
    EXPECT_TRUE(g.pattern.PatChanged());
    EXPECT_FALSE(g.sendFile.memoLabelShown());
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Herstel));

    // Drawing and undoing goes back to the pattern made from the clip.
    down(0, 0);
    up(0, 0);
    app.run(M::IDM_Herstel);
    EXPECT_EQ(ascii(), (Rows{"EEE", "321", "654", "987"}));

    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    dialogs.newPatResults.push_back({true, 0, 0});
    app.run(M::IDM_Pat_New);
    ASSERT_EQ(dialogs.newPatRequests.size(), 2u);
    // The newest request proposes 3 x 4, the size of the pattern made from the clip.
    EXPECT_EQ(dialogs.newPatRequests.back(), (std::pair<int, int>{3, 4}));
    prompter.verifyDone();
}

TEST_F(ClipMenuFixture, ClipToPatternCancelledAtTheSaveQuestionChangesNothing) {
    pattern(3, 2);
    g.pattern.markEdited();
    const PatternGrid before = g.pattern.Pattern();
    setClip({"12", "34"});
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    // Cancel at the save question returns Cancelled and leaves the pattern as it was.
    EXPECT_EQ(app.clipCommands().IDM_KN_ToPat_Click(), Outcome::Cancelled);
    EXPECT_EQ(g.pattern.Pattern(), before);
}

TEST_F(ClipMenuFixture, ATurnedClipTooWideIsRefusedBeforeTheSaveQuestion) {
    pattern(3, 2);
    g.pattern.markEdited();
    static_cast<Clip&>(g.clip) = {PatternGrid(200, 400), PaletteColor(15), false, false};
    // Turning swaps the sides of the 200 x 400 clip; the turning message is shown and then hidden
    // again.
    app.run(M::IDM_KN_Kantel);
    EXPECT_EQ(prompter.msgHistory.back(), texts::kTurningClip);
    EXPECT_FALSE(prompter.msgVisible);
    EXPECT_EQ(g.clip.ClipPic.width(), 400);
    prompter.expectRefusal(texts::kClipTooLarge);
    // No save question is scripted, so the 400-wide clip must be refused before that question; the
    // edited 3-wide pattern stays marked changed.
    EXPECT_EQ(app.clipCommands().IDM_KN_ToPat_Click(), Outcome::Refused);
    EXPECT_EQ(g.pattern.PatWidth(), 3);
    EXPECT_TRUE(g.pattern.PatChanged());
}

TEST_F(ClipMenuFixture, MirrorItemsToggleTheirFlagsAndChecks) {
    setClip({"12", "34"});
    const int paints = view.toolPaints;
    // One horizontal toggle and two vertical ones make three runs; each repaints the tool view
    // once, and the second vertical toggle clears the flag again.
    app.run(M::IDM_KN_SPH);
    EXPECT_TRUE(g.clip.ClipMirrorH);
    EXPECT_TRUE(menuStateOf(g).isChecked(M::IDM_KN_SPH));
    app.run(M::IDM_KN_SPV);
    app.run(M::IDM_KN_SPV);
    EXPECT_FALSE(g.clip.ClipMirrorV);
    EXPECT_EQ(view.toolPaints, paints + 3);
}

// --- Crop and double ---

TEST_F(EditorFixture, CropToTheFigureAndOddRowsMadeEven) {
    // A 3 x 3 block of colour 0 at columns 10-12 and rows 5-7 in a white 40 x 40 pattern. Cropping
    // keeps that block, and the odd height 3 gains a white row on top ("FFF"), giving 3 x 4.
    pattern(40, 40);
    for (int x = 10; x <= 12; ++x)
        for (int y = 5; y <= 7; ++y)
            g.pattern.editableGrid().set(x, y, PaletteColor(0));
    g.pattern.renumber(903);
    app.run(M::IDM_Pat_Knipaf);
    EXPECT_EQ(ascii(), (Rows{"FFF", "000", "000", "000"}));
    EXPECT_EQ(g.pattern.PatWidth(), 3);
    EXPECT_EQ(g.pattern.PatHeight(), 4);
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 3 x 4 )");
    EXPECT_EQ(prompter.msgHistory.back(), texts::kCropping);
    EXPECT_FALSE(prompter.msgVisible);
    EXPECT_TRUE(g.pattern.PatChanged());
    EXPECT_EQ(g.pattern.SourcePatNo(), 0);
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Herstel));
    EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern());
    // At zoom 8, the view is 3 columns times 8 pixels wide.
    EXPECT_EQ(g.view.ViewWidth, 3 * 8);
}

TEST_F(EditorFixture, CropRefusedForASingleColumn) {
    // The figure is one column wide (x = 4, rows 2-5), so cropping is refused and nothing changes.
    pattern(10, 10);
    for (int y = 2; y < 6; ++y)
        g.pattern.editableGrid().set(4, y, PaletteColor(0));
    const PatternGrid before = g.pattern.Pattern();
    prompter.expectRefusal(texts::kCropTooSmall);
    app.run(M::IDM_Pat_Knipaf);
    EXPECT_EQ(g.pattern.Pattern(), before);
    EXPECT_FALSE(g.pattern.PatChanged());
    EXPECT_FALSE(prompter.msgVisible);
}

TEST_F(EditorFixture, DoubleUpTo100By200) {
    // Each stitch becomes a 2 x 2 block: "04" on a 2 x 2 pattern gives "0044" twice, then two
    // white rows.
    pattern(2, 2, {"04"});
    app.run(M::IDM_Pat_Vergroot);
    EXPECT_EQ(ascii(), (Rows{"0044", "0044", "FFFF", "FFFF"}));
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 4 x 4 )");
    EXPECT_TRUE(g.pattern.PatChanged());

    // 100 x 200 doubles to 200 x 400; a width of 101 would give 202, which is refused, and the
    // width stays 101.
    pattern(100, 200);
    app.run(M::IDM_Pat_Vergroot);
    EXPECT_EQ(g.pattern.PatWidth(), 200);
    EXPECT_EQ(g.pattern.PatHeight(), 400);

    pattern(101, 10);
    prompter.expectRefusal(texts::kDoubleTooLarge);
    app.run(M::IDM_Pat_Vergroot);
    EXPECT_EQ(g.pattern.PatWidth(), 101);
}

} // namespace
} // namespace lorvan::test
