#pragma once
// One transfer of the memory image to or from the machine, from the cable
// prompt to the last block: the two menu commands "Naar &Breimachine" and
// "&Van  Breimachine" without their waiting.
//
// The session is event-driven. Its begin functions ask the questions, open
// the port and show `RecForm`; from then on the driver hands it what happens
// (bytes from the line, the end of a pause, the stop button) until it reports
// the end through `TransferDriver::transferEnded`. Nothing here waits.
//
// A receive fills a buffer of its own and replaces `MemImage` only once block
// 31 has arrived: a transfer that ends early, however it ends, leaves the
// image, its directory, `SendFileChanged` and the pattern on screen exactly
// as they were.
#include <functional>
#include <memory>
#include <string>

#include "link/comm_port.h"
#include "link/disk_drive_dialogue.h"
#include "ports/platform_facts.h"
#include "ports/prompter.h"
#include "ports/serial_line.h"
#include "ports/transfer.h"
#include "state/globals.h"

namespace lorvan {

// The send file's steps a receive needs (the save question and the pattern on
// screen letting go of the image).
struct SendFileSteps {
    // Returns true when the knitter cancelled and the command must stop.
    std::function<bool()> AskSaveSendFile;
    std::function<void()> DetachPattern;
};

enum class TransferOutcome {
    Idle,       // not begun
    NotStarted, // cable prompt cancelled, save question cancelled, or port not available
    Running,
    Completed,
    Stopped,    // the stop button (or Ctrl-C)
    LineFailed, // a read or write on the line failed (cable pulled, device gone)
};

class TransferSession : public LineReceiver, public PauseListener {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        SendFileState& sendFile;
        LinkState& link;
    };

    // `system` tells the facts of the system the line is on.
    TransferSession(Slices state, Prompter& prompter, SerialLine& line, TransferWindow& window,
                    TransferDriver& driver, const PlatformFacts& system, SendFileSteps steps);
    ~TransferSession() override;

    // "Naar &Breimachine": the machine loads `MemImage` (function 551).
    // Returns true when the dialogue runs and the driver must wait for its end.
    bool beginSend(const link::PortTarget& port);
    // "&Van  Breimachine": the machine saves its memory (function 552).
    bool beginReceive(const link::PortTarget& port);

    // "Stop Overdracht": ends the transfer at once, whatever it waits for.
    void stop();
    void pauseElapsed() override;

    void lineBytes(const std::uint8_t* data, std::size_t count) override;
    void lineFailed(const std::string& operation, long erc) override;

    TransferOutcome outcome() const { return m_outcome; }
    bool running() const { return m_outcome == TransferOutcome::Running; }
    // Blocks whose progress has been shown.
    int blocksMoved() const { return m_blocksMoved; }
    const link::DiskDriveDialogue* dialogue() const { return m_dialogue.get(); }

  private:
    bool opening(const link::PortTarget& port, const char* unavailableText);
    void run(std::unique_ptr<link::DiskDriveDialogue> dialogue);
    void apply(const link::DialogueActions& actions);
    void complete();
    void end(TransferOutcome outcome);

    Slices m_state;
    Prompter& m_prompter;
    SerialLine& m_line;
    TransferWindow& m_window;
    TransferDriver& m_driver;
    PlatformFacts m_system;
    SendFileSteps m_steps;
    std::unique_ptr<link::DiskDriveDialogue> m_dialogue;
    TransferOutcome m_outcome = TransferOutcome::Idle;
    int m_blocksMoved = 0;
};

} // namespace lorvan
