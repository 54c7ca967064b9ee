// The two transfer commands as the knitter meets them: questions, the
// transfer window, the state after a transfer, and every way one can end
// early.
#include <gtest/gtest.h>

#include "app/transfer_session.h"
#include "link/texts.h"
#include "link_fakes.h"
#include "support/scripted_prompter.h"
#include "transcript.h"

namespace lorvan::test {

using namespace lorvan::link;
using namespace lorvan::sendfile;
namespace {

// The device path is what FakeLine records in its first call, "createFile /dev/ttyUSB0", when a
// transfer opens the port.
const PortTarget kCom2{"Com2", "/dev/ttyUSB0", true};
// The cable question that every begin asks before touching the port. Ok goes on; Cancel ends the
// command with nothing done.
const Prompt kCablePrompt{Icon::Information, Buttons::OkCancel, Answer::Ok, texts::kConnectCable, kAppTitle};
// The box that follows the warning when a line or machine failure ends a running transfer.
const Prompt kCommErrorBox{Icon::Stop, Buttons::Ok, Answer::Ok, texts::kCommunicationError, kAppTitle};

// The machine's bytes and the program's answers of a transcript, as streams.
struct Wire {
    std::vector<std::uint8_t> machine, program;
    std::vector<TranscriptItem> items;

