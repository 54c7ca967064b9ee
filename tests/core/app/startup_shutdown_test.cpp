/*
 * Checks start-up and shut-down. LoadSettings reads stored numbers, keeps those in range and falls
 * back to defaults for the rest. App::Form_Load refuses displays below 640 x 480 and otherwise
 * sets zoom, grid, colours and tools from those settings. The Patroon and Afbeelding menus are
 * then enabled to match. Stopping asks about the pattern first, then the send file, and any Cancel
 * or failed save keeps the program running.
 */
#include "app/menu_enabling.h"
#include "app_fixture.h"
#include "tools/settings.h"

namespace lorvan::test {

using M = MenuId;

TEST(Settings, MissingValuesTakeTheirDefaultsAndTheGroupIsMade) {
    MemorySettings s;
    // Read from empty settings, so every value is its default; reading also creates the settings
    // group.
    const SettingsValues v = LoadSettings(s);
    EXPECT_TRUE(s.groupExists);
    EXPECT_EQ(v.ComPort, 2);
    EXPECT_EQ(v.Enlarge, 2);
    EXPECT_EQ(v.Raster, 0);
    EXPECT_EQ(v.ForeCol, 0);
    EXPECT_EQ(v.BackCol, 15);
}

TEST(Settings, StoredValuesAreReadAndOutOfRangeOnesFallBack) {
    struct Case {
        const char* name;
        std::int64_t stored;
        std::int16_t SettingsValues::*field;
        int expected;
    };
    // Kept in range: ComPort 4, Enlarge 0 and 3, Raster 3, ForeCol 15, BackCol 0. Fallbacks:
    // ComPort 0 and 5 become 2, Enlarge 4 and -1 become 2, Raster 70000 becomes 0, ForeCol 16
    // becomes 0, BackCol 4294967295 becomes 15.
    const Case cases[] = {
        {"ComPort", 4, &SettingsValues::ComPort, 4},
        {"ComPort", 0, &SettingsValues::ComPort, 2},
        {"ComPort", 5, &SettingsValues::ComPort, 2},
        {"Enlarge", 0, &SettingsValues::Enlarge, 0},
        {"Enlarge", 3, &SettingsValues::Enlarge, 3},
        {"Enlarge", 4, &SettingsValues::Enlarge, 2},
        {"Enlarge", -1, &SettingsValues::Enlarge, 2},
        {"Raster", 3, &SettingsValues::Raster, 3},
        {"Raster", 70000, &SettingsValues::Raster, 0},
        {"ForeCol", 15, &SettingsValues::ForeCol, 15},
        {"ForeCol", 16, &SettingsValues::ForeCol, 0},
        {"BackCol", 0, &SettingsValues::BackCol, 0},
        {"BackCol", 4294967295LL, &SettingsValues::BackCol, 15},
    };
    for (const auto& c : cases) {
        MemorySettings s;
        s.numbers[c.name] = c.stored;
        // The member pointer lets one loop check each field against its own stored number.
        EXPECT_EQ(LoadSettings(s).*(c.field), c.expected) << c.name << " = " << c.stored;
    }
}

TEST_F(AppFixture, DisplayBelowVgaEndsAtOnce) {
    struct Case {
        int w, h;
        bool starts;
    };
    // The limit is 640 wide and 480 high: 800 x 479 and 639 x 1024 are refused with kVgaNeeded,
    // while 640 x 480 starts.
    for (auto c :
         {Case{800, 480, true}, Case{800, 479, false}, Case{639, 1024, false}, Case{640, 480, true}}) {
        Globals fresh;
        ScriptedPrompter p;
        if (!c.starts) p.expectRefusal(texts::kVgaNeeded);
        // A fresh Globals and prompter per case keep one refusal from affecting the next.
        App a{fresh, AppPorts{p, dialogs, pictures, bytes, view, settings, clipboard, font, facts}};
        EXPECT_EQ(a.Form_Load(c.w, c.h, "Sans"), c.starts) << c.w << " x " << c.h;
    }
    EXPECT_EQ(std::string(texts::kVgaNeeded), "Lorvan-SE heeft minimaal een VGA display nodig");
}

TEST_F(AppFixture, StartUpStateFollowsTheSettings) {
    settings.numbers = {{"Enlarge", 0}, {"Raster", 1}, {"ForeCol", 4}, {"BackCol", 14}};
    start();
    // Enlarge 0 gives zoom 2; with the default 2 the zoom is 8 (test at 601) and with 3 it is 16
    // (test at 620), so each step doubles it.
    EXPECT_EQ(g.view.Zoom, 2);
    EXPECT_EQ(g.view.RasterType, 1);
    EXPECT_EQ(g.view.RasterColor, PaletteColor(8));
    EXPECT_EQ(g.pattern.DrawColor, PaletteColor(4));
    EXPECT_EQ(g.pattern.BackColor, PaletteColor(14));
    EXPECT_EQ(g.tool.CurrentTool, 6);
    EXPECT_EQ(g.text.TextFontSize, 12);
    EXPECT_EQ(g.text.TextFontName, "DejaVu Sans");
    // With no pattern loaded the label reads "Geen Patroon".
    EXPECT_EQ(g.pattern.label(), "Geen Patroon");
    EXPECT_EQ(g.view.RowFactor, 1);
    EXPECT_EQ(g.clip.ClipPic.width(), 1);
    EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 0);
    EXPECT_EQ(g.sendFile.memImage().GetMemByte(6), 0x01);
}

