#include "app/transfer_session.h"

#include "link/texts.h"

namespace lorvan {

using namespace lorvan::link;
using namespace lorvan::sendfile;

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

bool TransferSession::beginSend(const PortTarget& port) {
    if (m_outcome != TransferOutcome::Idle) return false;
    if (!opening(port, texts::kPortUnavailableSend)) return false;
    run(DiskDriveDialogue::load(m_state.sendFile.memImage.bytes()));
    return running();
}

bool TransferSession::beginReceive(const PortTarget& port) {
    if (m_outcome != TransferOutcome::Idle) return false;
    if (m_steps.AskSaveSendFile && m_steps.AskSaveSendFile()) {
        m_outcome = TransferOutcome::NotStarted;
        return false;
    }
    if (!opening(port, texts::kPortUnavailableReceive)) return false;
    run(DiskDriveDialogue::save());
    return running();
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
            m_window.showProgress(a.value);
            break;
        case DialogueAction::Kind::Done:
            complete();
            break;
        }
    }
}

void TransferSession::lineBytes(const std::uint8_t* data, std::size_t count) {
    if (!running()) return;
    apply(m_dialogue->feed(data, count));
}

void TransferSession::pauseElapsed() {
    if (!running()) return;
    apply(m_dialogue->pauseElapsed());
}

void TransferSession::complete() {
    m_line.close();
    m_window.hide();
    if (m_dialogue->function() == DiskDriveDialogue::Function::Save552) {
        // The received memory becomes a new, unnamed send file with unsaved
        // changes, and the pattern on screen no longer belongs to it.
        auto& sf = m_state.sendFile;
        sf.memImage.bytes() = m_dialogue->image();
        sf.SendFileChanged = true;
        sf.PatDirectory = ReadDirectory(sf.memImage);
        if (m_steps.DetachPattern) m_steps.DetachPattern();
        sf.SendFileName.clear();
        sf.SendFileDir.clear();
    }
    end(TransferOutcome::Completed);
}

void TransferSession::stop() {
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
    ErrorBox(m_prompter, operation, erc);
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
