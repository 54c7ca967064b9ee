/*
 * Plays the knitting machine's side of a save (552) or load (551) against the program under test,
 * which acts as the drive at the other end of a pseudo-terminal. A thread made in the constructor
 * waits for selectFunction, then sends each command with send and checks the program's answers
 * with receive and expect. Results, state and timings are shared under m_mutex and announced
 * through m_changed, so a test calls selectFunction, then waitUntilOver, then reads them. Any
 * fault or scripted ending throws Stop, after which the thread waits in waitForQuit until the
 * destructor sets m_quit and writes to the quit pipe. With a paced script, m_lineFree tracks when
 * the line next falls idle, so bytes both ways take their time at 9600 baud.
 */
#include "support/machine_simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace lorvan::test {
namespace {

// The status the program must give after each command: eight ASCII zeros; kRefused differs only in
// its first character.
const std::vector<std::uint8_t> kStatus(8, '0');
const std::vector<std::uint8_t> kRefused = {'8', '0', '0', '0', '0', '0', '0', '0'};
const std::vector<std::uint8_t> kToFdcMode = {0x5A, 0x5A, 0x08, 0x00, 0xF7};
// Ten bit times at 9600 baud per byte, 1,041,666 ns, about 1.04 ms.
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);

// Each byte becomes two uppercase hex digits and a space (the 4-char buffer holds that and the
// terminator); past `limit` the total is added, e.g. 30 bytes give 24 pairs and "... (30 bytes)".
std::string hex(const std::vector<std::uint8_t>& bytes, std::size_t limit = 24) {
    std::string s;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        std::snprintf(buf, sizeof buf, "%02X ", bytes[i]);
        s += buf;
    }
    if (bytes.size() > limit) s += "... (" + std::to_string(bytes.size()) + " bytes)";
    return s;
}

// A linear congruential sequence: each step keeps bits 16 to 23 of the state as the byte; any 13,
// a carriage return, becomes 'x', so the noise never ends a command line.
std::vector<std::uint8_t> noise(std::size_t n, std::uint32_t seed) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        auto b = static_cast<std::uint8_t>(seed >> 16);
        out.push_back(b == 13 ? 'x' : b);
    }
    return out;
}

} // namespace

const char* stateName(MachineSimulator::State s) {
    switch (s) {
    case MachineSimulator::State::Waiting:
        return "waiting";
    case MachineSimulator::State::Running:
        return "running";
    case MachineSimulator::State::Complete:
        return "complete";
    case MachineSimulator::State::Silent:
        return "silent";
    case MachineSimulator::State::HungUp:
        return "hung up";
    case MachineSimulator::State::Failed:
        return "failed";
    }
    return "?";
}

// The program opens the slave's name, m_devicePath, as its serial port; this side reads and writes
// the master. A failure throws before any thread exists.
MachineSimulator::MachineSimulator(MachineScript script) : m_script(std::move(script)) {
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    m_devicePath = name;
    // Raw from the start, so that nothing the machine sends is ever changed
    // on its way (a carriage return stays a carriage return).
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    // The quit pipe wakes the thread from any poll it is blocked in.
    if (::pipe(m_quitPipe) != 0) throw std::runtime_error("pipe");
    // Started last, once every descriptor the thread uses exists.
    m_thread = std::thread([this] { run(); });
}

// Wakes the thread in both places it can wait: the condition variable (before start and in
// waitForQuit) and the quit pipe (in poll). Descriptors are closed only after join; m_master is
// already -1 after a hang-up.
MachineSimulator::~MachineSimulator() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    const char q = 'q';
    (void)!::write(m_quitPipe[1], &q, 1);
    m_thread.join();
    if (m_master >= 0) ::close(m_master);
    if (m_slave >= 0) ::close(m_slave);
    ::close(m_quitPipe[0]);
    ::close(m_quitPipe[1]);
}

