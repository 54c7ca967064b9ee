#pragma once
// A whole transfer through the real serial path: QSerialPort on one end of a
// pseudo-terminal, the machine simulator on the other, and a knitter who
// selects the function when the program says so and presses "Stop
// Overdracht" when the machine has gone quiet.
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "app/transfer_session.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/qt_transfer_driver.h"
#include "platform/system/host_facts.h"
#include "support/machine_simulator.h"
#include "support/scripted_prompter.h"

namespace lorvan::test {

class KnitterAtTheMachine : public TransferWindow {
  public:
    enum class Stops { Never, WhenMachineQuiet, AtOnce };

    MachineSimulator* machine = nullptr;
    TransferSession* session = nullptr;
    Stops stops = Stops::Never;
    std::vector<std::string> log;
    bool visible = false;

    KnitterAtTheMachine() {
        QObject::connect(&m_watch, &QTimer::timeout, [this] { watch(); });
        m_watch.start(10);
    }
    void showCentred() override {
        visible = true;
        log.push_back("show");
    }
    void setInstruction(const std::string& text) override {
        log.push_back("I " + text);
        if (text.rfind("Kies funktie", 0) != 0) return;
        if (stops == Stops::AtOnce)
            QTimer::singleShot(0, [this] { stop(); });
        else
            machine->selectFunction();
    }
    void showProgress(int block) override { lastProgress = block; }
    void hide() override {
        visible = false;
        log.push_back("hide");
    }
    int lastProgress = -1;
    // How long the press of "Stop Overdracht" kept the window busy.
    qint64 longestStopMs = 0;

  private:
    void stop() {
        QElapsedTimer t;
        t.start();
        session->stop();
        longestStopMs = std::max(longestStopMs, t.elapsed());
    }
    void watch() {
        if (stops != Stops::WhenMachineQuiet || !session || !session->running()) return;
        const auto s = machine->state();
        if (s == MachineSimulator::State::Silent) {
            // The knitter waits a moment before giving up.
            if (++m_quietTicks == 20) stop();
        }
    }
    QTimer m_watch;
    int m_quietTicks = 0;
};

struct PtyTransfer {
    explicit PtyTransfer(MachineScript script) : machine(std::move(script)) {
        knitter.machine = &machine;
        // The send file's side as the window's document does it: the memory
        // the machine wrote becomes a new, unnamed, changed send file.
        const auto take = [this](std::span<const std::uint8_t> bytes) {
            sendfile::MemImage received;
            if (!sendfile::loadImage(received, bytes)) return;
            g.sendFile.replace(received, SendFileOrigin::none(), true);
            ++detaches;
        };
        session = std::make_unique<TransferSession>(TransferSession::Slices{g.link}, prompter, line, knitter,
                                                    driver, platform::hostFacts(),
                                                    SendFileSteps{[] { return false; }, take});
        knitter.session = session.get();
        driver.setSession(session.get());
        prompter.expect({Icon::Information, Buttons::OkCancel, Answer::Ok,
                         "Maak de kabel vast tussen breimachine en computer. Zet de breimachine aan.",
                         kAppTitle},
                        Answer::Ok);
    }

    // Runs a command to its end; false when it did not end within the time.
    // With `disk` set, the disk is served as it is (the command line's way),
    // for `diskMachine` and, in a send, `diskTrack`.
    bool run(bool receive, int timeoutMs = 60000) {
        const link::PortTarget port{"Com2", machine.devicePath()};
        bool begun = false;
        if (disk)
            begun = receive ? session->beginReceiveDisk(port, *disk, diskMachine)
                            : session->beginSendDisk(port, *disk, diskMachine, diskTrack);
        else {
            session->drive.memory = g.sendFile.memImage();
            begun = receive ? session->beginReceive(port) : session->beginSend(port);
        }
        if (!begun) return true;
        bool timedOut = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            driver.transferEnded();
        });
        guard.start(timeoutMs);
        driver.waitForEnd();
        machine.waitUntilOver(2000);
        return !timedOut;
    }

    Globals g;
    ScriptedPrompter prompter;
    MachineSimulator machine;
    QtSerialLine line;
    KnitterAtTheMachine knitter;
    QtTransferDriver driver;
    std::unique_ptr<TransferSession> session;
    int detaches = 0;
    std::optional<disk::Disk> disk;
    disk::Machine diskMachine = disk::Machine::Kh940;
    int diskTrack = 1;
};

} // namespace lorvan::test
