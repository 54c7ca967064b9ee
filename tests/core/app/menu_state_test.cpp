// The menu bar as a function of the state: which items a knitter is offered,
// and which carry a check mark, in the states that decide them.
#include <functional>
#include <set>
#include <string>

#include "app/menu_enabling.h"
#include "app_fixture.h"

namespace lorvan::test {

using M = MenuId;

namespace {

std::string names(const std::set<M>& ids) {
    std::string out;
    for (M id : ids)
        out += std::string(menuItem(id).name) + " ";
    return out;
}

// Facts of the state, each as a small change of a fresh state.
void loaded(Globals& g) {
    g.pattern.replace(PatternGrid(10, 10), PatternName{"A.BPT"}, OpenPattern::Changed::No);
    g.view.Zoom = 8;
}
void stored(Globals& g) {
    // Pattern 901 in the directory: 120 stitches by 60 rows.
    sendfile::MemImage image = g.sendFile.memImage();
    const std::uint8_t entry[] = {0x01, 0x20, 0x06, 0x01, 0x20, 0x09, 0x01,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x02};
    for (int i = 0; i < 14; ++i)
        image.SetMemByte(i, entry[i]);
    g.sendFile.replace(image, g.sendFile.origin(), g.sendFile.SendFileChanged());
}
void fromImage(Globals& g) {
    loaded(g);
    stored(g);
    g.pattern.renumber(901);
}

// The items whose enabling depends on the state.
const std::set<M> kWatched = {
    M::IDM_Pat,        M::IDM_Afbeelding, M::IDM_Knipsel,  M::IDM_VB,         M::IDM_Pat_Save,
    M::IDM_Pat_SaveAs, M::IDM_Pat_Print,  M::IDM_PAT_ToVB, M::IDM_Pat_FromVB, M::IDM_Pat_Vouwin,
    M::IDM_VB_New,     M::IDM_VB_Save,    M::IDM_VB_ToKH,  M::IDM_VB_Memo,    M::IDM_VB_Verwijder,
    M::IDM_Herstel,    M::IDM_Groter,     M::IDM_Kleiner,  M::IDM_Schaal,     M::IDM_Breiwerk,
    M::IDM_KN_Import,  M::IDM_KN_Export,  M::IDM_KN_SPH,   M::IDM_Knip_Pat,
};
// The menus and items that need nothing.
const std::set<M> kAlways = {M::IDM_Pat, M::IDM_Afbeelding, M::IDM_Knipsel, M::IDM_VB, M::IDM_VB_New};
const std::set<M> kWithPattern = {M::IDM_Pat_Save, M::IDM_Pat_SaveAs, M::IDM_Pat_Print,
                                  M::IDM_PAT_ToVB, M::IDM_Groter,     M::IDM_Kleiner,
                                  M::IDM_Schaal,   M::IDM_Breiwerk,   M::IDM_Knip_Pat};
const std::set<M> kWithStored = {M::IDM_Pat_FromVB, M::IDM_Pat_Vouwin, M::IDM_VB_Save, M::IDM_VB_ToKH,
                                 M::IDM_VB_Verwijder};

std::set<M> operator+(std::set<M> a, const std::set<M>& b) {
    a.insert(b.begin(), b.end());
    return a;
}
std::set<M> operator-(std::set<M> a, const std::set<M>& b) {
    for (M id : b)
        a.erase(id);
    return a;
}

} // namespace

TEST(MenuState, EnablingFollowsTheState) {
    struct Case {
        const char* name;
        std::function<void(Globals&)> make;
        std::set<M> enabled; // of kWatched
    };
    const Case cases[] = {
        {"nothing loaded", [](Globals&) {}, kAlways},
        {"a pattern at zoom 8", loaded, kAlways + kWithPattern},
        {"a pattern at zoom 16", [](Globals& g) { loaded(g), g.view.Zoom = 16; },
         kAlways + kWithPattern - std::set<M>{M::IDM_Groter}},
        {"a pattern at zoom 1", [](Globals& g) { loaded(g), g.view.Zoom = 1; },
         kAlways + kWithPattern - std::set<M>{M::IDM_Kleiner}},
        {"patterns stored", stored, kAlways + kWithStored},
        {"patterns stored with multi-colour rows",
         [](Globals& g) { stored(g), g.sendFile.MultiColourRows = true; },
         kAlways + kWithStored - std::set<M>{M::IDM_Pat_Vouwin}},
        {"a pattern from the memory image", fromImage,
         kAlways + kWithPattern + kWithStored + std::set<M>{M::IDM_VB_Memo}},
        // The editor's menus rest and the send file stays as it is; taking a
        // pattern out and "Wijzigen &Memo" itself stay offered.
        {"memo editing", [](Globals& g) { fromImage(g), g.sendFile.memoLabel = MemoLabelMode::Editing; },
         kWithPattern + std::set<M>{M::IDM_VB, M::IDM_VB_Memo, M::IDM_Pat_FromVB, M::IDM_Pat_Vouwin,
                                    M::IDM_VB_Verwijder}},
        {"a clip", [](Globals& g) { g.clip.ClipPic = PatternGrid(3, 2); },
         kAlways + std::set<M>{M::IDM_KN_Export, M::IDM_KN_SPH}},
        {"a picture on the clipboard", [](Globals& g) { g.clip.clipboardOffersImage = true; },
         kAlways + std::set<M>{M::IDM_KN_Import}},
        {"strokes since the undo copy", [](Globals& g) { loaded(g), g.pattern.markEdited(); },
         kAlways + kWithPattern + std::set<M>{M::IDM_Herstel}},
    };
    for (const Case& c : cases) {
        Globals g;
        c.make(g);
        const MenuState state = menuStateOf(g);
        std::set<M> enabled;
        for (M id : kWatched)
            if (state.isEnabled(id)) enabled.insert(id);
        EXPECT_EQ(names(enabled), names(c.enabled)) << c.name;
    }
}

TEST(MenuState, CheckMarksShowTheModes) {
    struct Case {
        const char* name;
        std::function<void(Globals&)> make;
        std::set<M> checked; // of all items
    };
    const Case cases[] = {
        {"start", [](Globals&) {}, {M::IDM_Pos_ST}},
        {"memo editing",
         [](Globals& g) { g.sendFile.memoLabel = MemoLabelMode::Editing; },
         {M::IDM_VB_Memo, M::IDM_Pos_ST}},
        {"memo read-out", [](Globals& g) { g.sendFile.memoInfo = true; }, {M::IDM_Memo, M::IDM_Pos_ST}},
        {"to scale", [](Globals& g) { g.view.toScale = true; }, {M::IDM_Schaal, M::IDM_Pos_ST}},
        {"millimetres", [](Globals& g) { g.view.posUnit = PositionUnit::Millimetres; }, {M::IDM_Pos_CM}},
        {"float marks", [](Globals& g) { g.knit.showFloats = true; }, {M::IDM_Draden, M::IDM_Pos_ST}},
        {"clip mirrored both ways",
         [](Globals& g) { g.clip.ClipMirrorH = g.clip.ClipMirrorV = true; },
         {M::IDM_KN_SPH, M::IDM_KN_SPV, M::IDM_Pos_ST}},
    };
    for (const Case& c : cases) {
        Globals g;
        c.make(g);
        const MenuState state = menuStateOf(g);
        std::set<M> checked;
        for (const auto& item : kMenuTable)
            if (state.isChecked(item.id)) checked.insert(item.id);
        EXPECT_EQ(names(checked), names(c.checked)) << c.name;
    }
}

// An item of a resting menu is not offered, though the item itself is.
TEST(MenuState, AnItemIsOfferedOnlyWhileItsMenuIsEnabled) {
    Globals g;
    fromImage(g);
    g.sendFile.memoLabel = MemoLabelMode::Editing;
    const MenuState state = menuStateOf(g);
    EXPECT_TRUE(state.isEnabled(M::IDM_Pat_Save));
    EXPECT_FALSE(state.offers(M::IDM_Pat_Save));
    EXPECT_FALSE(state.offers(M::IDM_Groter));
    EXPECT_TRUE(state.offers(M::IDM_VB_Memo));
}

// A shortcut is offered by the state as it is, not as the menu showed it
// when it was last opened; and it does what opening its menu does: Ctrl+G
// after a stroke takes the undo copy, as "Ver&groten" from the menu would.
TEST_F(AppFixture, ShortcutsFollowTheStateAndOpenTheirMenu) {
    start();
    newPattern(10, 10);
    dialogs.fileResults.push_back({"", ""}); // the save chooser, cancelled
    EXPECT_TRUE(app.shortcut(M::IDM_Pat_Save)) << "without the menu opened since \"&Nieuw\"";
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].mode, ChooserMode::Save);

    const PatternGrid before = g.pattern.Pattern();
    g.pattern.editableGrid().set(0, 0, PaletteColor(4)); // a stroke under way
    g.pattern.markEdited();
    EXPECT_TRUE(app.shortcut(M::IDM_Groter));
    EXPECT_EQ(g.view.Zoom, 16);
    EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern()) << "opening the menu takes the undo copy";
    EXPECT_TRUE(g.pattern.canUndo()) << "the stroke is a step back";
    EXPECT_FALSE(app.shortcut(M::IDM_Groter)) << "at zoom 16";
    app.run(M::IDM_Herstel);
    EXPECT_EQ(g.pattern.Pattern(), before);
}

} // namespace lorvan::test
