// A disk kept as a folder of sector files: written into and read from a
// real folder, the names other tools use, missing and damaged files, and
// the derived files kept in step.
#include <gtest/gtest.h>

#include <fstream>

#include "core/disk/disk_testing.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"

namespace lorvan::test {

using namespace lorvan::disk;
namespace fs = std::filesystem;
namespace {

// Reads the whole file as raw bytes. istreambuf_iterator skips no whitespace.
std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or replaces the file with exactly these bytes.
void putFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A folder in memory holding the disk in sector files.
MemoryFolder folderOf(const Disk& d) {
    // Writes the disk into a fresh in-memory folder. It then clears the record of written names,
    // so a test's own save lists only the files it touched.
    MemoryFolder f;
    EXPECT_FALSE(writeDiskFolder(d, f));
    f.written.clear();
    return f;
}

// A new folder gets each of the 80 sectors as NN.dat and NN.id, 160 files. Sector 5 is the second
// sector of 930 track 3, and its ID file holds 3 then eleven zeros.
TEST(DiskFolderFiles, WrittenIntoANewRealFolderAndReadBack) {
    TempDir tmp("new");
    const fs::path dir = tmp.path() / "schijf";
    const Disk d = disk930(6);
    StdDiskFolder folder(dir.string());
    ASSERT_FALSE(writeDiskFolder(d, folder));
    // 160 files, named with two digits, holding the bytes of their sector.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 160);
    EXPECT_TRUE(sameBytes(std::vector<std::uint8_t>(d.sector(5).data.begin(), d.sector(5).data.end()),
                          fileBytes(dir / "05.dat")));
    EXPECT_EQ(fileBytes(dir / "05.id"), (std::vector<std::uint8_t>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fileBytes(dir / "79.id").size(), 12u);

    // Reading the folder back gives the same disk, marked Folder, with no missing sectors and no
    // notes.
    const DiskRead r = readDiskFolder(folder);
    ASSERT_TRUE(r.disk) << (r.problem ? describe(*r.problem) : "");
    EXPECT_EQ(r.kind, DiskFileKind::Folder);
    EXPECT_EQ(*r.disk, d) << sectorDiff(*r.disk, d);
    EXPECT_TRUE(r.missingSectors.empty());
    EXPECT_TRUE(readNotes(r).empty());

    // A track saved into the folder again: its files replaced, nothing left
    // beside them.
    Disk changed = d;
    // Saving a changed track through a second StdDiskFolder on the same path replaces the files in
    // place. The count stays 160, and no file is left with the .new extension that a new file is
    // first written under.
    ASSERT_FALSE(putTrackMemory(changed, Machine::Kh930, 3, memory930(2, 99)));
    StdDiskFolder again(dir.string());
    ASSERT_FALSE(writeDiskFolder(changed, again));
    const DiskRead r2 = readDiskFolder(again);
    ASSERT_TRUE(r2.disk);
    EXPECT_EQ(*r2.disk, changed) << sectorDiff(*r2.disk, changed);
    int after = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        EXPECT_NE(e.path().extension(), ".new");
        ++after;
    }
    EXPECT_EQ(after, 160);
}

TEST(DiskFolderFiles, ConvertedToEveryFileKindAndBack) {
    TempDir tmp("convert");
    const Disk d = everySectorDifferent(false);
    // For each kind the disk goes from folder to disk, to file bytes and back, then into a second
    // folder. That folder must read back as the original.
    for (DiskFileKind kind : {DiskFileKind::Img, DiskFileKind::Interleaved, DiskFileKind::Pdd1}) {
        SCOPED_TRACE(kindName(kind));
        StdDiskFolder first((tmp.path() / (std::string("a-") + kindName(kind))).string());
        ASSERT_FALSE(writeDiskFolder(d, first));
        const DiskRead fromFolder = readDiskFolder(first);
        ASSERT_TRUE(fromFolder.disk);
        const DiskRead asFile = readDiskFile(writeDiskFile(*fromFolder.disk, kind));
        ASSERT_TRUE(asFile.disk);
        StdDiskFolder second((tmp.path() / (std::string("b-") + kindName(kind))).string());
        ASSERT_FALSE(writeDiskFolder(*asFile.disk, second));
        const DiskRead back = readDiskFolder(second);
        ASSERT_TRUE(back.disk);
        EXPECT_EQ(*back.disk, d) << sectorDiff(*back.disk, d);
    }
}

TEST(DiskFolderFiles, OtherFilesOfTheFolderAreLeftAlone) {
    TempDir tmp("others");
    // A file that is not a sector file survives the save untouched and does not stop the read.
    putFile(tmp.path() / "leesmij.txt", {'h', 'o', 'i'});
    StdDiskFolder folder(tmp.path().string());
    ASSERT_FALSE(writeDiskFolder(disk930(2), folder));
    EXPECT_EQ(fileBytes(tmp.path() / "leesmij.txt"), (std::vector<std::uint8_t>{'h', 'o', 'i'}));
    const DiskRead r = readDiskFolder(folder);
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(*r.disk, disk930(2));
}

TEST(DiskFolderFiles, NamesWithoutTheLeadingZeroAreRead) {
    const Disk d = disk930(6);
    MemoryFolder f = folderOf(d);
    // Moves sectors 0..9 to one-digit names, e.g. 05.dat to 5.dat. The reader accepts them, and
    // the next save writes the two-digit name while keeping the one-digit file equal to it.
    for (int s = 0; s < 10; ++s)
        for (const char* ext : {".dat", ".id"}) {
            const std::string two = "0" + std::to_string(s) + ext;
            f.files[std::to_string(s) + ext] = f.files[two];
            f.files.erase(two);
        }
    const DiskRead r = readDiskFolder(f);
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(*r.disk, d) << sectorDiff(*r.disk, d);
    // Written back: under two digits, and under the old names too.
    ASSERT_FALSE(writeDiskFolder(d, f));
    EXPECT_EQ(f.files.count("05.dat"), 1u);
    EXPECT_EQ(f.files["05.dat"], f.files["5.dat"]);
    EXPECT_EQ(f.files["05.id"], f.files["5.id"]);
}

TEST(DiskFolderFiles, TheTwoDigitNameWinsAndBothAreWrittenAgain) {
    Disk d = disk930(6);
    MemoryFolder f = folderOf(d);
    // When both names exist, the two-digit file is read and the stale one-digit copy is ignored. A
    // save then writes both names, but makes no one-digit name for a sector that had none.
    f.files["3.dat"] = std::vector<std::uint8_t>(1024, 0xEE); // stale, under the other name
    f.files["3.id"] = std::vector<std::uint8_t>(12, 0xEE);
    const DiskRead r = readDiskFolder(f);
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(*r.disk, d);
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh930, 2, memory930(1, 55)));
    ASSERT_FALSE(writeDiskFolder(d, f));
    EXPECT_EQ(f.files["3.dat"], f.files["03.dat"]) << "no reader finds the old data";
    EXPECT_EQ(f.files["3.id"], f.files["03.id"]);
    EXPECT_EQ(f.files.count("4.dat"), 0u) << "no one-digit names where there were none";
}

