// "Af&drukken": the print window's labels, printing, the PDF file, and the
// printer that cannot be used.
#include "core/app/tools_fixture.h"
#include "knit/texts.h"
#include "print/texts.h"

namespace lorvan::test {
namespace {

using M = MenuId;

// Builds an accepted print window answer with the given choices and the text "Voor Anna", which
// later shows up among the printed texts.
PrintQryResult printWith(bool raster = false, bool toScale = false, bool hatched = false,
                         bool toPdf = false) {
    PrintQryResult r;
    r.PrintCancelled = false;
    r.raster = raster;
    r.toScale = toScale;
    r.hatched = hatched;
    r.toPdf = toPdf;
    r.Print_text = "Voor Anna";
    return r;
}

// Every test starts from a new 20 x 30 pattern, with nothing left pending in the prompter.
class PrintFixture : public ToolsFixture {
  protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        newPattern(20, 30);
        prompter.verifyDone();
    }
};

TEST_F(PrintFixture, DataLabelsOfThePrintWindow) {
    g.pattern.rename({"golf.bpt", CaptionForm::Plain, "golf.bpt", g.pattern.PatDir()});
    // The folder as the system writes it: letter case kept where it tells
    // files apart.
    struct Case {
        PlatformFacts system;
        const char* PatDir;
        const char* origin;
    };
    // On Windows the origin comes out upper case with backslashes, "c:/Anna/Breien" becoming
    // "C:\\ANNA\\BREIEN". On Unix the folder is kept exactly, because letter case tells files
    // apart there.
    const Case cases[] = {
        {unixFacts(), "/home/Anna/Breien", "/home/Anna/Breien"},
        {windowsFacts(), "c:/Anna/Breien", "C:\\ANNA\\BREIEN"},
    };
    for (const Case& c : cases) {
        g.pattern.rename({"golf.bpt", CaptionForm::Plain, "golf.bpt", c.PatDir});
        // Built directly with a fixed clock so the date label is known. DateTime{2024, 3, 5, 9, 7}
        // becomes day-month-year, zero-padded, three blanks, then hours and minutes.
        PrintCommands print({g.pattern, g.sendFile, g.print, g.gauge, g.view}, prompter, dialogs, charts,
                            c.system, app.editView(), [] {
                                return print::DateTime{2024, 3, 5, 9, 7};
                            });
        const PrintQryRequest r = print.PrintQry_Form_Load();
        EXPECT_EQ(r.Print_Patname, "golf.bpt") << "the file's own letters";
        EXPECT_EQ(r.Print_PatOrg, c.origin);
        EXPECT_EQ(r.Print_Patsize, "20 Steken x 30 Toeren");
        EXPECT_EQ(r.Print_DateTime, "05-03-2024   09:07");
    }
}

// The print window's clock when none is given: the system's local time, as
// a calendar date and a 24-hour time.
TEST(PrintClock, LocalTimeIsADateAndATimeOfDay) {
    // Only ranges are checked, since the real clock's value cannot be known.
    const print::DateTime now = localNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_LE(now.year, 9999);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
    EXPECT_GE(now.minute, 0);
    EXPECT_LE(now.minute, 59);
}

TEST_F(PrintFixture, CancelPrintsNothingAndLeavesTheViewAlone) {
    // A default-built result ends the window as Cancel, as the PrintCancelled check at 384 shows.
    dialogs.printQryResults.push_back({});
    // The paint count before the command, so the check at 387 proves nothing was repainted.
    const int paints = view.paints;
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Cancelled);
    EXPECT_TRUE(g.print.PrintCancelled);
    EXPECT_EQ(charts.printed.pages, 0);
    EXPECT_TRUE(g.view.editVisible);
    EXPECT_EQ(view.paints, paints);
}

TEST_F(PrintFixture, PrintsTheChartWithItsTextBlock) {
    dialogs.printQryResults.push_back(printWith(true));
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Done);
    EXPECT_FALSE(g.print.PrintCancelled);
    EXPECT_EQ(charts.printed.pages, 1);
    // One box for each stitch of the 20 x 30 pattern.
    EXPECT_EQ(charts.printed.boxes, 20 * 30);
    EXPECT_TRUE(charts.printed.finished);
    const auto& texts = charts.printed.texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Voor Anna"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "20 Steken x 30 Toeren"), texts.end());
    // The last notice shown was kPrinting, and both it and the busy state are gone when printing
    // ends.
    EXPECT_EQ(prompter.msgHistory.back(), texts::kPrinting);
    EXPECT_FALSE(prompter.msgVisible);
    EXPECT_FALSE(prompter.busy);
    EXPECT_TRUE(g.view.editVisible) << "the edit view is laid out and shown again";
}