// Releases run from its first wait; the machine sends nothing before this call.
void MachineSimulator::selectFunction() {
    {
        std::lock_guard lock(m_mutex);
        m_started = true;
    }
    m_changed.notify_all();
}

// True once the state is Complete, Silent, HungUp or Failed; false if it is still Waiting or
// Running when timeoutMs runs out.
bool MachineSimulator::waitUntilOver(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_state != State::Waiting && m_state != State::Running; });
}

MachineSimulator::State MachineSimulator::state() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}
std::vector<std::string> MachineSimulator::problems() const {
    std::lock_guard lock(m_mutex);
    return m_problems;
}
MachineMemory MachineSimulator::loaded() const {
    std::lock_guard lock(m_mutex);
    return m_loaded;
}
int MachineSimulator::blocksMoved() const {
    std::lock_guard lock(m_mutex);
    return m_blocks;
}
std::string MachineSimulator::searchAnswer() const {
    std::lock_guard lock(m_mutex);
    return m_searchAnswer;
}
std::vector<std::uint8_t> MachineSimulator::firstId() const {
    std::lock_guard lock(m_mutex);
    return m_firstId;
}
std::vector<double> MachineSimulator::turnaroundsMicros() const {
    std::lock_guard lock(m_mutex);
    return m_turnarounds;
}
std::size_t MachineSimulator::machineBytes() const {
    std::lock_guard lock(m_mutex);
    return m_machineBytes;
}
std::size_t MachineSimulator::programBytes() const {
    std::lock_guard lock(m_mutex);
    return m_programBytes;
}
// From the start of the run to the last byte either side put on the line; on a paced line, to when
// that byte finished crossing it.
double MachineSimulator::elapsedSeconds() const {
    std::lock_guard lock(m_mutex);
    return std::chrono::duration<double>(m_lastByteAt - m_startedAt).count();
}

bool MachineSimulator::quitting() const {
    std::lock_guard lock(m_mutex);
    return m_quit;
}

void MachineSimulator::run() {
    {
        std::unique_lock lock(m_mutex);
        // A destructor that runs before selectFunction ends the thread here without sending
        // anything.
        m_changed.wait(lock, [this] { return m_started || m_quit; });
        if (m_quit) return;
        m_state = State::Running;
        m_startedAt = Clock::now();
    }
    m_changed.notify_all();
    m_lineFree = Clock::now();
    try {
        if (m_script.function == MachineScript::Function::Save552)
            play552();
        else
            play551();
        // Reached only when the played function ended without a fault; a stray byte from the
        // program can still turn it into Failed.
        checkNothingMore();
        finish(State::Complete);
    } catch (const Stop&) {
    }
    // Whatever the ending, the thread stays until asked to quit.
    waitForQuit();
}

// Only the first ending counts: a state already past Running is never overwritten, so a recorded
// failure cannot become Complete.
void MachineSimulator::finish(State state) {
    {
        std::lock_guard lock(m_mutex);
        if (m_state == State::Running) m_state = state;
    }
    m_changed.notify_all();
}

// Records the reason, sets Failed and unwinds the whole play with Stop, which run catches.
void MachineSimulator::fail(const std::string& problem) {
    {
        std::lock_guard lock(m_mutex);
        m_problems.push_back(problem);
    }
    finish(State::Failed);
    throw Stop{};
}

void MachineSimulator::waitForQuit() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_quit; });
}

