// lorvan-cli send and receive, run in-process against the machine simulator
// on a pseudo-terminal: the file written only when complete, the exit
// statuses, what the knitter reads, and Ctrl-C.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include "cli/cli.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "knitter_reading.h"
#include "link/texts.h"
#include "platform/file_size_limit.h"
#include "sendfile/mem_image.h"
#include "sendfile/texts.h"
#include "support/machine_simulator.h"

namespace lorvan::test {
namespace {

// One application object for these commands: the serial line needs an event
// loop.
class CliLinkEnvironment : public ::testing::Environment {
  public:
    // Creates the application only when none exists yet, so an application made elsewhere is left
    // as it is.
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        // Qt needs argc and argv to stay valid for the whole life of the application, hence the
        // static storage.
        static int argc = 1;
        static char name[] = "test_cli";
        static char* argv[] = {name, nullptr};
        // A GUI application (offscreen): the chart command needs fonts.
        m_app = new QGuiApplication(argc, argv);
    }
    // Deletes only the application this environment made; when SetUp found one already, m_app is
    // null and the delete does nothing.
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

  private:
    QCoreApplication* m_app = nullptr;
};
// gtest takes ownership of the environment and runs its SetUp before the first test, so
// registering at static initialisation needs no code in main.
const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new CliLinkEnvironment);

// status stays -1 unless run() sets it.
struct CliRun {
    int status = -1;
    std::string out, err;
};

// Byte i is i × 31 + seed + i / 977, cut to 8 bits. With seed 5, byte 0 is 5, byte 1 is 36, and
// byte 977 is 30293 mod 256 = 85.
MachineMemory memoryOf(std::uint8_t seed) {
    MachineMemory m{};
    // i × 31 alone would repeat every 256 bytes; the i / 977 term shifts later stretches, so
    // different parts of the memory do not match.
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<std::uint8_t>(i * 31 + seed + i / 977);
    return m;
}

class CliLink : public ::testing::Test {
  protected:
    // Each test gets its own temporary folder, removed with the fixture.
    QTemporaryDir dir;
    std::string path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }

    // Runs one command against the simulator. Standard output goes through a KnitterReading tied
    // to the machine and standard error into a string, and the simulator is waited on after the
    // command returns, so its problems and state are settled before the checks.
    CliRun run(MachineSimulator& machine, std::vector<std::string> args) {
        KnitterReading reading(machine, "Kies funktie");
        std::ostream out(&reading);
        std::ostringstream err;
        CliRun r;
        r.status = cli::runCli(args, out, err);
        r.out = reading.str();
        r.err = err.str();
        machine.waitUntilOver(2000);
        return r;
    }

    // On failure the ASSERT ends only this helper, not the calling test.
    void writeFile(const std::string& p, const std::vector<char>& bytes) {
        QFile f(QString::fromStdString(p));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Empty when the file cannot be opened, so a missing file differs from any written content.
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
    // Every problem the simulator noted becomes a separate failure.
    for (const auto& p : machine.problems())
        ADD_FAILURE() << "machine: " << p;
    const QByteArray written = readFile(file);
    // The received file must be the machine's 32768-byte memory, byte for byte.
    ASSERT_EQ(written.size(), 32768);
    EXPECT_TRUE(std::equal(script.memory.begin(), script.memory.end(),
                           reinterpret_cast<const std::uint8_t*>(written.constData())));
    // The knitter reads the steps in transfer order: connect the cable, key in function 552, press
    // Step, then a block count reaching 32/32 before "Ontvangen".
    EXPECT_NE(r.out.find(texts::kConnectCable), std::string::npos);
    EXPECT_NE(
        r.out.find("Kies funktie 552 op de breimachine: toets op de KH-940 CE 552 STEP 1 STEP (spoor 1)\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Druk op Step op de breimachine\n"), std::string::npos);
    EXPECT_NE(r.out.find("32/32\nOntvangen\n"), std::string::npos) << r.out;
}

