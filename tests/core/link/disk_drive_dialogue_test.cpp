// The drive's side of the dialogue, run against transcripts of the wire.
#include <gtest/gtest.h>

#include "link/disk_drive_dialogue.h"
#include "transcript.h"

namespace lorvan::test {

using namespace lorvan::link;
using disk::Machine;
namespace {

using Function = DiskDriveDialogue::Function;
using Step = DiskDriveDialogue::Step;

// A disk as the program serves a send file of a KH-940 for a save: the IDs
// of track 1 on sectors 0-31, all data zero, so that every byte the machine
// writes shows.
const disk::Disk& trackOneIdsOnly() {
    // The disk is built once, on the first call, and every later call returns the same object. The
    // save tests copy it and compare the dialogue's disk against that copy, so every sector other
    // than the IDs of 0–31 must stay as a default-constructed disk leaves it.
    static const disk::Disk d = [] {
        disk::Disk out;
        for (int s = 0; s < 32; ++s)
            out.sector(s).id[0] = 1;
        return out;
    }();
    return d;
}

// Every transcript is played once per entry here. The dialogue must give the same answers however
// its input is split across feed calls: as the transcript groups it, one byte per call, or in a
// single call.
const Chunking kAllChunkings[] = {Chunking::AsWritten, Chunking::ByteByByte, Chunking::AllAtOnce};

// For each fixture and each chunking, the test plays the whole transcript. It then requires a
// finished dialogue, the keyed-in track as the completed one, and exactly one track's worth of
// sectors moved. Finally the dialogue's disk must equal the served disk with only the listed
// writes applied.
TEST(DiskDriveDialogue, WholeTransfersFollowTheWireHoweverTheBytesArrive) {
    struct Written {
        int sector;
        int track;  // its ID: the track's number
        int dataOf; // its data: those of this sector of the test disk
    };
    struct Case {
        const char* fixture;
        Function function;
        Machine machine;
        int track; // keyed in (551); the one completed
        std::vector<Written> written;
    };
    // A full KH-940 save of track 1 writes each of sectors 0–31 with ID 1 and the data of the same
    // sector of the transcript disk.
    std::vector<Written> track1;
    for (int s = 0; s < 32; ++s)
        track1.push_back({s, 1, s});
    // The KH-930 save of track 5 changes only sectors 8 and 9, taking the data of transcript
    // sectors 40 and 41. Load cases list no writes, because a load must leave the disk as it was.
    const Case cases[] = {
        {"receive_552.txt", Function::Save552, Machine::Kh940, 1, track1},
        {"receive_930_track5.txt", Function::Save552, Machine::Kh930, 5, {{8, 5, 40}, {9, 5, 41}}},
        {"send_551.txt", Function::Load551, Machine::Kh940, 1, {}},
        {"send_940_track2.txt", Function::Load551, Machine::Kh940, 2, {}},
    };
    for (const auto& c : cases) {
        const auto items = parseTranscript(readFixture(c.fixture));
        // Saves are served the ID-only disk, so any byte the machine writes differs from what was
        // there. Loads are served the transcript disk, whose sector contents the send transcripts
        // expect on the wire.
        const disk::Disk& served = c.function == Function::Save552 ? trackOneIdsOnly() : transcriptDisk();
        for (auto chunking : kAllChunkings) {
            SCOPED_TRACE(std::string(c.fixture) + ", " + chunkingName(chunking));
            // A new dialogue is built for every chunking, so no state from the previous run
            // carries over.
            auto d = c.function == Function::Save552 ? DiskDriveDialogue::save(served, c.machine, c.track)
                                                     : DiskDriveDialogue::load(served, c.machine, c.track);
            {
                // runTranscript returns an empty string when every transcript item matched.
                // Otherwise its text names the mismatch, and the expectation prints it.
                const auto problem = runTranscript(*d, items, chunking);
                EXPECT_TRUE(problem.empty()) << problem;
            }
            EXPECT_TRUE(d->finished());
            EXPECT_EQ(d->completedTrack(), c.track);
            // The count comes from the machine's track map, not from the number of writes listed.
            // A load, which lists no writes, must still report a whole track moved.
            EXPECT_EQ(d->blocksMoved(), disk::trackMap(c.machine).sectorsPerTrack);
            // Every write is filed under its sector, carriage returns and
            // command-like texts in the data included; nothing else changes.
            disk::Disk want = served;
            for (const auto& w : c.written) {
                // The ID is brace-initialised from a single byte: byte 0 holds the track number
                // and the remaining bytes are value-initialised.
                want.sector(w.sector).id = disk::SectorId{static_cast<std::uint8_t>(w.track)};
                want.sector(w.sector).data = transcriptDisk().sector(w.dataOf).data;
            }
            // All kSectorCount sectors are compared, not just the track's, so a write filed under
            // the wrong sector is caught wherever it lands.
            for (int s = 0; s < disk::kSectorCount; ++s)
                EXPECT_TRUE(d->disk().sector(s) == want.sector(s)) << "sector " << s;
        }
    }
}

// Rows of the dialogue where the machine does something unusual. Each
// transcript starts at the beginning and may end before the transfer does.
struct FaultRow {
    // name is used only as the trace label.
    const char* name;
    Function function;
    // This text is appended to the opening that matches the function, so each row starts from the
    // beginning of a transfer.
    const char* transcript;
    // This is the step the dialogue must be in once the transcript is used up. Failed rows have
    // ended; Command and DataBlock rows were left mid-transfer.
    Step endsIn;
    // Most rows move no block, so the count defaults to 0. Only the rows that read sectors before
    // stopping set it.
    int blocksMoved = 0;
};

// A save opens with the instruction to the knitter and a 1000 ms wait. This matches the Pause of
// 1000 that the receive test below expects from start().
const char* const kReceiveOpening = R"T(
I "Kies funktie 552 op de breimachine: toets op de KH-940 CE 552 STEP 1 STEP (spoor 1)"
W 1000
)T";
// A load opens with the instruction only, with no wait before the machine's bytes.
const char* const kSendOpening = R"T(
I "Kies funktie 551 op de breimachine: toets op de KH-940 CE 551 STEP 1 STEP (spoor 1)"
)T";

