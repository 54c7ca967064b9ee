// The machine set under "Breimachine" and the send file, through the main
// window and the transfer command: a send file nobody has used follows the
// setting when the settings window is left with "OK"; a send file of the
// other family goes to the machine only when the knitter confirms it.
#include <gtest/gtest.h>

#include <QTest>

#include "app/controllers.h"
#include "link/texts.h"
#include "sendfile/mem_image.h"
#include "sendfile/texts.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "ui/link/transfer_controller.h"
#include "window_fixture.h"

namespace lorvan::test {
namespace {

using sendfile::Machine;

TEST_F(WindowFixture, TheUnusedSendFileFollowsTheMachineChosenInTheSettingsWindow) {
    ASSERT_EQ(g.sendFile.memImage().machine(), Machine::Kh940);
    dialogs.settingsScripts.push_back([](SettingsForm& form) {
        form.Settings_Machine_Click(930);
        return true;
    });
    trigger(MenuId::IDM_Pat_instel);
    EXPECT_EQ(g.settings.KnitMachine, 930);
    EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh930) << "at once, without \"&Nieuw\"";
}

class SendToTheOtherMachine : public ::testing::Test {
  protected:
    void SetUp() override {
        main.show();
        // A changed memory of the 940 (a pattern placed, say).
        g.sendFile.edit([](sendfile::MemImage& m) { sendfile::makeEmptyImage(m, Machine::Kh940); });
        g.settings.KnitMachine = 930;
        controller =
            std::make_unique<ui::TransferController>(g, prompter, settings, controllers.sendFile, &main);
        controller->onFormCreated = [this](ui::RecForm&) { ++formsShown; };
    }
    std::string question() const {
        std::string q = texts::kAskSendOtherMachine;
        q.replace(q.find("%1"), 2, "KH-940");
        q.replace(q.find("%2"), 2, "KH-930");
        return q;
    }

    Globals g;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemoryBytes bytes;
    MemoryPictures pictures;
    FakeMainView view;
    Controllers controllers{g, prompter, dialogs, pictures, bytes, view};
    MemorySettings settings;
    QWidget main;
    std::unique_ptr<ui::TransferController> controller;
    int formsShown = 0;
};

TEST_F(SendToTheOtherMachine, NeeSendsNothing) {
    prompter.expectYesNo(question(), Answer::No);
    controller->IDM_VB_ToKH_Click();
    prompter.verifyDone(); // no cable prompt came after it
    EXPECT_EQ(formsShown, 0);
    EXPECT_FALSE(controller->transferRunning());
}

TEST_F(SendToTheOtherMachine, JaGoesOnToTheCablePrompt) {
    prompter.expectYesNo(question(), Answer::Yes);
    prompter.expect({Icon::Information, Buttons::OkCancel, Answer::Ok, texts::kConnectCable, kAppTitle},
                    Answer::Cancel);
    controller->IDM_VB_ToKH_Click();
    prompter.verifyDone();
}

// A receive replaces the send file with what the machine writes, by the
// track map of the machine set: there is nothing to confirm.
TEST_F(SendToTheOtherMachine, AReceiveAsksNothingOfTheSendFilesMachine) {
    g.sendFile.saved(g.sendFile.origin());
    prompter.expect({Icon::Information, Buttons::OkCancel, Answer::Ok, texts::kConnectCable, kAppTitle},
                    Answer::Cancel);
    controller->IDM_Vb_FromKH_Click();
    prompter.verifyDone();
}

} // namespace
} // namespace lorvan::test
