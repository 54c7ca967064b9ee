// Whole transfers through QSerialPort and a pseudo-terminal, against the
// machine simulator: every byte on the wire is checked by the machine, every
// byte of the image by the test, and after each fault the messages and the
// state the knitter is left with.
#include <gtest/gtest.h>

#include "link/comm_port.h"
#include "link/texts.h"
#include "link_harness.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

// A linear congruential generator whose top state byte becomes each memory byte, so the same seed
// always gives the same memory. With seed 7 the first state is 1025555898, top byte 61, which the
// directory entry below then overwrites.
MachineMemory patternedMemory(std::uint32_t seed) {
    MachineMemory m{};
    for (auto& b : m) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    // A directory entry the image decodes to, and bytes that look like the
    // machine's texts.
    const std::uint8_t entry[] = {0x01, 0x20, 0x06, 0x01, 0x20, 0x09, 0x01, 0x00, 0x00};
    // The entry replaces the first nine bytes, so the received image decodes to a pattern
    // directory the receive test can check.
    std::copy(std::begin(entry), std::end(entry), m.begin());
    const char text[] = "S\rR00\rZ";
    // end() - 1 leaves out the string's terminating null, so exactly the seven visible bytes are
    // placed at offset 3000.
    std::copy(std::begin(text), std::end(text) - 1, m.begin() + 3000);
    return m;
}

// Each problem the simulator recorded becomes a non-fatal failure, so one transfer can report
// several deviations at once.
void expectMachineSatisfied(const MachineSimulator& m) {
    for (const auto& p : m.problems())
        ADD_FAILURE() << "machine: " << p;
}

// The state a transfer may not touch when it ends early.
struct Before {
    MemImage image;
    PatDirectoryT directory;
    bool changed;
    std::string name, dir;
    // The snapshot is taken at construction, so it must be made after the test has set up the send
    // file and before the transfer runs.
    explicit Before(const Globals& g)
        : image(g.sendFile.memImage()), directory(g.sendFile.PatDirectory()),
          changed(g.sendFile.SendFileChanged()), name(g.sendFile.SendFileName()),
          dir(g.sendFile.SendFileDir()) {}
    // Compares image, directory, changed flag, name and folder with the snapshot; any difference
    // means the transfer altered the send file.
    void expectSame(const Globals& g) const {
        EXPECT_TRUE(g.sendFile.memImage() == image) << "memory image changed";
        EXPECT_EQ(g.sendFile.PatDirectory(), directory);
        EXPECT_EQ(g.sendFile.SendFileChanged(), changed);
        EXPECT_EQ(g.sendFile.SendFileName(), name);
        EXPECT_EQ(g.sendFile.SendFileDir(), dir);
    }
};

// Installs a send file that differs from an empty image in one byte and has a file origin, so a
// completed receive visibly replaces it.
void giveOldSendFile(Globals& g) {
    MemImage image;
    makeEmptyImage(image);
    image.SetMemByte(100, 0x42);
    // Passes the current changed flag back, so only the image and the origin differ from the
    // starting state.
    g.sendFile.replace(image, SendFileOrigin::file("/home/breister", "OUD.BVB"),
                       g.sendFile.SendFileChanged());
}