// Every row is played three times, once per chunking. Each one pins down the step reached and the
// blocks moved; for loads it also pins down that the served disk stayed unchanged.
const FaultRow kFaultRows[] = {
    {"noise before the request, a stray carriage return after it, bare carriage returns", Function::Save552,
     R"(
M 41 42 "Z" 00 "Z" 0D FF 5A 5A 08 00 F7 0D
M "\r\rA0\r"
P status
M 00
P identity
M "\r"
)",
     Step::Command},
    {"a longer run of Z's is one preamble", Function::Load551, R"(
M 5A 5A 5A 5A 08 00 F7 "A0\r"
P status
M 0D
P identity
)",
     Step::Command},
    {"a request with a wrong checksum ends the transfer without an answer", Function::Save552, R"(
M 5A 5A 08 00 F8
X
)",
     Step::Failed},
    {"a request the drive does not know ends the transfer without an answer", Function::Load551, R"(
M 5A 5A 07 01 33 C4
X
)",
     Step::Failed},
    {"an unknown command ends the transfer", Function::Save552, R"(
M 5A 5A 08 00 F7 "A0\r"
P status
M 0D
P identity
M "Q12\r"
P refused
X
)",
     Step::Failed},
    {"a command in lower case is not known", Function::Load551, R"(
M 5A 5A 08 00 F7 "r0\r"
P refused
X
)",
     Step::Failed},
    {"a sector outside the disk ends the transfer", Function::Load551, R"(
M 5A 5A 08 00 F7 "R80\r"
P refused
X
)",
     Step::Failed},
    {"a write outside the disk ends the transfer before any data", Function::Save552, R"(
M 5A 5A 08 00 F7 "W 123\r"
P refused
X
M block(0)
)",
     Step::Failed},
    {"a number too long for a sector is refused", Function::Save552, R"(
M 5A 5A 08 00 F7 "B0001\r"
P refused
X
)",
     Step::Failed},
    {"more than two numbers, or something after them, is refused", Function::Load551, R"(
M 5A 5A 08 00 F7 "R1,1,1\r"
P refused
X
)",
     Step::Failed},
    {"a command that runs on without a carriage return ends the transfer", Function::Load551, R"(
M 5A 5A 08 00 F7 "A0\r"
P status
M 0D
P identity
M junk(40000,7) "R00\r"
P refused
X
)",
     Step::Failed},
    {"a request in FDC mode starts over; a format blanks the disk and leaves FDC mode", Function::Save552, R"(
M 5A 5A 08 00 F7 "A0\r"
P status
M 0D
P identity
M 5A 5A 08 00 F7 "F5\r"
P status
M "A0\r"
M 5A 5A 08 00 F7 "A0\r"
P status
M 0D
P 00 00 00 00 00 00 00 00 00 00 00 00
M "S\r"
P status
M identity
I "Druk op Step op de breimachine"
P notfound
)",
     Step::Command},
    {"a NUL byte and a carriage return in FDC mode are no format: the save ends", Function::Save552, R"(
M 5A 5A 08 00 F7 "A0\r"
P status
M 0D
P identity
M 00 0D
P refused
X
M "A0\r"
)",
     Step::Failed},
    {"a NUL byte in FDC mode ends a load too", Function::Load551, R"(
M 5A 5A 08 00 F7 00 "R0\r"
P refused
X
)",
     Step::Failed},
    {"a search for a sector outside the disk ends the transfer", Function::Save552, R"(
M 5A 5A 08 00 F7 "S80\r"
P refused
X
M identity
)",
     Step::Failed},
    {"a write of an ID during a load is refused", Function::Load551, R"(
M 5A 5A 08 00 F7 "R0\r"
I "Overdracht loopt"
P status
M 0D
P block(0)
G 0
M "B1\r"
P refused
X
M identity
)",
     Step::Failed, 1},
    {"a write of data during a load is refused", Function::Load551, R"(
M 5A 5A 08 00 F7 "X 3\r"
P refused
X
M block(3)
)",
     Step::Failed},
    {"a format during a load is refused", Function::Load551, R"(
M 5A 5A 08 00 F7 "G5\r"
P refused
X
)",
     Step::Failed},
    {"a load may stop half-way: what was read counts, nothing ends", Function::Load551, R"(
M 5A 5A 08 00 F7 "R0\r"
I "Overdracht loopt"
P status
M 0D
P block(0)
G 0
M "R1\r"
P status
M 0D
P block(1)
G 1
W 700
M "R1\r"
P status
M 0D
P block(1)
G 1
W 700
M "R70\r"
P status
M 0D
P block(70)
)",
     Step::Command, 3},
    {"a save stopped in a sector's data waits for the rest", Function::Save552, R"(
M 5A 5A 08 00 F7 "B5\r"
P status
M identity
I "Overdracht loopt"
P status
M "W5\r"
P status
M junk(1000,3)
)",
     Step::DataBlock},
};