void MachineSimulator::send(const std::vector<std::uint8_t>& bytes) {
    if (m_script.paced) {
        // Each byte leaves when the one before it has gone down the line.
        auto at = std::max(Clock::now(), m_lineFree);
        for (std::uint8_t b : bytes) {
            at += kByteTime;
            std::this_thread::sleep_until(at);
            if (::write(m_master, &b, 1) != 1)
                fail(std::string("machine could not write: ") + std::strerror(errno));
        }
        m_lineFree = at;
    } else {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // Byte by byte, the program finds each byte on its own.
            if (m_script.byteByByte && done > 0) std::this_thread::sleep_for(std::chrono::microseconds(30));
            // One byte per write when byteByByte is set, else everything left; a partial write
            // carries on from `done`, and EINTR or EAGAIN retries.
            const std::size_t chunk = m_script.byteByByte ? 1 : bytes.size() - done;
            const ssize_t n = ::write(m_master, bytes.data() + done, chunk);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                fail(std::string("machine could not write: ") + std::strerror(errno));
            }
            done += static_cast<std::size_t>(n);
        }
    }
    m_lastSent = Clock::now();
    // The next first byte received counts as the program's reply to this send, for the turnaround
    // time.
    m_answerAwaited = true;
    std::lock_guard lock(m_mutex);
    m_machineBytes += bytes.size();
    // An empty send leaves the time of the last byte where it was.
    if (!bytes.empty()) m_lastByteAt = m_script.paced ? m_lineFree : m_lastSent;
}

// Returns exactly n bytes, never reading past them so a later expectation keeps its bytes. The
// patience limit is counted from the call for the whole read; running out of it, or a closed line,
// fails.
std::vector<std::uint8_t> MachineSimulator::receive(std::size_t n, const std::string& what) {
    std::vector<std::uint8_t> got;
    got.reserve(n);
    Clock::time_point firstAt{};
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_script.patienceMs);
    while (got.size() < n) {
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_quitPipe[0], POLLIN, 0}};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            fail("the program said nothing for " + std::to_string(m_script.patienceMs) +
                 " ms while the machine waited for " + what + " (had " + hex(got) + ")");
        const int r = ::poll(fds, 2, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        if (fds[1].revents) throw Stop{};
        // POLLHUP and POLLERR go on to the read, so a port the program closed shows up there as a
        // read of zero or less.
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        std::uint8_t buf[2048];
        const ssize_t k = ::read(m_master, buf, std::min(sizeof buf, n - got.size()));
        if (k <= 0) {
            if (k < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            // The program closed the port.
            fail("the program let go of the line while the machine waited for " + what + " (had " + hex(got) +
                 ")");
        }
        // The first byte after a send gives one turnaround: from the end of that send to this
        // byte's arrival.
        if (got.empty()) {
            firstAt = Clock::now();
            if (m_answerAwaited) {
                std::lock_guard lock(m_mutex);
                m_turnarounds.push_back(
                    std::chrono::duration<double, std::micro>(firstAt - m_lastSent).count());
            }
            m_answerAwaited = false;
        }
        got.insert(got.end(), buf, buf + k);
    }
    auto lastByteAt = Clock::now();
    if (m_script.paced) {
        // On a real line the bytes come in one after the other.
        const auto done = std::max(firstAt, m_lineFree) + kByteTime * static_cast<long>(n);
        std::this_thread::sleep_until(done);
        m_lineFree = done;
        lastByteAt = done;
    }
    std::lock_guard lock(m_mutex);
    m_programBytes += n;
    if (n > 0) m_lastByteAt = lastByteAt;
    return got;
}

void MachineSimulator::expect(const std::vector<std::uint8_t>& want, const std::string& what) {
    const auto got = receive(want.size(), what);
    if (got != want) fail("expected " + what + " (" + hex(want) + "), the program sent " + hex(got));
}

void MachineSimulator::expectStatus(const std::string& what) {
    expect(kStatus, "the status " + what);
}

std::string MachineSimulator::command(char letter, int sector) const {
    char text[8];
    // Letter, sector as at least two digits, carriage return: 'R' with 5 gives "R05\r", with 123
    // "R123\r".
    std::snprintf(text, sizeof text, "%c%02d\r", letter, sector);
    return text;
}

std::vector<std::uint8_t> MachineSimulator::trackId() const {
    // Twelve bytes, all zero except the track number in the first.
    std::vector<std::uint8_t> id(12, 0);
    id[0] = static_cast<std::uint8_t>(m_script.track);
    return id;
}

