// What the ports do where a stand-in leaves them as they are: every window
// closes at once as a knitter closes it without choosing, and a program
// without windows shows no notices, beeps and repaints nothing. The menu
// commands then leave the pattern as it was.
#include "core/app/app_fixture.h"

namespace lorvan::test {
namespace {

struct Windowless : DialogHost {};

struct SilentView : MainView {
    int innerWidth() const override { return 669; }
    int innerHeight() const override { return 373; }
};

TEST(PortDefaults, EveryWindowClosesWithoutAChoice) {
    Windowless host;
    EXPECT_TRUE(host.NewPat(20, 30).Cancelled);
    EXPECT_EQ(host.Palet({"Kies", PaletteColor(4), PaletteColor(2), std::nullopt}), PaletteColor(4))
        << "the colour it was opened on";
    EXPECT_TRUE(host.FileForm({}).ChosenFile.empty());
    EXPECT_TRUE(host.Patterns({}).Cancelled);
    const GaugeResult gauge = host.XYFact(28, 36, DialogOwner::Main);
    EXPECT_EQ(gauge.StitchesPer10cm, 28);
    EXPECT_EQ(gauge.RowsPer10cm, 36);
    EXPECT_TRUE(gauge.Cancelled);
    EXPECT_EQ(host.RasterInst(2), 2);
    EXPECT_TRUE(host.PrintQry({}).PrintCancelled);
    EXPECT_FALSE(host.InfoForm({}));
    EXPECT_FALSE(host.TextInput({}).TextReady);
    EXPECT_TRUE(host.TextInput({}).Cancelled);
}

TEST(PortDefaults, CommandsThroughWindowsLeftAsTheyAreChangeNothing) {
    Globals g;
    ScriptedPrompter prompter;
    Windowless dialogs;
    MemoryPictures pictures;
    MemoryBytes bytes;
    SilentView view;
    MemorySettings settings;
    MemoryClipboard clipboard;
    BlockFont font;
    const PlatformFacts facts = unixFacts();
    App app{g, AppPorts{prompter, dialogs, pictures, bytes, view, settings, clipboard, font, facts}};
    ASSERT_TRUE(app.Form_Load(1024, 768, "DejaVu Sans"));
    for (MenuId id : {MenuId::IDM_Pat_New, MenuId::IDM_Pat_Open, MenuId::IDM_Pat_instel}) {
        app.run(id);
        EXPECT_FALSE(g.pattern.PatLoaded()) << menuItem(id).name;
        EXPECT_FALSE(g.pattern.PatChanged()) << menuItem(id).name;
    }
    EXPECT_EQ(g.settings, SettingsValues{}) << "the settings window was left with \"Annuleer\"";
    prompter.verifyDone();
}

} // namespace
} // namespace lorvan::test