TEST_F(CliLink, SendGivesTheMachineTheFile) {
    MachineScript script;
    script.function = MachineScript::Function::Load551;
    MachineSimulator machine(script);
    const auto file = path("MIJN.BVB");
    const auto memory = memoryOf(9);
    // The send file is the memory bytes as they are, so after the load the machine must hold
    // exactly them.
    writeFile(file, std::vector<char>(memory.begin(), memory.end()));
    // The --port=VALUE form is accepted as well as --port VALUE.
    const auto r = run(machine, {"send", file, "--port=" + machine.devicePath()});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const auto& p : machine.problems())
        ADD_FAILURE() << "machine: " << p;
    EXPECT_TRUE(machine.loaded() == memory);
    EXPECT_NE(
        r.out.find("Kies funktie 551 op de breimachine: toets op de KH-940 CE 551 STEP 1 STEP (spoor 1)\n"),
        std::string::npos)
        << r.out;
    // The end is said, after the whole strip.
    EXPECT_NE(r.out.find("32/32\nVerzonden\n"), std::string::npos) << r.out;
}

TEST_F(CliLink, AReceiveThatEndsEarlyKeepsTheOldFile) {
    // hangUpInBlock and silentFromBlock are -1 where unused; status is the expected exit status.
    struct Case {
        const char* name;
        int hangUpInBlock;
        int silentFromBlock;
        int status;
        const char* says;
    };
    // A pulled cable ends with status 3 and the communication error; Ctrl-C ends with 130 and
    // tells the knitter to switch the machine off and on.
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
        // An old file of 32768 'o' bytes that must come through the failed receive unchanged.
        writeFile(file, std::vector<char>(32768, 'o'));
        std::thread knitter;
        // Only the silent case needs a Ctrl-C. The thread waits on the simulator, gives the
        // command 100 ms more, then raises SIGINT in this process.
        if (c.silentFromBlock >= 0) {
            knitter = std::thread([&machine] {
                machine.waitUntilOver(20000);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                std::raise(SIGINT);
            });
        }
        const auto r = run(machine, {"receive", file, "--port", machine.devicePath()});
        // Joined before the checks, so the signal has been raised by the time the status is read.
        if (knitter.joinable()) knitter.join();
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Nothing is written unless the whole memory arrived.
        EXPECT_EQ(readFile(file), QByteArray(32768, 'o')) << "the old file was touched";
    }
}

