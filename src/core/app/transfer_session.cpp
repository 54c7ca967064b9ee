#include "app/transfer_session.h"

#include "common/translate.h"
#include "link/texts.h"

namespace lorvan {

using namespace lorvan::link;
using namespace lorvan::sendfile;

namespace {

// The window's progress strip has 32 steps, one per sector of a 940 track;
// a shorter track fills it in as many larger steps.
int progressStep(int sector, disk::Machine machine) {
    const int sectors = disk::trackMap(machine).sectorsPerTrack;
    return (sector + 1) * kBlockCount / sectors - 1;
}

} // namespace

TransferSession::TransferSession(Slices state, Prompter& prompter, SerialLine& line, TransferWindow& window,
                                 TransferDriver& driver, const PlatformFacts& system, SendFileSteps steps)
    : m_state(state), m_prompter(prompter), m_line(line), m_window(window), m_driver(driver),
      m_system(system), m_steps(std::move(steps)) {}

TransferSession::~TransferSession() {
    m_line.setReceiver(nullptr);
    if (running()) {
        (void)m_line.purgeComm(PurgeQueue::Output);
        m_line.close();
    }
}

std::optional<disk::Disk> TransferSession::sendFileDisk() {
    // The memory as the machine keeps it: 32 KB of a 940, served as a
    // 32-sector track, or 2 KB of a 930, served as a 2-sector track.
    disk::Disk served = drive.disk.value_or(disk::Disk());
    const auto machine = drive.memory.machine();
    if (auto problem = disk::putTrackMemory(served, machine, drive.track, drive.memory.memoryBytes())) {
        m_outcome = TransferOutcome::NotStarted;
        warn(m_prompter, disk::describe(*problem));
        return std::nullopt;
    }
    return served;
}

bool TransferSession::beginSend(const PortTarget& port) {
    if (m_outcome != TransferOutcome::Idle) return false;
    const auto served = sendFileDisk();
    if (!served) return false;
    const auto machine = drive.memory.machine();
    if (!opening(port, texts::kPortUnavailableSend)) return false;
    run(DiskDriveDialogue::load(*served, machine, drive.track));
    return running();
}

bool TransferSession::beginReceive(const PortTarget& port) {
    if (m_outcome != TransferOutcome::Idle) return false;
    if (m_steps.AskSaveSendFile && m_steps.AskSaveSendFile()) {
        m_outcome = TransferOutcome::NotStarted;
        return false;
    }
    // The machine finds the disk as a send would serve it: reading the first
    // IDs, it sees the send file's track where the knitter left it.
    const auto served = sendFileDisk();
    if (!served) return false;
    if (!opening(port, texts::kPortUnavailableReceive)) return false;
    m_intoSendFile = true;
    run(DiskDriveDialogue::save(*served, drive.receiveMachine, drive.track));
    return running();
}

bool TransferSession::beginSendDisk(const PortTarget& port, const disk::Disk& disk, disk::Machine machine,
                                    int track) {
    if (m_outcome != TransferOutcome::Idle) return false;
    if (!opening(port, texts::kPortUnavailableSend)) return false;
    run(DiskDriveDialogue::load(disk, machine, track));
    return running();
}

bool TransferSession::beginReceiveDisk(const PortTarget& port, const disk::Disk& disk, disk::Machine machine,
                                       int track) {
    if (m_outcome != TransferOutcome::Idle) return false;
    if (!opening(port, texts::kPortUnavailableReceive)) return false;
    run(DiskDriveDialogue::save(disk, machine, track));
    return running();
}

int TransferSession::receivedTrack() const {
    if (m_outcome != TransferOutcome::Completed || !m_dialogue ||
        m_dialogue->function() != DiskDriveDialogue::Function::Save552)
        return 0;
    return m_dialogue->completedTrack();
}

const disk::Disk* TransferSession::servedDisk() const {
    return receivedTrack() > 0 ? &m_dialogue->disk() : nullptr;
}

bool TransferSession::opening(const PortTarget& port, const char* unavailableText) {
    m_outcome = TransferOutcome::NotStarted;
    if (m_prompter.ask({Icon::Information, Buttons::OkCancel, Answer::Ok, texts::kConnectCable, kAppTitle}) ==
        Answer::Cancel)
        return false;
    LineStatus problem;
    if (OpenComPort(m_line, m_state.link.dcb, m_prompter, port, m_system, &problem) < 0) {
        warn(m_prompter, unavailableText);
        if (auto why = portProblemText(port, problem)) warn(m_prompter, *why);
        return false;
    }
    m_state.link.TransferAborted = false;
    m_line.setReceiver(this);
    m_window.showCentred();
    return true;
}

void TransferSession::run(std::unique_ptr<DiskDriveDialogue> dialogue) {
    m_dialogue = std::move(dialogue);
    m_outcome = TransferOutcome::Running;
    apply(m_dialogue->start());
}

void TransferSession::apply(const DialogueActions& actions) {
    for (const auto& a : actions) {
        // A write can fail at once and end the transfer; nothing after that
        // is carried out.
        if (!running()) return;
        switch (a.kind) {
        case DialogueAction::Kind::Write:
            m_line.write(a.bytes.data(), a.bytes.size());
            break;
        case DialogueAction::Kind::Instruction:
            m_window.setInstruction(a.text);
            break;
        case DialogueAction::Kind::Pause:
            m_driver.startPause(a.value);
            break;
        case DialogueAction::Kind::Progress:
            m_blocksMoved = a.value + 1;
            m_window.showProgress(progressStep(a.value, m_dialogue->machine()));
            break;
        case DialogueAction::Kind::Done:
            complete();
            break;
        case DialogueAction::Kind::Failed:
            machineFailed(a.text, a.told);
            break;
        }
    }
}

void TransferSession::lineBytes(const std::uint8_t* data, std::size_t count) {
    if (!running()) return;
    apply(m_dialogue->feed(data, count));
}

void TransferSession::pauseElapsed() {
    if (m_showingDone) {
        closeAfterDone();
        return;
    }
    if (!running()) return;
    apply(m_dialogue->pauseElapsed());
}

void TransferSession::complete() {
    m_line.close();
    if (m_intoSendFile) handOverReceivedMemory();
    m_outcome = TransferOutcome::Completed;
    m_driver.cancelPause();
    // The window says the transfer is over before it closes: it closes by
    // itself after a moment, or at once with the stop button.
    const bool received = m_dialogue->function() == DiskDriveDialogue::Function::Save552;
    m_window.setInstruction(tr(received ? texts::kTransferReceived : texts::kTransferSent));
    m_showingDone = true;
    if (drive.doneShownMs > 0)
        m_driver.startPause(drive.doneShownMs);
    else
        closeAfterDone();
}

void TransferSession::closeAfterDone() {
    m_showingDone = false;
    m_window.hide();
    end(TransferOutcome::Completed);
}

void TransferSession::handOverReceivedMemory() {
    const auto memory =
        disk::trackMemory(m_dialogue->disk(), m_dialogue->machine(), m_dialogue->completedTrack()).bytes;
    if (m_steps.takeReceivedMemory) m_steps.takeReceivedMemory(memory);
}

void TransferSession::machineFailed(const std::string& why, const std::string& told) {
    m_outcome = TransferOutcome::MachineFailed;
    m_machineFault = why;
    m_machineTold = told;
    m_driver.cancelPause();
    m_line.close();
    m_state.link.TransferAborted = true;
    if (!told.empty()) {
        // The drive knows what went wrong on the machine: that is said.
        refuse(m_prompter, told);
    } else {
        // The machine has lost its place in the dialogue (or the line
        // garbles it): the same messages as a line that breaks, the
        // operation being the read that brought what the drive does not
        // take.
        linkErrorBox(m_prompter, texts::kMachineLostItsPlace, texts::kOpReadFile,
                     m_system.invalidParameterError);
        m_prompter.ask({Icon::Stop, Buttons::Ok, Answer::Ok, texts::kCommunicationError, kAppTitle});
    }
    m_window.hide();
    m_driver.transferEnded();
}

void TransferSession::stop() {
    if (m_showingDone) {
        // "Stop Overdracht" on a completed transfer only closes its window.
        closeAfterDone();
        return;
    }
    if (!running()) return;
    // Marked as over first: the message box below lets other events through,
    // and none of them may touch the transfer any more.
    m_outcome = TransferOutcome::Stopped;
    m_driver.cancelPause();
    // What has not gone out yet is dropped: a machine that takes nothing more
    // would otherwise hold the window until the write time-out.
    (void)m_line.purgeComm(PurgeQueue::Output);
    m_line.close();
    m_state.link.TransferAborted = true;
    m_window.hide();
    warn(m_prompter, texts::kSwitchMachineOffAndOn);
    m_driver.transferEnded();
}

void TransferSession::lineFailed(const std::string& operation, long erc) {
    if (!running()) return;
    m_outcome = TransferOutcome::LineFailed;
    m_driver.cancelPause();
    m_line.close();
    linkErrorBox(m_prompter, texts::kLineBroken, operation, erc);
    m_state.link.TransferAborted = true;
    m_prompter.ask({Icon::Stop, Buttons::Ok, Answer::Ok, texts::kCommunicationError, kAppTitle});
    m_window.hide();
    m_driver.transferEnded();
}

void TransferSession::end(TransferOutcome outcome) {
    m_outcome = outcome;
    m_driver.cancelPause();
    m_driver.transferEnded();
}

} // namespace lorvan
