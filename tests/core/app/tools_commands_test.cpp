// The utilities' commands: the settings window with its colour rules and
// devices, the about box, the help, and the gauge and calculator cells.
#include "app/menu_enabling.h"
#include "core/app/tools_fixture.h"
#include "link/comm_port.h"

using namespace lorvan::link;

namespace lorvan::test {
namespace {

using M = MenuId;

// Looks up each of the five utility items in the command table; the menu name streamed with a miss
// tells which item has no handler.
TEST_F(ToolsFixture, EveryUtilityItemHasItsHandler) {
    for (M id : {M::IDM_Pat_instel, M::IDM_Info, M::IDM_Inhoud, M::IDM_Pat_Print, M::IDM_raster})
        EXPECT_TRUE(app.commands().has(id)) << menuItem(id).name;
}

TEST_F(ToolsFixture, SettingsOkStoresAndThePortCountsAtOnce) {
    // The script runs while the window is open inside app.run, and returning true answers OK; only
    // the port and the enlargement are clicked.
    dialogs.settingsScripts.push_back([](SettingsForm& form) {
        EXPECT_EQ(form.values(), SettingsValues{}) << "the window starts on the values in use";
        form.Settings_Com_Port_Click(3);
        form.Settings_Enlarge_Click(3); // "16 x"
        return true;
    });
    // Taken before the run, because an enlargement chosen in the window must leave the zoom in use
    // unchanged.
    const int zoom = g.view.Zoom;
    app.run(M::IDM_Pat_instel);
    EXPECT_EQ(settings.numbers["ComPort"], 3);
    EXPECT_EQ(settings.numbers["Enlarge"], 3);
    // OK also writes the background colour, 15, which the script never touched; the device boxes
    // further on are written only when they change.
    EXPECT_EQ(settings.numbers["BackCol"], 15);
    EXPECT_EQ(g.settings.ComPort, 3) << "the next transfer opens Com3";
    EXPECT_EQ(g.view.Zoom, zoom) << "the zoom shows at the next start";
}

TEST_F(ToolsFixture, SettingsCancelReadsTheStoredValuesBack) {
    // Returning false answers Annuleer. g.settings.ComPort is then read back from a store that has
    // no key yet, which gives 2.
    dialogs.settingsScripts.push_back([](SettingsForm& form) {
        form.Settings_Com_Port_Click(4);
        form.Settings_Raster_Click(3);
        return false;
    });
    app.run(M::IDM_Pat_instel);
    EXPECT_EQ(g.settings.ComPort, 2) << "nothing stored yet: the default";
    EXPECT_FALSE(settings.numbers.count("ComPort"));

    // Written straight into the store while the value in use is still 2, so the cancelled window
    // must end on 3 to show that the value was read again.
    settings.numbers["ComPort"] = 3;
    dialogs.settingsScripts.push_back([](SettingsForm& form) {
        form.Settings_Com_Port_Click(1);
        return false;
    });
    EXPECT_EQ(app.tools().IDM_Pat_instel_Click(), Outcome::Cancelled);
    EXPECT_EQ(g.settings.ComPort, 3) << "the stored value, not the one in use before";
}

TEST_F(ToolsFixture, DrawingColourRefusedWhileItIsTheBackground) {
    // Two palette answers in order: 15 is the background as well and is refused with the message
    // expected next, and then 4 is taken.
    dialogs.paletResults = {PaletteColor(15), PaletteColor(4)};
    prompter.expectRefusal(texts::kSettingsForeIsBack);
    dialogs.settingsScripts.push_back([](SettingsForm& form) {
        form.Settings_VoorCol_Click();
        EXPECT_EQ(form.values().ForeCol, 4);
        return true;
    });
    app.run(M::IDM_Pat_instel);
    ASSERT_EQ(dialogs.paletRequests.size(), 2u);
    // Both openings start on colour 0, so the refused 15 never becomes the drawing colour.
    for (const PaletRequest& r : dialogs.paletRequests) {
        EXPECT_EQ(r.caption, texts::kSettingsChooseFore);
        EXPECT_EQ(r.PaletteChoice, PaletteColor(0)) << "opens again on the old drawing colour";
        EXPECT_EQ(r.PaletteStart, PaletteColor(0));
    }
    EXPECT_EQ(settings.numbers["ForeCol"], 4);
}

TEST_F(ToolsFixture, BackgroundMovesTheDrawingColour) {
    // Used in click order: background 0 meets drawing 0 and pushes it to 15; drawing becomes 4,
    // and then background 4 pushes it to 0.
    dialogs.paletResults = {PaletteColor(0), PaletteColor(4), PaletteColor(4)};
    dialogs.settingsScripts.push_back([](SettingsForm& form) {
        form.Settings_AchterCol_Click(); // background black: drawing to white
        EXPECT_EQ(form.values().ForeCol, 15);
        form.Settings_VoorCol_Click();   // drawing 4
        form.Settings_AchterCol_Click(); // background 4: drawing to black
        EXPECT_EQ(form.values().BackCol, 4);
        EXPECT_EQ(form.values().ForeCol, 0);
        return true;
    });
    app.run(M::IDM_Pat_instel);
    EXPECT_EQ(dialogs.paletRequests[0].caption, texts::kSettingsChooseBack);
    EXPECT_EQ(dialogs.paletRequests[0].PaletteChoice, PaletteColor(15));
}

TEST_F(ToolsFixture, PortDevicesAreShownAndAChangeCountsForTheNextTransfer) {
    // With unixFacts the boxes are shown, with port 2 on /dev/ttyUSB0 and port 3 on /dev/ttyUSB1.
    // Text that is set loses its outer blanks.
    dialogs.settingsScripts.push_back([](SettingsForm& form) {
        EXPECT_TRUE(form.devicesShown());
        EXPECT_EQ(form.device(2), "/dev/ttyUSB0");
        form.setDevice(2, "  /dev/ttyACM3 ");
        form.setDevice(3, "   "); // an emptied box keeps the device
        EXPECT_EQ(form.device(2), "/dev/ttyACM3");
        EXPECT_EQ(form.device(3), "/dev/ttyUSB1");
        return true;
    });
    app.run(M::IDM_Pat_instel);
    EXPECT_EQ(settings.textValues["Com2Device"], "/dev/ttyACM3");
    EXPECT_FALSE(settings.textValues.count("Com3Device")) << "only a changed device is written";
    // The port in use is still the default 2, so the next transfer resolves to the changed
    // Com2Device.
    EXPECT_EQ(portTarget(settings, facts, g.settings.ComPort).device, "/dev/ttyACM3");

    dialogs.settingsScripts.push_back([](SettingsForm& form) {
        EXPECT_EQ(form.device(2), "/dev/ttyACM3");
        form.setDevice(2, "/dev/ttyS9");
        return false;
    });
    app.run(M::IDM_Pat_instel);
    EXPECT_EQ(settings.textValues["Com2Device"], "/dev/ttyACM3") << "\"Annuleer\" writes nothing";
}

// Where port n is the device COMn itself there is no device to choose: the
// window shows none.
TEST(SettingsSession, DevicesAreShownWhereTheKnitterChoosesThem) {
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemorySettings store;
    // Built without the App, so the facts alone decide: on Unix the boxes are shown and port 1 is
    // /dev/ttyS0; on Windows they are hidden and port n is COMn.
    SettingsSession onUnix(SettingsValues{}, store, prompter, dialogs, unixFacts());
    EXPECT_TRUE(onUnix.devicesShown());
    EXPECT_EQ(onUnix.device(1), "/dev/ttyS0");
    SettingsSession onWindows(SettingsValues{}, store, prompter, dialogs, windowsFacts());
    EXPECT_FALSE(onWindows.devicesShown());
    EXPECT_EQ(onWindows.device(1), "COM1");
    EXPECT_EQ(onWindows.device(4), "COM4");
}

// The language chosen is stored with "OK" and in use from the next start;
// "Annuleer" leaves the stored one.
TEST_F(ToolsFixture, LanguageChoiceIsStoredWithOk) {
    // Annuleer runs first. If OK came first, the second pass would open on English and fail its
    // first check.
    for (const bool ok : {false, true}) {
        dialogs.settingsScripts.push_back([ok](SettingsForm& form) {
            EXPECT_EQ(form.values().Language, UiLanguage::Dutch);
            form.Settings_Language_Click(UiLanguage::English);
            EXPECT_EQ(form.values().Language, UiLanguage::English);
            return ok;
        });
        app.run(M::IDM_Pat_instel);
        // Both the store, read back through LoadSettings, and the values in use follow the answer.
        EXPECT_EQ(LoadSettings(settings).Language, ok ? UiLanguage::English : UiLanguage::Dutch) << ok;
        EXPECT_EQ(g.settings.Language, ok ? UiLanguage::English : UiLanguage::Dutch) << ok;
    }
}

TEST_F(ToolsFixture, AboutBoxKeepsItsFiguresUntilUnloaded) {
    // Both answers are OK, so the box is only hidden: the second showing keeps the figures from
    // the first, although system.figures has changed, and memory() is asked only once.
    dialogs.infoResults = {false, false};
    app.run(M::IDM_Info);
    system.figures = MemoryFigures{16ull << 30, 1ull << 30};
    app.run(M::IDM_Info);
    ASSERT_EQ(dialogs.infoRequests.size(), 2u);
    const InfoFormRequest& first = dialogs.infoRequests[0];
    EXPECT_EQ(first.caption, "Lorvan-SE Informatie");
    EXPECT_EQ(first.Label1, "Lorvan-SE 3.1.14");
    // 8ull << 30 bytes divided by 1024 gives 8388608 Kb, and 3ull << 30 gives 3145728 Kb; the
    // padding before each number is compared exactly.
    EXPECT_EQ(first.PhysMem, "Totaal geheugen 8388608 Kb");
    EXPECT_EQ(first.Memcap, "Vrij geheugen     3145728 Kb");
    EXPECT_EQ(dialogs.infoRequests[1].PhysMem, first.PhysMem) << "\"OK\" only hid the box";
    EXPECT_EQ(system.asked, 1);

    // The close box unloads the box, so the fourth showing reads the figures again: 16 GiB, which
    // is 16777216 Kb.
    dialogs.infoResults = {true, false}; // the close box, then again
    app.run(M::IDM_Info);
    app.run(M::IDM_Info);
    EXPECT_EQ(dialogs.infoRequests.back().PhysMem, "Totaal geheugen 16777216 Kb");
}

// Opened, nothing is said; where no browser opens it, the knitter is told
// which file to open by hand.
TEST_F(ToolsFixture, HelpOpensTheManualOrSaysWhereItIs) {
    app.run(M::IDM_Inhoud);
    help.found = false;
    help.place = "/usr/share/lorvan-se/help/Lorvan Documentatie.html";
    // The opener fails but a place is known, so the warning gets two more lines joined by carriage
    // returns; with no place, as in the next run, only the first line is shown.
    prompter.expectWarning(std::string(texts::kHelpNotOpened) + "\r" + texts::kHelpOpenByHand + "\r" +
                           help.place);
    app.run(M::IDM_Inhoud);
    help.place.clear();
    prompter.expectWarning(texts::kHelpNotOpened);
    app.run(M::IDM_Inhoud);
    EXPECT_EQ(help.opened, 3);
}

TEST_F(ToolsFixture, GaugeCellAlwaysAsksAndTheWindowTakesTheMarkOffASteepRatio) {
    newPattern(10, 10);
    g.gauge = {20, 30};
    g.view.toScale = true;
    // Both answers are queued, because the window opens on each call even though a gauge is
    // already set.
    dialogs.gaugeResults = {{20, 50}, {10, 50}};
    app.tools().showGauge();
    // The first answer, 50 rows to 20 stitches, gives 2.5 rows per stitch; the scale mark stays
    // on.
    EXPECT_EQ(g.view.RowFactor, 2) << "2.5 gives 2";
    EXPECT_TRUE(menuStateOf(g).isChecked(M::IDM_Schaal));
    // The second answer, 50 rows to 10 stitches, gives 5 rows per stitch. The window clears the
    // scale mark itself and the cells are laid out again with row factor 1.
    app.tools().showGauge();
    EXPECT_FALSE(menuStateOf(g).isChecked(M::IDM_Schaal)) << "no message from the gauge window";
    EXPECT_EQ(g.view.RowFactor, 1);
    EXPECT_EQ(g.view.CellWidth, g.view.CellHeight) << "laid out again, square";
    EXPECT_EQ(dialogs.gaugeOwners, (std::vector<DialogOwner>{DialogOwner::Main, DialogOwner::Main}));
}

TEST_F(ToolsFixture, CalculatorAsksForTheGaugeOverItself) {
    app.tools().showCalculator();
    EXPECT_EQ(dialogs.calculatorShown, 1);
    // With false the callback returns a zero gauge and opens no window.
    const GaugeResult none = dialogs.calculatorGauge(false);
    EXPECT_EQ(none.StitchesPer10cm, 0) << "only asks when told to";
    dialogs.gaugeResults = {{28, 40}};
    // With true the queued 28 and 40 come from a window owned by the calculator.
    const GaugeResult asked = dialogs.calculatorGauge(true);
    EXPECT_EQ(asked.StitchesPer10cm, 28);
    EXPECT_EQ(asked.RowsPer10cm, 40);
    EXPECT_EQ(dialogs.gaugeOwners, (std::vector<DialogOwner>{DialogOwner::Calculator}));
    // The only queued answer is used up, so getting 40 again shows that the gauge already entered
    // is kept.
    EXPECT_EQ(dialogs.calculatorGauge(true).RowsPer10cm, 40) << "a gauge entered is not asked again";
}

} // namespace
} // namespace lorvan::test
