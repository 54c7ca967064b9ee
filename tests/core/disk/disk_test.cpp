// The disk value: where each machine keeps its memory, which tracks are
// present, taking a memory out and putting one in with the IDs as the
// machine writes them and every other sector left alone.
#include <gtest/gtest.h>

#include "core/disk/disk_testing.h"
#include "disk/disk.h"

namespace lorvan::test {

using namespace lorvan::disk;
namespace {

// One row per expected placement: for Kh930, the first sector of track t is 2 × (t − 1), so track
// 6 starts at sector 10 and track 40 at sector 78; for Kh940 it is 32 × (t − 1).
struct MapCase {
    Machine machine;
    int track;
    int firstSector;
    int sectors;
    int memory;
};

TEST(TrackMap, TracksLieWhereTheMachinesKeepThem) {
    const std::vector<MapCase> table = {
        {Machine::Kh930, 1, 0, 2, 2048},   {Machine::Kh930, 2, 2, 2, 2048},
        {Machine::Kh930, 6, 10, 2, 2048},  {Machine::Kh930, 40, 78, 2, 2048},
        {Machine::Kh940, 1, 0, 32, 32768}, {Machine::Kh940, 2, 32, 32, 32768},
    };
    // The sectors-per-track and memory-size checks do not depend on the track, so they are
    // asserted again on every row of the same machine.
    for (const MapCase& c : table) {
        SCOPED_TRACE(std::string(machineName(c.machine)) + " track " + std::to_string(c.track));
        EXPECT_TRUE(validTrack(c.machine, c.track));
        EXPECT_EQ(firstSectorOfTrack(c.machine, c.track), c.firstSector);
        EXPECT_EQ(trackMap(c.machine).sectorsPerTrack, c.sectors);
        EXPECT_EQ(trackMap(c.machine).memorySize, c.memory);
    }
    // A Kh930 has tracks 1 to 40, so 0, 41 and a negative number all fall outside.
    for (int bad : {0, 41, -1})
        EXPECT_FALSE(validTrack(Machine::Kh930, bad)) << bad;
    // A Kh940 has only tracks 1 and 2; 32 sectors each fill sectors 0 to 63.
    for (int bad : {0, 3})
        EXPECT_FALSE(validTrack(Machine::Kh940, bad)) << bad;
    EXPECT_EQ(machineOfMemorySize(2048), Machine::Kh930);
    EXPECT_EQ(machineOfMemorySize(32768), Machine::Kh940);
    // Only the two exact memory sizes name a machine; one byte short gives no machine at all.
    EXPECT_EQ(machineOfMemorySize(2047), std::nullopt);
}

// Each sector holds 1024 data bytes, so 1500 = 1 × 1024 + 476 lands in track 3's first sector (4)
// plus 1, and 5000 = 4 × 1024 + 904 lands in 32 + 4.
TEST(TrackMap, MemoryBytesLandInTheirSector) {
    // 930 track 3: memory byte 1500 is sector 5, byte 476; 940 track 2:
    // memory byte 5000 is sector 36, byte 904.
    Disk d;
    std::vector<std::uint8_t> m930(2048, 0), m940(32768, 0);
    m930[1500] = 0xAB;
    m940[5000] = 0xCD;
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh930, 3, m930));
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh940, 2, m940));
    EXPECT_EQ(d.sector(5).data[476], 0xAB);
    EXPECT_EQ(d.sector(36).data[904], 0xCD);
}

// Below ten a track number looks the same in both numberings, so only tracks 10 and up tell them
// apart.
TEST(TrackIds, EitherNumberingIsTheTracksFromTrackTen) {
    EXPECT_EQ(trackId(3, TrackNumbering::Bcd), (SectorId{3}));
    EXPECT_EQ(trackId(3, TrackNumbering::Binary), (SectorId{3}));
    EXPECT_EQ(trackId(10, TrackNumbering::Bcd), (SectorId{0x10}));
    EXPECT_EQ(trackId(10, TrackNumbering::Binary), (SectorId{0x0A}));
    EXPECT_EQ(trackId(40, TrackNumbering::Bcd), (SectorId{0x40}));
    EXPECT_TRUE(isTrackId(SectorId{0x10}, 10));
    EXPECT_TRUE(isTrackId(SectorId{0x0A}, 10));
    // The byte 0x10 fits two tracks, 10 in BCD and 16 in binary, so a match under either reading
    // counts.
    EXPECT_TRUE(isTrackId(SectorId{0x10}, 16)) << "binary 16";
    EXPECT_FALSE(isTrackId(SectorId{0x10}, 11));
    EXPECT_FALSE(isTrackId(SectorId{}, 1));
    SectorId trailing{1};
    trailing[11] = 1;
    EXPECT_FALSE(isTrackId(trailing, 1)) << "bytes 1-11 are zero in a track's ID";
}

