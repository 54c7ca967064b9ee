// Whole transfers through QSerialPort and a pseudo-terminal, against the
// machine simulator: every byte on the wire is checked by the machine, every
// byte of the image by the test, and after each fault the messages and the
// state the knitter is left with.
#include <gtest/gtest.h>

#include "link/texts.h"
#include "link_harness.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

MachineMemory patternedMemory(std::uint32_t seed) {
    MachineMemory m{};
    for (auto& b : m) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    // A directory entry the image decodes to, and bytes that look like the
    // machine's texts.
    const std::uint8_t entry[] = {0x01, 0x20, 0x06, 0x01, 0x20, 0x09, 0x01, 0x00, 0x00};
    std::copy(std::begin(entry), std::end(entry), m.begin());
    const char text[] = "S\rR00\rZ";
    std::copy(std::begin(text), std::end(text) - 1, m.begin() + 3000);
    return m;
}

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
    explicit Before(const Globals& g)
        : image(g.sendFile.memImage), directory(g.sendFile.PatDirectory), changed(g.sendFile.SendFileChanged),
          name(g.sendFile.SendFileName), dir(g.sendFile.SendFileDir) {}
    void expectSame(const Globals& g) const {
        EXPECT_TRUE(g.sendFile.memImage == image) << "memory image changed";
        EXPECT_EQ(g.sendFile.PatDirectory, directory);
        EXPECT_EQ(g.sendFile.SendFileChanged, changed);
        EXPECT_EQ(g.sendFile.SendFileName, name);
        EXPECT_EQ(g.sendFile.SendFileDir, dir);
    }
};

void giveOldSendFile(Globals& g) {
    makeEmptyImage(g.sendFile.memImage);
    g.sendFile.memImage.SetMemByte(100, 0x42);
    g.sendFile.PatDirectory = ReadDirectory(g.sendFile.memImage);
    g.sendFile.SendFileName = "OUD.BVB";
    g.sendFile.SendFileDir = "/home/breister";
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
        {"a handshake answered with other commands first", {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MachineScript script;
        script.function = MachineScript::Function::Save552;
        script.memory = patternedMemory(7);
        script.bytesBeforeWakeUp = c.before;
        script.otherCommandsFirst = c.otherCommands;
        PtyTransfer t(script);
        giveOldSendFile(t.g);
        ASSERT_TRUE(t.run(true));
        t.prompter.verifyDone();
        expectMachineSatisfied(t.machine);
        EXPECT_TRUE(t.machine.complete()) << stateName(t.machine.state());
        EXPECT_EQ(t.session->outcome(), TransferOutcome::Completed);
        EXPECT_TRUE(t.g.sendFile.memImage.bytes() == script.memory)
            << "the image differs from the machine's memory";
        EXPECT_TRUE(t.g.sendFile.SendFileChanged);
        EXPECT_EQ(t.g.sendFile.SendFileName, "");
        EXPECT_EQ(t.g.sendFile.SendFileDir, "");
        EXPECT_EQ(t.g.sendFile.PatDirectory[0].Stitches, 120);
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
        int lineFullInBlock = -1;
    };
    const Case cases[] = {
        {"a clean line", {}, 0},
        {"noise before the wake-up", {0x00, 'R', 0xFF, 0x0D, '0', 0x0D}, 0},
        {"R00 with more characters first", {}, 2},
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
        script.otherCommand = "R00x\r";
        PtyTransfer t(script);
        const auto image = patternedMemory(11);
        t.g.sendFile.memImage.bytes() = image;
        t.g.sendFile.SendFileName = "MIJN.BVB";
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

enum class Ending { Stop, LineFails };
struct Fault {
    const char* name;
    bool receive;
    void (*arrange)(MachineScript&);
    KnitterAtTheMachine::Stops stops;
    Ending ending;
};

const Fault kFaults[] = {
    {"receive: the machine stops answering in block 7", true, [](MachineScript& s) { s.silentFromBlock = 7; },
     KnitterAtTheMachine::Stops::WhenMachineQuiet, Ending::Stop},
    {"receive: random bytes in place of a command", true,
     [](MachineScript& s) { s.randomCommandInBlock = 3; }, KnitterAtTheMachine::Stops::WhenMachineQuiet,
     Ending::Stop},
    {"receive: the cable is pulled in the middle of block 5", true,
     [](MachineScript& s) { s.hangUpInBlock = 5; }, KnitterAtTheMachine::Stops::Never, Ending::LineFails},
    {"receive: stopped during the pause", true, [](MachineScript&) {}, KnitterAtTheMachine::Stops::AtOnce,
     Ending::Stop},
    {"send: the machine stops answering in block 12", false, [](MachineScript& s) { s.silentFromBlock = 12; },
     KnitterAtTheMachine::Stops::WhenMachineQuiet, Ending::Stop},
    {"send: random bytes in place of a command", false, [](MachineScript& s) { s.randomCommandInBlock = 0; },
     KnitterAtTheMachine::Stops::WhenMachineQuiet, Ending::Stop},
    {"send: the line is full when block 9 is to go out and the machine takes nothing more", false,
     [](MachineScript& s) {
         s.lineFullInBlock = 9;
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
        f.arrange(script);
        PtyTransfer t(script);
        giveOldSendFile(t.g);
        const Before before(t.g);
        t.knitter.stops = f.stops;
        if (f.ending == Ending::Stop) {
            t.prompter.expectWarning(texts::kSwitchMachineOffAndOn);
        } else {
            t.prompter.expectWarning("ReadFile 5");
            t.prompter.expect({Icon::Stop, Buttons::Ok, Answer::Ok, texts::kCommunicationError, kAppTitle});
        }
        ASSERT_TRUE(t.run(f.receive, 30000)) << "the transfer did not end";
        t.prompter.verifyDone();
        EXPECT_EQ(t.session->outcome(),
                  f.ending == Ending::Stop ? TransferOutcome::Stopped : TransferOutcome::LineFailed);
        expectMachineSatisfied(t.machine);
        before.expectSame(t.g);
        EXPECT_EQ(t.detaches, 0);
        EXPECT_TRUE(t.g.link.TransferAborted);
        EXPECT_FALSE(t.knitter.visible);
        EXPECT_FALSE(t.line.isOpen());
        // Bytes the machine never took are dropped, not waited for.
        EXPECT_LT(t.knitter.longestStopMs, 5000) << "stopping held the window";
    }
}

} // namespace
} // namespace lorvan::test