void MachineSimulator::wakeUp() {
    // The drive is told to go to FDC mode, then the machine reads the ID of
    // sector 0 (again, when the script says so).
    send(m_script.bytesBeforeWakeUp);
    send(kToFdcMode);
    // Runs otherCommandsFirst + 1 times: 0 reads the ID once, 2 reads it three times, and
    // m_firstId keeps the last.
    for (int pass = 0; pass <= m_script.otherCommandsFirst; ++pass) {
        const std::string what = "ID read " + std::to_string(pass + 1);
        send(command('A', 0));
        expectStatus("of " + what);
        send(std::string("\r"));
        const auto id = receive(12, "the ID of sector 0 (" + what + ")");
        std::lock_guard lock(m_mutex);
        m_firstId = id;
    }
}

bool MachineSimulator::search() {
    send(std::string("S\r"));
    expectStatus("of the search");
    send(trackId());
    const auto answer = receive(8, "the answer to the search");
    const std::string text(answer.begin(), answer.end());
    {
        std::lock_guard lock(m_mutex);
        m_searchAnswer = text;
    }
    // False only for the exact not-found answer; a found answer must start "00" and end "0000",
    // with the middle four free, and anything else fails.
    if (text == "40000000") return false;
    if (text.size() != 8 || text.compare(0, 2, "00") != 0 || text.compare(4, 4, "0000") != 0)
        fail("the answer to the search is neither found nor not found: " + hex(answer));
    return true;
}

// Checked before each sector's command in this order, so a block named by more than one fault
// field gets the first of them.
void MachineSimulator::faultBeforeSector(int b, unsigned noiseSeed) {
    // A machine gone silent, or one that sends noise in place of the
    // sector's command, ends its side here.
    if (b == m_script.silentFromBlock) {
        finish(State::Silent);
        throw Stop{};
    }
    if (b == m_script.randomCommandInBlock) {
        send(noise(40, noiseSeed));
        finish(State::Silent);
        throw Stop{};
    }
    if (b == m_script.unknownCommandInBlock) {
        // The drive refuses it; the machine blinks and waits for the knitter.
        send(std::string("Q\r"));
        expect(kRefused, "the refusal of an unknown command");
        finish(State::Silent);
        throw Stop{};
    }
}

