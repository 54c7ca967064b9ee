// The drive's side of the dialogue, run against transcripts of the wire.
#include <gtest/gtest.h>

#include "link/disk_drive_dialogue.h"
#include "transcript.h"

namespace lorvan::test {

using namespace lorvan::link;
namespace {

using Function = DiskDriveDialogue::Function;

std::unique_ptr<DiskDriveDialogue> make(Function f) {
    return f == Function::Save552 ? DiskDriveDialogue::save() : DiskDriveDialogue::load(transcriptImage());
}

const Chunking kAllChunkings[] = {Chunking::AsWritten, Chunking::ByteByByte, Chunking::AllAtOnce};

TEST(DiskDriveDialogue, WholeTransfersFollowTheWireHoweverTheBytesArrive) {
    struct Case {
        const char* fixture;
        Function function;
    };
    for (auto c : {Case{"receive_552.txt", Function::Save552}, Case{"send_551.txt", Function::Load551}}) {
        const auto items = parseTranscript(readFixture(c.fixture));
        for (auto chunking : kAllChunkings) {
            SCOPED_TRACE(std::string(c.fixture) + ", " + chunkingName(chunking));
            auto d = make(c.function);
            {
                const auto problem = runTranscript(*d, items, chunking);
                EXPECT_TRUE(problem.empty()) << problem;
            }
            EXPECT_TRUE(d->finished());
            EXPECT_EQ(d->blocksMoved(), 32);
            // Every received block sits at its place, carriage returns and
            // command-like texts in the data included.
            EXPECT_TRUE(d->image() == transcriptImage());
        }
    }
}

// Rows of the dialogue where the machine does something unusual. Each
// transcript starts at the beginning and may end before the transfer does.
struct FaultRow {
    const char* name;
    Function function;
    const char* transcript;
    DiskDriveDialogue::Step endsIn;
    int blocksMoved = 0;
};

const char* const kReceiveOpening = R"(
I "Kies funktie 552 op de breimachine"
W 1000
)";
const char* const kSendOpening = R"(
I "Kies funktie 551 op de breimachine, patroonnummer 1"
)";

const FaultRow kFaultRows[] = {
    {"receive: bytes before the Z of the wake-up are dropped", Function::Save552, R"(
M 41 42
M "Z" 01 02 03 04 05 06 07 08 09
P status
M 00
P identity
)",
     DiskDriveDialogue::Step::HandshakeCommand},
    {"receive: the nine bytes after the Z are taken whatever they are", Function::Save552, R"(
M 00 "Z" "Z" 0D "S\r" 04 05 06 07 08
P status
M 00
P identity
)",
     DiskDriveDialogue::Step::HandshakeCommand},
    {"receive: a handshake command other than S CR gets another pass", Function::Save552, R"(
M "Z123456789"
P status
M 00
P identity
M "A\r"
P status
M 07
P identity
M "SS\r"
P status
M 00
P identity
M "s\r"
P status
M 00
P identity
M "S\r"
P status
M 00 00 00 00 00 00 00 00 00 00 00 00
I "Druk op Step op de breimachine"
P status
)",
     DiskDriveDialogue::Step::SectorCommand},
    {"send: bytes before the Z of the wake-up are dropped", Function::Load551, R"(
M 0D 00 FF "R00\r" 41
M "Z" 01 02 03 04 05 06 07 08 09
P status
M 00
P identity
)",
     DiskDriveDialogue::Step::HandshakeCommand},
    {"send: the nine bytes after the Z are taken whatever they are", Function::Load551, R"(
M "Z" 0D "Z" 00 FF "R00\r" 01
P status
M 0D
P identity
)",
     DiskDriveDialogue::Step::HandshakeCommand},
    {"send: only R00 CR ends the handshake", Function::Load551, R"(
M "Z" 00 00 00 00 00 00 00 00 00
P status
M 00
P identity
M "R00x\r"
P status
M 00
P identity
M "R0\r"
P status
M 00
P identity
M "xR00\r"
P status
M 00
P identity
M "r00\r"
P status
M 00
P identity
M "R00\r"
I "Overdracht loopt"
P status
M "R0\r"
P block(0)
G 0
)",
     DiskDriveDialogue::Step::NextCommand, 1},
    {"send: a very long handshake command is only another pass", Function::Load551, R"(
M "Z" 00 00 00 00 00 00 00 00 00
P status
M 00
P identity
M junk(40000,7) "R00\r"
P status
M 00
P identity
M "R00\r"
I "Overdracht loopt"
P status
)",
     DiskDriveDialogue::Step::SectorCommand},
    {"receive: random bytes in place of a sector command are only a command", Function::Save552, R"(
M "Z123456789"
P status
M 00
P identity
M "S\r"
P status
M 00 00 00 00 00 00 00 00 00 00 00 00
I "Druk op Step op de breimachine"
P status
M junk(300,3) "\r"
P status
M 01 02 03 04 05 06 07 08 09 0A 0B 0C
I "Overdracht loopt"
P status
M junk(20,4) "\r"
P status
M block(0)
G 0
P status
)",
     DiskDriveDialogue::Step::SectorCommand, 1},
    {"receive: random bytes without a carriage return leave it waiting for the command", Function::Save552,
     R"(
M "Z123456789"
P status
M 00
P identity
M "S\r"
P status
M 00 00 00 00 00 00 00 00 00 00 00 00
I "Druk op Step op de breimachine"
P status
M junk(5000,9)
)",
     DiskDriveDialogue::Step::SectorCommand},
};

