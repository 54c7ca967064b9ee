// The QSerialPort line on real devices: pseudo-terminals stand in for the
// cable. Opening, what a device without modem lines or parity may refuse,
// why a device cannot be opened, and bytes both ways.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "link/comm_port.h"
#include "link/texts.h"
#include "platform/serial/qt_serial_line.h"
#include "platform/serial/serial_errors.h"
#include "platform/system/host_facts.h"
#include "support/scripted_prompter.h"

namespace lorvan::test {

using namespace lorvan::link;
namespace {

// A pseudo-terminal pair; the test holds the machine's end.
struct Pty {
    // Both descriptors start at -1, so the destructor closes only what openpty opened. A test that
    // closes one end itself sets it back to -1.
    int master = -1, slave = -1;
    // The terminal end's device name as openpty filled it in; the line under test opens this path
    // while the test keeps the master descriptor.
    std::string path;
    Pty() {
        char name[256] = {};
        // A failed openpty is only recorded as an EXPECT failure, and construction carries on with
        // whatever descriptors and name were left.
        EXPECT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        path = name;
    }
    ~Pty() {
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
    // Returns the first chunk read from the master end, at most 256 bytes, or an empty string
    // after waitMs. It does not gather several chunks, so a larger write may come back only in
    // part.
    std::string readSome(int waitMs = 2000) {
        std::string out;
        QElapsedTimer t;
        t.start();
        char buf[256];
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        while (t.elapsed() < waitMs) {
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0) return out.append(buf, static_cast<std::size_t>(n));
            ::usleep(1000);
        }
        return out;
    }
};

// Keeps every delivered byte in order, and each failure as its operation name with its error code,
// for the test to inspect afterwards.
struct Collector : LineReceiver {
    std::string bytes;
    std::vector<std::pair<std::string, long>> failures;
    void lineBytes(const std::uint8_t* d, std::size_t n) override {
        bytes.append(reinterpret_cast<const char*>(d), n);
    }
    void lineFailed(const std::string& op, long erc) override { failures.emplace_back(op, erc); }
};

// Delivers Qt events in 10 ms slices until done holds or ms have passed; a timeout is not reported
// here, so the caller's following checks must catch it.
void pumpUntil(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(QtSerialLine, OpensAPseudoTerminalAndCarriesBytesBothWays) {
    Pty pty;
    QtSerialLine line;
    Dcb dcb;
    ScriptedPrompter prompter; // no message at all
    // OpenComPort returns 0 when the port opens; the prompter, given no expected message, fails
    // the test if one is shown.
    ASSERT_EQ(OpenComPort(line, dcb, prompter, {"Com2", pty.path}, platform::hostFacts()), 0);
    ASSERT_TRUE(line.isOpen());

    Collector rx;
    line.setReceiver(&rx);
    const std::string status = "00000000";
    // The eight bytes go out through the line and are read back at the master end, the side the
    // machine would hold.
    line.write(reinterpret_cast<const std::uint8_t*>(status.data()), status.size());
    EXPECT_EQ(pty.readSome(), status) << "a write goes to the device at once";

    // Every byte value arrives unchanged, carriage returns included.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    // Written at the master end, so these 256 bytes travel towards the line and reach the
    // Collector through the event loop.
    ASSERT_EQ(::write(pty.master, all.data(), all.size()), 256);
    // Waits for at least 256 bytes; the equality check below then also catches any extra byte.
    pumpUntil([&] { return rx.bytes.size() >= 256; });
    EXPECT_EQ(rx.bytes, all);
    EXPECT_TRUE(rx.failures.empty());
    line.close();
    EXPECT_FALSE(line.isOpen());
}

TEST(QtSerialLine, OnlyTheRefusalsOfADeviceWithoutParityOrModemLinesPassAsSuccess) {
    Pty pty;
    QtSerialLine line;
    // createFile opens the device without the settings OpenComPort would apply, so each case's
    // setCommState is the only configuration done.
    ASSERT_TRUE(line.createFile(pty.path).ok);
    struct Case {
        const char* name;
        std::uint8_t bytes;
        DcbParity parity;
        bool ok;
    };
    const Case cases[] = {
        {"7 data bits, even parity (the emptying of the queues)", 7, DcbParity::Even, true},
        {"8 data bits, no parity", 8, DcbParity::None, true},
        // Refused the same way, but not a setting the link relies on being
        // absent: reported.
        {"6 data bits", 6, DcbParity::None, false},
    };
    // Each case builds a fresh Dcb on the same open line, so a refused case leaves nothing the
    // next case depends on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dcb dcb;
        dcb.flags = kDcbDtrControlEnable | kDcbRtsControlEnable; // no modem lines on a pty: passes
        dcb.BaudRate = 9600;
        dcb.ByteSize = c.bytes;
        dcb.Parity = c.parity;
        const LineStatus s = line.setCommState(dcb);
        EXPECT_EQ(s.ok, c.ok);
        if (!c.ok) {
            // A refusal the line does not excuse must come back with EINVAL as its error code.
            EXPECT_EQ(s.erc, EINVAL);
        }
    }
    // Reading the modem status succeeds as well on a device that has no modem lines.
    EXPECT_TRUE(line.getCommModemStatus().ok);
}

TEST(QtSerialLine, APortThatCannotBeOpenedSaysWhy) {
    QTemporaryDir dir;
    const std::string regular = dir.filePath("gewoon-bestand").toStdString();
    {
        // Opening with "w" creates an empty regular file, which exists and opens but is no
        // terminal.
        FILE* f = std::fopen(regular.c_str(), "w");
        std::fclose(f);
    }
    Pty busy;
    QtSerialLine holder; // another program has the port
    // The holder keeps the pty open for the whole loop, so opening it a second time is refused
    // with EBUSY.
    ASSERT_TRUE(holder.createFile(busy.path).ok);

    struct Case {
        const char* name;
        std::string device;
        long erc;
        PortProblem problem;
    };
    const Case cases[] = {
        {"no such device (cable not plugged in)", "/dev/ttyUSB97", ENOENT, PortProblem::NotFound},
        {"held by another program", busy.path, EBUSY, PortProblem::InUse},
        {"not a serial port", regular, ENOTTY, PortProblem::NotSerial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QtSerialLine line;
        Dcb dcb;
        ScriptedPrompter prompter;
        // The warning must be exactly the text built from the cannot-open message, the createFile
        // operation and the case's error code.
        prompter.expectWarning(link::linkFailureText(texts::kPortCannotOpen, texts::kOpCreateFile, c.erc));
        LineStatus problem;
        // On failure OpenComPort returns the error code negated, for example -ENOENT for the
        // missing device, and fills the problem through its last argument.
        EXPECT_EQ(OpenComPort(line, dcb, prompter, {"Com3", c.device}, platform::hostFacts(), &problem),
                  -c.erc);
        EXPECT_EQ(problem.problem, c.problem);
        EXPECT_FALSE(line.isOpen());
    }
}

TEST(QtSerialLine, NoPermissionNamesTheDevicesGroup) {
    // A device of group dialout that this user is not in. As root every
    // device opens, so the check runs as an ordinary user in a child.
    Pty pty;
    const group* dialout = ::getgrnam("dialout");
    if (!dialout) GTEST_SKIP() << "no group dialout on this system";
    // Owner root, group dialout, mode 0660: only root and members of dialout may open the device.
    ASSERT_EQ(::chown(pty.path.c_str(), 0, dialout->gr_gid), 0);
    ASSERT_EQ(::chmod(pty.path.c_str(), 0660), 0);
    // An ordinary user already lacks the right, so the diagnosis is asked for directly, with the
    // permission error Qt would report and EACCES.
    if (::geteuid() != 0) {
        const LineStatus s = diagnoseOpenFailure(pty.path, QSerialPort::PermissionError, EACCES);
        EXPECT_EQ(s.problem, PortProblem::NoPermission);
        EXPECT_EQ(s.deviceGroup, "dialout");
        return;
    }
    // The child reports back through this pipe, because expectations checked in the child would
    // not reach the parent's test.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    // The child ends with _exit, so it runs no exit handlers or test teardown inherited from the
    // parent.
    if (child == 0) {
        ::close(fds[0]);
        char result[64] = "setuid failed";
        // The group is dropped first: once the user id is no longer root, setgid would be refused.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const LineStatus s = diagnoseOpenFailure(pty.path, QSerialPort::PermissionError, EACCES);
            // Writes problem, error code and group as one line of text, in the format the parent
            // compares against.
            std::snprintf(result, sizeof result, "%d %ld %s", static_cast<int>(s.problem), s.erc,
                          s.deviceGroup.c_str());
        }
        (void)!::write(fds[1], result, std::strlen(result));
        ::_exit(0);
    }
    ::close(fds[1]);
    // The buffer is zero-filled and at most 63 bytes are read, so the reply is always
    // null-terminated. If the child wrote nothing, the string stays empty and the comparison
    // fails.
    char buf[64] = {};
    (void)!::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    // The expected text is the numeric NoPermission value, the value of EACCES and "dialout",
    // separated by single spaces.
    EXPECT_EQ(std::string(buf), std::to_string(static_cast<int>(PortProblem::NoPermission)) + " " +
                                    std::to_string(EACCES) + " dialout");
}

TEST(QtSerialLine, WhatTheDeviceCannotTakeAtOnceGoesOutWhenItHasRoom) {
    // The machine reads nothing for a while: the device's queue fills up,
    // takes part of a block, then none. That is no failure of the line; every
    // byte goes out, in order, once the machine reads again.
    Pty pty;
    QtSerialLine line;
    Dcb dcb;
    ScriptedPrompter prompter;
    ASSERT_EQ(OpenComPort(line, dcb, prompter, {"Com2", pty.path}, platform::hostFacts()), 0);
    Collector rx;
    line.setReceiver(&rx);
    std::string sent;
    // 48 blocks of 1024 bytes, 49152 in all, are written while the master end reads nothing.
    for (int block = 0; block < 48; ++block) {
        std::string bytes(1024, static_cast<char>('A' + block % 26));
        // The first byte of each block is its index, so a lost or repeated block shows as a
        // mismatch and not only as a wrong length.
        bytes[0] = static_cast<char>(block);
        line.write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        sent += bytes;
        // Lets the line act on its signals between blocks, where a partly taken block must be kept
        // and sent on later.
        QCoreApplication::processEvents();
    }
    // gtest builds the streamed message only when the assertion fails, which is when failures[0]
    // exists.
    ASSERT_TRUE(rx.failures.empty()) << rx.failures[0].first << " " << rx.failures[0].second;
    ASSERT_TRUE(line.isOpen());

    std::string arrived;
    ::fcntl(pty.master, F_SETFL, O_NONBLOCK);
    pumpUntil(
        [&] {
            char buf[4096];
            // Reads until the master end has nothing more queued, then lets the pump run the event
            // loop so the line can write what it still holds.
            for (ssize_t n; (n = ::read(pty.master, buf, sizeof buf)) > 0;)
                arrived.append(buf, static_cast<std::size_t>(n));
            return arrived.size() >= sent.size();
        },
        10000);
    EXPECT_TRUE(rx.failures.empty());
    EXPECT_EQ(arrived.size(), sent.size());
    EXPECT_TRUE(arrived == sent) << "bytes lost or out of order";
    line.close();
}

TEST(QtSerialLine, AHangUpIsAReadFailureOfTheLine) {
    Pty pty;
    QtSerialLine line;
    Dcb dcb;
    ScriptedPrompter prompter;
    ASSERT_EQ(OpenComPort(line, dcb, prompter, {"Com2", pty.path}, platform::hostFacts()), 0);
    Collector rx;
    line.setReceiver(&rx);
    ASSERT_EQ(::write(pty.master, "ab", 2), 2);
    pumpUntil([&] { return rx.bytes.size() == 2; });
    ::close(pty.master); // the cable is pulled
    // Set to -1 so the Pty destructor does not close the descriptor a second time.
    pty.master = -1;
    // With the master end closed, reads on the terminal end fail, and the line must report this
    // through lineFailed.
    pumpUntil([&] { return !rx.failures.empty(); });
    // Exactly one failure: the line reports the hang-up once and closes itself, rather than
    // failing again on every read.
    ASSERT_EQ(rx.failures.size(), 1u);
    EXPECT_EQ(rx.failures[0].first, "ReadFile");
    EXPECT_EQ(rx.failures[0].second, EIO);
    EXPECT_FALSE(line.isOpen()) << "the line let go of the device";
    EXPECT_EQ(rx.bytes, "ab") << "bytes that came before the hang-up were delivered";
}

} // namespace
} // namespace lorvan::test
