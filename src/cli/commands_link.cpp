// The machine link from the command line: the computer plays the knitting
// machine's floppy disk drive while the knitter selects function 551 (the
// machine loads FILE) or 552 (the machine saves its memory into FILE).
//
// It is the same transfer as the program's menu commands, on the same serial
// line: the instructions for the knitter are printed as they come, the
// progress is one line that updates itself, Ctrl-C is the stop button. A
// received memory is written to FILE only once all 32 blocks have arrived,
// and written whole; on any other end FILE stays as it was.
#include <QCoreApplication>
#include <QSaveFile>
#include <QSocketNotifier>
#include <algorithm>
#include <csignal>
#include <ostream>
#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "app/transfer_session.h"
#include "cli/cli.h"
#include "link/comm_port.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/qt_transfer_driver.h"
#include "platform/system/host_facts.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan::cli {

using namespace lorvan::link;
using namespace lorvan::sendfile;
namespace {

// How a transfer ended, for the shell.
constexpr int kExitLinkFailed = 3;    // the line failed during the transfer
constexpr int kExitInterrupted = 130; // stopped with Ctrl-C

// Messages of the transfer on the terminal: questions take their default
// answer (the cable prompt is only a reminder here), warnings and errors go
// to standard error.
class ConsolePrompter : public Prompter {
  public:
    ConsolePrompter(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}
    Answer ask(const Prompt& p) override {
        if (p.icon == Icon::Exclamation || p.icon == Icon::Stop)
            m_err << "lorvan-cli: " << terminalText(p.text) << "\n";
        else
            m_out << terminalText(p.text) << "\n";
        m_out.flush();
        return p.defaultButton;
    }
    void ShowMsg(const std::string&) override {}
    void HideMsg() override {}
    void beep() override {}
    void setBusy(bool) override {}

  private:
    std::ostream& m_out;
    std::ostream& m_err;
};

// The transfer window on a terminal: instructions as lines, the progress as
// one line rewritten in place.
class ConsoleWindow : public TransferWindow {
  public:
    explicit ConsoleWindow(std::ostream& out) : m_out(out) {}
    void showCentred() override {}
    void setInstruction(const std::string& text) override {
        endProgressLine();
        m_out << text << "\n";
        m_out.flush();
    }
    void showProgress(int block) override {
        const int done = block + 1;
        m_out << "\rOverdracht status: " << std::string(static_cast<std::size_t>(done), '#')
              << std::string(static_cast<std::size_t>(kBlockCount - done), '.') << " " << done << "/"
              << kBlockCount;
        m_out.flush();
        m_progressShown = true;
    }
    void hide() override { endProgressLine(); }

  private:
    void endProgressLine() {
        if (!m_progressShown) return;
        m_out << "\n";
        m_progressShown = false;
    }
    std::ostream& m_out;
    bool m_progressShown = false;
};

#ifndef _WIN32
// Ctrl-C while a transfer runs presses the stop button: the signal only
// writes a byte, the event loop does the rest.
int g_interruptFd = -1;
extern "C" void onInterrupt(int) {
    if (g_interruptFd >= 0) {
        const char c = 'i';
        (void)!::write(g_interruptFd, &c, 1);
    }
}

class InterruptAsStop {
  public:
    explicit InterruptAsStop(TransferSession& session) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_fds) != 0) return;
        g_interruptFd = m_fds[0];
        struct sigaction sa {};
        sa.sa_handler = onInterrupt;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &sa, &m_previous);
        m_notifier = std::make_unique<QSocketNotifier>(m_fds[1], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this, &session] {
            char c;
            (void)!::read(m_fds[1], &c, 1);
            interrupted = true;
            session.stop();
        });
    }
    ~InterruptAsStop() {
        if (m_fds[0] < 0) return;
        ::sigaction(SIGINT, &m_previous, nullptr);
        g_interruptFd = -1;
        m_notifier.reset();
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    bool interrupted = false;

  private:
    int m_fds[2] = {-1, -1};
    struct sigaction m_previous {};
    std::unique_ptr<QSocketNotifier> m_notifier;
};
#else
// Ctrl-C ends the program at once here.
class InterruptAsStop {
  public:
    explicit InterruptAsStop(TransferSession&) {}
    bool interrupted = false;
};
#endif

