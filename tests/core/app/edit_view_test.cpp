/*
 * Checks the edit view's geometry and scrolling as kept in g.view: each test sets the fake
 * window's width and height, and a new pattern or Form_Resize lays the view out, while menu
 * commands, scroll changes and clicks on the pattern picture move it. ViewFixture only starts the
 * app; each test then reads back scroll limits, zoom, cell sizes, visibility flags and menu state
 * after its steps. The last test reads the position label written by mouse moves over the edit
 * picture, in stitches and rows or in millimetres.
 */
#include "app/menu_enabling.h"
#include "app_fixture.h"

namespace lorvan::test {

using M = MenuId;

class ViewFixture : public AppFixture {
  protected:
    void SetUp() override { start(); }
};

TEST_F(ViewFixture, SixtyByEightyAtZoomEightInTheStartWindow) {
    view.width = 669;
    view.height = 373;
    newPattern(60, 80);
    const auto& v = g.view;
    // At eight pixels a cell the view has room for 376 / 8 = 47 stitches and 328 / 8 = 41 rows, so
    // hMax is 60 - 47 = 13 and vMax is 80 - 41 = 39. hLarge 24 and vLarge 20 are the halves 23.5
    // and 20.5 rounded to the even number, the same rounding the click test below uses. The
    // vertical bar starts at its end, 39, and the horizontal one at 0.
    EXPECT_EQ(v.MaxViewWidth, 376);
    EXPECT_EQ(v.MaxViewHeight, 328);
    EXPECT_TRUE(v.HScrollOn);
    EXPECT_TRUE(v.VScrollOn);
    EXPECT_EQ(v.hMax, 13);
    EXPECT_EQ(v.hLarge, 24);
    EXPECT_EQ(v.vMax, 39);
    EXPECT_EQ(v.vLarge, 20);
    EXPECT_EQ(v.hValue, 0);
    EXPECT_EQ(v.vValue, 39);
    EXPECT_TRUE(v.fillerVisible);
}

TEST_F(ViewFixture, APatternThatFitsHasNoScrollBars) {
    newPattern(20, 30);
    const auto& v = g.view;
    EXPECT_FALSE(v.HScrollOn || v.VScrollOn);
    // 20 and 30 stitches at eight pixels each give 160 by 240, inside the window, so there are no
    // bars.
    EXPECT_EQ(v.ViewWidth, 160);
    EXPECT_EQ(v.ViewHeight, 240);
    EXPECT_EQ(v.hValue, 0);
    EXPECT_EQ(v.vValue, 0);
    EXPECT_FALSE(v.hScrollVisible || v.vScrollVisible || v.fillerVisible);
}

TEST_F(ViewFixture, ZoomStepsStopAtTheEnds) {
    newPattern(10, 10);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        app.menuOpened(M::IDM_Afbeelding);
        app.run(M::IDM_Groter);
        seen.push_back(g.view.Zoom);
    }
    // From zoom 8 one step up reaches 16, the largest; further steps keep it there, and the
    // shortcut reports false.
    EXPECT_EQ(seen, (std::vector<int>{16, 16, 16}));
    EXPECT_FALSE(app.shortcut(M::IDM_Groter));
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        app.shortcut(M::IDM_Kleiner);
        seen.push_back(g.view.Zoom);
    }
    EXPECT_EQ(seen, (std::vector<int>{8, 4, 2, 1, 1}));
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Kleiner));
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Groter));
}

TEST_F(ViewFixture, ZoomKeepsTheCentreStitch) {
    newPattern(200, 400);
    // Centre the view on stitch 100, row 200 (from the top).
    app.editView().Pattern_MouseDown(100, 200);
    // The centre stitch is the first shown column plus half the view width in cells; zooming may
    // move it by less than one stitch.
    const double before = g.view.hValue + g.view.ViewWidth / 2.0 / g.view.CellWidth;
    app.menuOpened(M::IDM_Afbeelding);
    app.run(M::IDM_Groter);
    const double after = g.view.hValue + g.view.ViewWidth / 2.0 / g.view.CellWidth;
    EXPECT_NEAR(before, after, 1.0);
}

TEST_F(ViewFixture, ToScaleUsesTheGaugeAndRefusesSteepRatios) {
    newPattern(10, 10);
    g.view.Zoom = 4;
    g.gauge = {20, 30};
    app.run(M::IDM_Schaal);
    EXPECT_TRUE(menuStateOf(g).isChecked(M::IDM_Schaal));
    EXPECT_EQ(g.view.CellWidth, 4);
    EXPECT_EQ(g.view.CellHeight, 2); // (4 x 20) \ 30
    app.run(M::IDM_Schaal);
    // A second run switches the scale off and sets the row factor back to 1.
    EXPECT_FALSE(menuStateOf(g).isChecked(M::IDM_Schaal));
    EXPECT_EQ(g.view.RowFactor, 1);

    struct Case {
        int stitches, rows;
        bool accepted;
        int factor;
    };
    // 10:50 and 20:10 are refused with the warning and leave factor 1; 10:45 is accepted with row
    // factor 4.
    for (auto c : {Case{10, 50, false, 1}, Case{10, 45, true, 4}, Case{20, 10, false, 1}}) {
        // Switched off first so that each run turns the scale on rather than off.
        g.view.toScale = false;
        g.gauge = {static_cast<std::int16_t>(c.stitches), static_cast<std::int16_t>(c.rows)};
        if (!c.accepted) prompter.expectWarning("Verhouding Steken:Toeren is groter dan 1:4");
        app.run(M::IDM_Schaal);
        prompter.verifyDone();
        EXPECT_EQ(menuStateOf(g).isChecked(M::IDM_Schaal), c.accepted) << c.stitches << ":" << c.rows;
        EXPECT_EQ(g.view.RowFactor, c.factor) << c.stitches << ":" << c.rows;
    }
}