TEST(DiskFolderFiles, JoinedTrackFilesAreIgnoredAndKeptInStep) {
    Disk d = disk930(6);
    MemoryFolder f = folderOf(d);
    // file-02.dat holds track 2 joined into one file. The reader ignores it, but a save that
    // changes track 2 rewrites it with the track's memory. file-7.dat is not in that NN form and
    // stays as it was, and no joined file is made for track 3.
    f.files["file-02.dat"] = std::vector<std::uint8_t>(2048, 0xEE);
    f.files["file-7.dat"] = std::vector<std::uint8_t>(5, 0xEE); // not a name the tools write
    const DiskRead r = readDiskFolder(f);
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(*r.disk, d) << "the joined file is not read";
    const auto memory = memory930(3, 66);
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh930, 2, memory));
    f.written.clear();
    ASSERT_FALSE(writeDiskFolder(d, f));
    EXPECT_TRUE(sameBytes(memory, f.files["file-02.dat"]));
    EXPECT_EQ(f.files["file-7.dat"], std::vector<std::uint8_t>(5, 0xEE));
    EXPECT_EQ(f.files.count("file-03.dat"), 0u);
    // Only files whose bytes changed are written: the two data files of track 2 and its joined
    // file. The IDs keep their bytes, so they are not rewritten.
    EXPECT_EQ(f.written, (std::vector<std::string>{"02.dat", "03.dat", "file-02.dat"}))
        << "only the files whose bytes changed";
}