TEST(LinkThroughPty, ReceiveBringsTheMachinesMemoryByteForByte) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> before;
        int otherCommands;
    };
    const Case cases[] = {
        {"a clean line", {}, 0},
        {"noise before the wake-up", {0x00, 'A', 0xFF, 0x0D, 'S', 0x0D}, 0},
        {"the ID of sector 0 read several times first", {}, 3},
    };
    // Every case uses seed 7 and differs only in what the machine sends or asks before the
    // transfer proper.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MachineScript script;
        script.function = MachineScript::Function::Save552;
        script.memory = patternedMemory(7);
        script.bytesBeforeWakeUp = c.before;
        script.otherCommandsFirst = c.otherCommands;
        PtyTransfer t(script);
        giveOldSendFile(t.g);
        // run(true) receives; a false result means the transfer did not end within the harness's
        // wait.
        ASSERT_TRUE(t.run(true));
        t.prompter.verifyDone();
        expectMachineSatisfied(t.machine);
        EXPECT_TRUE(t.machine.complete()) << stateName(t.machine.state());
        EXPECT_EQ(t.session->outcome(), TransferOutcome::Completed);
        EXPECT_TRUE(t.g.sendFile.memImage().bytes() == script.memory)
            << "the image differs from the machine's memory";
        // A received image counts as changed and has no file name or folder yet, unlike the old
        // send file.
        EXPECT_TRUE(t.g.sendFile.SendFileChanged());
        EXPECT_EQ(t.g.sendFile.SendFileName(), "");
        EXPECT_EQ(t.g.sendFile.SendFileDir(), "");
        EXPECT_EQ(t.g.sendFile.PatDirectory()[0].Stitches, 120);
        // A completed receive detaches exactly once; the fault test expects none.
        EXPECT_EQ(t.detaches, 1);
        EXPECT_EQ(t.knitter.lastProgress, 31);
        EXPECT_FALSE(t.knitter.visible);
        EXPECT_FALSE(t.line.isOpen());
    }
}

TEST(LinkThroughPty, SendGivesTheMachineTheImageByteForByte) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> before;
        int otherCommands;
        // -1 means the line is never full. A block index makes the device's queue fill when that
        // block is to go out.
        int lineFullInBlock = -1;
    };
    const Case cases[] = {
        {"a clean line", {}, 0},
        {"noise before the wake-up", {0x00, 'R', 0xFF, 0x0D, '0', 0x0D}, 0},
        {"the ID of sector 0 read several times first", {}, 2},
        // The device takes only part of block 9, or none of it, at first;
        // the rest goes out once the machine reads again.
        {"the line full for a while when block 9 is to go out", {}, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MachineScript script;
        script.function = MachineScript::Function::Load551;
        script.bytesBeforeWakeUp = c.before;
        script.otherCommandsFirst = c.otherCommands;
        script.lineFullInBlock = c.lineFullInBlock;
        PtyTransfer t(script);
        const auto image = patternedMemory(11);
        MemImage memory = t.g.sendFile.memImage();
        // Only the image's bytes are replaced. It is then put back with a file origin, so the
        // snapshot has a name to compare.
        memory.bytes() = image;
        t.g.sendFile.replace(memory, SendFileOrigin::file(t.g.sendFile.SendFileDir(), "MIJN.BVB"),
                             t.g.sendFile.SendFileChanged());
        // Taken after the send file is set, because a send must leave the send file exactly as it
        // was.
        const Before before(t.g);
        ASSERT_TRUE(t.run(false));
        t.prompter.verifyDone();
        expectMachineSatisfied(t.machine);
        EXPECT_TRUE(t.machine.complete()) << stateName(t.machine.state());
        EXPECT_EQ(t.session->outcome(), TransferOutcome::Completed);
        EXPECT_TRUE(t.machine.loaded() == image) << "the machine did not get the image";
        before.expectSame(t.g);
        EXPECT_FALSE(t.line.isOpen());
    }
}

// The order here must match the ends array in the fault test, which is indexed by an Ending's
// numeric value.
enum class Ending { Stop, LineFails, MachineFault };
struct Fault {
    const char* name;
    bool receive;
    // Sets the script fields that cause the fault; a plain function pointer suffices because none
    // of the lambdas capture anything.
    void (*arrange)(MachineScript&);
    // When the simulated knitter stops the transfer: at once, when the machine falls quiet, or
    // never.
    KnitterAtTheMachine::Stops stops;
    Ending ending;
};

