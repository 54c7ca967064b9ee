#pragma once
// One step with a real floppy drive on the serial port (its condition, what
// is on the disk, reading the disk, writing it), from opening the port to
// the drive left in operation mode: the drive client (link/drive_client.h)
// run on the line. Event-driven like the machine link: the driver hands it
// the bytes that arrive and the end of each wait, and is told the end.
#include <functional>
#include <optional>

#include "link/comm_port.h"
#include "link/drive_client.h"
#include "ports/platform_facts.h"
#include "ports/prompter.h"
#include "ports/serial_line.h"
#include "ports/transfer.h"

namespace lorvan {

class DriveSession : public LineReceiver, public PauseListener {
  public:
    enum class Outcome {
        Idle,
        NotStarted, // the port could not be opened (the knitter was told why)
        Running,
        Done,
        Failed,     // the drive's reason, or a drive that stopped answering
        Stopped,    // the knitter stopped it
        LineFailed, // the line itself failed (cable pulled, device gone)
    };

    DriveSession(SerialLine& line, TransferDriver& driver, Prompter& prompter, const PlatformFacts& system);
    ~DriveSession() override;

    // Opens `port` and begins the job. False when the port could not be
    // opened; the knitter has been told why.
    bool begin(const link::PortTarget& port, link::DriveClient client);
    // The stop button.
    void stop();

    Outcome outcome() const { return m_outcome; }
    bool running() const { return m_outcome == Outcome::Running; }
    // The job, as far as it came.
    const link::DriveClient& client() const { return *m_client; }
    // Why the step failed, in the knitter's words (empty otherwise).
    std::string failure() const;

    // Called with each step of progress.
    std::function<void(const link::DriveProgress&)> onProgress;
    // Called when the step begins (true) and when it ends (false).
    std::function<void(bool)> onBusy;

    void lineBytes(const std::uint8_t* data, std::size_t count) override;
    void lineFailed(const std::string& operation, long erc) override;
    void pauseElapsed() override;

  private:
    void apply(const link::DriveStep& step);
    void ended(Outcome outcome);

    SerialLine& m_line;
    TransferDriver& m_driver;
    Prompter& m_prompter;
    const PlatformFacts& m_system;
    Dcb m_dcb;
    std::optional<link::DriveClient> m_client;
    Outcome m_outcome = Outcome::Idle;
    std::string m_lineFailure;
};

} // namespace lorvan