TEST(PresentTracks, ABlankDiskHasNone) {
    EXPECT_TRUE(presentTracks(Disk{}).empty());
}

// disk930 gives track t the pattern count t % 4, which gives the 1, 2, 3, 0, 1, 2 below.
TEST(PresentTracks, The930TracksOfARealDiskWithTheirPatterns) {
    const Disk d = disk930(6);
    const std::vector<TrackListing> expected = {
        {1, Machine::Kh930, 1}, {2, Machine::Kh930, 2}, {3, Machine::Kh930, 3},
        {4, Machine::Kh930, 0}, {5, Machine::Kh930, 1}, {6, Machine::Kh930, 2},
    };
    EXPECT_EQ(presentTracks(d), expected);
}

TEST(PresentTracks, BothTracksOfA940AndNo930TrackInsideThem) {
    const Disk d = disk940();
    const std::vector<TrackListing> expected = {{1, Machine::Kh940, 3}, {2, Machine::Kh940, 1}};
    EXPECT_EQ(presentTracks(d), expected);
}

// Tracks are placed out of order on purpose. 940 track 1 starts at sector 0, 930 track 20 at 38
// and 930 track 35 at 68, so the listing follows the first sector. 940 track 2 covers 38 but has
// no IDs, so it is not listed.
TEST(PresentTracks, A930TrackBehindA940TrackIsListedInSectorOrder) {
    Disk d;
    placeTrack(d, Machine::Kh930, 35, memory930(2, 9), 0x35); // sectors 68-69, BCD
    placeTrack(d, Machine::Kh940, 1, memory940(1, 3), 1);
    placeTrack(d, Machine::Kh930, 20, memory930(1, 8), 20); // sectors 38-39, binary
    const std::vector<TrackListing> expected = {
        {1, Machine::Kh940, 1}, {20, Machine::Kh930, 1}, {35, Machine::Kh930, 2}};
    EXPECT_EQ(presentTracks(d), expected);
}

// Sectors 2 and 3 form track 2; blanking the ID of sector 3 alone is enough to drop the whole
// track.
TEST(PresentTracks, ATrackWithOneSectorWithoutItsIdIsNotPresent) {
    Disk d = disk930(3);
    d.sector(3).id = {}; // track 2's second sector
    const auto tracks = presentTracks(d);
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].track, 1);
    EXPECT_EQ(tracks[1].track, 3);
    Disk d940 = disk940();
    // Sector 63 is the last of 940 track 2 (sectors 32 to 63); an ID naming another track drops
    // track 2 and leaves only track 1.
    d940.sector(63).id[0] = 3;
    ASSERT_EQ(presentTracks(d940).size(), 1u);
}

TEST(PatternCount, AMachineWrittenMemoryOutOfOrderAndCompacted) {
    // Three patterns in slots 901, 903, 902; the end entry's wrapped offset
    // FF E8 ends the directory, not the stale copy after it.
    EXPECT_EQ(patternCount(machineWritten930()), 3);
    // After the machine's memory clear: the end entry in slot 0.
    std::vector<std::uint8_t> cleared(2048, 0);
    // Directory slots are 7 bytes each; bytes 5 and 6 of slot 0 form an end entry whose offset
    // bytes 0 and 1 stay zero.
    cleared[5] = 0x09;
    cleared[6] = 0x01;
    EXPECT_EQ(patternCount(cleared), 0);
    // An end entry whose first bytes are not zero: its offset lies outside
    // the 2 KB, and so it ends the directory.
    std::vector<std::uint8_t> filled = machineWritten930();
    const std::vector<std::uint8_t> end = {0x55, 0x55, 0x55, 0x55, 0x55, 0x09, 0x04};
    // Offset 21 is slot 3, where the end entry of machineWritten930 lies, so the three entries
    // before it still count.
    std::copy(end.begin(), end.end(), filled.begin() + 21);
    EXPECT_EQ(patternCount(filled), 3);
}