// Whether FILE can be written, found out by beginning to write it and
// calling the write off: the file stays as it was. A receive that could not
// keep what it received is not begun.
bool writable(const std::string& file, std::string& why) {
    QSaveFile probe(QString::fromStdString(file));
    if (!probe.open(QIODevice::WriteOnly)) {
        why = probe.errorString().toStdString();
        return false;
    }
    probe.cancelWriting();
    return true;
}

// A port number 1..4 stands for the device the settings give it; anything
// else is a device.
PortTarget targetOf(const std::string& port) {
    if (port.size() == 1 && port[0] >= '1' && port[0] <= '4') {
        QtSettingsStore settings;
        return portTarget(settings, platform::hostFacts(), port[0] - '0');
    }
    return {port, port};
}

int runTransfer(bool receive, const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.argument(0);
    if (!QCoreApplication::instance()) {
        err << "lorvan-cli: no event loop for the serial line\n";
        return kExitRefused;
    }

    Globals g;
    if (!receive) {
        auto image = readSendFile(file, err);
        if (!image) return kExitRefused;
        g.sendFile.memImage = *image;
    } else if (std::string why; !writable(file, why)) {
        err << "lorvan-cli: cannot write " << file << ": " << why << "\n";
        return kExitRefused;
    }

    ConsolePrompter prompter(out, err);
    ConsoleWindow window(out);
    QtSerialLine line;
    QtTransferDriver driver;
    TransferSession session({g.sendFile, g.link}, prompter, line, window, driver, platform::hostFacts(),
                            SendFileSteps{[] { return false; }, [] {}});
    driver.setSession(&session);
    InterruptAsStop interrupt(session);

    const PortTarget port = targetOf(*a.value("port"));
    if (receive ? session.beginReceive(port) : session.beginSend(port)) driver.waitForEnd();

    switch (session.outcome()) {
    case TransferOutcome::Completed:
        break;
    case TransferOutcome::Stopped:
        return interrupt.interrupted ? kExitInterrupted : kExitRefused;
    case TransferOutcome::LineFailed:
        return kExitLinkFailed;
    default:
        return kExitRefused;
    }
    if (receive) {
        const auto& image = g.sendFile.memImage.bytes();
        QtByteFiles files;
        std::string error;
        if (!files.writeAll(file, std::vector<std::uint8_t>(image.begin(), image.end()), error)) {
            err << "lorvan-cli: cannot write " << file << ": " << error << "\n";
            return kExitRefused;
        }
        out << "Ontvangen in " << file << "\n";
    }
    return kExitOk;
}

const char* const kLinkHelp =
    "send, receive: the computer plays the machine's floppy disk drive. PORT is a device\n"
    "  (/dev/ttyUSB0) or a port number 1..4, which stands for the device named in the\n"
    "  settings (Com1Device .. Com4Device). Follow the instructions printed; Ctrl-C stops.\n"
    "  receive writes FILE only when all 32 blocks have arrived, and then whole.\n"
    "  Exit status: 0 done, 1 not started (file, port), 2 usage, 3 the line failed during\n"
    "  the transfer, 130 stopped with Ctrl-C.\n";

} // namespace

std::vector<Command> linkCommands() {
    // Both commands share one description, shown once in the tool's help and
    // by either command's --help.
    const auto command = [](const char* name, bool receive) {
        return Command{name,
                       {{"FILE.BVB", "send file"}},
                       {{"port", "PORT", "port"}},
                       kLinkHelp,
                       [receive](const Invocation& a, std::ostream& out, std::ostream& err) {
                           return runTransfer(receive, a, out, err);
                       }};
    };
    return {command("send", false), command("receive", true)};
}

} // namespace lorvan::cli
