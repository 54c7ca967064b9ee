// The disk files: each kind read and written byte for byte, converted into
// every other kind with all IDs and data kept, the two 82,880-byte layouts
// told apart by their content, and anything else refused with its reason.
#include <gtest/gtest.h>

#include <tuple>

#include "core/disk/disk_testing.h"
#include "disk/disk_files.h"

namespace lorvan::test {

using namespace lorvan::disk;
namespace {

// The three kinds that are single files. Folder is left out because writeDiskFile gives it no
// bytes, as the end of the byte-layout test checks. The conversion suite pairs every kind here
// with every kind here, nine cases.
const std::vector<DiskFileKind> kFileKinds = {DiskFileKind::Img, DiskFileKind::Interleaved,
                                              DiskFileKind::Pdd1};

// Writes the disk as the given kind and reads the bytes straight back. The kind in the result is
// the one the reader decides from the content, not the kind that was asked for.
DiskRead readBack(const Disk& d, DiskFileKind kind) {
    return readDiskFile(writeDiskFile(d, kind));
}

// --- Where every byte goes ---------------------------------------------------

TEST(DiskFileBytes, EachKindPutsSectorThreeWhereTheLayoutSays) {
    // Sector 3 with ID 03 .. 0E, data 0xD0 at byte 0 and 0xD1 at byte 1023,
    // filler 0xF0 at its byte 0 and 0xF1 at byte 255.
    Disk d;
    // The 12 ID bytes become 3..14. All are nonzero, so each one is counted by the stray-byte
    // check below.
    for (int i = 0; i < kIdSize; ++i)
        d.sector(3).id[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(3 + i);
    d.sector(3).data[0] = 0xD0;
    d.sector(3).data[1023] = 0xD1;
    d.sector(3).filler[0] = 0xF0;
    d.sector(3).filler[255] = 0xF1;

    // recordsWithCode5 counts record-start bytes equal to 5. Only Pdd1 has record starts, so it is
    // 0 for the plain layouts.
    struct Place {
        DiskFileKind kind;
        std::size_t size, id, data, filler; // filler 0: not in the file
        int recordsWithCode5;
    };
    // Offsets worked out for sector 3. Img stores 80 data blocks of 1024 bytes, then 80 IDs of 12
    // bytes: data at 3*1024 = 3072, ID at 81920 + 3*12. Interleaved stores ID then data for each
    // sector, 1036 bytes each: ID at 3*1036 = 3108, data 12 bytes later. Pdd1 records are 1293
    // bytes (size code, ID, data, 256 bytes of filler): record 3 starts at 3879, and its ID, data
    // and filler are at 3880, 3892 and 4916.
    const std::vector<Place> table = {
        {DiskFileKind::Img, 82880, 81920 + 36, 3072, 0, 0},
        {DiskFileKind::Interleaved, 82880, 3108, 3120, 0, 0},
        {DiskFileKind::Pdd1, 103440, 3880, 3892, 4916, 80},
    };
    for (const Place& p : table) {
        SCOPED_TRACE(kindName(p.kind));
        const auto f = writeDiskFile(d, p.kind);
        ASSERT_EQ(f.size(), p.size);
        for (int i = 0; i < kIdSize; ++i)
            EXPECT_EQ(f[p.id + static_cast<std::size_t>(i)], 3 + i);
        EXPECT_EQ(f[p.data], 0xD0);
        EXPECT_EQ(f[p.data + 1023], 0xD1);
        // Only Pdd1 carries filler. 3879 is 3 * 1293, the first byte of sector 3's record.
        if (p.filler) {
            EXPECT_EQ(f[p.filler], 0xF0);
            EXPECT_EQ(f[p.filler + 255], 0xF1);
            EXPECT_EQ(f[3879], 5) << "the record's size code";
        }
        // Apart from sector 3 the disk is blank. So the nonzero bytes must be exactly the 12 ID
        // bytes, the two data bytes and, for Pdd1, the two filler bytes.
        int code5 = 0;
        int nonZero = 0;
        for (std::size_t i = 0; i < f.size(); ++i) {
            // Every multiple of 1293 is a record's size-code byte, which is 5 in all 80 records.
            // These are tallied apart so they are not counted as stray nonzero bytes.
            if (p.kind == DiskFileKind::Pdd1 && i % 1293 == 0) {
                code5 += f[i] == 5;
                continue;
            }
            nonZero += f[i] != 0;
        }
        EXPECT_EQ(code5, p.recordsWithCode5);
        EXPECT_EQ(nonZero, 12 + 2 + (p.filler ? 2 : 0)) << "nothing else written";
    }
    EXPECT_TRUE(writeDiskFile(d, DiskFileKind::Folder).empty());
}

// --- Round trips and conversions ---------------------------------------------

TEST(DiskFileRoundTrip, EachKindReadsBackAndWritesTheSameFile) {
    // Two disks with tracks, a blank one and one holding 40 tracks. Each goes through every
    // single-file kind.
    const std::vector<std::pair<const char*, Disk>> disks = {
        {"930 disk", disk930(6)}, {"940 disk", disk940()}, {"blank", Disk{}}, {"all 40", disk930(40)}};
    for (const auto& [name, d] : disks) {
        for (DiskFileKind kind : kFileKinds) {
            SCOPED_TRACE(std::string(name) + " as " + kindName(kind));
            const auto file = writeDiskFile(d, kind);
            const DiskRead r = readDiskFile(file);
            ASSERT_TRUE(r.disk) << (r.problem ? describe(*r.problem) : "");
            // A blank interleaved file is all zeros, the same bytes as a blank Img file. An
            // unrecognisable layout is read data first, so its kind comes back as Img.
            EXPECT_EQ(r.kind, kind == DiskFileKind::Interleaved && name == std::string("blank")
                                  ? DiskFileKind::Img
                                  : kind);
            EXPECT_EQ(*r.disk, d) << sectorDiff(*r.disk, d);
            // Writing the disk that was read must reproduce the file exactly, not just an equal
            // disk.
            EXPECT_TRUE(sameBytes(file, writeDiskFile(*r.disk, kind)));
        }
    }
}

TEST(DiskFileRoundTrip, Pdd1KeepsTheFillerAsRead) {
    // everySectorDifferent(true) gives the sectors their own filler. Pdd1 is the kind that stores
    // filler, so rewriting what was read must give back every filler byte.
    const Disk d = everySectorDifferent(true);
    const auto file = writeDiskFile(d, DiskFileKind::Pdd1);
    const DiskRead r = readDiskFile(file);
    ASSERT_TRUE(r.disk);
    EXPECT_TRUE(sameBytes(file, writeDiskFile(*r.disk, DiskFileKind::Pdd1)));
}

class DiskFileConversion : public ::testing::TestWithParam<std::tuple<DiskFileKind, DiskFileKind>> {};

TEST_P(DiskFileConversion, EveryIdAndEveryDataByteIsKept) {
    const auto [from, to] = GetParam();
    // Filler comes back zero through Img, as the filler test below shows. So whole-disk equality
    // with the original after any pair also shows that everySectorDifferent(false) leaves the
    // filler zero.
    const Disk original = everySectorDifferent(false);
    const DiskRead first = readBack(original, from);
    ASSERT_TRUE(first.disk);
    EXPECT_EQ(first.kind, from);
    const DiskRead second = readBack(*first.disk, to);
    ASSERT_TRUE(second.disk);
    EXPECT_EQ(second.kind, to);
    EXPECT_EQ(*second.disk, original) << sectorDiff(*second.disk, original);
    // And back again gives the very file we started from.
    EXPECT_TRUE(sameBytes(writeDiskFile(original, from), writeDiskFile(*second.disk, from)));
}

// Names each case after its pair, the two kindName strings joined by _to_.
INSTANTIATE_TEST_SUITE_P(AllPairs, DiskFileConversion,
                         ::testing::Combine(::testing::ValuesIn(kFileKinds), ::testing::ValuesIn(kFileKinds)),
                         [](const auto& info) {
                             return std::string(kindName(std::get<0>(info.param))) + "_to_" +
                                    kindName(std::get<1>(info.param));
                         });

// Img has no room for filler. The filler is lost and reads back zero, while IDs and data survive.
TEST(DiskFileConversion, TheFillerBecomesZerosThroughAKindWithoutIt) {
    const Disk d = everySectorDifferent(true);
    const DiskRead viaImg = readBack(d, DiskFileKind::Img);
    ASSERT_TRUE(viaImg.disk);
    for (int s = 0; s < kSectorCount; ++s) {
        EXPECT_EQ(viaImg.disk->sector(s).filler, SectorFiller{}) << s;
        EXPECT_EQ(viaImg.disk->sector(s).id, d.sector(s).id);
        EXPECT_EQ(viaImg.disk->sector(s).data, d.sector(s).data);
    }
}

// Track 7 of a 930 lives in sectors 12 and 13 (track n is in sectors 2n-2 and 2n-1). After a new
// memory is put there, only those sectors' data bytes may change, in every kind. IDs, other
// sectors and Pdd1 filler must stay byte for byte.
TEST(DiskFileConversion, PuttingOneTrackKeepsTheRestOfTheFileByteForByte) {
    for (DiskFileKind kind : kFileKinds) {
        SCOPED_TRACE(kindName(kind));
        const auto file = writeDiskFile(everySectorDifferent(true), kind);
        DiskRead r = readDiskFile(file);
        ASSERT_TRUE(r.disk);
        // putTrackMemory returns a problem that is empty on success, hence ASSERT_FALSE.
        ASSERT_FALSE(putTrackMemory(*r.disk, Machine::Kh930, 7, memory930(5, 1234)));
        const auto after = writeDiskFile(*r.disk, kind);
        ASSERT_EQ(after.size(), file.size());
        // Only the data bytes of sectors 12 and 13 may differ.
        std::size_t changed = 0, outside = 0;
        for (std::size_t i = 0; i < file.size(); ++i) {
            if (file[i] == after[i]) continue;
            ++changed;
            // Start of sector 12's data. Img data are packed from offset 0. Interleaved skips the
            // sector's 12-byte ID. Pdd1 skips the size code and the ID, e.g. 12*1293 + 13 = 15529.
            // Sector 13's data start one stride later.
            std::size_t dataStart12 = kind == DiskFileKind::Img           ? 12 * 1024
                                      : kind == DiskFileKind::Interleaved ? 12 * 1036 + 12
                                                                          : 12 * 1293 + 13;
            const std::size_t stride = kind == DiskFileKind::Img           ? 1024
                                       : kind == DiskFileKind::Interleaved ? 1036
                                                                           : 1293;
            const bool in12 = i >= dataStart12 && i < dataStart12 + 1024;
            const bool in13 = i >= dataStart12 + stride && i < dataStart12 + stride + 1024;
            if (!in12 && !in13) ++outside;
        }
        EXPECT_GT(changed, 0u);
        EXPECT_EQ(outside, 0u);
        // The changed file must also read back to the very memory that was put.
        EXPECT_TRUE(
            sameBytes(memory930(5, 1234), trackMemory(*readDiskFile(after).disk, Machine::Kh930, 7).bytes));
    }
}

// --- The short .pdd1 -----------------------------------------------------------

TEST(ShortPdd1, ReadAndWrittenInTheLongForm) {
    // Builds the short Pdd1 form by hand. Each record is the size code 5, the 12-byte ID and 1024
    // data bytes with no filler: 1037 bytes, and 80 records make 82960.
    const Disk d = everySectorDifferent(false);
    std::vector<std::uint8_t> file;
    for (int s = 0; s < kSectorCount; ++s) {
        file.push_back(5);
        file.insert(file.end(), d.sector(s).id.begin(), d.sector(s).id.end());
        file.insert(file.end(), d.sector(s).data.begin(), d.sector(s).data.end());
    }
    ASSERT_EQ(file.size(), 82960u);
    const DiskRead r = readDiskFile(file);
    ASSERT_TRUE(r.disk) << (r.problem ? describe(*r.problem) : "");
    EXPECT_EQ(r.kind, DiskFileKind::Pdd1);
    // The short form is recognised as Pdd1 with shortRecords set. It is written back in the long
    // form, identical to writing the disk, and raises no note.
    EXPECT_TRUE(r.shortRecords);
    EXPECT_EQ(*r.disk, d) << sectorDiff(*r.disk, d);
    EXPECT_TRUE(sameBytes(writeDiskFile(d, DiskFileKind::Pdd1), writeDiskFile(*r.disk, DiskFileKind::Pdd1)));
    EXPECT_TRUE(readNotes(r).empty());
}

// --- Telling the 82,880-byte layouts apart ----------------------------------------

TEST(PlainLayouts, RealDisksScoreHighInTheirOwnLayout) {
    const std::vector<std::pair<const char*, Disk>> disks = {
        {"930 tracks 1-6", disk930(6)}, {"940 both tracks", disk940()}, {"930 track 1 only", disk930(1)}};
    for (const auto& [name, d] : disks) {
        SCOPED_TRACE(name);
        // Each reading of the same bytes gets a score. A real disk shows at least 80 plausible IDs
        // in its own layout and outscores the other reading. readDiskFile then picks that layout
        // without calling it ambiguous.
        const LayoutScores asImg = scoreLayouts(writeDiskFile(d, DiskFileKind::Img));
        EXPECT_GE(asImg.imgIds, 80);
        EXPECT_GT(asImg.img, asImg.interleaved);
        const LayoutScores asInterleaved = scoreLayouts(writeDiskFile(d, DiskFileKind::Interleaved));
        EXPECT_GE(asInterleaved.interleavedIds, 80);
        EXPECT_GT(asInterleaved.interleaved, asInterleaved.img);
        EXPECT_EQ(readBack(d, DiskFileKind::Img).kind, DiskFileKind::Img);
        EXPECT_EQ(readBack(d, DiskFileKind::Interleaved).kind, DiskFileKind::Interleaved);
        EXPECT_FALSE(readBack(d, DiskFileKind::Img).ambiguousLayout);
    }
}

TEST(PlainLayouts, AnInterleavedDiskWhoseWrongReadingLooksBlankIsStillFound) {
    // Sector 79 (where the data-first reading looks for IDs) is zero, and
    // the only track is a 930 memory cleared by the machine: read as data
    // first, the file would show 80 plausible IDs and an empty disk.
    Disk d;
    // A 2048-byte track memory that is zero except for four bytes.
    std::vector<std::uint8_t> cleared(2048, 0);
    cleared[5] = 0x09;
    cleared[6] = 0x01;
    cleared[0x700] = 0x01;
    cleared[0x701] = 0x20;
    placeTrack(d, Machine::Kh930, 1, cleared, 1);
    const auto file = writeDiskFile(d, DiskFileKind::Interleaved);
    const LayoutScores s = scoreLayouts(file);
    // Both readings see 80 plausible IDs. The interleaved score adds one for the track it finds,
    // 81 against 80, and that single point decides the layout.
    EXPECT_EQ(s.imgIds, 80) << "the wrong reading looks like IDs everywhere";
    EXPECT_EQ(s.img, 80);
    EXPECT_EQ(s.interleaved, 81) << "80 IDs and one track";
    const DiskRead r = readDiskFile(file);
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(r.kind, DiskFileKind::Interleaved);
    EXPECT_EQ(presentTracks(*r.disk), (std::vector<TrackListing>{{1, Machine::Kh930, 0}}));
}

TEST(PlainLayouts, DataThatLooksLikeIdsInTheOtherLayoutDoesNotWin) {
    // A data-first disk whose data hold track-like IDs at the places the
    // interleaved reading takes its IDs from, for the first ten pairs.
    Disk d = disk930(12);
    auto file = writeDiskFile(d, DiskFileKind::Img);
    // For k = 0..19, the slot at 1036*k, where the interleaved reading takes sector k's ID, gets a
    // track-like ID: first byte k/2 + 1 (tracks 1,1,2,2,...,10,10), then eleven zeros. In the Img
    // file all these slots fall in the data area, since 1036*19 + 12 is below 81920, so the real
    // IDs are untouched.
    for (int k = 0; k < 20; ++k) {
        const std::size_t at = 1036 * static_cast<std::size_t>(k);
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(at), 12, 0);
        file[at] = static_cast<std::uint8_t>(k / 2 + 1);
    }
    const LayoutScores s = scoreLayouts(file);
    // Ten faked pairs do not outscore the genuine IDs of the data-first reading, and all 12 tracks
    // are still found.
    EXPECT_GT(s.img, s.interleaved);
    const DiskRead r = readDiskFile(file);
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(r.kind, DiskFileKind::Img);
    EXPECT_EQ(presentTracks(*r.disk).size(), 12u);
}

TEST(PlainLayouts, ABlankDiskIsAmbiguousAndReadDataFirst) {
    // 82880 zero bytes fit both layouts equally. The reader falls back to data first, flags the
    // result ambiguous and adds a note saying so.
    const DiskRead r = readDiskFile(std::vector<std::uint8_t>(82880, 0));
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(r.kind, DiskFileKind::Img);
    EXPECT_TRUE(r.ambiguousLayout);
    EXPECT_EQ(*r.disk, Disk{});
    EXPECT_EQ(readNotes(r),
              (std::vector<std::string>{"De indeling van dit schijfbestand is niet te herkennen;\rhet "
                                        "is gelezen als eerst alle gegevens en dan alle ID's."}));
}

// --- Refusals -------------------------------------------------------------------

struct Malformed {
    const char* name;
    std::vector<std::uint8_t> file;
    DiskProblem::Kind kind;
    // A null text means only the problem kind is checked.
    const char* text;
};

// Builds a Pdd1 file with the given record length (1293 long, 1037 short) and total size. It is
// all zero except a size code 5 at the start of each of the 80 records. The code of record
// badSector is then replaced by code.
std::vector<std::uint8_t> pdd1WithCode(std::size_t record, std::size_t size, int badSector,
                                       std::uint8_t code) {
    std::vector<std::uint8_t> f(size, 0);
    for (std::size_t k = 0; k < 80; ++k)
        f[k * record] = 5;
    f[static_cast<std::size_t>(badSector) * record] = code;
    return f;
}

TEST(DiskFileRefusal, EachWithItsReason) {
    // Only 82880, 82960 and 103440 bytes are known sizes, so a file one byte short of or over a
    // known size is refused by its size. 82880 bytes without recognisable IDs give NoLayout. A
    // Pdd1 record whose code is not 5 gives SizeCode, naming the sector; all zeros fail at sector
    // 0.
    const std::vector<Malformed> table = {
        {"empty",
         {},
         DiskProblem::Kind::UnknownSize,
         "Geen schijfbestand: een bestand van 0 bytes is van geen bekende soort\r(82880, 82960 of 103440 "
         "bytes)."},
        {"a send file", std::vector<std::uint8_t>(32768, 0), DiskProblem::Kind::UnknownSize,
         "Geen schijfbestand: een bestand van 32768 bytes is van geen bekende soort\r(82880, 82960 of 103440 "
         "bytes)."},
        {"one byte short", std::vector<std::uint8_t>(82879, 0), DiskProblem::Kind::UnknownSize, nullptr},
        {"one byte long", std::vector<std::uint8_t>(103441, 0), DiskProblem::Kind::UnknownSize, nullptr},
        {"82,880 bytes of FF", std::vector<std::uint8_t>(82880, 0xFF), DiskProblem::Kind::NoLayout,
         "Geen schijfbestand: in dit bestand van 82880 bytes zijn\rgeen ID's van sectoren te herkennen."},
        {"82,880 bytes of noise", patternedBytes(82880, 3), DiskProblem::Kind::NoLayout, nullptr},
        {"pdd1 with 256-byte sectors", pdd1WithCode(1293, 103440, 17, 3), DiskProblem::Kind::SizeCode,
         "Sector 17 heeft sectorgrootte-code 3;\ralleen code 5 (1024 bytes) kan gelezen worden."},
        {"short pdd1, code 6 at the end", pdd1WithCode(1037, 82960, 79, 6), DiskProblem::Kind::SizeCode,
         "Sector 79 heeft sectorgrootte-code 6;\ralleen code 5 (1024 bytes) kan gelezen worden."},
        {"103,440 zeros", std::vector<std::uint8_t>(103440, 0), DiskProblem::Kind::SizeCode,
         "Sector 0 heeft sectorgrootte-code 0;\ralleen code 5 (1024 bytes) kan gelezen worden."},
    };
    // A refused file gives a problem only: no disk and no notes.
    for (const Malformed& m : table) {
        SCOPED_TRACE(m.name);
        const DiskRead r = readDiskFile(m.file);
        EXPECT_FALSE(r.disk);
        ASSERT_TRUE(r.problem);
        EXPECT_EQ(r.problem->kind, m.kind);
        if (m.text) {
            EXPECT_EQ(describe(*r.problem), m.text);
        }
        EXPECT_TRUE(readNotes(r).empty());
    }
}

TEST(DiskFileRefusal, AFewOddIdsStillReadButOddIdsInMostPlacesDoNot) {
    // IDs that do not look like IDs in 39 sectors leave a majority that
    // does: read, in the right layout. In 40 sectors, the file is refused.
    for (DiskFileKind kind : {DiskFileKind::Img, DiskFileKind::Interleaved}) {
        SCOPED_TRACE(kindName(kind));
        // disk930(40) fills all 80 sectors. Marking byte 5 of 39 IDs as 0x77 leaves 41 plausible
        // IDs, a majority, and the disk still reads. The 40th mark leaves only half, and the file
        // is refused as NoLayout in both layouts.
        Disk d = disk930(40);
        for (int s = 0; s < 39; ++s)
            d.sector(s).id[5] = 0x77;
        const DiskRead r = readBack(d, kind);
        ASSERT_TRUE(r.disk);
        EXPECT_EQ(r.kind, kind);
        EXPECT_EQ(*r.disk, d) << sectorDiff(*r.disk, d);
        d.sector(39).id[5] = 0x77;
        const DiskRead refused = readBack(d, kind);
        EXPECT_FALSE(refused.disk);
        ASSERT_TRUE(refused.problem);
        EXPECT_EQ(refused.problem->kind, DiskProblem::Kind::NoLayout);
    }
}

TEST(DiskFileKinds, NamesForTheCommandLine) {
    // kindName and kindOfName round-trip for all four kinds. The lookup is exact, so an uppercase
    // or empty name gives no kind.
    for (DiskFileKind k :
         {DiskFileKind::Folder, DiskFileKind::Img, DiskFileKind::Interleaved, DiskFileKind::Pdd1})
        EXPECT_EQ(kindOfName(kindName(k)), k);
    EXPECT_EQ(kindOfName("IMG"), std::nullopt);
    EXPECT_EQ(kindOfName(""), std::nullopt);
}

} // namespace
} // namespace lorvan::test
