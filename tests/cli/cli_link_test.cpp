// lorvan-cli send and receive, run in-process against the machine simulator
// on a pseudo-terminal: the file written only when complete, the exit
// statuses, what the knitter reads, and Ctrl-C.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include "cli/cli.h"
#include "link/texts.h"
#include "platform/file_size_limit.h"
#include "sendfile/texts.h"
#include "support/machine_simulator.h"

namespace lorvan::test {
namespace {

// One application object for these commands: the serial line needs an event
// loop.
class CliLinkEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        static int argc = 1;
        static char name[] = "test_cli";
        static char* argv[] = {name, nullptr};
        // A GUI application (offscreen): the chart command needs fonts.
        m_app = new QGuiApplication(argc, argv);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

  private:
    QCoreApplication* m_app = nullptr;
};
const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new CliLinkEnvironment);

// Standard output as the knitter reads it: when the tool says to select the
// function, the knitter does.
class KnitterReading : public std::stringbuf {
  public:
    explicit KnitterReading(MachineSimulator& m) : m_machine(m) {}

  protected:
    int sync() override {
        if (!m_selected && str().find("Kies funktie") != std::string::npos) {
            m_selected = true;
            m_machine.selectFunction();
        }
        return 0;
    }

  private:
    MachineSimulator& m_machine;
    bool m_selected = false;
};

struct CliRun {
    int status = -1;
    std::string out, err;
};

MachineMemory memoryOf(std::uint8_t seed) {
    MachineMemory m{};
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<std::uint8_t>(i * 31 + seed + i / 977);
    return m;
}

class CliLink : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::string path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }

    CliRun run(MachineSimulator& machine, std::vector<std::string> args) {
        KnitterReading reading(machine);
        std::ostream out(&reading);
        std::ostringstream err;
        CliRun r;
        r.status = cli::runCli(args, out, err);
        r.out = reading.str();
        r.err = err.str();
        machine.waitUntilOver(2000);
        return r;
    }

    void writeFile(const std::string& p, const std::vector<char>& bytes) {
        QFile f(QString::fromStdString(p));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QByteArray readFile(const std::string& p) {
        QFile f(QString::fromStdString(p));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CliLink, ReceiveWritesTheWholeMemory) {
    MachineScript script;
    script.function = MachineScript::Function::Save552;
    script.memory = memoryOf(5);
    MachineSimulator machine(script);
    const auto file = path("ONTVANGEN.BVB");
    const auto r = run(machine, {"receive", file, "--port", machine.devicePath()});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const auto& p : machine.problems())
        ADD_FAILURE() << "machine: " << p;
    const QByteArray written = readFile(file);
    ASSERT_EQ(written.size(), 32768);
    EXPECT_TRUE(std::equal(script.memory.begin(), script.memory.end(),
                           reinterpret_cast<const std::uint8_t*>(written.constData())));
    EXPECT_NE(r.out.find(texts::kConnectCable), std::string::npos);
    EXPECT_NE(r.out.find("Kies funktie 552 op de breimachine\n"), std::string::npos);
    EXPECT_NE(r.out.find("Druk op Step op de breimachine\n"), std::string::npos);
    EXPECT_NE(r.out.find("32/32"), std::string::npos);
}

TEST_F(CliLink, SendGivesTheMachineTheFile) {
    MachineScript script;
    script.function = MachineScript::Function::Load551;
    MachineSimulator machine(script);
    const auto file = path("MIJN.BVB");
    const auto memory = memoryOf(9);
    writeFile(file, std::vector<char>(memory.begin(), memory.end()));
    const auto r = run(machine, {"send", file, "--port=" + machine.devicePath()});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const auto& p : machine.problems())
        ADD_FAILURE() << "machine: " << p;
    EXPECT_TRUE(machine.loaded() == memory);
    EXPECT_NE(r.out.find("Kies funktie 551 op de breimachine, patroonnummer 1\n"), std::string::npos);
}

