// What the core does with the answers of the gauge window, the text window
// and the yarn-colour questions: a cancelled window changes nothing, and the
// colour chooser shows the colour its "OK" takes.
#include "app_fixture.h"
#include "sendfile/texts.h"

namespace lorvan::test {
namespace {

using M = MenuId;

TEST_F(AppFixture, ACancelledGaugeWindowChangesNothing) {
    start();
    struct Case {
        int stitches, rows; // the gauge before
        bool toScale;
    };
    const Case cases[] = {{0, 0, false}, {28, 36, true}, {20, 90, false}};
    for (const Case& c : cases) {
        g.gauge.StitchesPer10cm = static_cast<std::int16_t>(c.stitches);
        g.gauge.RowsPer10cm = static_cast<std::int16_t>(c.rows);
        g.view.toScale = c.toScale;
        g.view.RowFactor = 3;
        GaugeResult cancelled{0, 0, true};
        dialogs.gaugeResults.push_back(cancelled);
        app.tools().showGauge();
        EXPECT_EQ(g.gauge.StitchesPer10cm, c.stitches);
        EXPECT_EQ(g.gauge.RowsPer10cm, c.rows);
        EXPECT_EQ(g.view.toScale, c.toScale);
        EXPECT_EQ(g.view.RowFactor, 3);
    }
}

// Where a command asks for the gauge first, cancelling the gauge window
// leaves things as they were: "&Op Schaal" stays off, the read-out goes back
// to stitches and rows (and asks no more), a printout to scale is not made.
TEST_F(AppFixture, ACancelledGaugeWindowCancelsWhatAskedForIt) {
    start();
    newPattern(10, 10);
    const GaugeResult cancelled{0, 0, true};

    dialogs.gaugeResults.push_back(cancelled);
    app.run(M::IDM_Schaal);
    EXPECT_FALSE(g.view.toScale);
    EXPECT_EQ(g.view.CellWidth, g.view.CellHeight);

    app.run(M::IDM_Pos_CM);
    dialogs.gaugeResults.push_back(cancelled);
    app.editPicMouse().EditPic_MouseMove(0, 0, 3, 3);
    EXPECT_EQ(g.view.posUnit, PositionUnit::StitchesRows);
    EXPECT_EQ(g.view.posLabelText.substr(0, 6), " 1, 10") << "stitch and row";
    app.editPicMouse().EditPic_MouseMove(0, 0, 11, 3); // no second window
    EXPECT_EQ(dialogs.gaugeOwners.size(), 2u);

    PrintQryResult toScale;
    toScale.PrintCancelled = false;
    toScale.toScale = true;
    dialogs.printQryResults.push_back(toScale);
    dialogs.gaugeResults.push_back(cancelled);
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Cancelled);
    EXPECT_TRUE(g.print.PrintCancelled);
    EXPECT_EQ(g.gauge.StitchesPer10cm, 0);
}

TEST_F(AppFixture, ACancelledTextWindowKeepsTheTextAndTypeface) {
    start();
    g.text.TextContent = "Trui";
    g.text.TextReady = true;
    g.text.TextFontName = "DejaVu Sans";
    g.text.TextFontSize = 14;
    g.text.TextSizeIndex = 2;
    const TextToolState before = g.text;
    TextInputResult cancelled;
    cancelled.Cancelled = true;
    dialogs.textInputResults.push_back(cancelled);
    app.toolPalette().showTextInput();
    EXPECT_EQ(g.text.TextContent, before.TextContent);
    EXPECT_EQ(g.text.TextReady, before.TextReady);
    EXPECT_EQ(g.text.TextFontName, before.TextFontName);
    EXPECT_EQ(g.text.TextFontSize, before.TextFontSize);
    EXPECT_EQ(g.text.TextSizeIndex, before.TextSizeIndex);
}

// Every yarn-colour question of "&Uit VerzendBestand" shows in its box the
// colour that "OK" takes, and "Herstel" comes back to it: never the colour
// of the question before it.
TEST_F(AppFixture, EachYarnColourQuestionShowsTheColourOkTakes) {
    start();
    // Three colours, one contrast yarn per row pair: a colour-changer pattern.
    newPattern(4, 4, 15);
    g.pattern.editableGrid().set(0, 3, PaletteColor(4));
    g.pattern.editableGrid().set(0, 2, PaletteColor(4));
    g.pattern.editableGrid().set(1, 1, PaletteColor(9));
    g.pattern.editableGrid().set(1, 0, PaletteColor(9));
    ASSERT_EQ(app.storedPatterns().IDM_PAT_ToVB_Click(), Outcome::Done);

    dialogs.patternsResults.push_back({false, 0});
    dialogs.paletResults.push_back(PaletteColor(15)); // the background
    dialogs.paletScript = [](const PaletRequest& request) { return request.PaletteChoice; };
    const std::size_t first = dialogs.paletRequests.size() + 1;
    ASSERT_EQ(app.storedPatterns().IDM_Pat_FromVB_Click(), Outcome::Done);
    ASSERT_EQ(dialogs.paletRequests.size(), first + 2);
    for (std::size_t i = first; i < dialogs.paletRequests.size(); ++i) {
        const PaletRequest& r = dialogs.paletRequests[i];
        SCOPED_TRACE(r.caption);
        ASSERT_TRUE(r.currentFill.has_value());
        EXPECT_EQ(*r.currentFill, r.PaletteChoice);
        EXPECT_EQ(r.PaletteStart, r.PaletteChoice);
        EXPECT_NE(r.PaletteChoice, PaletteColor(15));
    }
}

} // namespace
} // namespace lorvan::test
