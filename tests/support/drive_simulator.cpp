#include "support/drive_simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace lorvan::test {
namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);
} // namespace

namespace {
DriveScript inRealTime(DriveScript script) {
    script.checkSwitchPause = false;
    return script;
}
} // namespace

DriveSimulator::DriveSimulator(DriveScript script, bool paced)
    : m_model(inRealTime(std::move(script))), m_paced(paced) {
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    m_devicePath = name;
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    if (::pipe(m_quitPipe) != 0) throw std::runtime_error("pipe");
    m_thread = std::thread([this] { run(); });
}

DriveSimulator::~DriveSimulator() {
    const char q = 'q';
    (void)!::write(m_quitPipe[1], &q, 1);
    m_thread.join();
    ::close(m_master);
    ::close(m_slave);
    ::close(m_quitPipe[0]);
    ::close(m_quitPipe[1]);
}

disk::Disk DriveSimulator::disk() const {
    std::lock_guard lock(m_mutex);
    return m_model.disk();
}
bool DriveSimulator::fdcMode() const {
    std::lock_guard lock(m_mutex);
    return m_model.fdcMode();
}
std::vector<std::string> DriveSimulator::commands() const {
    std::lock_guard lock(m_mutex);
    return m_model.commands();
}
std::vector<std::string> DriveSimulator::problems() const {
    std::lock_guard lock(m_mutex);
    return m_model.problems();
}
int DriveSimulator::formats() const {
    std::lock_guard lock(m_mutex);
    return m_model.formats();
}

void DriveSimulator::run() {
    const auto start = Clock::now();
    Clock::time_point lineFree = start;
    for (;;) {
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_quitPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) {
            // The program closed its end: wait for it to open the device again.
            if (fds[0].revents & (POLLHUP | POLLERR)) {
                pollfd q{m_quitPipe[0], POLLIN, 0};
                if (::poll(&q, 1, 5) > 0) return;
            }
            continue;
        }
        std::uint8_t buf[4096];
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0) continue;
        m_lineBytes += static_cast<std::size_t>(n);
        // On a paced line the computer's bytes take their time as well
        // before the drive can answer them: they follow what the drive sent
        // last, or have arrived whole by now.
        if (m_paced) lineFree = std::max(lineFree + kByteTime * n, Clock::now());
        const long now = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        std::vector<DriveModel::Reply> replies;
        {
            std::lock_guard lock(m_mutex);
            replies = m_model.feed(buf, static_cast<std::size_t>(n), now);
        }
        for (const auto& r : replies) {
            // Waits for the reply's time, but gives up at once when asked to quit.
            pollfd q{m_quitPipe[0], POLLIN, 0};
            if (r.delayMs > 0 && ::poll(&q, 1, r.delayMs) > 0) return;
            // Paced: byte k of the reply is due one byte time after byte
            // k-1, counted from when the line was free, so that a late wake-up
            // sends what is due at once instead of shifting the rest.
            if (m_paced) lineFree = std::max(lineFree, Clock::now());
            for (std::size_t i = 0; i < r.bytes.size();) {
                std::size_t chunk = r.bytes.size() - i;
                if (m_paced) {
                    std::this_thread::sleep_until(lineFree + kByteTime);
                    const auto now = Clock::now();
                    chunk = 0;
                    while (i + chunk < r.bytes.size() && lineFree + kByteTime <= now) {
                        lineFree += kByteTime;
                        ++chunk;
                    }
                }
                const ssize_t w = ::write(m_master, r.bytes.data() + i, chunk);
                if (w <= 0) {
                    if (errno == EAGAIN || errno == EINTR) continue;
                    break;
                }
                i += static_cast<std::size_t>(w);
                m_lineBytes += static_cast<std::size_t>(w);
            }
        }
    }
}

} // namespace lorvan::test