TEST(DiskFolderFiles, MissingSectorFilesReadBlankAndTheReadSaysSo) {
    const Disk d = disk930(6);
    MemoryFolder f = folderOf(d);
    // A missing half blanks only that half: without 03.dat the data are zero but the ID is read,
    // and without 04.id the reverse. Each sector with any missing file is listed once, in order,
    // and named in the note.
    f.files.erase("03.dat");
    f.files.erase("04.id");
    f.files.erase("79.dat");
    f.files.erase("79.id");
    const DiskRead r = readDiskFolder(f);
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(r.missingSectors, (std::vector<int>{3, 4, 79}));
    EXPECT_EQ(r.disk->sector(3).data, SectorData{});
    EXPECT_EQ(r.disk->sector(3).id, d.sector(3).id);
    EXPECT_EQ(r.disk->sector(4).id, SectorId{});
    EXPECT_EQ(r.disk->sector(4).data, d.sector(4).data);
    EXPECT_EQ(readNotes(r), (std::vector<std::string>{
                                "Ontbrekende sectorbestanden zijn als lege sectoren gelezen: 3, 4, 79."}));
}

// One damage to apply to a good folder, with the expected problem kind and full text. damage is a
// plain function pointer, so the table's lambdas capture nothing.
struct FolderFault {
    const char* name;
    void (*damage)(MemoryFolder&);
    DiskProblem::Kind kind;
    const char* text;
};

TEST(DiskFolderFiles, DamagedFoldersAreRefusedWithTheirReason) {
    // A sector file that is too long is reported as one byte over its expected size: 1025 for a
    // 5000-byte data file, 13 for a 1024-byte ID file. The text after the \r is the folder's own
    // reason. Names outside 00..79, or not of the NN.dat and NN.id form, do not count as sector
    // files.
    const std::vector<FolderFault> table = {
        {"data file too short", [](MemoryFolder& f) { f.files["12.dat"].resize(1000); },
         DiskProblem::Kind::SectorFileSize, "12.dat heeft 1000 bytes in plaats van 1024 bytes."},
        {"data file too long", [](MemoryFolder& f) { f.files["12.dat"].resize(5000); },
         DiskProblem::Kind::SectorFileSize, "12.dat heeft 1025 bytes in plaats van 1024 bytes."},
        {"ID file of a whole sector", [](MemoryFolder& f) { f.files["40.id"].resize(1024); },
         DiskProblem::Kind::SectorFileSize, "40.id heeft 13 bytes in plaats van 12 bytes."},
        {"unreadable", [](MemoryFolder& f) { f.unreadable.insert("07.id"); },
         DiskProblem::Kind::SectorFileUnreadable, "07.id kan niet gelezen worden\rkapot"},
        {"not listable", [](MemoryFolder& f) { f.listable = false; }, DiskProblem::Kind::FolderUnreadable,
         "De map kan niet gelezen worden\rgeen toegang"},
        {"no sector files",
         [](MemoryFolder& f) {
             f.files = {{"file-01.dat", {}}, {"80.dat", {}}, {"x.id", {}}};
         },
         DiskProblem::Kind::NoSectorFiles,
         "De map bevat geen sectorbestanden\r(00.dat en 00.id tot en met 79.dat en 79.id)."},
    };
    for (const FolderFault& c : table) {
        SCOPED_TRACE(c.name);
        MemoryFolder f = folderOf(disk930(6));
        c.damage(f);
        const DiskRead r = readDiskFolder(f);
        EXPECT_FALSE(r.disk);
        ASSERT_TRUE(r.problem);
        EXPECT_EQ(r.problem->kind, c.kind);
        EXPECT_EQ(describe(*r.problem), c.text);
    }
}

TEST(DiskFolderFiles, AFailedWriteSaysWhichFile) {
    // Writing into an empty memory folder fails on 33.id. The problem names that file, with the
    // folder's reason after the \r.
    MemoryFolder f;
    f.unwritable.insert("33.id");
    const auto problem = writeDiskFolder(disk940(), f);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, DiskProblem::Kind::WriteFailed);
    EXPECT_EQ(describe(*problem), "33.id kan niet bewaard worden\rvol");
}