const Fault kFaults[] = {
    {"receive: the machine stops answering in block 7", true, [](MachineScript& s) { s.silentFromBlock = 7; },
     KnitterAtTheMachine::Stops::WhenMachineQuiet, Ending::Stop},
    {"receive: random bytes in place of a command", true,
     [](MachineScript& s) { s.randomCommandInBlock = 3; }, KnitterAtTheMachine::Stops::Never,
     Ending::MachineFault},
    {"receive: a command the drive does not know", true,
     [](MachineScript& s) { s.unknownCommandInBlock = 20; }, KnitterAtTheMachine::Stops::Never,
     Ending::MachineFault},
    {"receive: the cable is pulled in the middle of block 5", true,
     [](MachineScript& s) { s.hangUpInBlock = 5; }, KnitterAtTheMachine::Stops::Never, Ending::LineFails},
    {"receive: stopped during the pause", true, [](MachineScript&) {}, KnitterAtTheMachine::Stops::AtOnce,
     Ending::Stop},
    {"send: the machine stops answering in block 12", false, [](MachineScript& s) { s.silentFromBlock = 12; },
     KnitterAtTheMachine::Stops::WhenMachineQuiet, Ending::Stop},
    {"send: random bytes in place of a command", false, [](MachineScript& s) { s.randomCommandInBlock = 0; },
     KnitterAtTheMachine::Stops::Never, Ending::MachineFault},
    {"send: a command the drive does not know", false, [](MachineScript& s) { s.unknownCommandInBlock = 4; },
     KnitterAtTheMachine::Stops::Never, Ending::MachineFault},
    {"send: the line is full when block 9 is to go out and the machine takes nothing more", false,
     [](MachineScript& s) {
         s.lineFullInBlock = 9;
         // With lineDrains false the machine never reads again once the queue is full, so only the
         // knitter's stop can end the transfer.
         s.lineDrains = false;
     },
     KnitterAtTheMachine::Stops::WhenMachineQuiet, Ending::Stop},
    {"send: the cable is pulled in the middle of block 5", false,
     [](MachineScript& s) { s.hangUpInBlock = 5; }, KnitterAtTheMachine::Stops::Never, Ending::LineFails},
};

TEST(LinkThroughPty, AFaultEndsTheTransferCleanlyAndChangesNothing) {
    for (const auto& f : kFaults) {
        SCOPED_TRACE(f.name);
        MachineScript script;
        script.function = f.receive ? MachineScript::Function::Save552 : MachineScript::Function::Load551;
        script.memory = patternedMemory(3);
        // Every fault starts from the same seed-3 memory; arrange then sets only the fields its
        // fault needs.
        f.arrange(script);
        PtyTransfer t(script);
        giveOldSendFile(t.g);
        // The old send file is installed before the snapshot, so the check below shows that no
        // fault left a partial image behind.
        const Before before(t.g);
        t.knitter.stops = f.stops;
        if (f.ending == Ending::Stop) {
            // A stopped transfer only asks the knitter to switch the machine off and on. Line and
            // machine failures instead show a warning and then a stop-icon communication error.
            t.prompter.expectWarning(texts::kSwitchMachineOffAndOn);
        } else {
            t.prompter.expectWarning(
                f.ending == Ending::LineFails
                    ? link::linkFailureText(texts::kLineBroken, texts::kOpReadFile, 5)
                    : link::linkFailureText(texts::kMachineLostItsPlace, texts::kOpReadFile, 22));
            t.prompter.expect({Icon::Stop, Buttons::Ok, Answer::Ok, texts::kCommunicationError, kAppTitle});
        }
        // A 30-second bound; a false result means the transfer had not ended by then.
        ASSERT_TRUE(t.run(f.receive, 30000)) << "the transfer did not end";
        t.prompter.verifyDone();
        const TransferOutcome ends[] = {TransferOutcome::Stopped, TransferOutcome::LineFailed,
                                        TransferOutcome::MachineFailed};
        // For example, LineFails has the value 1 and so expects TransferOutcome::LineFailed.
        EXPECT_EQ(t.session->outcome(), ends[static_cast<int>(f.ending)]);
        expectMachineSatisfied(t.machine);
        before.expectSame(t.g);
        // No detach on a fault, in contrast to the single one a completed receive performs.
        EXPECT_EQ(t.detaches, 0);
        EXPECT_TRUE(t.g.link.TransferAborted);
        EXPECT_FALSE(t.knitter.visible);
        EXPECT_FALSE(t.line.isOpen());
        // Bytes the machine never took are dropped, not waited for.
        EXPECT_LT(t.knitter.longestStopMs, 5000) << "stopping held the window";
    }
}

