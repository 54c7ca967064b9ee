// Every item of the menu bar has exactly one handler, except the items that
// the window layer adds and those still to come.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/app_fixture.h"

namespace lorvan::test {
namespace {

using M = MenuId;

// The machine link's two commands and the two for a real floppy drive run
// with their own window, and the knitted view and the knitting window are
// windows of their own; the window layer registers them.
const std::vector<M> kRegisteredByTheWindow = {M::IDM_VB_ToKH,      M::IDM_Vb_FromKH, M::IDM_VB_DiskRead,
                                               M::IDM_VB_DiskWrite, M::IDM_Breiwerk,  M::IDM_Breien};

// Items without a handler yet. This list only shrinks.
// Empty: every item of the menu table has its handler.
const std::vector<M> kStillToCome = {};

std::vector<std::string> names(const std::vector<M>& ids) {
    std::vector<std::string> out;
    for (M id : ids)
        out.emplace_back(menuItem(id).name);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(AppFixture, EveryMenuItemHasAHandlerButThoseStillToCome) {
    std::vector<M> expected = kStillToCome;
    expected.insert(expected.end(), kRegisteredByTheWindow.begin(), kRegisteredByTheWindow.end());
    EXPECT_EQ(names(app.commands().missing()), names(expected));
}

TEST(CommandRegistry, ASecondHandlerForOneItemIsRefused) {
    CommandRegistry commands;
    int runs = 0;
    commands.add(M::IDM_Pat_New, [&] { ++runs; });
    EXPECT_THROW(commands.add(M::IDM_Pat_New, [] {}), std::logic_error);
    EXPECT_TRUE(commands.run(M::IDM_Pat_New));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(commands.run(M::IDM_Pat_Open)) << "no handler: nothing runs";
}

// A file chooser cancelled earlier (here: "Openen Verzendbestand") must not
// make a later, successful save look cancelled.
TEST_F(AppFixture, ASaveQuestionAnsweredYesGoesOnAfterAnEarlierCancelledChooser) {
    start();
    newPattern(10, 10);
    pictures.files["/werk/golf.bpt"] = g.pattern.Pattern();

    dialogs.fileResults.push_back({"", ""});
    app.run(M::IDM_VB_Open);
    ASSERT_TRUE(g.chooser.ChosenFile.empty());

    struct Case {
        const char* name;
        M command;
    };
    for (const Case c : {Case{"Nieuw", M::IDM_Pat_New}, Case{"Openen", M::IDM_Pat_Open}}) {
        SCOPED_TRACE(c.name);
        g.pattern.markEdited();
        g.pattern.rename({g.pattern.PatTitle(), CaptionForm::Plain, "golf.bpt", "/werk"});
        prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Yes);
        if (c.command == M::IDM_Pat_New) {
            dialogs.newPatResults.push_back({false, 12, 14});
            dialogs.paletResults.push_back(PaletteColor(15));
        } else {
            dialogs.fileResults.push_back({"golf.bpt", "/werk"});
            dialogs.paletResults.push_back(PaletteColor(15));
        }
        app.run(c.command);
        prompter.verifyDone();
        EXPECT_FALSE(g.dialog.Cancelled) << "the save went through: the command goes on";
        EXPECT_TRUE(dialogs.newPatResults.empty());
        EXPECT_TRUE(dialogs.fileResults.empty());
        EXPECT_TRUE(dialogs.paletResults.empty());
    }

    // And at the end the program closes after saving.
    g.pattern.markEdited();
    g.pattern.rename({g.pattern.PatTitle(), CaptionForm::Plain, "golf.bpt", "/werk"});
    dialogs.fileResults.push_back({"", ""});
    app.run(M::IDM_VB_Open);
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Yes);
    EXPECT_TRUE(app.IDM_Stop_Click());
    prompter.verifyDone();
}

} // namespace
} // namespace lorvan::test