TEST_F(AppFixture, DefaultsGiveZoomEightAndBlackGrid) {
    start();
    EXPECT_EQ(g.settings.ComPort, 2);
    EXPECT_EQ(g.view.Zoom, 8);
    EXPECT_EQ(g.view.RasterColor, PaletteColor(0));
    EXPECT_EQ(g.pattern.DrawColor, PaletteColor(0));
    EXPECT_EQ(g.pattern.BackColor, PaletteColor(15));
}

TEST_F(AppFixture, PatroonMenuRightAfterStartUp) {
    start();
    // Enabling is worked out when the menu opens. Only New, Open, settings and Stop are enabled
    // without a pattern.
    app.menuOpened(M::IDM_Pat);
    for (M id : {M::IDM_Pat_New, M::IDM_Pat_Open, M::IDM_Pat_instel, M::IDM_Stop})
        EXPECT_TRUE(menuStateOf(g).isEnabled(id)) << menuItem(id).name;
    for (M id : {M::IDM_Pat_FromVB, M::IDM_Pat_Vouwin, M::IDM_Pat_Save, M::IDM_Pat_SaveAs, M::IDM_Pat_Print,
                 M::IDM_PAT_ToVB, M::IDM_Pat_Knipaf, M::IDM_Pat_Vergroot})
        EXPECT_FALSE(menuStateOf(g).isEnabled(id)) << menuItem(id).name;
}

TEST_F(AppFixture, AfbeeldingMenuFollowsPatternAndZoom) {
    settings.numbers["Enlarge"] = 3;
    start();
    app.menuOpened(M::IDM_Afbeelding);
    for (M id : {M::IDM_Groter, M::IDM_Kleiner, M::IDM_Schaal, M::IDM_Memo, M::IDM_raster, M::IDM_Pos_ST,
                 M::IDM_Pos_CM})
        EXPECT_FALSE(menuStateOf(g).isEnabled(id)) << menuItem(id).name;
    newPattern(20, 20);
    app.menuOpened(M::IDM_Afbeelding);
    EXPECT_EQ(g.view.Zoom, 16);
    // At zoom 16 "Groter" is disabled, while the other items become enabled once a pattern exists.
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Groter));
    for (M id : {M::IDM_Kleiner, M::IDM_Schaal, M::IDM_Memo, M::IDM_raster, M::IDM_Pos_ST, M::IDM_Pos_CM})
        EXPECT_TRUE(menuStateOf(g).isEnabled(id)) << menuItem(id).name;
}

TEST_F(AppFixture, ShortcutOfADisabledItemDoesNothing) {
    start();
    // shortcut returns false for a disabled item instead of running its command.
    EXPECT_FALSE(app.shortcut(M::IDM_Pat_Save)); // disabled at start-up: no chooser opens
}

TEST_F(AppFixture, ShutdownWithoutChangesAsksNothing) {
    start();
    EXPECT_TRUE(app.IDM_Stop_Click());
}

TEST_F(AppFixture, ShutdownAsksPatternFirstThenSendFileAndCancelKeepsRunning) {
    start();
    newPattern(10, 10);
    g.pattern.markEdited();
    // An empty edit still marks the send file changed, so shutdown asks about it as well.
    g.sendFile.edit([](sendfile::MemImage&) {});

    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    // Cancel on the pattern question stops shutdown before the send file is asked.
    EXPECT_FALSE(app.IDM_Stop_Click());

    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    prompter.expectYesNoCancel(texts::kAskSaveSendFile, Answer::Cancel);
    bool cancel = false;
    // Form_Unload reports refusal through its cancel argument rather than a return value.
    app.Form_Unload(cancel);
    EXPECT_TRUE(cancel);

    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    prompter.expectYesNoCancel(texts::kAskSaveSendFile, Answer::No);
    EXPECT_TRUE(app.IDM_Stop_Click());
}

TEST_F(AppFixture, YesForAnUnnamedPatternOpensTheChooserAndItsCancelKeepsRunning) {
    start();
    newPattern(10, 10);
    g.pattern.markEdited();
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Yes);
    // An unnamed pattern opens the save-as chooser; its empty answer cancels, and the pattern
    // stays changed.
    dialogs.fileResults.push_back({"", ""});
    EXPECT_FALSE(app.IDM_Stop_Click());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Bewaar Patroon als...");
    EXPECT_EQ(dialogs.fileRequests[0].mode, ChooserMode::Save);
    EXPECT_TRUE(g.pattern.PatChanged());
}

TEST_F(AppFixture, AFailedSaveAtShutdownKeepsTheProgramRunning) {
    start();
    newPattern(10, 10);
    g.pattern.markEdited();
    g.pattern.rename({g.pattern.PatTitle(), CaptionForm::Plain, "abc.bpt", "/w"});
    pictures.failWrites["/w/abc.bpt"] = "Disk full";
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Yes);
    // The refusal names the file in upper case, "ABC.BPT", followed by the write error after "\r".
    prompter.expectRefusal(std::string(texts::kPatternNotSaved) + "ABC.BPT\rDisk full");
    EXPECT_FALSE(app.IDM_Stop_Click());
    EXPECT_TRUE(g.pattern.PatChanged());
}

} // namespace lorvan::test