TEST(PatternCount, A940MemoryCountsAsTheSendFilesPatternList) {
    EXPECT_EQ(patternCount(memory940(0, 1)), 0);
    EXPECT_EQ(patternCount(memory940(7, 1)), 7);
    std::vector<std::uint8_t> m = memory940(2, 1);
    // Bytes 14 and 15 are the offset of slot 2. Before this, slot 2 was an entry with a zero
    // offset; the wrapped offset makes it the end, so the count stays 2.
    m[14] = 0xFF; // end entry with a wrapped offset
    m[15] = 0xE8;
    EXPECT_EQ(patternCount(m), 2);
    // 100 bytes match neither memory size, so nothing is counted.
    EXPECT_EQ(patternCount(std::vector<std::uint8_t>(100, 1)), 0) << "no memory";
}

// disk940 put memory940(1, 2) on track 2 and disk930 put memory930(3, 3) on track 3, so each read
// must give those exact bytes.
TEST(TrackMemory, TakenOutAsItLies) {
    const Disk d = disk940();
    const TrackMemory t = trackMemory(d, Machine::Kh940, 2);
    ASSERT_FALSE(t.problem);
    EXPECT_TRUE(sameBytes(memory940(1, 2), t.bytes));
    EXPECT_TRUE(sameBytes(memory930(3, 3), trackMemory(disk930(6), Machine::Kh930, 3).bytes));
    // A track not present is still read: the machine would read it too.
    EXPECT_EQ(trackMemory(Disk{}, Machine::Kh930, 40).bytes, std::vector<std::uint8_t>(2048, 0));
}

// A refused read carries the problem and no bytes; its message names the track range the machine
// has.
TEST(TrackMemory, ATrackTheMachineDoesNotHaveIsRefused) {
    const TrackMemory t = trackMemory(Disk{}, Machine::Kh940, 3);
    ASSERT_TRUE(t.problem);
    EXPECT_EQ(t.problem->kind, DiskProblem::Kind::NoSuchTrack);
    EXPECT_EQ(describe(*t.problem), "Spoor 3 bestaat niet: een KH-940 heeft de sporen 1 tot en met 2.");
    EXPECT_TRUE(t.bytes.empty());
}

// 930 track 4 is sectors 6 and 7. Their data changes, but their ID and filler bytes must stay, and
// all 78 other sectors must compare equal as whole sectors.
TEST(PutTrack, OnlyTheTracksSectorsChange) {
    const Disk before = disk930(6);
    Disk d = before;
    const auto memory = memory930(2, 77);
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh930, 4, memory));
    EXPECT_TRUE(sameBytes(memory, trackMemory(d, Machine::Kh930, 4).bytes));
    for (int s = 0; s < kSectorCount; ++s) {
        if (s == 6 || s == 7) {
            EXPECT_EQ(d.sector(s).id, before.sector(s).id) << "the track's own ID stays";
            EXPECT_EQ(d.sector(s).filler, before.sector(s).filler);
            continue;
        }
        EXPECT_EQ(d.sector(s), before.sector(s)) << "sector " << s;
    }
}

TEST(PutTrack, IdsAlreadyThereAreKeptByteForByte) {
    // Track 12 carrying the binary ID 0x0C stays binary; a sector of it
    // that lost its ID gets the same numbering as its neighbour.
    Disk d;
    // Track 12 lies in sectors 22 and 23; clearing 23 leaves 22 as the only sign of the numbering
    // in use.
    placeTrack(d, Machine::Kh930, 12, memory930(1, 5), 0x0C);
    d.sector(23).id = {};
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh930, 12, memory930(2, 6)));
    EXPECT_EQ(d.sector(22).id, (SectorId{0x0C}));
    EXPECT_EQ(d.sector(23).id, (SectorId{0x0C}));
    // Two sectors of track 10, one in each numbering: each keeps its own.
    placeTrack(d, Machine::Kh930, 10, memory930(1, 7), 0x10);
    d.sector(19).id = SectorId{0x0A};
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh930, 10, memory930(2, 8)));
    EXPECT_EQ(d.sector(18).id, (SectorId{0x10}));
    EXPECT_EQ(d.sector(19).id, (SectorId{0x0A}));
}

struct NumberingCase {
    const char* name;
    std::vector<std::pair<int, std::uint8_t>> others; // 930 tracks already present, their ID byte
    int track;
    std::uint8_t expected;
};