// A save is built for the KH-940 without naming a track, and a load for track 1. The rows are
// written for those two settings.
TEST(DiskDriveDialogue, FaultRows) {
    for (const auto& row : kFaultRows) {
        // The opening is held as a std::string, so the + with the row's const char* text is a
        // string concatenation.
        const std::string opening = row.function == Function::Save552 ? kReceiveOpening : kSendOpening;
        const auto items = parseTranscript(opening + row.transcript);
        for (auto chunking : kAllChunkings) {
            SCOPED_TRACE(std::string(row.name) + ", " + chunkingName(chunking));
            auto d = row.function == Function::Save552
                         ? DiskDriveDialogue::save(transcriptDisk(), Machine::Kh940)
                         : DiskDriveDialogue::load(transcriptDisk(), Machine::Kh940, 1);
            {
                const auto problem = runTranscript(*d, items, chunking);
                EXPECT_TRUE(problem.empty()) << problem;
            }
            EXPECT_EQ(d->step(), row.endsIn);
            EXPECT_EQ(d->blocksMoved(), row.blocksMoved);
            // No row completes a track, including the load that stops half-way after three blocks.
            // So completedTrack must stay 0 in every one.
            EXPECT_EQ(d->completedTrack(), 0);
            if (row.function == Function::Load551) {
                // Only loads are checked here. A save row may rightly change the disk: the
                // FDC-mode row formats it blank.
                EXPECT_TRUE(d->disk() == transcriptDisk()) << "a load changed the disk it serves";
            }
        }
    }
}

