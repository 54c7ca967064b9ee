/*
 * Turns SIGINT into a call on the Qt event loop. The signal handler writes one byte into one end
 * of a socket pair; a QSocketNotifier on the other end reads it, sets `interrupted` and calls
 * `stop`. The constructor installs the handler and keeps the previous action, which the destructor
 * puts back before closing both ends. On Windows nothing is installed.
 */
#include "cli/interrupt.h"

#ifndef _WIN32
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace lorvan::cli {

#ifndef _WIN32
namespace {

// The signal handler only writes a byte; the event loop reads it.
int g_interruptFd = -1;
extern "C" void onInterrupt(int) {
    // The descriptor is -1 once the hook is torn down or was never set up, and then a signal
    // writes nothing.
    if (g_interruptFd >= 0) {
        const char c = 'i';
        (void)!::write(g_interruptFd, &c, 1);
    }
}

} // namespace

struct InterruptAsStop::Hook {
    int fds[2] = {-1, -1};
    struct sigaction previous {};
    std::unique_ptr<QSocketNotifier> notifier;
};

InterruptAsStop::InterruptAsStop(std::function<void()> stop) : m_hook(std::make_unique<Hook>()) {
    // When the socket pair cannot be made, no handler is installed, and the destructor sees the -1
    // and skips its cleanup.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_hook->fds) != 0) {
        m_hook->fds[0] = m_hook->fds[1] = -1;
        return;
    }
    // A single global is used, so a second live instance would take the signal over from the
    // first.
    g_interruptFd = m_hook->fds[0];
    struct sigaction sa {};
    sa.sa_handler = onInterrupt;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets system calls cut short by the signal carry on instead of failing.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &sa, &m_hook->previous);
    m_hook->notifier = std::make_unique<QSocketNotifier>(m_hook->fds[1], QSocketNotifier::Read);
    QObject::connect(m_hook->notifier.get(), &QSocketNotifier::activated, [this, stop = std::move(stop)] {
        char c;
        (void)!::read(m_hook->fds[1], &c, 1);
        interrupted = true;
        if (stop) stop();
    });
}

InterruptAsStop::~InterruptAsStop() {
    if (m_hook->fds[0] < 0) return;
    ::sigaction(SIGINT, &m_hook->previous, nullptr);
    // The descriptor is cleared before the sockets are closed, so the handler never writes to a
    // closed socket.
    g_interruptFd = -1;
    m_hook->notifier.reset();
    ::close(m_hook->fds[0]);
    ::close(m_hook->fds[1]);
}
#else
// Ctrl-C ends the program at once here.
struct InterruptAsStop::Hook {};
InterruptAsStop::InterruptAsStop(std::function<void()>) : m_hook(std::make_unique<Hook>()) {}
InterruptAsStop::~InterruptAsStop() = default;
#endif

} // namespace lorvan::cli