TEST(DiskFolderFiles, ARealFolderThatCannotBeMadeOrRead) {
    // A folder path under a regular file cannot be made. The failure is reported against 00.dat
    // with the system's reason, and the file in the way keeps its bytes. A folder that does not
    // exist cannot be listed, so reading it gives FolderUnreadable.
    TempDir tmp("blocked");
    putFile(tmp.path() / "bestand", {1, 2, 3});
    StdDiskFolder underAFile((tmp.path() / "bestand" / "schijf").string());
    const auto problem = writeDiskFolder(Disk{}, underAFile);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, DiskProblem::Kind::WriteFailed);
    EXPECT_EQ(problem->name, "00.dat");
    EXPECT_FALSE(problem->system.empty());
    EXPECT_EQ(fileBytes(tmp.path() / "bestand"), (std::vector<std::uint8_t>{1, 2, 3}));

    StdDiskFolder missing((tmp.path() / "bestaat-niet").string());
    const DiskRead r = readDiskFolder(missing);
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->kind, DiskProblem::Kind::FolderUnreadable);
    EXPECT_FALSE(r.problem->system.empty());
}

TEST(DiskFolderFiles, ARealSectorFileOfTheWrongSizeIsNotReadWhole) {
    TempDir tmp("large");
    StdDiskFolder folder(tmp.path().string());
    ASSERT_FALSE(writeDiskFolder(disk930(1), folder));
    // A 1 MiB file where 02.dat belongs is reported as 1025 bytes, so the reader stops one byte
    // past the expected size.
    putFile(tmp.path() / "02.dat", std::vector<std::uint8_t>(1 << 20, 7));
    const DiskRead r = readDiskFolder(folder);
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->kind, DiskProblem::Kind::SectorFileSize);
    EXPECT_EQ(r.problem->size, 1025);
}

// --- A save is whole or not at all ----------------------------------------------

// Every file of the folder with its bytes, for comparing before and after.
std::map<std::string, std::vector<std::uint8_t>> folderContents(const fs::path& dir) {
    std::map<std::string, std::vector<std::uint8_t>> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] =
            e.is_regular_file() ? fileBytes(e.path()) : std::vector<std::uint8_t>{};
    return out;
}

// One way for a save to fail part way through, and the problem text it must give.
struct TornSave {
    const char* name;
    void (*fault)(MemoryFolder&);
    const char* text;
};

TEST(DiskFolderSave, AFailedSaveLeavesTheOldDiskWhole) {
    // Track 2 of a 930 is sectors 2 and 3 and the joined file-02.dat; each
    // step of the save fails in turn, and each time the folder keeps the old
    // track in every file, with nothing left beside them.
    const std::vector<TornSave> table = {
        {"second sector's data cannot be written", [](MemoryFolder& f) { f.unwritable.insert("03.dat"); },
         "03.dat kan niet bewaard worden\rvol"},
        {"joined track cannot be written", [](MemoryFolder& f) { f.unwritable.insert("file-02.dat"); },
         "file-02.dat kan niet bewaard worden\rvol"},
        {"first old file cannot be kept aside", [](MemoryFolder& f) { f.unrenamable.insert("02.dat.old"); },
         "02.dat kan niet bewaard worden\rbezet"},
        {"second new file cannot be put in place", [](MemoryFolder& f) { f.unrenamable.insert("03.dat"); },
         "03.dat kan niet bewaard worden\rbezet"},
        {"last new file cannot be put in place", [](MemoryFolder& f) { f.unrenamable.insert("file-02.dat"); },
         "file-02.dat kan niet bewaard worden\rbezet"},
    };
    const Disk d = disk930(6);
    Disk changed = d;
    ASSERT_FALSE(putTrackMemory(changed, Machine::Kh930, 2, memory930(3, 77)));
    for (const TornSave& c : table) {
        SCOPED_TRACE(c.name);
        MemoryFolder f = folderOf(d);
        // Adds the joined file, so track 2 spans three files: 02.dat, 03.dat and file-02.dat.
        f.files["file-02.dat"] = trackMemory(d, Machine::Kh930, 2).bytes;
        const auto before = f.files;
        c.fault(f);
        const auto problem = writeDiskFolder(changed, f);
        ASSERT_TRUE(problem);
        EXPECT_EQ(describe(*problem), c.text);
        // After each failure every file is exactly as before. Clearing the faults then lets the
        // same save go through and read back as the changed disk.
        EXPECT_EQ(f.files, before) << "the old track, whole, and no files beside it";
        f.unwritable.clear();
        f.unrenamable.clear();
        ASSERT_FALSE(writeDiskFolder(changed, f)) << "the next save goes through";
        const DiskRead r = readDiskFolder(f);
        ASSERT_TRUE(r.disk);
        EXPECT_EQ(*r.disk, changed) << sectorDiff(*r.disk, changed);
    }
}