// For each byte value outside the skipped set and for both functions, the test opens FDC mode with
// the request bytes and sends that byte plus a carriage return. The dialogue must answer with
// exactly the refused bytes, then a Failed action, and leave the disk alone.
TEST(DiskDriveDialogue, EveryByteThatIsNoCommandLetterEndsTheTransferAndLeavesTheDisk) {
    const std::string letters = "ARSBCWXFG";
    for (int b = 0; b < 256; ++b) {
        // A bare carriage return is passed over, and a "Z" may begin a
        // request: neither is a command yet.
        if (b == 13 || letters.find(static_cast<char>(b)) != std::string::npos) continue;
        for (auto f : {Function::Save552, Function::Load551}) {
            SCOPED_TRACE("byte " + std::to_string(b));
            auto d = f == Function::Save552 ? DiskDriveDialogue::save(transcriptDisk(), Machine::Kh940)
                                            : DiskDriveDialogue::load(transcriptDisk(), Machine::Kh940, 1);
            // A save holds back what it is fed until the pause ends (see the receive test below).
            // Calling pauseElapsed for both functions makes the bytes fed next get answered at
            // once.
            d->start();
            d->pauseElapsed();
            // The length 5 is given explicitly because the request contains a 0x00 byte. Built
            // from the bare literal, the string would stop at that byte.
            std::string bytes("ZZ\x08\x00\xF7", 5);
            bytes += static_cast<char>(b);
            bytes += '\r';
            const auto out = d->feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            // ASSERT rather than EXPECT is used because the two indexings below would read past
            // the end if fewer actions came back.
            ASSERT_EQ(out.size(), 2u);
            EXPECT_EQ(out[0].bytes, std::vector<std::uint8_t>(kDriveRefused.begin(), kDriveRefused.end()));
            EXPECT_EQ(out[1].kind, DialogueAction::Kind::Failed);
            EXPECT_TRUE(d->failed());
            EXPECT_TRUE(d->disk() == transcriptDisk());
        }
    }
}

// A load searches for a track ID the served disk lacks. The drive must answer with status, then
// not-found, then a Failed action. Its text names the asked track and the tracks of the dialogue's
// machine that the disk does hold. After the failure it stays silent.
TEST(DiskDriveDialogue, ALoadOfATrackTheDiskDoesNotHoldEndsAndSaysWhichTracksItHolds) {
    struct Case {
        Machine machine;
        std::vector<std::pair<Machine, int>> tracks; // on the disk
        // The asked byte is printed as two hex digits in the text: 0x12 is told as "spoor 12", 5
        // as "spoor 5".
        std::uint8_t asked;                          // byte 0 of the ID searched for
        const char* told;
    };
    // The last two cases show that tracks of the other machine are not counted. A disk holding
    // only a KH-940 track 2 is reported to a KH-930 load as holding no track of the KH-930.
    const Case cases[] = {
        {Machine::Kh930, {{Machine::Kh930, 1}}, 5, "De breimachine vroeg spoor 5; de schijf heeft spoor 1."},
        {Machine::Kh940, {{Machine::Kh940, 1}}, 2, "De breimachine vroeg spoor 2; de schijf heeft spoor 1."},
        {Machine::Kh930,
         {{Machine::Kh930, 1}, {Machine::Kh930, 2}, {Machine::Kh930, 7}},
         3,
         "De breimachine vroeg spoor 3; de schijf heeft de sporen 1, 2, 7."},
        {Machine::Kh930,
         {},
         0x12,
         "De breimachine vroeg spoor 12; de schijf heeft geen spoor van de KH-930."},
        {Machine::Kh930,
         {{Machine::Kh940, 2}},
         1,
         "De breimachine vroeg spoor 1; de schijf heeft geen spoor van de KH-930."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.told));
        disk::Disk served;
        // putTrackMemory is asserted to return a false value on success. Each listed track is
        // filled with its machine's memorySize bytes of 0x33.
        for (const auto& [m, t] : c.tracks)
            ASSERT_FALSE(disk::putTrackMemory(served, m, t,
                                              std::vector<std::uint8_t>(disk::trackMap(m).memorySize, 0x33)));
        auto d = DiskDriveDialogue::load(served, c.machine, 1);
        d->start();
        // The search command is followed by a 12-byte ID: the asked track byte and 11 zero bytes,
        // the same form machineSaves sends after B.
        std::string bytes = std::string("ZZ\x08\x00\xF7", 5) + "S\r";
        bytes += static_cast<char>(c.asked);
        bytes += std::string(11, '\0');
        const auto out = d->feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0].bytes, std::vector<std::uint8_t>(kDriveStatus.begin(), kDriveStatus.end()));
        EXPECT_EQ(out[1].bytes, std::vector<std::uint8_t>(kDriveNotFound.begin(), kDriveNotFound.end()));
        EXPECT_EQ(out[2].kind, DialogueAction::Kind::Failed);
        EXPECT_EQ(out[2].told, c.told);
        EXPECT_TRUE(d->failed());
        // Once failed, the dialogue answers nothing, not even a complete read command.
        const std::string more = "R00\r\r";
        EXPECT_TRUE(d->feed(reinterpret_cast<const std::uint8_t*>(more.data()), more.size()).empty());
    }
    // A save searches a blank disk for its track and goes on.
    auto save = DiskDriveDialogue::save(disk::Disk(), Machine::Kh930, 5);
    save->start();
    save->pauseElapsed();
    std::string bytes = std::string("ZZ\x08\x00\xF7", 5) + "S\r\x05" + std::string(11, '\0');
    const auto out = save->feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_FALSE(save->failed());
    EXPECT_EQ(save->step(), Step::Command);
}