TEST_F(ViewFixture, ToScaleWithoutGaugeAsksForItFirst) {
    newPattern(10, 10);
    // No gauge is set, so the dialog's answer of 20 stitches to 40 rows is taken first and gives
    // row factor 2.
    dialogs.gaugeResults.push_back({20, 40});
    app.run(M::IDM_Schaal);
    EXPECT_EQ(g.gauge.StitchesPer10cm, 20);
    EXPECT_EQ(g.view.RowFactor, 2);
}

TEST_F(ViewFixture, ClickInThePatternCentresTheView) {
    newPattern(60, 80);
    auto& v = g.view;
    app.editView().Pattern_MouseDown(30, 40);
    EXPECT_EQ(v.hValue, 6);  // 30 - 23.5 = 6.5, halves to the even 6
    EXPECT_EQ(v.vValue, 20); // 40 - 20.5 = 19.5 -> 20
    app.editView().Pattern_MouseDown(0, 0);
    EXPECT_EQ(v.hValue, 0);
    EXPECT_EQ(v.vValue, 0);
    app.editView().Pattern_MouseDown(59, 79);
    // At the far corner the values stop at their maxima, 13 and 39.
    EXPECT_EQ(v.hValue, 13);
    EXPECT_EQ(v.vValue, 39);
}

TEST_F(ViewFixture, ClickWhenEverythingFitsOnlyTakesTheSnapshot) {
    newPattern(10, 10);
    g.pattern.editableGrid().set(0, 0, PaletteColor(4));
    g.pattern.markEdited(); // as after a stroke
    const int paints = view.paints;
    app.editView().Pattern_MouseDown(5, 5);
    // Everything fits, so the click repaints nothing; it only copies the pattern into EditBak.
    EXPECT_EQ(view.paints, paints);
    EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern());
    app.run(M::IDM_Herstel);
    EXPECT_EQ(g.pattern.Pattern().at(0, 0), PaletteColor(15)) << "the stroke is one step back";
}

// The view shown when a tall pattern opens (its 1:1 picture reaching below
// the window) comes back after the window was made smaller and larger again;
// it goes only where the window has no room for it.
TEST_F(ViewFixture, ResizeHidesTheViewOnlyWhereTheWindowHasNoRoomForIt) {
    newPattern(200, 400); // picture bottom 18 + 402 = 420, below the window
    ASSERT_TRUE(g.view.editVisible);
    struct Step {
        int width, height;
        bool shown;
    };
    // Height 74 hides the view and 75 shows it, and width 99 hides it; each time the vertical bar
    // follows the view.
    const Step steps[] = {{669, 200, true}, {669, 373, true}, {669, 74, false},
                          {669, 75, true},  {99, 373, false}, {669, 373, true}};
    for (const Step& s : steps) {
        view.width = s.width;
        view.height = s.height;
        app.editView().Form_Resize(false);
        EXPECT_EQ(g.view.editVisible, s.shown) << s.width << " x " << s.height;
        EXPECT_EQ(g.view.vScrollVisible, s.shown) << s.width << " x " << s.height;
    }
}

TEST_F(ViewFixture, AWindowTooNarrowForTwoCellsKeepsTheViewHidden) {
    newPattern(100, 10);
    view.width = 267 + 20 + 8; // room for one cell at zoom 8
    app.editView().Form_Resize(false);
    EXPECT_FALSE(g.view.editVisible);
}

TEST_F(ViewFixture, UserScrollRepaintsAndTakesTheSnapshot) {
    newPattern(60, 80);
    const int paints = view.paints;
    app.editView().HScroll_Change(5);
    EXPECT_EQ(g.view.hValue, 5);
    EXPECT_EQ(view.paints, paints + 1);
    // At eight pixels a cell, pixel 17 is column 2 counted from hValue 5, and pixel row 9 is row 1
    // below vValue 39.
    EXPECT_EQ(app.editView().ViewToStitch(17), 5 + 2);
    EXPECT_EQ(app.editView().ViewToRow(9), 39 + 1);
}

} // namespace lorvan::test

namespace lorvan::test {

TEST_F(ViewFixture, PositionReadOutInStitchesAndRowsOrMillimetres) {
    newPattern(60, 80); // zoom 8, view shows rows from 39 down
    auto& v = g.view;
    // Stitch 12 is column 11: x = 11 * 8; row 34 is pixel row 46, shown at view row 46 - 39 = 7.
    app.editPicMouse().EditPic_MouseMove(0, 0, 11 * 8 + 3, 7 * 8 + 3);
    EXPECT_EQ(v.posLabelText, " 12, 34        (St,Tr)");
    app.run(MenuId::IDM_Pos_CM);
    dialogs.gaugeResults.push_back({28, 40});
    // Cleared so that the check below sees only text written by this move.
    v.posLabelText.clear();
    app.editPicMouse().EditPic_MouseMove(0, 0, 11 * 8 + 3, 7 * 8 + 3);
    // 12 / 28 x 100 = 42.8 -> 42; 34 / 40 x 100 = 85
    EXPECT_EQ(v.posLabelText, " 42, 85        (mm)");
    // Outside the pattern the label keeps its text.
    app.editPicMouse().EditPic_MouseMove(0, 0, 5000, 5000);
    EXPECT_EQ(v.posLabelText, " 42, 85        (mm)");
}

} // namespace lorvan::test
