// The transfer window and the two menu commands of the machine link, with
// real windows and a real serial path: QSerialPort on a pseudo-terminal with
// the machine simulator at the other end.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/controllers.h"
#include "link/texts.h"
#include "support/fakes.h"
#include "support/machine_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "ui/link/rec_form.h"
#include "ui/link/transfer_controller.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

// The form sits over a shown parent so that showCentred has a frame to centre on; the stop handler
// counts the mouse click, Escape on the form and Return on the default button, each of which must
// stop once, giving 3.
TEST(RecForm, ShowsTheInstructionAndTheProgressAndStopsOnEveryKey) {
    QWidget main;
    main.setGeometry(100, 80, 677, 420);
    main.show();
    ui::RecForm form(&main);
    int stops = 0;
    form.setStopHandler([&] { ++stops; });

    EXPECT_EQ(form.windowTitle(), "Overdracht VerzendBestand");
    EXPECT_EQ(form.label2()->text(), "Overdracht status:");
    EXPECT_EQ(form.stopButt()->text(), "Stop Overdracht");
    EXPECT_TRUE(form.stopButt()->isDefault());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint) << "no control box";

    form.showCentred();
    EXPECT_NEAR(form.frameGeometry().center().x(), main.frameGeometry().center().x(), 1);
    EXPECT_NEAR(form.frameGeometry().center().y(), main.frameGeometry().center().y(), 1);

    form.setInstruction(texts::kPressStep);
    EXPECT_EQ(form.label1()->text(), "Druk op Step op de breimachine");

    // The widths match (n + 1) * 8 pixels for progress n: 0 gives 8, 14 gives 15 * 8 = 120, and 31
    // gives 32 * 8 = 256.
    EXPECT_EQ(form.picture1()->filledWidth(), 0);
    form.showProgress(0);
    EXPECT_EQ(form.picture1()->filledWidth(), 8);
    form.showProgress(14);
    EXPECT_EQ(form.picture1()->filledWidth(), 120);
    form.showProgress(31);
    EXPECT_EQ(form.picture1()->filledWidth(), 256);
    EXPECT_EQ(form.picture1()->picture().pixelColor(0, 16), Qt::white) << "the bar is 16 pixels high";

    QTest::mouseClick(form.stopButt(), Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(form.stopButt(), Qt::Key_Return);
    EXPECT_EQ(stops, 3);
    form.hide();
    EXPECT_FALSE(form.isVisible());
}

class TransferCommands : public ::testing::Test {
  protected:
    // Builds the simulator, points the Com2Device setting at its pseudo-terminal with ComPort 2,
    // creates the controller and queues the cable prompt answered with Ok, so it must run before
    // any transfer command.
    void start(MachineScript script) {
        machine = std::make_unique<MachineSimulator>(std::move(script));
        settings.textValues["Com2Device"] = machine->devicePath();
        g.settings.ComPort = 2;
        main.setGeometry(50, 50, 677, 420);
        main.show();
        controller = std::make_unique<ui::TransferController>(g, prompter, settings, sendFile, &main);
        controller->onFormCreated = [this](ui::RecForm& form) { watch(form); };
        prompter.expect({Icon::Information, Buttons::OkCancel, Answer::Ok, texts::kConnectCable, kAppTitle},
                        Answer::Ok);
    }