// Other tracks than the first, and the KH-930, in both directions: whole,
// with every byte arriving on its own, and stopped half-way.
struct TrackCase {
    const char* name;
    MachineScript::Model model;
    int track;
    bool receive;
    // Each byte of the transfer arrives on its own instead of in blocks.
    bool byteByByte = false;
    // With -1 the transfer runs whole; otherwise this is the number of blocks moved before the
    // knitter stops it.
    int silentFromBlock = -1; // the knitter stops the transfer there
};

const TrackCase kTrackCases[] = {
    {"930 saves track 5", MachineScript::Model::Kh930, 5, true},
    {"930 saves track 5, byte by byte", MachineScript::Model::Kh930, 5, true, true},
    {"930 saves track 5, stopped after its first sector", MachineScript::Model::Kh930, 5, true, false, 1},
    {"930 loads track 7", MachineScript::Model::Kh930, 7, false},
    {"930 loads track 7, byte by byte", MachineScript::Model::Kh930, 7, false, true},
    {"930 loads track 7, stopped after its first sector", MachineScript::Model::Kh930, 7, false, false, 1},
    {"940 saves track 2", MachineScript::Model::Kh940, 2, true},
    {"940 saves track 2, byte by byte", MachineScript::Model::Kh940, 2, true, true},
    {"940 saves track 2, stopped half-way", MachineScript::Model::Kh940, 2, true, false, 16},
    {"940 loads track 2", MachineScript::Model::Kh940, 2, false},
    {"940 loads track 2, byte by byte", MachineScript::Model::Kh940, 2, false, true},
    {"940 loads track 2, stopped half-way", MachineScript::Model::Kh940, 2, false, false, 16},
};