// A KH-930 search for a track of 10 or more matches the sectors whether their ID holds the number
// in binary or in BCD. Below 10 both forms are the same byte.
TEST(DiskDriveDialogue, ASearchForATrackFromTenOnFindsItInEitherNumbering) {
    // Track `track` of a 930 written with its number in `written`; the
    // machine searches for byte 0 `asked`.
    struct Case {
        int track;
        disk::TrackNumbering written;
        std::uint8_t asked;
        const char* answer;
    };
    using N = disk::TrackNumbering;
    // The answer's third and fourth characters are the found sector in hex: 0x16 = 22 for track
    // 12, 0x4E = 78 for track 40, 0x10 = 16 for track 9. "40000000" is the answer when nothing
    // matches.
    const Case cases[] = {
        {12, N::Bcd, 0x0C, "00160000"},    // binary asked, BCD on the disk: sector 22
        {12, N::Binary, 0x12, "00160000"}, // BCD asked, binary on the disk
        {12, N::Bcd, 0x12, "00160000"},    // the same form: found as it always was
        {40, N::Binary, 0x40, "004E0000"}, // the last track, sector 78
        {12, N::Bcd, 0x13, "40000000"},    // another track: not there
        {9, N::Binary, 0x09, "00100000"},  // below 10 both forms are one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        disk::Disk served;
        const int first = disk::firstSectorOfTrack(Machine::Kh930, c.track);
        // Only the track's first two sectors get its ID and 0x44 data. The rest of the disk stays
        // blank, so any match must come from these.
        for (int s = first; s < first + 2; ++s) {
            served.sector(s).id = disk::trackId(c.track, c.written);
            served.sector(s).data.fill(0x44);
        }
        auto d = DiskDriveDialogue::save(served, Machine::Kh930, c.track);
        d->start();
        d->pauseElapsed();
        std::string bytes = std::string("ZZ\x08\x00\xF7", 5) + "S\r";
        bytes += static_cast<char>(c.asked);
        bytes += std::string(11, '\0');
        const auto out = d->feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        // Only the bytes of Write actions are gathered. Each search must produce "00000000"
        // followed by the case's answer, with no failure.
        std::string written;
        for (const auto& a : out)
            if (a.kind == DialogueAction::Kind::Write) written.append(a.bytes.begin(), a.bytes.end());
        EXPECT_EQ(written, std::string("00000000") + c.answer);
        EXPECT_FALSE(d->failed());
    }
}

// What a machine sends to save sectors `first` .. `first + count - 1` of
// track `track`, or to load them.
std::string machineSaves(int track, int first, int count) {
    std::string bytes("ZZ\x08\x00\xF7", 5);
    for (int s = first; s < first + count; ++s) {
        bytes += "B" + std::to_string(s) + "\r";
        bytes += static_cast<char>(track);
        bytes += std::string(11, '\0');
        bytes += "W" + std::to_string(s) + "\r";
        bytes += std::string(1024, static_cast<char>(s));
    }
    return bytes;
}
// Each read is followed by a second carriage return, just as the send transcripts show the machine
// sending 0D after the drive's status.
std::string machineLoads(int first, int count) {
    std::string bytes("ZZ\x08\x00\xF7", 5);
    for (int s = first; s < first + count; ++s)
        bytes += "R" + std::to_string(s) + "\r\r";
    return bytes;
}