    // The knitter selects the function once the window asks for it, and
    // presses the stop button when the machine has gone quiet.
    void watch(ui::RecForm& form) {
        // Parented to the form, the timer goes away with it, and it polls every 10 ms while the
        // transfer runs inside the command call.
        auto* timer = new QTimer(&form);
        QObject::connect(timer, &QTimer::timeout, [this, &form] {
            if (!form.isVisible()) return;
            // The selected flag keeps selectFunction to a single call even though the instruction
            // stays on screen for many ticks.
            if (!selected && form.label1()->text().startsWith("Kies funktie")) {
                selected = true;
                machine->selectFunction();
            }
            // Only ticks in the Silent state count, and the == clicks once, after 20 ticks of 10
            // ms, about 200 ms of quiet.
            if (machine->state() == MachineSimulator::State::Silent && ++quietTicks == 20) {
                sawWindowDuringTransfer = true;
                QTest::mouseClick(form.stopButt(), Qt::LeftButton);
            }
            // A partly filled bar proves the window was on screen while blocks moved.
            if (form.picture1()->filledWidth() > 0) sawWindowDuringTransfer = true;
        });
        timer->start(10);
    }

    // Byte i holds (i * 7 + i / 1024) & 0xFF, so each 1024-byte stretch is shifted by one: byte
    // 1025 is (7175 + 1) & 0xFF = 8, not 7.
    MachineMemory memory() const {
        MachineMemory m{};
        for (std::size_t i = 0; i < m.size(); ++i)
            m[i] = static_cast<std::uint8_t>((i * 7 + i / 1024) & 0xFF);
        return m;
    }

    Globals g;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemoryBytes bytes;
    MemoryPictures pictures;
    FakeMainView view;
    // Members are built in declaration order, so the parts Controllers takes are declared above
    // it, and sendFile binds to its document after it.
    Controllers controllers{g, prompter, dialogs, pictures, bytes, view};
    SendFileDocument& sendFile = controllers.sendFile;
    MemorySettings settings;
    QWidget main;
    std::unique_ptr<MachineSimulator> machine;
    std::unique_ptr<ui::TransferController> controller;
    bool selected = false;
    int quietTicks = 0;
    bool sawWindowDuringTransfer = false;
};

// A 552 save: the image must end equal to the machine's memory, marked changed, with the form gone
// and no transfer left running.
TEST_F(TransferCommands, FromTheMachineRunsFromStartToEnd) {
    MachineScript script;
    script.function = MachineScript::Function::Save552;
    script.memory = memory();
    start(script);
    controller->IDM_Vb_FromKH_Click(); // returns when the transfer is over
    prompter.verifyDone();
    machine->waitUntilOver(2000);
    for (const auto& p : machine->problems())
        ADD_FAILURE() << "machine: " << p;
    EXPECT_TRUE(machine->complete());
    EXPECT_TRUE(g.sendFile.memImage().bytes() == script.memory);
    EXPECT_TRUE(g.sendFile.SendFileChanged());
    EXPECT_TRUE(selected) << "the window never asked for function 552";
    EXPECT_EQ(controller->recForm(), nullptr);
    EXPECT_FALSE(controller->transferRunning());
}

// The machine goes silent from block 4; the watching timer then presses stop after 20 quiet ticks,
// and the switch-off warning must follow.
TEST_F(TransferCommands, StopOverdrachtEndsASendWhileTheMachineIsSilent) {
    MachineScript script;
    script.function = MachineScript::Function::Load551;
    script.silentFromBlock = 4;
    start(script);
    MemImage empty;
    // Starting from an empty image gives the send file a known value for the comparison after the
    // aborted send.
    makeEmptyImage(empty);
    g.sendFile.replace(empty, g.sendFile.origin(), g.sendFile.SendFileChanged());
    const MemImage before = g.sendFile.memImage();
    prompter.expectWarning(texts::kSwitchMachineOffAndOn);
    controller->IDM_VB_ToKH_Click();
    prompter.verifyDone();
    EXPECT_TRUE(sawWindowDuringTransfer);
    // Exactly the blocks before the silence arrived, matching silentFromBlock.
    EXPECT_EQ(machine->blocksMoved(), 4);
    EXPECT_TRUE(g.link.TransferAborted);
    EXPECT_TRUE(g.sendFile.memImage() == before);
    EXPECT_FALSE(g.sendFile.SendFileChanged());
}

} // namespace
} // namespace lorvan::test