// The numbering of a new ID is taken from 930 tracks of 10 and up already on the disk. Track 11
// with 0x0B shows binary, so track 25 gets 0x19. Tracks below ten match both readings, so BCD is
// used.
TEST(PutTrack, ANewTracksIdFollowsTheDiskElseBcd) {
    const std::vector<NumberingCase> table = {
        {"a low track is the same in both", {}, 7, 0x07},
        {"blank disk: binary-coded decimal", {}, 10, 0x10},
        {"blank disk, track 40", {}, 40, 0x40},
        {"others in binary", {{1, 1}, {11, 0x0B}}, 25, 0x19},
        {"others in binary-coded decimal", {{15, 0x15}}, 25, 0x25},
        {"low tracks say nothing", {{2, 2}, {9, 9}}, 13, 0x13},
    };
    for (const NumberingCase& c : table) {
        SCOPED_TRACE(c.name);
        Disk d;
        // Every track placed here gets the same memory; only its ID byte matters to the case.
        for (const auto& [track, id] : c.others)
            placeTrack(d, Machine::Kh930, track, memory930(1, 1), id);
        ASSERT_FALSE(putTrackMemory(d, Machine::Kh930, c.track, memory930(1, 2)));
        const int first = firstSectorOfTrack(Machine::Kh930, c.track);
        EXPECT_EQ(d.sector(first).id, (SectorId{c.expected}));
        EXPECT_EQ(d.sector(first + 1).id, (SectorId{c.expected}));
        EXPECT_TRUE(trackPresent(d, Machine::Kh930, c.track));
    }
}

TEST(PutTrack, A940MemoryOverA930DiskTakesItsSectors) {
    // Twenty 930 tracks fill sectors 0 to 39. 940 track 1 (sectors 0 to 31) covers 930 tracks 1 to
    // 16, and tracks 17 to 20 keep their patterns 17 % 4 to 20 % 4.
    Disk d = disk930(20);
    EXPECT_EQ(tracksOverlapping(d, Machine::Kh940, 1).size(), 16u) << "930 tracks 1-16";
    EXPECT_EQ(tracksOverlapping(d, Machine::Kh930, 5).size(), 0u) << "a track does not overlap itself";
    const auto memory = memory940(2, 9);
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh940, 1, memory));
    const std::vector<TrackListing> expected = {{1, Machine::Kh940, 2},
                                                {17, Machine::Kh930, 1},
                                                {18, Machine::Kh930, 2},
                                                {19, Machine::Kh930, 3},
                                                {20, Machine::Kh930, 0}};
    EXPECT_EQ(presentTracks(d), expected);
    // After the write, 930 track 2 lies inside the new 940 track, so the overlap is seen from the
    // other side too.
    EXPECT_EQ(tracksOverlapping(d, Machine::Kh930, 2), (std::vector<TrackListing>{{1, Machine::Kh940, 2}}));
}

TEST(PutTrack, RefusalsChangeNothing) {
    const Disk before = disk930(3);
    struct Case {
        Machine machine;
        int track;
        std::size_t size;
        DiskProblem::Kind kind;
        const char* text;
    };
    // Both refusals are covered: a track outside the machine's range with a correct size, and a
    // valid track with the other machine's memory size.
    const std::vector<Case> table = {
        {Machine::Kh930, 41, 2048, DiskProblem::Kind::NoSuchTrack,
         "Spoor 41 bestaat niet: een KH-930 heeft de sporen 1 tot en met 40."},
        {Machine::Kh930, 0, 2048, DiskProblem::Kind::NoSuchTrack,
         "Spoor 0 bestaat niet: een KH-930 heeft de sporen 1 tot en met 40."},
        {Machine::Kh930, 2, 32768, DiskProblem::Kind::MemorySize,
         "Een geheugen van een KH-930 is 2048 bytes groot, dit is 32768 bytes."},
        {Machine::Kh940, 1, 2048, DiskProblem::Kind::MemorySize,
         "Een geheugen van een KH-940 is 32768 bytes groot, dit is 2048 bytes."},
    };
    for (const Case& c : table) {
        Disk d = before;
        const auto problem = putTrackMemory(d, c.machine, c.track, std::vector<std::uint8_t>(c.size, 0x55));
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->kind, c.kind);
        EXPECT_EQ(describe(*problem), c.text);
        // On failure sectorDiff lists the sectors that changed, so a partial write can be located.
        EXPECT_EQ(d, before) << sectorDiff(d, before);
    }
}

// The disk has sectors 0 to 79. An index outside that range throws rather than being clamped or
// wrapped.
TEST(Disk, ASectorOutsideTheDiskIsNeverReached) {
    Disk d;
    EXPECT_THROW((void)d.sector(80), std::out_of_range);
    EXPECT_THROW((void)d.sector(-1), std::out_of_range);
    EXPECT_TRUE(Disk::validSector(79));
    EXPECT_FALSE(Disk::validSector(80));
}

} // namespace
} // namespace lorvan::test