TEST(LinkThroughPty, EveryTrackOfBothMachinesInBothDirections) {
    for (const auto& c : kTrackCases) {
        SCOPED_TRACE(c.name);
        // The 930 is served through the test's own disk fields and the 940 through the session's
        // drive, so both paths are covered.
        const bool is930 = c.model == MachineScript::Model::Kh930;
        const auto machine = is930 ? disk::Machine::Kh930 : disk::Machine::Kh940;
        // Only the first 2048 or 32768 bytes of the patterned memory belong to the track; the rest
        // is ignored.
        const std::size_t size = is930 ? 2048 : 32768;
        MachineScript script;
        script.function = c.receive ? MachineScript::Function::Save552 : MachineScript::Function::Load551;
        script.model = c.model;
        script.track = c.track;
        // Seed track * 7 + 1 gives each track its own memory: track 5 uses 36, track 7 uses 50 and
        // track 2 uses 15.
        script.memory = patternedMemory(static_cast<std::uint32_t>(c.track * 7 + 1));
        script.byteByByte = c.byteByByte;
        script.silentFromBlock = c.silentFromBlock;
        PtyTransfer t(script);
        giveOldSendFile(t.g);
        const std::vector<std::uint8_t> memory(script.memory.begin(), script.memory.begin() + size);

        // The disk around the track: another memory on track 1 whose sectors
        // must come through untouched.
        disk::Disk around;
        const auto other = patternedMemory(99);
        // Track 1 of the surrounding disk holds another memory, and putTrackMemory must return
        // false here. That track's sectors must come through the transfer unchanged.
        ASSERT_FALSE(disk::putTrackMemory(around, disk::Machine::Kh940, 1, {other.begin(), other.end()}));
        if (is930) {
            // The command line's way: the disk served as it is.
            if (!c.receive) {
                // For a load, the track already holds the memory the machine is to get. A save
                // starts from the disk without it.
                ASSERT_FALSE(disk::putTrackMemory(around, machine, c.track, memory));
            }
            t.disk = around;
            t.diskMachine = machine;
            t.diskTrack = c.track;
        } else {
            // The window's way: the send file is served as its track.
            t.session->drive.track = c.track;
            t.session->drive.disk = around;
            t.session->drive.receiveMachine = machine;
            if (!c.receive) {
                MemImage image = t.g.sendFile.memImage();
                std::copy(memory.begin(), memory.end(), image.bytes().begin());
                t.g.sendFile.replace(image, t.g.sendFile.origin(), t.g.sendFile.SendFileChanged());
            }
        }
        const Before before(t.g);
        // A case stops only when it sets silentFromBlock. It then expects the off-and-on warning
        // and an unchanged send file.
        const bool stops = c.silentFromBlock >= 0;
        t.knitter.stops =
            stops ? KnitterAtTheMachine::Stops::WhenMachineQuiet : KnitterAtTheMachine::Stops::Never;
        if (stops) t.prompter.expectWarning(texts::kSwitchMachineOffAndOn);
        ASSERT_TRUE(t.run(c.receive, 60000)) << "the transfer did not end";
        t.prompter.verifyDone();
        expectMachineSatisfied(t.machine);
        EXPECT_FALSE(t.line.isOpen());
        if (stops) {
            EXPECT_EQ(t.session->outcome(), TransferOutcome::Stopped);
            // The stop comes exactly at the given block: after one block for the 930 and after 16
            // for the 940.
            EXPECT_EQ(t.session->blocksMoved(), c.silentFromBlock);
            before.expectSame(t.g);
            continue;
        }
        EXPECT_TRUE(t.machine.complete()) << stateName(t.machine.state());
        EXPECT_EQ(t.session->outcome(), TransferOutcome::Completed);
        if (!c.receive) {
            const auto loaded = t.machine.loaded();
            // Only the first size bytes are compared, the model's memory size.
            EXPECT_TRUE(std::equal(memory.begin(), memory.end(), loaded.begin()))
                << "the machine got other bytes";
            before.expectSame(t.g);
            continue;
        }
        EXPECT_EQ(t.session->receivedTrack(), c.track);
        ASSERT_NE(t.session->servedDisk(), nullptr);
        const disk::Disk& written = *t.session->servedDisk();
        EXPECT_EQ(disk::trackMemory(written, machine, c.track).bytes, memory);
        // Sectors from first up to first plus sectorsPerTrack must carry the track's ID. Every
        // other sector, track 1's included, must equal the surrounding disk's.
        const int first = disk::firstSectorOfTrack(machine, c.track);
        for (int s = 0; s < disk::kSectorCount; ++s) {
            if (s >= first && s < first + disk::trackMap(machine).sectorsPerTrack) {
                EXPECT_TRUE(disk::isTrackId(written.sector(s).id, c.track)) << "sector " << s;
            } else {
                EXPECT_TRUE(written.sector(s) == around.sector(s)) << "sector " << s << " was touched";
            }
        }
        // For the 940 the received memory also becomes the send file, marked changed. The 930 path
        // checks only the served disk.
        if (!is930) {
            EXPECT_TRUE(std::equal(memory.begin(), memory.end(), t.g.sendFile.memImage().bytes().begin()))
                << "the send file is not the memory the machine wrote";
            EXPECT_TRUE(t.g.sendFile.SendFileChanged());
        }
    }
}

} // namespace
} // namespace lorvan::test
