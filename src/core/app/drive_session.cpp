/*
 * Runs one drive job on the serial line. `begin` opens the port, makes the session the line's
 * receiver and applies the client's first step. Bytes from the line, elapsed pauses and the stop
 * button each feed the client and apply the step it returns. `apply` writes the step's bytes and
 * reports progress, then either starts the requested pause or ends with the client's verdict.
 * `ended` closes the line and tells the driver.
 */
#include "app/drive_session.h"

#include "common/translate.h"
#include "link/texts.h"

namespace lorvan {

using namespace lorvan::link;

DriveSession::DriveSession(SerialLine& line, TransferDriver& driver, Prompter& prompter,
                           const PlatformFacts& system)
    : m_line(line), m_driver(driver), m_prompter(prompter), m_system(system) {}

// A session destroyed mid-job detaches and closes the line; after `ended`, the line was already
// closed there.
DriveSession::~DriveSession() {
    m_line.setReceiver(nullptr);
    if (running()) m_line.close();
}

bool DriveSession::begin(const PortTarget& port, DriveClient client) {
    // A second begin while a job runs is refused and leaves that job untouched.
    if (running()) return false;
    m_client = std::move(client);
    LineStatus problem;
    if (OpenComPort(m_line, m_dcb, m_prompter, port, m_system, &problem) < 0) {
        m_outcome = Outcome::NotStarted;
        warn(m_prompter, tr(texts::kPortUnavailableSend));
        if (auto why = portProblemText(port, problem)) warn(m_prompter, *why);
        return false;
    }
    m_outcome = Outcome::Running;
    m_line.setReceiver(this);
    if (onBusy) onBusy(true);
    apply(m_client->start());
    return true;
}

void DriveSession::stop() {
    if (running()) apply(m_client->stop());
}

std::string DriveSession::failure() const {
    if (m_outcome == Outcome::LineFailed) return m_lineFailure;
    if (m_outcome == Outcome::Failed || m_outcome == Outcome::Stopped) return m_client->failure();
    return {};
}

void DriveSession::lineBytes(const std::uint8_t* data, std::size_t count) {
    if (running()) apply(m_client->feed(data, count));
}

void DriveSession::lineFailed(const std::string& operation, long erc) {
    if (!running()) return;
    m_lineFailure = linkFailureText(texts::kDriveLineBroken, operation, erc);
    ended(Outcome::LineFailed);
}

void DriveSession::pauseElapsed() {
    if (running()) apply(m_client->timeElapsed());
}

void DriveSession::apply(const DriveStep& step) {
    if (!step.write.empty()) m_line.write(step.write.data(), step.write.size());
    if (onProgress)
        for (const auto& p : step.progress)
            onProgress(p);
    // Writing can lead to `lineFailed`, which ends the session; then no pause or end is applied on
    // top of it.
    if (!running()) return; // the line failed while writing
    // A negative wait means the client waits for nothing more, so its end decides the outcome.
    if (step.waitMs >= 0) {
        m_driver.startPause(step.waitMs);
        return;
    }
    switch (m_client->end()) {
    case DriveClient::End::Done:
        ended(Outcome::Done);
        break;
    case DriveClient::End::Stopped:
        ended(Outcome::Stopped);
        break;
    default:
        ended(Outcome::Failed);
        break;
    }
}

void DriveSession::ended(Outcome outcome) {
    m_outcome = outcome;
    m_driver.cancelPause();
    m_line.setReceiver(nullptr);
    // What was handed to the line (the M1 that leaves the drive for the
    // machine) still goes out.
    m_line.close();
    if (onBusy) onBusy(false);
    m_driver.transferEnded();
}

} // namespace lorvan
