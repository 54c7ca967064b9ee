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
// The program plays the machine's disk drive, over a whole disk: a send
// serves the send file as its track (1, or the track it was opened from) on
// the rest of the disk file it came from, or on a blank disk; the knitter is
// told which number to key in. A receive serves the same disk and takes
// whatever track the machine writes: it completes once the machine has
// written every sector of one track, and only then does that memory replace
// `MemImage`. A transfer that ends early, however it ends, leaves the image,
// its directory, `SendFileChanged` and the pattern on screen exactly as they
// were. The session itself keeps only the link's state: it is handed the
// send file's memory to serve, and hands the memory a completed receive
// brought to the send file's document.
//
// The command line serves a disk file as it is (beginSendDisk,
// beginReceiveDisk) and keeps what the machine wrote without a send file.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "disk/disk.h"
#include "link/comm_port.h"
#include "link/disk_drive_dialogue.h"
#include "ports/platform_facts.h"
#include "ports/prompter.h"
#include "ports/serial_line.h"
#include "ports/transfer.h"
#include "state/globals.h"

namespace lorvan {

// The send file's steps a receive needs: the save question before it, and
// the send file taking the memory the machine wrote when it completes.
struct SendFileSteps {
    // Returns true when the knitter cancelled and the command must stop.
    std::function<bool()> AskSaveSendFile;
    std::function<void(std::span<const std::uint8_t>)> takeReceivedMemory;
};

enum class TransferOutcome {
    Idle,       // not begun
    NotStarted, // cable prompt cancelled, save question cancelled, or port not available
    Running,
    Completed,
    Stopped,       // the stop button (or Ctrl-C)
    LineFailed,    // a read or write on the line failed (cable pulled, device gone)
    MachineFailed, // the machine sent a command the drive cannot follow
};

// The disk a transfer serves, as the window side knows it.
struct DriveSetup {
    // The send file's memory, served by "Naar &Breimachine" and "&Van
    // Breimachine" as track `track` (its size tells the machine).
    sendfile::MemImage memory;
    // The track the send file is served as: 1, or the track it was opened
    // from.
    int track = 1;
    // The disk file the send file was opened from, whose other tracks are
    // served around it; a blank disk when there is none.
    std::optional<disk::Disk> disk;
    // Whose track map a receive follows: which sectors make one track.
    disk::Machine receiveMachine = disk::Machine::Kh940;
    // How long a completed transfer shows "Verzonden" or "Ontvangen" before
    // its window closes (0: closed at once).
    int doneShownMs = kDoneShownMs;
    static constexpr int kDoneShownMs = 1500;
};

class TransferSession : public LineReceiver, public PauseListener {
  public:
    // The slice of the state it reads and writes.
    struct Slices {
        LinkState& link;
    };

    // `system` tells the facts of the system the line is on.
    TransferSession(Slices state, Prompter& prompter, SerialLine& line, TransferWindow& window,
                    TransferDriver& driver, const PlatformFacts& system, SendFileSteps steps);
    ~TransferSession() override;

    // Filled in before a begin function.
    DriveSetup drive;

    // "Naar &Breimachine": the machine loads `drive.memory` (function 551)
    // from track `drive.track`. Returns true when the dialogue runs and the driver
    // must wait for its end.
    bool beginSend(const link::PortTarget& port);
    // "&Van  Breimachine": the machine saves its memory (function 552) into
    // a track of its choice, which the send file takes.
    bool beginReceive(const link::PortTarget& port);

    // The machine loads from `disk` as it is; the knitter is told to key in
    // `track`. No application state changes.
    bool beginSendDisk(const link::PortTarget& port, const disk::Disk& disk, disk::Machine machine,
                       int track);
    // The machine saves onto a copy of `disk`; the knitter is told to key in
    // `track`. The send file is not touched: when complete, receivedTrack()
    // and servedDisk() tell what it wrote.
    bool beginReceiveDisk(const link::PortTarget& port, const disk::Disk& disk, disk::Machine machine,
                          int track = 1);

    // "Stop Overdracht": ends the transfer at once, whatever it waits for.
    void stop();
    void pauseElapsed() override;

    void lineBytes(const std::uint8_t* data, std::size_t count) override;
    void lineFailed(const std::string& operation, long erc) override;

    TransferOutcome outcome() const { return m_outcome; }
    bool running() const { return m_outcome == TransferOutcome::Running; }
    // Sectors of the track whose progress has been shown.
    int blocksMoved() const { return m_blocksMoved; }
    const link::DiskDriveDialogue* dialogue() const { return m_dialogue.get(); }
    // After a completed receive: the track the machine wrote, and the disk
    // with it (0 and nothing before).
    int receivedTrack() const;
    const disk::Disk* servedDisk() const;
    // Why the machine's side could not be followed (MachineFailed).
    const std::string& machineFault() const { return m_machineFault; }
    // What the knitter was told of it, where the drive knew what went wrong
    // on the machine (a track the disk does not hold); else empty.
    const std::string& machineTold() const { return m_machineTold; }

  private:
    bool opening(const link::PortTarget& port, const char* unavailableText);
    // The send file as the memory of `drive.track` on `drive.disk`; false,
    // with the knitter told why, when it cannot be.
    std::optional<disk::Disk> sendFileDisk();
    void run(std::unique_ptr<link::DiskDriveDialogue> dialogue);
    void handOverReceivedMemory();
    void machineFailed(const std::string& why, const std::string& told);
    // The window, having shown the completed transfer, closes.
    void closeAfterDone();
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
    bool m_intoSendFile = false;
    int m_blocksMoved = 0;
    std::string m_machineFault;
    std::string m_machineTold;
    bool m_showingDone = false; // completed; the window still says so
};

} // namespace lorvan