TEST(DiskFolderSave, ARealFolderWhereOneSectorFileCannotBeWrittenKeepsTheOldTrack) {
    // Two obstacles a real folder can hold in the way of sector 3 of track
    // 2: a folder under the sector's own name (which is not read as a
    // sector either), and a folder left under the name the new file is
    // first written to.
    for (const char* obstacle : {"03.dat", "03.dat.new"}) {
        SCOPED_TRACE(obstacle);
        TempDir tmp("torn");
        const Disk d = disk930(6);
        StdDiskFolder folder(tmp.path().string());
        ASSERT_FALSE(writeDiskFolder(d, folder));
        // For 03.dat this removes the sector file before the folder takes its name. For 03.dat.new
        // there is nothing to remove.
        fs::remove(tmp.path() / obstacle);
        fs::create_directory(tmp.path() / obstacle);
        // A file inside keeps the subfolder non-empty.
        putFile(tmp.path() / obstacle / "iets", {1});
        const auto before = folderContents(tmp.path());

        Disk changed = d;
        ASSERT_FALSE(putTrackMemory(changed, Machine::Kh930, 2, memory930(3, 77)));
        const auto problem = writeDiskFolder(changed, folder);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->kind, DiskProblem::Kind::WriteFailed);
        EXPECT_EQ(problem->name.substr(0, 6), "03.dat");
        EXPECT_EQ(folderContents(tmp.path()), before) << "02.dat keeps the old track's first half";
    }
}

TEST(DiskFolderSave, ASparseFolderGetsOnlyTheSectorsItHoldsAndThoseInUse) {
    // A folder as a tool writes it that keeps only the sectors in use: the
    // first two tracks of a 930. Saving track 3 adds its two sectors and
    // nothing else; the blank sectors stay out, and read as blank.
    MemoryFolder f;
    const Disk d = disk930(2);
    // Only sectors 0..3 and a blank sector 50 are in the folder. Track 3 of a 930 is sectors 4 and
    // 5, whose four files are added. Sector 50's data change rewrites 50.dat only, since its zero
    // ID is unchanged. That makes 10 files plus 4, 14, and the other blank sectors stay absent yet
    // read blank.
    for (int s = 0; s < 4; ++s) {
        // Sector numbers below 10 get a leading zero, e.g. 3 becomes 03.dat.
        f.files[(s < 10 ? "0" : "") + std::to_string(s) + ".dat"] =
            std::vector<std::uint8_t>(d.sector(s).data.begin(), d.sector(s).data.end());
        f.files[(s < 10 ? "0" : "") + std::to_string(s) + ".id"] =
            std::vector<std::uint8_t>(d.sector(s).id.begin(), d.sector(s).id.end());
    }
    // A blank sector the folder does hold is kept in step.
    f.files["50.dat"] = std::vector<std::uint8_t>(kDataSize, 0);
    f.files["50.id"] = std::vector<std::uint8_t>(kIdSize, 0);
    Disk changed = d;
    placeTrack(changed, Machine::Kh930, 3, memory930(1, 5), 3);
    changed.sector(50).data[0] = 9;
    ASSERT_FALSE(writeDiskFolder(changed, f));
    EXPECT_EQ(f.written, (std::vector<std::string>{"04.dat", "04.id", "05.dat", "05.id", "50.dat"}));
    EXPECT_EQ(f.files.size(), 14u);
    const DiskRead r = readDiskFolder(f);
    ASSERT_TRUE(r.disk);
    EXPECT_EQ(*r.disk, changed) << sectorDiff(*r.disk, changed);
}

} // namespace
} // namespace lorvan::test