TEST(DiskDriveDialogue, FaultRows) {
    for (const auto& row : kFaultRows) {
        const std::string opening = row.function == Function::Save552 ? kReceiveOpening : kSendOpening;
        const auto items = parseTranscript(opening + row.transcript);
        for (auto chunking : kAllChunkings) {
            SCOPED_TRACE(std::string(row.name) + ", " + chunkingName(chunking));
            auto d = make(row.function);
            {
                const auto problem = runTranscript(*d, items, chunking);
                EXPECT_TRUE(problem.empty()) << problem;
            }
            EXPECT_EQ(d->step(), row.endsIn);
            EXPECT_EQ(d->blocksMoved(), row.blocksMoved);
        }
    }
}

TEST(DiskDriveDialogue, ReceiveListensOnlyAfterThePause) {
    auto d = DiskDriveDialogue::save();
    const auto first = d->start();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].kind, DialogueAction::Kind::Pause);
    EXPECT_EQ(first[1].value, 1000);
    const std::string wake = "Z123456789";
    EXPECT_TRUE(d->feed(reinterpret_cast<const std::uint8_t*>(wake.data()), wake.size()).empty())
        << "answered while the knitter was still reading";
    const auto after = d->pauseElapsed();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].bytes, std::vector<std::uint8_t>(kDriveStatus.begin(), kDriveStatus.end()));
    EXPECT_TRUE(d->pauseElapsed().empty()) << "a second end of the pause changes nothing";
}

TEST(DiskDriveDialogue, SendsTheImageAsItWasWhenTheTransferBegan) {
    ImageBytes image = transcriptImage();
    auto d = DiskDriveDialogue::load(image);
    image.fill(0xEE); // the caller's image changes while the transfer runs
    const auto items = parseTranscript(readFixture("send_551.txt"));
    {
        const auto problem = runTranscript(*d, items, Chunking::AsWritten);
        EXPECT_TRUE(problem.empty()) << problem;
    }
}

TEST(DiskDriveDialogue, SaysNothingAfterItIsDone) {
    for (auto f : {Function::Save552, Function::Load551}) {
        auto d = make(f);
        const auto items =
            parseTranscript(readFixture(f == Function::Save552 ? "receive_552.txt" : "send_551.txt"));
        {
            const auto problem = runTranscript(*d, items, Chunking::AllAtOnce);
            ASSERT_TRUE(problem.empty()) << problem;
        }
        const std::string more = "S\rR00\rZ123456789";
        EXPECT_TRUE(d->feed(reinterpret_cast<const std::uint8_t*>(more.data()), more.size()).empty());
        EXPECT_TRUE(d->finished());
    }
}

} // namespace
} // namespace lorvan::test