TEST_F(PrintFixture, NumbersAndTheKeyOfThePatternsYarnsWhenAsked) {
    // Gives the pattern a second yarn besides its background, so the key has two entries.
    g.pattern.editableGrid().set(3, 4, PaletteColor(4));
    PrintQryResult choice = printWith(true);
    dialogs.printQryResults.push_back(choice);
    app.run(M::IDM_Pat_Print);
    const auto plain = charts.printed.texts;
    // Without numbers chosen, "30" (the row count) is absent from the printed texts.
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "30"), plain.end()) << "no numbers unless asked";

    choice.numbers = true;
    choice.key = true;
    dialogs.printQryResults.push_back(choice);
    app.run(M::IDM_Pat_Print);
    const auto& texts = charts.printed.texts;
    for (const char* text :
         {"30", "25", "1", "20", texts::kKeyHeading, "wit (hoofddraad)", "rood (kontrastdraad)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST_F(PrintFixture, SheetsOnPagesOfTheirOwn) {
    // 101 stitches wide and 100 rows take two pages where the 20 x 30 pattern took one.
    newPattern(101, 100);
    dialogs.printQryResults.push_back(printWith());
    app.run(M::IDM_Pat_Print);
    EXPECT_EQ(charts.printed.pages, 2);
}

// A missing printer and a printer that fails both give the same kPrinterProblem stop box and the
// outcome Failed.
TEST_F(PrintFixture, NoPrinterIsAPrinterProblem) {
    charts.printerInstalled = false;
    dialogs.printQryResults.push_back(printWith());
    prompter.expect({Icon::Stop, Buttons::Ok, Answer::Ok, texts::kPrinterProblem, kAppTitle});
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Failed);
    prompter.verifyDone();
    EXPECT_FALSE(prompter.msgVisible);
    EXPECT_TRUE(g.view.editVisible);

    charts.printerInstalled = true;
    charts.printerWorks = false;
    dialogs.printQryResults.push_back(printWith());
    prompter.expect({Icon::Stop, Buttons::Ok, Answer::Ok, texts::kPrinterProblem, kAppTitle});
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Failed);
}

TEST_F(PrintFixture, ChartToAPdfFileChosenForSaving) {
    // The capital in "Golf.bpt" becomes "golf.pdf" in the chooser's name box.
    g.pattern.rename({g.pattern.PatTitle(), CaptionForm::Plain, "Golf.bpt", g.pattern.PatDir()});
    g.pattern.editableGrid().set(3, 4, PaletteColor(1)); // blue: horizontal hatching
    // The arguments are hatched and toPdf: the chart goes to a file, not the printer, so no pages
    // are printed.
    dialogs.printQryResults.push_back(printWith(false, false, true, true));
    dialogs.fileResults.push_back({"golf.pdf", "/home/anna"});
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Done);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileFormRequest& chooser = dialogs.fileRequests[0];
    EXPECT_EQ(chooser.mode, ChooserMode::Save) << "an existing file gets the replace question";
    EXPECT_EQ(chooser.fileFilter, "*.PDF");
    EXPECT_EQ(chooser.nameBox, "golf.pdf");
    EXPECT_EQ(charts.pdfPaths, (std::vector<std::string>{"/home/anna/golf.pdf"}));
    EXPECT_EQ(charts.printed.pages, 0);
    EXPECT_GT(charts.pdf.lines, 0) << "the blue stitch is hatched";
    EXPECT_EQ(charts.pdf.boxes, 0) << "white stays paper";
}

TEST_F(PrintFixture, PdfChooserCancelledPrintsNothing) {
    dialogs.printQryResults.push_back(printWith(false, false, false, true));
    // An empty chooser answer cancels; no PDF path is written and the edit view is shown again.
    dialogs.fileResults.push_back({});
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Cancelled);
    EXPECT_TRUE(charts.pdfPaths.empty());
    EXPECT_TRUE(g.view.editVisible);
}

TEST_F(PrintFixture, PdfThatCannotBeWrittenSaysWhy) {
    charts.pdfWritable = false;
    dialogs.printQryResults.push_back(printWith(false, false, false, true));
    dialogs.fileResults.push_back({"golf.pdf", "/ro"});
    // The refusal text is kPdfNotWritten, the full path, then the system's reason after "\r".
    prompter.expectRefusal(std::string(texts::kPdfNotWritten) + "/ro/golf.pdf\rPermission denied");
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Failed);
}

TEST_F(PrintFixture, ToScaleAsksForTheGaugeAndWarnsOfASteepRatio) {
    dialogs.printQryResults.push_back(printWith(false, true));
    // Gauge 10 / 50 makes a ratio of 5, which triggers the kRatioTooLarge warning.
    dialogs.gaugeResults.push_back({10, 50});
    prompter.expectWarning(texts::kRatioTooLarge);
    EXPECT_EQ(app.print().IDM_Pat_Print_Click(), Outcome::Done);
    EXPECT_EQ(g.gauge.StitchesPer10cm, 10);
    EXPECT_EQ(charts.printed.boxes, 20 * 30) << "printed with square boxes";

    // The second print uses the gauge stored by the first, so it warns again but opens no gauge
    // window.
    dialogs.printQryResults.push_back(printWith(false, true));
    prompter.expectWarning(texts::kRatioTooLarge);
    app.run(M::IDM_Pat_Print);
    EXPECT_EQ(dialogs.gaugeOwners.size(), 1u) << "a gauge entered is not asked again";
}

} // namespace
} // namespace lorvan::test