std::size_t MachineSimulator::fillLine() {
    // The program's end of the line is also open here (the slave side): what
    // is written into it waits in the same queue as the program's own bytes,
    // until the machine reads it. Written until the queue takes no more,
    // and once more after a moment, as the system moves bytes on in the
    // background.
    const int flags = ::fcntl(m_slave, F_GETFL);
    ::fcntl(m_slave, F_SETFL, flags | O_NONBLOCK);
    // Returns the number of filler bytes queued; the caller must read them back before the
    // program's own bytes, and 0 means nothing was queued.
    const std::vector<std::uint8_t> filler(4096, 'f');
    std::size_t total = 0;
    for (;;) {
        std::size_t round = 0;
        for (;;) {
            const ssize_t n = ::write(m_slave, filler.data(), filler.size());
            if (n <= 0) break;
            round += static_cast<std::size_t>(n);
        }
        total += round;
        // A round that wrote nothing ends the filling; after a round that wrote something, the 20
        // ms pause gives the system time to move bytes on, and the next round fills what that
        // freed.
        if (round == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::fcntl(m_slave, F_SETFL, flags);
    return total;
}

void MachineSimulator::play552() {
    // The machine saves its memory into the track keyed in: it searches for
    // the track's ID (a blank disk does not have it, and that is fine), then
    // writes the ID and the data of every sector of the track, in order.
    wakeUp();
    (void)search();
    // Tracks count from 1: track t starts at sector (t - 1) times the sectors per track, so track
    // 1 starts at sector 0.
    const int first = (m_script.track - 1) * sectorsPerTrack();
    for (int b = 0; b < sectorsPerTrack(); ++b) {
        const int sector = first + b;
        const std::string name = "sector " + std::to_string(sector);
        faultBeforeSector(b, 99);
        send(command('B', sector));
        expectStatus("after the ID command of " + name);
        send(trackId());
        expectStatus("after the ID of " + name);
        send(command('W', sector));
        expectStatus("before the data of " + name);
        // Block b is memory bytes b*1024 to b*1024+1023, so the memory must hold a full track's
        // worth.
        const auto* block = m_script.memory.data() + b * 1024;
        // Only 500 of the 1024 data bytes go out before the master is closed, so the program loses
        // the line mid-sector; -1 keeps the destructor from closing it again.
        if (b == m_script.hangUpInBlock) {
            send(std::vector<std::uint8_t>(block, block + 500));
            ::close(m_master);
            m_master = -1;
            finish(State::HungUp);
            throw Stop{};
        }
        send(std::vector<std::uint8_t>(block, block + 1024));
        expectStatus("after the data of " + name);
        std::lock_guard lock(m_mutex);
        // Counts sectors whose final status has come back.
        m_blocks = b + 1;
    }
}

void MachineSimulator::play551() {
    // The machine loads the track keyed in: it searches for the track's ID
    // (a 940 loading track 1 does not), gives up with a blinking error when
    // it is not there, and reads the track's sectors in order.
    wakeUp();
    // A KH940 loading track 1 skips the search; every other load searches, and a track the drive
    // cannot find fails the run.
    const bool searches = !(m_script.model == MachineScript::Model::Kh940 && m_script.track == 1);
    if (searches && !search()) {
        fail("the drive did not find track " + std::to_string(m_script.track));
    }
    const int first = (m_script.track - 1) * sectorsPerTrack();
    for (int b = 0; b < sectorsPerTrack(); ++b) {
        const int sector = first + b;
        const std::string name = "sector " + std::to_string(sector);
        faultBeforeSector(b, 77);
        std::size_t filled = 0;
        if (b == m_script.lineFullInBlock) filled = fillLine();
        send(command('R', sector));
        // The filler sits in the queue ahead of the command. Without lineDrains the machine never
        // reads it and goes silent, leaving the program facing a full line.
        if (filled > 0) {
            if (!m_script.lineDrains) {
                finish(State::Silent);
                throw Stop{};
            }
            // A moment for the program to find the line full, then the
            // machine takes the queue empty again.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // The filler must all come first and be all 'f'; it is then taken off m_programBytes,
            // as the program did not send it.
            const auto before = receive(filled, "the bytes that filled the line");
            if (before != std::vector<std::uint8_t>(filled, 'f'))
                fail("the program's bytes came before the ones that filled the line");
            std::lock_guard lock(m_mutex);
            m_programBytes -= filled;
        }
        expectStatus("of the read of " + name);
        send(std::string("\r"));
        if (b == m_script.hangUpInBlock) {
            (void)receive(500, "the first half of " + name);
            ::close(m_master);
            m_master = -1;
            finish(State::HungUp);
            throw Stop{};
        }
        const auto data = receive(1024, "the data of " + name);
        std::lock_guard lock(m_mutex);
        // Sector b fills bytes b*1024 to b*1024+1023 of the loaded memory.
        std::copy(data.begin(), data.end(), m_loaded.begin() + b * 1024);
        m_blocks = b + 1;
    }
}

void MachineSimulator::checkNothingMore() {
    // Whatever the program sends after the end is one byte too many.
    pollfd fds[2] = {{m_master, POLLIN, 0}, {m_quitPipe[0], POLLIN, 0}};
    // Waits 100 ms for a stray byte; silence, a poll error or a request to quit all pass.
    if (::poll(fds, 2, 100) <= 0 || fds[1].revents) return;
    std::uint8_t buf[256];
    const ssize_t k = ::read(m_master, buf, sizeof buf);
    if (k > 0) fail("the program sent more after the end: " + hex(std::vector<std::uint8_t>(buf, buf + k)));
}

} // namespace lorvan::test
