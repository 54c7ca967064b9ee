#pragma once
// The whole program with a knitting machine on its serial port: the machine
// simulator at the far end of a pseudo-terminal, and a knitter who selects
// the machine's function once the transfer window asks for it, and who
// presses "Stop Overdracht" when the machine has gone quiet (and answers the
// message that follows).
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "link/texts.h"
#include "modal_script.h"
#include "real_app_fixture.h"
#include "support/machine_simulator.h"
#include "ui/app/translation.h"
#include "ui/link/rec_form.h"

namespace lorvan::test {

class KnitterAtMachine : public RealAppFixture {
  protected:
    std::unique_ptr<MachineSimulator> machine;
    QTimer knitter;
    bool selected = false;
    // The instruction the transfer window showed when the knitter selected
    // the function.
    QString instruction;
    // Set when the knitter pressed "Stop Overdracht" (the machine went quiet,
    // or its side ended and the program kept waiting); the text of the
    // message the program showed after it.
    bool stopped = false;
    QString messageAfterStop;
    // What the window said once the transfer had completed ("Verzonden",
    // "Ontvangen"), while it was still open.
    QString doneShown;

    void SetUp() override {
        RealAppFixture::SetUp();
        QObject::connect(&knitter, &QTimer::timeout, [this] { watch(); });
        knitter.start(10);
    }
    void useMachine(MachineScript script) {
        machine = std::make_unique<MachineSimulator>(std::move(script));
        settings.textValues["Com2Device"] = machine->devicePath();
        g.settings.ComPort = 2;
        selected = false;
        stopped = false;
        quietTicks = 0;
        instruction.clear();
        messageAfterStop.clear();
        doneShown.clear();
    }
    // Waits until the machine's side is over, and reports what went wrong on
    // the program's side.
    bool machineDone() {
        const bool over = machine->waitUntilOver(5000);
        for (const auto& p : machine->problems())
            ADD_FAILURE() << "machine: " << p;
        return over;
    }
    // The knitter confirms the cable question and `item` of the send file's
    // menu runs its transfer with the machine playing `script`; true when
    // the machine's side is over.
    bool transferWith(MachineScript script, MenuId item) {
        useMachine(std::move(script));
        ModalScript cable;
        cable.then(okBox);
        choose(MenuId::IDM_VB, item);
        return machineDone();
    }
    static void okBox(QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box) << w->metaObject()->className();
        box->button(QMessageBox::Ok)->click();
    }

  private:
    int quietTicks = 0;

    void watch() {
        if (!machine) return;
        if (stopped) {
            // The message after the stop: read and confirmed.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && messageAfterStop.isEmpty()) {
                messageAfterStop = box->text();
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<ui::RecForm*>(w);
            if (!form || !form->isVisible()) continue;
            if (!selected && form->label1()->text().startsWith("Kies funktie")) {
                selected = true;
                instruction = form->label1()->text();
                machine->selectFunction();
            }
            // A completed transfer says so for a moment before its window
            // closes by itself.
            const QString said = form->label1()->text();
            if (said == ui::trText(texts::kTransferSent) || said == ui::trText(texts::kTransferReceived)) {
                doneShown = said;
                continue;
            }
            // A moment of quiet, then the stop button; clicked from the event
            // loop, as the message it brings up waits for this timer. A
            // program still waiting a second after the machine's side ended
            // is stopped too, so that the test fails rather than hangs.
            const auto state = machine->state();
            const bool over =
                state != MachineSimulator::State::Waiting && state != MachineSimulator::State::Running;
            if (over && ++quietTicks == (state == MachineSimulator::State::Silent ? 20 : 100)) {
                stopped = true;
                QTimer::singleShot(0, form->stopButt(), [button = form->stopButt()] { button->click(); });
            }
        }
    }
};

} // namespace lorvan::test