// The dialogue infers the machine from what it moves. A save or load matching the set machine
// completes; a mismatch fails with a text naming both machines. In the quietAtTheEnd rows nothing
// may be decided until the final pause ends.
TEST(DiskDriveDialogue, TheMachineShowsItsFamilyByWhatItMoves) {
    struct Case {
        const char* name;
        Function function;
        Machine expected; // set (a save) or served (a load)
        std::string sent;
        bool quietAtTheEnd;
        const char* told; // empty: completes
        int completedTrack;
    };
    const std::vector<Case> cases = {
        {"a 940 saving where a 930 is set", Function::Save552, Machine::Kh930, machineSaves(1, 0, 32), false,
         "De breimachine is een KH-940, maar als Breimachine is de KH-930 ingesteld. Er is niets ontvangen.",
         0},
        {"a 930 saving where a 940 is set", Function::Save552, Machine::Kh940, machineSaves(3, 4, 2), true,
         "De breimachine is een KH-930, maar als Breimachine is de KH-940 ingesteld. Er is niets ontvangen.",
         0},
        {"a 940 loading a 930 memory", Function::Load551, Machine::Kh930, machineLoads(0, 32), false,
         "De breimachine is een KH-940, maar het VerzendBestand is een geheugen van de KH-930.", 0},
        {"a 930 loading a 940 memory", Function::Load551, Machine::Kh940, machineLoads(0, 2), true,
         "De breimachine is een KH-930, maar het VerzendBestand is een geheugen van de KH-940.", 0},
        {"a 930 saving as set", Function::Save552, Machine::Kh930, machineSaves(3, 4, 2), true, "", 3},
        {"a 940 saving as set", Function::Save552, Machine::Kh940, machineSaves(2, 32, 32), false, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        disk::Disk served;
        // Each disk holds track 1 of the expected machine, so a load has a track to search and
        // send.
        ASSERT_FALSE(disk::putTrackMemory(
            served, c.expected, 1, std::vector<std::uint8_t>(disk::trackMap(c.expected).memorySize, 0x33)));
        auto d = c.function == Function::Save552 ? DiskDriveDialogue::save(served, c.expected)
                                                 : DiskDriveDialogue::load(served, c.expected, 1);
        d->start();
        d->pauseElapsed();
        DialogueActions out;
        // The bytes come in pieces, with the quiet pause running out in
        // between while the machine is still busy: that changes nothing.
        for (std::size_t i = 0; i < c.sent.size(); i += 700) {
            const auto piece = d->feed(reinterpret_cast<const std::uint8_t*>(c.sent.data()) + i,
                                       std::min<std::size_t>(700, c.sent.size() - i));
            out.insert(out.end(), piece.begin(), piece.end());
            if (d->finished() || d->failed() || i + 700 >= c.sent.size()) break;
            const auto stale = d->pauseElapsed();
            out.insert(out.end(), stale.begin(), stale.end());
        }
        if (c.quietAtTheEnd) {
            EXPECT_FALSE(d->finished() || d->failed()) << "nothing decided before the machine is quiet";
            const auto quiet = d->pauseElapsed();
            out.insert(out.end(), quiet.begin(), quiet.end());
        }
        ASSERT_FALSE(out.empty());
        // A non-empty told means this row must fail with exactly that text as the last action.
        if (*c.told) {
            EXPECT_TRUE(d->failed());
            EXPECT_EQ(out.back().kind, DialogueAction::Kind::Failed);
            EXPECT_EQ(out.back().told, c.told);
        } else {
            EXPECT_TRUE(d->finished());
            EXPECT_EQ(out.back().kind, DialogueAction::Kind::Done);
        }
        EXPECT_EQ(d->completedTrack(), c.completedTrack);
    }
}

// The failure text names the cause, then the machine's command bytes in hex. "R80" becomes 52 38
// 30; the request bytes and the carriage return are not listed.
TEST(DiskDriveDialogue, AFailureSaysWhatTheMachineSent) {
    auto d = DiskDriveDialogue::load(transcriptDisk(), Machine::Kh940, 1);
    d->start();
    const std::string bytes("ZZ\x08\x00\xF7R80\r", 10);
    const auto out = d->feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().kind, DialogueAction::Kind::Failed);
    EXPECT_EQ(out.back().text, "sector 80 outside the disk: 52 38 30");
}