TEST_F(CliLink, AReceiveThatEndsEarlyKeepsTheOldFile) {
    struct Case {
        const char* name;
        int hangUpInBlock;
        int silentFromBlock;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"the cable pulled in block 5", 5, -1, 3, "Er is een Communicatiefout opgetreden!"},
        {"Ctrl-C while the machine is silent", -1, 8, 130, texts::kSwitchMachineOffAndOn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MachineScript script;
        script.function = MachineScript::Function::Save552;
        script.memory = memoryOf(1);
        script.hangUpInBlock = c.hangUpInBlock;
        script.silentFromBlock = c.silentFromBlock;
        MachineSimulator machine(script);
        const auto file = path("OUD.BVB");
        writeFile(file, std::vector<char>(32768, 'o'));
        std::thread knitter;
        if (c.silentFromBlock >= 0) {
            knitter = std::thread([&machine] {
                machine.waitUntilOver(20000);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                std::raise(SIGINT);
            });
        }
        const auto r = run(machine, {"receive", file, "--port", machine.devicePath()});
        if (knitter.joinable()) knitter.join();
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(readFile(file), QByteArray(32768, 'o')) << "the old file was touched";
    }
}

TEST_F(CliLink, SendAndReceiveExplainThemselvesLikeTheOtherCommands) {
    for (const std::string command : {"send", "receive"}) {
        SCOPED_TRACE(command);
        std::ostringstream out, err;
        EXPECT_EQ(cli::runCli({command, "--help"}, out, err), 0) << err.str();
        EXPECT_EQ(out.str().rfind("Usage: lorvan-cli " + command + " FILE.BVB --port PORT\n\n", 0), 0u)
            << out.str();
        EXPECT_NE(out.str().find("Ctrl-C stops"), std::string::npos) << out.str();
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(CliLink, ReceiveRefusesATargetItCannotWriteBeforeTheTransfer) {
    QDir(dir.path()).mkdir("MAP.BVB");
    struct Case {
        std::string file;
        const char* why;
    };
    const Case cases[] = {
        {path("ONTBREEKT/X.BVB"), "No such file or directory"},
        {path("MAP.BVB"), "directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MachineScript script;
        script.function = MachineScript::Function::Save552;
        MachineSimulator machine(script);
        const auto r = run(machine, {"receive", c.file, "--port", machine.devicePath()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("cannot write " + c.file + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "the transfer was begun";
        EXPECT_EQ(machine.state(), MachineSimulator::State::Waiting);
    }
}

TEST_F(CliLink, AReceiveThatCannotBeSavedSaysWhy) {
    MachineScript script;
    script.function = MachineScript::Function::Save552;
    script.memory = memoryOf(3);
    MachineSimulator machine(script);
    const auto file = path("GROOT.BVB");
    CliRun r;
    {
        FileSizeLimit limit(16384); // the disk fills up halfway through the file
        r = run(machine, {"receive", file, "--port", machine.devicePath()});
    }
    EXPECT_TRUE(machine.complete());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write " + file + ": " + std::strerror(EFBIG)), std::string::npos) << r.err;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{}) << "a part of the file was left";
}

TEST_F(CliLink, RefusesWhatCannotBeTransferred) {
    MachineSimulator machine(MachineScript{});
    writeFile(path("KORT.BVB"), std::vector<char>(1000, 0));
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"receive", path("X.BVB")}, 2, "no port given"},
        {{"send", "--port", "/dev/null"}, 2, "no send file given"},
        {{"send", path("KORT.BVB"), "--port", machine.devicePath()},
         1,
         "KORT.BVB is geen geldig verzendbestand"},
        {{"send", path("ONTBREEKT.BVB"), "--port", machine.devicePath()}, 1, texts::kCannotReadSendFile},
        {{"receive", path("X.BVB"), "--port", "/dev/ttyUSB93"}, 1, "CreateFile  2"},
        {{"receive", path("X.BVB"), "--port", "/dev/ttyUSB93"}, 1, "communicatiepoort niet beschikbaar"},
        {{"receive", path("X.BVB"), "--port", "/dev/ttyUSB93"}, 1, "Poort /dev/ttyUSB93 bestaat niet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::ostringstream out, err;
        EXPECT_EQ(cli::runCli(c.args, out, err), c.status);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("X.BVB"))));
}

} // namespace
} // namespace lorvan::test