    explicit Wire(const std::string& fixture) : items(parseTranscript(readFixture(fixture))) {
        for (const auto& it : items) {
            // Only Machine and Write items add bytes. For every other kind this picks program, but
            // the test on the next line skips it.
            auto& to = it.kind == TranscriptItem::Kind::Machine ? machine : program;
            if (it.kind == TranscriptItem::Kind::Machine || it.kind == TranscriptItem::Kind::Write)
                to.insert(to.end(), it.bytes.begin(), it.bytes.end());
        }
    }
    // Where, in the machine's stream, the first item with these bytes starts
    // (the n-th such item when several are alike).
    std::size_t machineOffsetOf(const std::vector<std::uint8_t>& bytes, int nth = 0) const {
        // Adds up the sizes of the machine items before the match. Items are compared whole, not
        // searched for a substring. nth counts down only on matching items, so nth = 1 returns the
        // start of the second item equal to bytes. With no match, the test fails and the offset is
        // 0.
        std::size_t offset = 0;
        for (const auto& it : items) {
            if (it.kind != TranscriptItem::Kind::Machine) continue;
            if (it.bytes == bytes && nth-- == 0) return offset;
            offset += it.bytes.size();
        }
        ADD_FAILURE() << "no such machine item";
        return 0;
    }
    std::size_t machineOffsetOf(const std::string& text) const {
        return machineOffsetOf(std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Looks for the block's kBlockSize bytes of transcriptImage as one whole M item; block 5 is
    // image bytes 5 * kBlockSize up to 6 * kBlockSize. So the fixture must send each block's data
    // as a line of its own.
    std::size_t blockDataOffset(int block) const {
        const auto& img = transcriptImage();
        return machineOffsetOf(std::vector<std::uint8_t>(img.begin() + block * kBlockSize,
                                                         img.begin() + (block + 1) * kBlockSize));
    }
    // The program's bytes written up to and including the progress of `block`.
    std::size_t programBytesThroughBlock(int block) const {
        // Counts P bytes up to the G line of block; a write after that G is not counted. With no
        // such G, it returns every P byte.
        std::size_t n = 0;
        for (const auto& it : items) {
            if (it.kind == TranscriptItem::Kind::Progress && it.value == block) return n;
            if (it.kind == TranscriptItem::Kind::Write) n += it.bytes.size();
        }
        return n;
    }
};

class TransferSessionTest : public ::testing::Test {
  protected:
    // Every test starts from a send file opened from a named file and holding one pattern, with a
    // fresh session over the fakes. Loops call SetUp again to start each case anew.
    void SetUp() override {
        auto& sf = g.sendFile;
        MemImage image;
        makeEmptyImage(image);
        // One pattern in the image: 120 stitches by 60 rows, number 901.
        const std::uint8_t entry[] = {0x01, 0x20, 0x06, 0x01, 0x20, 0x09, 0x01,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x02};
        for (int i = 0; i < 14; ++i)
            image.SetMemByte(i, entry[i]);
        // before keeps this state, to be compared at the end of each test by
        // expectSendFileAsBefore.
        sf.replace(image, SendFileOrigin::file("/home/breister", "OUD.BVB"), false);
        before = sf;
        // The send file's side as the window's document does it: the memory
        // the machine wrote becomes a new, unnamed, changed send file.
        const auto take = [this](std::span<const std::uint8_t> bytes) {
            MemImage received;
            // Bytes that do not load as an image leave the send file alone and are not counted, so
            // detaches counts only memories that replaced it.
            if (!loadImage(received, bytes)) return;
            g.sendFile.replace(received, SendFileOrigin::none(), true);
            ++detaches;
        };
        // The save step counts each time it is asked and returns cancelSave. A true answer makes
        // beginReceive return false before the cable prompt, as the cancelled-save test shows.
        session = std::make_unique<TransferSession>(TransferSession::Slices{g.link}, prompter, line, window,
                                                    driver, unixFacts(),
                                                    SendFileSteps{[this] {
                                                                      ++saveQuestions;
                                                                      return cancelSave;
                                                                  },
                                                                  take});
        // Tests that change the send file afterwards assign drive.memory again, so the session
        // serves the edited memory.
        session->drive.memory = g.sendFile.memImage();
    }

    // Hands bytes [from, to) of a stream to the line in one piece. FakeLine passes them on only
    // while it is open and has a receiver.
    void feed(const std::vector<std::uint8_t>& stream, std::size_t from, std::size_t to) {
        line.machineSends(std::vector<std::uint8_t>(stream.begin() + static_cast<long>(from),
                                                    stream.begin() + static_cast<long>(to)));
    }

    // The send file is as it was before the transfer, in every respect the
    // knitter can see.
    void expectSendFileAsBefore() {
        const auto& sf = g.sendFile;
        EXPECT_TRUE(sf.memImage() == before.memImage()) << "the memory image was changed";
        EXPECT_EQ(sf.PatDirectory(), before.PatDirectory());
        EXPECT_EQ(sf.SendFileChanged(), before.SendFileChanged());
        EXPECT_EQ(sf.SendFileName(), before.SendFileName());
        EXPECT_EQ(sf.SendFileDir(), before.SendFileDir());
        EXPECT_EQ(detaches, 0) << "the pattern on screen was let go of the image";
    }

    // One "G n" per block, from 0 to blocks - 1, as RecordingWindow logs showProgress.
    std::vector<std::string> progressLog(int blocks) {
        std::vector<std::string> log;
        for (int i = 0; i < blocks; ++i)
            log.push_back("G " + std::to_string(i));
        return log;
    }

    Globals g;
    SendFileState before;
    ScriptedPrompter prompter;
    FakeLine line;
    RecordingWindow window;
    FakeDriver driver;
    int saveQuestions = 0;
    bool cancelSave = false;
    int detaches = 0;
    // Held by pointer so that each SetUp call can build a new session over the same fakes.
    std::unique_ptr<TransferSession> session;
};

TEST_F(TransferSessionTest, ReceiveReplacesTheImageOnlyWhenComplete) {
    const Wire wire("receive_552.txt");
    prompter.expect(kCablePrompt, Answer::Ok);
    // beginReceive asks the save question and then the cable prompt, opens the port and asks the
    // driver for a 1000 ms pause. The test ends that pause by hand.
    ASSERT_TRUE(session->beginReceive(kCom2));
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_EQ(line.calls.front(), "createFile /dev/ttyUSB0");
    EXPECT_EQ(driver.pauses, std::vector<int>{1000});
    session->pauseElapsed();

    // Everything but the last byte of block 31: the image is still the old one.
    const std::size_t end = wire.machine.size();
    // Every byte but the last leaves 31 blocks counted and the old image in place: the send file
    // changes only when the whole memory has arrived.
    feed(wire.machine, 0, end - 1);
    EXPECT_TRUE(session->running());
    EXPECT_EQ(session->blocksMoved(), 31);
    EXPECT_TRUE(g.sendFile.memImage() == before.memImage());

    feed(wire.machine, end - 1, end);
    // Completion keeps the window up. driver.ended stays 0 until the kDoneShownMs pause that shows
    // the result runs out.
    EXPECT_EQ(session->outcome(), TransferOutcome::Completed);
    // The window says so for a moment, then closes.
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(driver.ended, 0);
    EXPECT_EQ(driver.pauses.back(), DriveSetup::kDoneShownMs);
    session->pauseElapsed();
    // After that pause, every program byte of the fixture has been written, and the port was
    // closed without its output being purged after the last write.
    EXPECT_EQ(line.written, wire.program);
    EXPECT_FALSE(line.closedWithOutputEmptied) << "the last status must reach the machine";
    // The received memory is the transcript image and the directory is read from it. The send file
    // has no name or folder, and exactly one detach was counted.
    EXPECT_TRUE(std::equal(transcriptImage().begin(), transcriptImage().end(),
                           g.sendFile.memImage().bytes().begin()));
    EXPECT_TRUE(g.sendFile.SendFileChanged());
    EXPECT_EQ(g.sendFile.PatDirectory(), ReadDirectory(g.sendFile.memImage()));
    EXPECT_EQ(g.sendFile.SendFileName(), "");
    EXPECT_EQ(g.sendFile.SendFileDir(), "");
    EXPECT_EQ(detaches, 1);
    EXPECT_FALSE(line.open);
    EXPECT_EQ(driver.ended, 1);
    EXPECT_FALSE(g.link.TransferAborted);

    // The window shows, gives the instruction for track 1, asks for STEP, says the transfer runs,
    // logs blocks 0 to 31, says "Ontvangen" and hides.
    std::vector<std::string> log = {"show",
                                    "I Kies funktie 552 op de breimachine: toets op de KH-940 CE 552 STEP 1 "
                                    "STEP (spoor 1)",
                                    std::string("I ") + texts::kPressStep,
                                    std::string("I ") + texts::kTransferRunning};
    for (auto& s : progressLog(32))
        log.push_back(s);
    log.push_back("I Ontvangen");
    log.push_back("hide");
    EXPECT_EQ(window.log, log);
}

TEST_F(TransferSessionTest, SendLeavesTheStateAsItWas) {
    // The send file is made to hold the transcript image, and before and drive.memory are taken
    // again after the edit.
    g.sendFile.edit([](sendfile::MemImage& m) {
        std::copy(transcriptImage().begin(), transcriptImage().end(), m.bytes().begin());
    });
    before = g.sendFile;
    session->drive.memory = g.sendFile.memImage();
    const Wire wire("send_551.txt");
    prompter.expect(kCablePrompt, Answer::Ok);
    ASSERT_TRUE(session->beginSend(kCom2));
    EXPECT_TRUE(driver.pauses.empty()) << "the send has no pause";
    EXPECT_EQ(saveQuestions, 0) << "the send has no save question";
    // The whole machine stream goes in one piece, and the send completes without any pause being
    // ended by hand.
    feed(wire.machine, 0, wire.machine.size());
    EXPECT_EQ(session->outcome(), TransferOutcome::Completed);
    EXPECT_EQ(line.written, wire.program);
    EXPECT_FALSE(line.closedWithOutputEmptied) << "the last block must reach the machine";
    EXPECT_FALSE(line.open);
    expectSendFileAsBefore();
    // "Stop Overdracht" while the window says "Verzonden" only closes it.
    EXPECT_EQ(driver.ended, 0);
    // stop after completion only closes the shown result: the driver is ended once, the outcome
    // stays Completed and nothing counts as aborted.
    session->stop();
    EXPECT_EQ(driver.ended, 1);
    EXPECT_EQ(session->outcome(), TransferOutcome::Completed);
    EXPECT_FALSE(g.link.TransferAborted);
    std::vector<std::string> log = {
        "show", "I Kies funktie 551 op de breimachine: toets op de KH-940 CE 551 STEP 1 STEP (spoor 1)",
        std::string("I ") + texts::kTransferRunning};
    for (auto& s : progressLog(32))
        log.push_back(s);
    log.push_back("I Verzonden");
    log.push_back("hide");
    EXPECT_EQ(window.log, log);
    // The done pause running out afterwards does not end the transfer a second time.
    session->pauseElapsed();
    EXPECT_EQ(driver.ended, 1) << "closed once";
}

TEST_F(TransferSessionTest, SendServesTheSendFileAsItsTrackAmongTheDiskFilesOtherTracks) {
    // The send file was opened from track 2 of a disk file: the machine finds
    // it there, and finds the disk's track 1 as the file holds it.
    const auto track2 = disk::trackMemory(transcriptDisk(), disk::Machine::Kh940, 2).bytes;
    // Track 2's memory of the test disk becomes the send file, and the session serves it as track
    // 2 with the whole test disk around it.
    g.sendFile.edit(
        [&](sendfile::MemImage& m) { std::copy(track2.begin(), track2.end(), m.bytes().begin()); });
    g.sendFile.saved(g.sendFile.origin());
    before = g.sendFile;
    session->drive.memory = g.sendFile.memImage();
    session->drive.track = 2;
    session->drive.disk = transcriptDisk();
    const Wire wire("send_940_track2.txt");
    prompter.expect(kCablePrompt, Answer::Ok);
    ASSERT_TRUE(session->beginSend(kCom2));
    feed(wire.machine, 0, wire.machine.size());
    EXPECT_EQ(session->outcome(), TransferOutcome::Completed);
    EXPECT_EQ(line.written, wire.program);
    expectSendFileAsBefore();
    ASSERT_GE(window.log.size(), 2u);
    // The instruction names track 2 both in the key sequence and in the words.
    EXPECT_EQ(window.log[1],
              "I Kies funktie 551 op de breimachine: toets op de KH-940 CE 551 STEP 2 STEP (spoor 2)");
}

TEST_F(TransferSessionTest, ASendFileThatCannotBeTheTrackIsRefusedBeforeThePortOpens) {
    session->drive.track = 3; // a 940 memory has tracks 1 and 2 only
    // The expected warning is describe's text for a NoSuchTrack problem naming track 3 on a Kh940.
    prompter.expectWarning(disk::describe(
        disk::DiskProblem{disk::DiskProblem::Kind::NoSuchTrack, 0, -1, 3, disk::Machine::Kh940, {}, {}}));
    EXPECT_FALSE(session->beginSend(kCom2));
    prompter.verifyDone();
    EXPECT_EQ(session->outcome(), TransferOutcome::NotStarted);
    // No line call was made: the refusal comes before the port is opened.
    EXPECT_TRUE(line.calls.empty());
}

TEST_F(TransferSessionTest, AReceiveCompletesWithTheTrackOfTheMachinesMap) {
    // A KH-930 writes track 5 (sectors 8 and 9) and goes quiet: that
    // completes it. Its 2 KB memory becomes the send file, a 930 memory now.
    session->drive.receiveMachine = disk::Machine::Kh930;
    const Wire wire("receive_930_track5.txt");
    prompter.expect(kCablePrompt, Answer::Ok);
    ASSERT_TRUE(session->beginReceive(kCom2));
    session->pauseElapsed();
    feed(wire.machine, 0, wire.machine.size());
    // With all bytes fed, the transfer is still running; only the pause that follows, the
    // machine's silence, completes it.
    EXPECT_EQ(session->outcome(), TransferOutcome::Running) << "not before the machine has gone quiet";
    session->pauseElapsed();
    EXPECT_EQ(session->outcome(), TransferOutcome::Completed);
    EXPECT_EQ(line.written, wire.program);
    EXPECT_EQ(session->receivedTrack(), 5);
    ASSERT_NE(session->servedDisk(), nullptr);
    // The served disk's track 5, read as a Kh930 memory, must equal the data of test-disk sectors
    // 40 and 41, one after the other.
    const auto memory = disk::trackMemory(*session->servedDisk(), disk::Machine::Kh930, 5).bytes;
    std::vector<std::uint8_t> want(transcriptDisk().sector(40).data.begin(),
                                   transcriptDisk().sector(40).data.end());
    want.insert(want.end(), transcriptDisk().sector(41).data.begin(), transcriptDisk().sector(41).data.end());
    EXPECT_EQ(memory, want);
    // The strip fills in two steps.
    session->pauseElapsed();
    const std::vector<std::string> tail = {"G 15", "G 31", "I Ontvangen", "hide"};
    ASSERT_GE(window.log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(window.log.end() - 4, window.log.end()), tail);
    const auto& sf = g.sendFile;
    // The send file now holds a Kh930 memory whose bytes are those two sectors, with no name and
    // marked as changed.
    EXPECT_EQ(sf.memImage().machine(), sendfile::Machine::Kh930);
    EXPECT_EQ(sf.memImage().memoryBytes(), want);
    EXPECT_TRUE(sf.SendFileChanged());
    EXPECT_EQ(sf.SendFileName(), "");
    EXPECT_EQ(detaches, 1);
}

TEST_F(TransferSessionTest, AMachineThatSendsWhatTheDriveDoesNotKnowEndsItAsABrokenLine) {
    struct Case {
        const char* name;
        bool receive;
        std::string bytes;
    };
    // Built with an explicit length of 5 because the text holds a zero byte, at which a plain
    // string literal would end.
    const std::string request("ZZ\x08\x00\xF7", 5);
    // Each case opens with the same request, then sends what the case's name says the drive cannot
    // serve: an unknown command, a write or read outside the disk, or 100 bytes with no carriage
    // return.
    const Case cases[] = {
        {"receive: an unknown command", true, request + "A0\r\rQ\r"},
        {"receive: a write outside the disk, in the middle of a track", true,
         request + "B0\r" + std::string(12, '\x01') + "W0\r" + std::string(1024, 'd') + "W80\r"},
        {"send: a read outside the disk", false, request + "R80\r"},
        {"send: a command without end", false, request + std::string(100, 'A')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp builds a new session and send file. The fakes are then reset in place by
        // assignment, and prompter.asked is cleared at the end of each case.
        SetUp();
        line = FakeLine{};
        window = RecordingWindow{};
        driver = FakeDriver{};
        prompter.expect(kCablePrompt, Answer::Ok);
        // Every case is reported with the same text: the machine lost its place, with ReadFile and
        // code 22.
        prompter.expectWarning(linkFailureText(texts::kMachineLostItsPlace, texts::kOpReadFile, 22));
        prompter.expect(kCommErrorBox);
        ASSERT_TRUE(c.receive ? session->beginReceive(kCom2) : session->beginSend(kCom2));
        if (c.receive) session->pauseElapsed();
        line.machineSends(std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
        prompter.verifyDone();
        EXPECT_EQ(session->outcome(), TransferOutcome::MachineFailed);
        EXPECT_FALSE(session->machineFault().empty());
        ASSERT_GE(line.written.size(), 8u);
        // The last eight bytes written are "80000000", the status the transcripts call refused.
        EXPECT_EQ(std::string(line.written.end() - 8, line.written.end()), "80000000");
        // A machine failure counts as an aborted transfer; the port closes, the window hides and
        // the send file is untouched.
        EXPECT_TRUE(g.link.TransferAborted);
        EXPECT_FALSE(line.open);
        EXPECT_FALSE(window.visible);
        EXPECT_EQ(driver.ended, 1);
        expectSendFileAsBefore();
        prompter.asked.clear();
    }
}

TEST_F(TransferSessionTest, ALoadOfATrackTheDiskDoesNotHoldSaysSoInWords) {
    // The send file is served as track 1; the machine asks for track 5.
    prompter.expect(kCablePrompt, Answer::Ok);
    prompter.expect({Icon::Stop, Buttons::Ok, Answer::Ok,
                     "De breimachine vroeg spoor 5; de schijf heeft spoor 1.", kAppTitle});
    ASSERT_TRUE(session->beginSend(kCom2));
    // After the request come "S\r" and twelve more bytes, the first of which is the 5 that names
    // the track asked for.
    const std::string bytes = std::string("ZZ\x08\x00\xF7", 5) + "S\r\x05" + std::string(11, '\0');
    line.machineSends(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    prompter.verifyDone();
    EXPECT_EQ(session->outcome(), TransferOutcome::MachineFailed);
    // The text shown in the box is also what machineTold returns.
    EXPECT_EQ(session->machineTold(), "De breimachine vroeg spoor 5; de schijf heeft spoor 1.");
    // The reply ends with "40000000", the transcripts' notfound status.
    EXPECT_EQ(std::string(line.written.end() - 8, line.written.end()), "40000000");
    EXPECT_FALSE(line.open);
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(driver.ended, 1);
    expectSendFileAsBefore();
}

// Every way a transfer can end early, at different moments.
enum class Ending { StopButton, ReadFails, WriteFails };
// One early-end case: which command, how it ends, how much of the machine's stream is fed first,
// whether the receive's first pause is over, and how many blocks count as moved by then.
struct EarlyEnd {
    const char* name;
    bool receive;
    Ending ending;
    // How far the machine got: a byte offset into its stream, worked out
    // from the transcript.
    std::function<std::size_t(const Wire&)> machineBytes;
    bool pauseOver = true;
    int blocksMoved = 0;
};

// Rows that give only four values take pauseOver true and blocksMoved 0. blocksMoved counts whole
// blocks: a stop inside block 5's data gives 5 (blocks 0 to 4), and a status after block 5 that
// cannot be written gives 6 (blocks 0 to 5).
const EarlyEnd kEarlyEnds[] = {
    {"receive stopped during the pause", true, Ending::StopButton, [](const Wire&) { return 0u; }, false},
    {"receive stopped while the machine is silent in the handshake", true, Ending::StopButton,
     [](const Wire& w) { return w.machineOffsetOf("S\r"); }},
    {"receive stopped in the middle of block 5's data", true, Ending::StopButton,
     [](const Wire& w) { return w.blockDataOffset(5) + 500; }, true, 5},
    {"receive stopped just before the last byte", true, Ending::StopButton,
     [](const Wire& w) { return w.machine.size() - 1; }, true, 31},
    {"receive stopped between blocks", true, Ending::StopButton,
     [](const Wire& w) { return w.blockDataOffset(9); }, true, 9},
    {"receive: cable pulled in block 5's data", true, Ending::ReadFails,
     [](const Wire& w) { return w.blockDataOffset(5) + 500; }, true, 5},
    {"receive: status after block 5 cannot be written", true, Ending::WriteFails,
     [](const Wire& w) { return w.machine.size(); }, true, 6},
    {"send stopped after the wake-up", false, Ending::StopButton, [](const Wire&) { return 10u; }},
    {"send stopped waiting for the command of block 10", false, Ending::StopButton,
     [](const Wire& w) { return w.machineOffsetOf("R10\r"); }, true, 10},
    {"send: cable pulled in the handshake", false, Ending::ReadFails, [](const Wire&) { return 11u; }},
    {"send: the status before block 6 cannot be written", false, Ending::WriteFails,
     [](const Wire& w) { return w.machine.size(); }, true, 6},
};

TEST_F(TransferSessionTest, AnEarlyEndLeavesEverythingAsItWas) {
    for (const auto& row : kEarlyEnds) {
        SCOPED_TRACE(row.name);
        SetUp();
        line = FakeLine{};
        window = RecordingWindow{};
        driver = FakeDriver{};
        const Wire wire(row.receive ? "receive_552.txt" : "send_551.txt");
        // FakeLine fails any write that would take the bytes written past this limit, which is one
        // byte beyond all P bytes up to block 5's progress. So the first longer write after that
        // point breaks the line.
        if (row.ending == Ending::WriteFails) line.failWritesFrom = wire.programBytesThroughBlock(5) + 1;

        prompter.expect(kCablePrompt, Answer::Ok);
        // With a write failure, the warnings come while the machine's bytes are fed, so they are
        // expected before the transfer starts.
        if (row.ending == Ending::WriteFails) {
            prompter.expectWarning(linkFailureText(texts::kLineBroken, texts::kOpWriteFile, 5));
            prompter.expect(kCommErrorBox);
        }
        ASSERT_TRUE(row.receive ? session->beginReceive(kCom2) : session->beginSend(kCom2));
        // Only the row stopped during the pause leaves the receive's first pause running.
        if (row.receive && row.pauseOver) session->pauseElapsed();
        // Feeds the row's share of the machine's stream in one piece.
        feed(wire.machine, 0, row.machineBytes(wire));

        switch (row.ending) {
        case Ending::StopButton:
            ASSERT_TRUE(session->running());
            // The stop button warns the knitter to switch the machine off and on.
            prompter.expectWarning(texts::kSwitchMachineOffAndOn);
            session->stop();
            EXPECT_EQ(session->outcome(), TransferOutcome::Stopped);
            // The fake sets this when the output queue was purged after the last write and before
            // the close.
            EXPECT_TRUE(line.closedWithOutputEmptied) << "unsent bytes were waited for, not dropped";
            break;
        case Ending::ReadFails:
            ASSERT_TRUE(session->running());
            prompter.expectWarning(
                "De verbinding met de breimachine is weggevallen: is de kabel losgeraakt?\r(ReadFile 5)");
            prompter.expect(kCommErrorBox);
            line.readFails(5);
            EXPECT_EQ(session->outcome(), TransferOutcome::LineFailed);
            break;
        case Ending::WriteFails:
            // The failure happened while the machine's bytes were taken.
            EXPECT_EQ(session->outcome(), TransferOutcome::LineFailed);
            break;
        }
        prompter.verifyDone();

        // Whatever the ending, these checks hold: the expected block count, the aborted flag, a
        // closed port and a hidden window, no pause still pending, the driver ended once and an
        // untouched send file.
        EXPECT_EQ(session->blocksMoved(), row.blocksMoved);
        EXPECT_TRUE(g.link.TransferAborted);
        EXPECT_FALSE(line.open);
        EXPECT_FALSE(window.visible);
        EXPECT_EQ(window.log.back(), "hide");
        EXPECT_FALSE(driver.pausing) << "a pending pause is called off";
        EXPECT_EQ(driver.ended, 1);
        expectSendFileAsBefore();

        // Nothing more happens: the stop button again, or more bytes.
        const auto writes = line.writes;
        // With the fake reopened, the stream reaches the session again. A finished session must
        // write nothing, must not end the driver a second time and must not complete.
        session->stop();
        session->pauseElapsed();
        line.open = true; // bytes that were still on their way
        feed(wire.machine, 0, wire.machine.size());
        EXPECT_EQ(line.writes, writes);
        EXPECT_EQ(driver.ended, 1);
        EXPECT_EQ(session->outcome() == TransferOutcome::Completed, false);
        expectSendFileAsBefore();
        prompter.asked.clear();
    }
}

TEST_F(TransferSessionTest, CablePromptCancelledDoesNothing) {
    for (bool receive : {true, false}) {
        SCOPED_TRACE(receive ? "receive" : "send");
        SetUp();
        prompter.expect(kCablePrompt, Answer::Cancel);
        EXPECT_FALSE(receive ? session->beginReceive(kCom2) : session->beginSend(kCom2));
        prompter.verifyDone();
        EXPECT_EQ(session->outcome(), TransferOutcome::NotStarted);
        // Cancelling the cable question leaves no port call and no window log.
        EXPECT_TRUE(line.calls.empty());
        EXPECT_TRUE(window.log.empty());
        expectSendFileAsBefore();
    }
}

TEST_F(TransferSessionTest, ReceiveCancelledAtTheSaveQuestionAsksNothingMore) {
    // With the save question cancelled, beginReceive returns before any prompt or port call.
    cancelSave = true;
    EXPECT_FALSE(session->beginReceive(kCom2));
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_TRUE(line.calls.empty());
    expectSendFileAsBefore();
}

TEST_F(TransferSessionTest, PortNotAvailableSaysWhichStepFailedAndWhy) {
    struct Case {
        bool receive;
        const char* unavailable;
    };
    for (auto c : {Case{true, texts::kPortUnavailableReceive}, Case{false, texts::kPortUnavailableSend}}) {
        SCOPED_TRACE(c.unavailable);
        SetUp();
        line = FakeLine{};
        // The first line call, createFile, fails with code 13 and a NoPermission problem.
        line.failAt = 0;
        line.failure = LineStatus::failure(13, PortProblem::NoPermission, "dialout");
        // Set beforehand; the check at the end shows that a failed open leaves it true.
        g.link.TransferAborted = true;
        prompter.expect(kCablePrompt, Answer::Ok);
        // Three warnings come in this order: the port cannot be opened, with CreateFile and code
        // 13; the command's own unavailability text; and the text for the port's problem.
        prompter.expectWarning(linkFailureText(texts::kPortCannotOpen, texts::kOpCreateFile, 13));
        prompter.expectWarning(c.unavailable);
        prompter.expectWarning(*portProblemText(kCom2, line.failure));
        EXPECT_FALSE(c.receive ? session->beginReceive(kCom2) : session->beginSend(kCom2));
        prompter.verifyDone();
        EXPECT_EQ(session->outcome(), TransferOutcome::NotStarted);
        EXPECT_TRUE(window.log.empty()) << "no window for a port that is not there";
        EXPECT_TRUE(g.link.TransferAborted);
        expectSendFileAsBefore();
    }
}

} // namespace
} // namespace lorvan::test