// start() must return two actions, the second a 1000 ms Pause. Bytes fed during the pause get no
// answer but are kept: the wake-up request is answered with status only when the pause ends. A
// second end of the pause yields nothing.
TEST(DiskDriveDialogue, ReceiveListensOnlyAfterThePauseAndKeepsABoundedAmountMeanwhile) {
    auto d = DiskDriveDialogue::save(trackOneIdsOnly(), Machine::Kh940);
    const auto first = d->start();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].kind, DialogueAction::Kind::Pause);
    EXPECT_EQ(first[1].value, 1000);
    const std::string wake = std::string("ZZ\x08\x00\xF7", 5) + "A0\r";
    EXPECT_TRUE(d->feed(reinterpret_cast<const std::uint8_t*>(wake.data()), wake.size()).empty())
        << "answered while the knitter was still reading";
    const auto after = d->pauseElapsed();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].bytes, std::vector<std::uint8_t>(kDriveStatus.begin(), kDriveStatus.end()));
    EXPECT_TRUE(d->pauseElapsed().empty()) << "a second end of the pause changes nothing";

    // A machine (or a broken line) that pours out bytes during the pause
    // ends the transfer instead of filling the memory.
    auto flooded = DiskDriveDialogue::save(trackOneIdsOnly(), Machine::Kh940);
    flooded->start();
    const std::vector<std::uint8_t> chunk(4096, 'x');
    DialogueActions out;
    // Chunks of 4096 bytes are fed until an action comes back, or until more than
    // kHeldDuringPauseLimit bytes have gone in. Exactly one Failed action must come back. After
    // that, the end of the pause produces nothing.
    for (std::size_t sent = 0; sent <= kHeldDuringPauseLimit && out.empty(); sent += chunk.size())
        out = flooded->feed(chunk.data(), chunk.size());
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, DialogueAction::Kind::Failed);
    EXPECT_TRUE(flooded->failed());
    EXPECT_TRUE(flooded->pauseElapsed().empty());
}

TEST(DiskDriveDialogue, SendsTheDiskAsItWasWhenTheTransferBegan) {
    disk::Disk served = transcriptDisk();
    auto d = DiskDriveDialogue::load(served, Machine::Kh940, 1);
    // The transcript still matching after the caller's disk is blanked shows that load kept its
    // own copy, taken when it was built.
    served = disk::Disk(); // the caller's disk changes while the transfer runs
    const auto items = parseTranscript(readFixture("send_551.txt"));
    {
        const auto problem = runTranscript(*d, items, Chunking::AsWritten);
        EXPECT_TRUE(problem.empty()) << problem;
    }
}

// After a transfer completes, further bytes get no answer and the dialogue stays finished. Those
// bytes are a search, a read, and a new request with A0.
TEST(DiskDriveDialogue, SaysNothingAfterItIsDone) {
    for (auto f : {Function::Save552, Function::Load551}) {
        auto d = f == Function::Save552 ? DiskDriveDialogue::save(trackOneIdsOnly(), Machine::Kh940)
                                        : DiskDriveDialogue::load(transcriptDisk(), Machine::Kh940, 1);
        const auto items =
            parseTranscript(readFixture(f == Function::Save552 ? "receive_552.txt" : "send_551.txt"));
        {
            const auto problem = runTranscript(*d, items, Chunking::AllAtOnce);
            ASSERT_TRUE(problem.empty()) << problem;
        }
        // The explicit length 11 covers "S\rR00\r" and the five request bytes, keeping the
        // embedded 0x00.
        const std::string more = std::string("S\rR00\rZZ\x08\x00\xF7", 11) + "A0\r";
        EXPECT_TRUE(d->feed(reinterpret_cast<const std::uint8_t*>(more.data()), more.size()).empty());
        EXPECT_TRUE(d->finished());
    }
}

} // namespace
} // namespace lorvan::test