TEST_F(CliLink, ALoadOfATrackTheDiskDoesNotHoldSaysWhichTrackItHolds) {
    // The knitter keys in 5 on a 930; the send file is served as track 1.
    MachineScript script;
    script.function = MachineScript::Function::Load551;
    script.model = MachineScript::Model::Kh930;
    script.track = 5;
    MachineSimulator machine(script);
    const auto file = path("K930.BVB");
    // A 2048-byte file, the size of a 930 memory.
    writeFile(file, std::vector<char>(2048, 0));
    // Should the program wait on, the knitter presses Ctrl-C; one that comes
    // after the command has returned finds a handler that ignores it.
    const auto previous = std::signal(SIGINT, [](int) {});
    // Atomic because the main thread sets it while the knitter thread reads it.
    std::atomic<bool> returned = false;
    std::thread knitter([&machine, &returned] {
        machine.waitUntilOver(20000);
        // Waits at most 150 × 10 ms = 1.5 s for the command to return before pressing Ctrl-C.
        for (int i = 0; i < 150 && !returned; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!returned) std::raise(SIGINT);
    });
    const auto r = run(machine, {"send", file, "--port", machine.devicePath()});
    returned = true;
    knitter.join();
    std::signal(SIGINT, previous);
    // The answer the simulator received to its track search.
    EXPECT_EQ(machine.searchAnswer(), "40000000");
    // Status 3 and a message that names both tracks, with no ReadFile text from lower down.
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("lorvan-cli: De breimachine vroeg spoor 5; de schijf heeft spoor 1.\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("ReadFile"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("Verzonden"), std::string::npos) << r.out;
}

TEST_F(CliLink, SendAndReceiveExplainThemselvesLikeTheOtherCommands) {
    // Each const char* becomes a string so it can be joined with +.
    for (const std::string command : {"send", "receive"}) {
        SCOPED_TRACE(command);
        std::ostringstream out, err;
        EXPECT_EQ(cli::runCli({command, "--help"}, out, err), 0) << err.str();
        const std::string options =
            command == "send" ? " [--track N] [--machine 930|940]" : " [--machine 930|940] [--force]";
        // rfind(..., 0) == 0 means the help starts with the usage line and a blank line.
        EXPECT_EQ(out.str().rfind("Usage: lorvan-cli " + command + " FILE --port PORT" + options + "\n\n", 0),
                  0u)
            << out.str();
        EXPECT_NE(out.str().find("Ctrl-C stops"), std::string::npos) << out.str();
        // Help goes only to standard output.
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(CliLink, ReceiveRefusesATargetItCannotWriteBeforeTheTransfer) {
    // A folder is a disk of sector files; one without them is none.
    QDir(dir.path()).mkdir("MAP.BVB");
    struct Case {
        std::string file;
        const char* why;
    };
    // A path in a folder that does not exist, and the empty folder.
    const Case cases[] = {
        {path("ONTBREEKT/X.BVB"), "cannot write"},
        {path("MAP.BVB"), "De map bevat geen sectorbestanden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MachineScript script;
        script.function = MachineScript::Function::Save552;
        MachineSimulator machine(script);
        const auto r = run(machine, {"receive", c.file, "--port", machine.devicePath()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        // Nothing on standard output: the refusal comes before any instruction to the knitter.
        EXPECT_EQ(r.out, "") << "the transfer was begun";
        // The simulator is still waiting, so no transfer was started.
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
        // The limit lasts only for this scope, so the checks below run without it; 16384 is half
        // of the 32768-byte memory.
        FileSizeLimit limit(16384); // the disk fills up halfway through the file
        r = run(machine, {"receive", file, "--port", machine.devicePath()});
    }
    // The whole transfer finished; the failure comes only when the file is written.
    EXPECT_TRUE(machine.complete());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write " + file + ": " + std::strerror(EFBIG)), std::string::npos) << r.err;
    // No file, whole or partial, is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{}) << "a part of the file was left";
}

TEST_F(CliLink, RefusesWhatCannotBeTransferred) {
    // A default simulator that gives the cases a real port path.
    MachineSimulator machine(MachineScript{});
    // 1000 bytes: not the size of any send file.
    writeFile(path("KORT.BVB"), std::vector<char>(1000, 0));
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // Status 2 for missing arguments and 1 for a file or port that cannot be used. The three
    // /dev/ttyUSB93 cases check three parts of one message.
    const Case cases[] = {
        {{"receive", path("X.BVB")}, 2, "no port given"},
        {{"send", "--port", "/dev/null"}, 2, "no send file or disk given"},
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
    // None of the receives created their target.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("X.BVB"))));
}

// First n bytes of a memory; n must not exceed its size.
std::vector<std::uint8_t> firstBytes(const MachineMemory& m, std::size_t n) {
    return {m.begin(), m.begin() + static_cast<long>(n)};
}

// A disk with a 940 memory on track 2 and a 930 memory on track 6.
disk::Disk diskWithTwoTracks() {
    disk::Disk d;
    // The 940 track gets all 32768 bytes of its memory, the 930 track the first 2048.
    const auto a = memoryOf(21), b = memoryOf(22);
    EXPECT_FALSE(disk::putTrackMemory(d, disk::Machine::Kh940, 2, firstBytes(a, 32768)));
    EXPECT_FALSE(disk::putTrackMemory(d, disk::Machine::Kh930, 6, firstBytes(b, 2048)));
    return d;
}

TEST_F(CliLink, SendServesASendFileOrAWholeDiskOnTheTrackKeyedIn) {
    struct Case {
        const char* name;
        MachineScript::Model model;
        int track;
        const char* file; // written by the case
        std::vector<std::string> options;
        std::vector<std::uint8_t> expect;
    };
    const disk::Disk twoTracks = diskWithTwoTracks();
    // The expected bytes are read back through the disk library, so each case checks against what
    // the disk holds for that track.
    const auto disk930 = disk::trackMemory(twoTracks, disk::Machine::Kh930, 6).bytes;
    const auto disk940 = disk::trackMemory(twoTracks, disk::Machine::Kh940, 2).bytes;
    const Case cases[] = {
        {"a 930 send file as track 3",
         MachineScript::Model::Kh930,
         3,
         "K930.BVB",
         {"--track", "3"},
         firstBytes(memoryOf(4), 2048)},
        {"a 940 send file as track 2",
         MachineScript::Model::Kh940,
         2,
         "K940.BVB",
         {"--track=2"},
         firstBytes(memoryOf(5), 32768)},
        {"a disk file's 930 track 6",
         MachineScript::Model::Kh930,
         6,
         "SCHIJF.img",
         {"--track", "6", "--machine", "930"},
         disk930},
        {"a disk folder's 940 track 2", MachineScript::Model::Kh940, 2, "SCHIJF", {"--track", "2"}, disk940},
    };
    // The two send files hold the bytes their cases expect: 2048 for the 930 and 32768 for the
    // 940.
    writeFile(path("K930.BVB"), std::vector<char>(cases[0].expect.begin(), cases[0].expect.end()));
    writeFile(path("K940.BVB"), std::vector<char>(cases[1].expect.begin(), cases[1].expect.end()));
    // The same disk as one .img file and as a folder of sector files, for the last two cases.
    const auto img = disk::writeDiskFile(twoTracks, disk::DiskFileKind::Img);
    writeFile(path("SCHIJF.img"), std::vector<char>(img.begin(), img.end()));
    disk::StdDiskFolder folder(path("SCHIJF"));
    // Like putTrackMemory, this gives false on success.
    ASSERT_FALSE(disk::writeDiskFolder(twoTracks, folder));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MachineScript script;
        script.function = MachineScript::Function::Load551;
        script.model = c.model;
        script.track = c.track;
        MachineSimulator machine(script);
        std::vector<std::string> args = {"send", path(c.file), "--port", machine.devicePath()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = run(machine, args);
        EXPECT_EQ(r.status, 0) << r.err;
        for (const auto& p : machine.problems())
            ADD_FAILURE() << "machine: " << p;
        EXPECT_TRUE(machine.complete());
        const auto loaded = machine.loaded();
        // Only the expected length is compared, from the start of what the machine loaded.
        EXPECT_TRUE(std::equal(c.expect.begin(), c.expect.end(), loaded.begin()));
        const std::string track = std::to_string(c.track);
        // The instruction names the model and gives the keyed track both in the key sequence and
        // in brackets.
        EXPECT_NE(r.out.find("toets op de " +
                             std::string(c.model == MachineScript::Model::Kh930 ? "KH-930" : "KH-940") +
                             " CE 551 STEP " + track + " STEP (spoor " + track + ")\n"),
                  std::string::npos)
            << r.out;
        // The sectors of the track are counted: 2 for a 930, 32 for a 940.
        const std::string blocks = c.model == MachineScript::Model::Kh930 ? "2/2" : "32/32";
        EXPECT_NE(r.out.find(" " + blocks + "\nVerzonden\n"), std::string::npos) << r.out;
        // A 930 transfer must never count to 32.
        if (c.model == MachineScript::Model::Kh930) EXPECT_EQ(r.out.find("/32"), std::string::npos) << r.out;
    }
}

TEST_F(CliLink, ReceiveWritesTheTrackIntoASendFileOrIntoTheDiskKeepingTheRest) {
    struct Case {
        const char* name;
        MachineScript::Model model;
        int track;
        const char* file;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"a new 930 send file", MachineScript::Model::Kh930, 12, "NIEUW930.BVB", {"--machine", "930"}},
        {"an old 930 send file tells the machine", MachineScript::Model::Kh930, 2, "OUD930.BVB", {}},
        {"a disk file: 930 track 5 amid the others",
         MachineScript::Model::Kh930,
         5,
         "SCHIJF.pdd1",
         {"--machine", "930"}},
        {"a disk folder: 940 track 2", MachineScript::Model::Kh940, 2, "MAP", {}},
    };
    const disk::Disk twoTracks = diskWithTwoTracks();
    // An existing 2048-byte 930 send file, received into without --machine.
    writeFile(path("OUD930.BVB"), std::vector<char>(2048, 'o'));
    // The disk goes in as a PDD1 file and must still be one after the receive.
    const auto pdd1 = disk::writeDiskFile(twoTracks, disk::DiskFileKind::Pdd1);
    writeFile(path("SCHIJF.pdd1"), std::vector<char>(pdd1.begin(), pdd1.end()));
    disk::StdDiskFolder folder(path("MAP"));
    ASSERT_FALSE(disk::writeDiskFolder(twoTracks, folder));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool is930 = c.model == MachineScript::Model::Kh930;
        const auto m = is930 ? disk::Machine::Kh930 : disk::Machine::Kh940;
        MachineScript script;
        script.function = MachineScript::Function::Save552;
        script.model = c.model;
        script.track = c.track;
        // Seeding the memory with the track number gives each case a different memory.
        script.memory = memoryOf(static_cast<std::uint8_t>(c.track));
        // The part that is stored: 2048 bytes on a 930 and 32768 on a 940.
        const auto memory = firstBytes(script.memory, is930 ? 2048 : 32768);
        MachineSimulator machine(script);
        std::vector<std::string> args = {"receive", path(c.file), "--port", machine.devicePath()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = run(machine, args);
        EXPECT_EQ(r.status, 0) << r.err;
        for (const auto& p : machine.problems())
            ADD_FAILURE() << "machine: " << p;
        const QByteArray written = readFile(path(c.file));
        // A send file must hold just the received memory.
        if (std::string(c.file).find(".BVB") != std::string::npos) {
            EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(memory.data()),
                                          static_cast<int>(memory.size())));
            continue;
        }
        disk::DiskRead read;
        // The folder is read back through a new StdDiskFolder on the same path.
        if (std::string(c.file) == "MAP") {
            disk::StdDiskFolder back(path(c.file));
            read = disk::readDiskFolder(back);
        } else {
            read = disk::readDiskFile(std::vector<std::uint8_t>(written.begin(), written.end()));
            EXPECT_EQ(read.kind, disk::DiskFileKind::Pdd1);
        }
        ASSERT_TRUE(read.disk);
        // Expected disk: the original with only this track's memory put in. Comparing every sector
        // shows the other tracks were kept.
        disk::Disk want = twoTracks;
        ASSERT_FALSE(disk::putTrackMemory(want, m, c.track, memory));
        for (int s = 0; s < disk::kSectorCount; ++s)
            EXPECT_TRUE(read.disk->sector(s) == want.sector(s)) << "sector " << s;
    }
}

// The memory bytes of an empty image for machine m, a memory that holds no patterns.
std::vector<std::uint8_t> emptyMemory(disk::Machine m) {
    sendfile::MemImage image;
    sendfile::makeEmptyImage(image, m);
    return image.memoryBytes();
}

TEST_F(CliLink, AReceiveOverAnotherMachinesTrackIsRefusedAndKeptBesideTheDiskUnlessForced) {
    // A disk file with a 940 memory on track 1; a 930 saves its memory as
    // track 5 (sectors 8 and 9, inside the 940's track) or as track 1 (its
    // first two sectors).
    disk::Disk with940;
    // An empty 940 memory on track 1; this disk file is written again for each track below.
    ASSERT_FALSE(disk::putTrackMemory(with940, disk::Machine::Kh940, 1, emptyMemory(disk::Machine::Kh940)));
    const auto img = disk::writeDiskFile(with940, disk::DiskFileKind::Img);
    const auto memory930 = emptyMemory(disk::Machine::Kh930);
    for (int track : {5, 1}) {
        SCOPED_TRACE("930 track " + std::to_string(track));
        // Each track gets its own copy of the disk file: schijf5.img and schijf1.img.
        const auto file = path(("schijf" + std::to_string(track) + ".img").c_str());
        writeFile(file, std::vector<char>(img.begin(), img.end()));
        // Each call runs a new simulator that saves the empty 930 memory as `track`, with any
        // extra options after --machine 930.
        const auto receive = [&](std::vector<std::string> more) {
            MachineScript script;
            script.function = MachineScript::Function::Save552;
            script.model = MachineScript::Model::Kh930;
            script.track = track;
            std::copy(memory930.begin(), memory930.end(), script.memory.begin());
            MachineSimulator machine(script);
            std::vector<std::string> args = {"receive",   file, "--port", machine.devicePath(),
                                             "--machine", "930"};
            args.insert(args.end(), more.begin(), more.end());
            const auto r = run(machine, args);
            // The machine finishes its save even when the tool then refuses to put it into the
            // disk.
            EXPECT_TRUE(machine.complete()) << stateName(machine.state());
            return r;
        };

        // Without --force: status 1, the track being replaced listed with its pattern count,
        // --force suggested, and the disk file left byte for byte.
        const auto refused = receive({});
        EXPECT_EQ(refused.status, 1) << refused.err;
        EXPECT_NE(refused.err.find("takes the place of:\n  track 1 of the KH-940, 0 patterns\n"),
                  std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
        EXPECT_EQ(readFile(file),
                  QByteArray(reinterpret_cast<const char*>(img.data()), static_cast<int>(img.size())))
            << "the disk was changed";
        // The received memory is kept beside the disk as <disk name>-track<N>-930.bvb, e.g.
        // schijf5-track5-930.bvb for track 5.
        const auto kept =
            path(("schijf" + std::to_string(track) + "-track" + std::to_string(track) + "-930.bvb").c_str());
        EXPECT_NE(refused.err.find("kept in " + kept + "\n"), std::string::npos) << refused.err;
        EXPECT_EQ(readFile(kept), QByteArray(reinterpret_cast<const char*>(memory930.data()),
                                             static_cast<int>(memory930.size())));
        EXPECT_EQ(refused.out.find("Ontvangen in"), std::string::npos) << refused.out;

        // With --force the same receive is written into the disk.
        const auto forced = receive({"--force"});
        EXPECT_EQ(forced.status, 0) << forced.err;
        std::ostringstream out, err;
        ASSERT_EQ(cli::runCli({"disk", "list", file}, out, err), 0) << err.str();
        // The track the machine wrote is listed as it wrote it.
        const std::string line930 = "track " + std::to_string(track) + "  KH-930  0 patterns";
        EXPECT_NE(out.str().find(line930), std::string::npos) << out.str();
        if (track == 1) {
            // Its sectors are the 940's first two: both are listed, each
            // pointing to the other, and the knitter is shown how to take
            // either.
            EXPECT_NE(out.str().find("track 1  KH-940  0 patterns, overlaps track 1 of the KH-930\n"),
                      std::string::npos)
                << out.str();
            EXPECT_NE(out.str().find(line930 + ", overlaps track 1 of the KH-940\n"), std::string::npos)
                << out.str();
            EXPECT_NE(out.str().find("disk get --machine 930|940"), std::string::npos) << out.str();
            std::ostringstream getOut, getErr;
            // Without --machine, track 1 names both memories: status 1 and a message that mentions
            // --machine.
            EXPECT_EQ(cli::runCli({"disk", "get", file, "1", path("X.BVB")}, getOut, getErr), 1);
            EXPECT_NE(getErr.str().find("--machine"), std::string::npos) << getErr.str();
            // getOut and getErr are reused, so the text of the earlier run stays before this
            // one's.
            ASSERT_EQ(
                cli::runCli({"disk", "get", file, "1", path("X.BVB"), "--machine", "930"}, getOut, getErr), 0)
                << getErr.str();
            EXPECT_EQ(readFile(path("X.BVB")), QByteArray(reinterpret_cast<const char*>(memory930.data()),
                                                          static_cast<int>(memory930.size())));
        }
    }
}

TEST_F(CliLink, RefusesATrackOrMachineThatDoesNotFit) {
    MachineSimulator machine(MachineScript{});
    // The disk holds only 940 track 2 and 930 track 6.
    const auto img = disk::writeDiskFile(diskWithTwoTracks(), disk::DiskFileKind::Img);
    writeFile(path("SCHIJF.img"), std::vector<char>(img.begin(), img.end()));
    writeFile(path("K930.BVB"), std::vector<char>(2048, 0));
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // With no --track or --machine, send asks for track 1 of the KH-940, which this disk lacks
    // (status 1). The other three are option errors with status 2: track 41, machine 950, and
    // --track on receive, which has no such option.
    const Case cases[] = {
        {{"send", path("SCHIJF.img")}, 1, "holds no track 1 of the KH-940"},
        {{"send", path("K930.BVB"), "--track", "41"}, 2, "track"},
        {{"send", path("SCHIJF.img"), "--machine", "950"}, 2, "--machine must be 930 or 940"},
        {{"receive", path("K930.BVB"), "--track", "1"}, 2, "Unknown option 'track'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        auto args = c.args;
        // The port comes after each case's own arguments.
        args.insert(args.end(), {"--port", machine.devicePath()});
        std::ostringstream out, err;
        EXPECT_EQ(cli::runCli(args, out, err), c.status);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        // Nothing on standard output: every refusal comes before the transfer.
        EXPECT_EQ(out.str(), "");
    }
    // The simulator never left Waiting, so no case started a transfer.
    EXPECT_EQ(machine.state(), MachineSimulator::State::Waiting);
}

} // namespace
} // namespace lorvan::test
