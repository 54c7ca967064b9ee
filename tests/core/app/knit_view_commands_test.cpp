// "Lange &draden tonen" and "&Breiwerk bekijken" in the "&Afbeelding" menu:
// offered while a pattern is loaded; the float marks are a mode of the state
// that the menu's check mark shows, and turning them on or off repaints the
// edit view.
#include <gtest/gtest.h>

#include "app/menu_enabling.h"
#include "core/app/app_fixture.h"

namespace lorvan::test {
namespace {

using M = MenuId;

TEST_F(AppFixture, KnittedViewItemsOnlyWithAPattern) {
    start();
    app.menuOpened(M::IDM_Afbeelding);
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Breiwerk));
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Draden));
    EXPECT_FALSE(app.shortcut(M::IDM_Draden));
    EXPECT_FALSE(g.knit.showFloats);
    newPattern(20, 20);
    app.menuOpened(M::IDM_Afbeelding);
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Breiwerk));
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Draden));
    EXPECT_EQ(menuItem(M::IDM_Breiwerk).shortcut, "F5");
}

TEST_F(AppFixture, FloatMarksTurnOnAndOffAndRepaintTheEditView) {
    start();
    newPattern(20, 20);
    app.menuOpened(M::IDM_Afbeelding);
    EXPECT_FALSE(menuStateOf(g).isChecked(M::IDM_Draden));
    for (bool on : {true, false}) {
        const int paints = view.paints;
        ASSERT_TRUE(app.shortcut(M::IDM_Draden));
        EXPECT_EQ(g.knit.showFloats, on);
        EXPECT_EQ(menuStateOf(g).isChecked(M::IDM_Draden), on);
        EXPECT_EQ(view.paints, paints + 1);
        // The menu shows the mode as the state holds it when it opens again.
        app.menuOpened(M::IDM_Afbeelding);
        EXPECT_EQ(menuStateOf(g).isChecked(M::IDM_Draden), on);
    }
}

} // namespace
} // namespace lorvan::test
