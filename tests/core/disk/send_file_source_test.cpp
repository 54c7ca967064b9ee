// What a path holds is told by its content, never by its name: a memory of
// either machine, a disk in any of its files or a folder, or neither. A
// track goes back into its disk with every other sector and ID as it was.
#include <gtest/gtest.h>

#include "core/disk/disk_testing.h"
#include "disk/send_file_source.h"
#include "disk/std_disk_folder.h"
#include "support/fakes.h"

namespace lorvan::test {
namespace {

using namespace lorvan::disk;

TEST(SendFileSource, ContentDecidesWhateverTheName) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        SourceKind kind;
        DiskFileKind diskKind;
    };
    const Disk d = disk930(40);
    const std::vector<Case> cases = {
        {"trui.bvb", memory930(2, 1), SourceKind::SendFile, DiskFileKind::Img},
        {"trui.img", memory940(1, 2), SourceKind::SendFile, DiskFileKind::Img},
        {"schijf.bin", writeDiskFile(d, DiskFileKind::Interleaved), SourceKind::Disk,
         DiskFileKind::Interleaved},
        {"schijf.dat", writeDiskFile(d, DiskFileKind::Img), SourceKind::Disk, DiskFileKind::Img},
        {"schijf.bvb", writeDiskFile(d, DiskFileKind::Pdd1), SourceKind::Disk, DiskFileKind::Pdd1},
        {"kort.img", std::vector<std::uint8_t>(2047, 0), SourceKind::Neither, DiskFileKind::Img},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBytes files;
        StdDiskFolders folders;
        const std::string path = std::string("/nergens/") + c.name;
        files.files[path] = c.bytes;
        const SourceRead read = readSource(path, files, folders);
        EXPECT_FALSE(read.unreadable);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(holdsDisk(path, files, folders), c.kind == SourceKind::Disk);
        EXPECT_EQ(holdsSendFileOrDisk(path, files, folders), c.kind != SourceKind::Neither);
        if (c.kind == SourceKind::SendFile) EXPECT_EQ(read.memory, c.bytes);
        if (c.kind == SourceKind::Disk) {
            ASSERT_TRUE(read.disk.disk);
            EXPECT_EQ(*read.disk.disk, d);
            EXPECT_EQ(read.disk.kind, c.diskKind);
        }
        // A file of neither size is refused as a disk file of its size would be.
        if (c.kind == SourceKind::Neither) {
            ASSERT_TRUE(read.disk.problem);
            EXPECT_EQ(read.disk.problem->kind, DiskProblem::Kind::UnknownSize);
        }
    }
}

TEST(SendFileSource, FolderIsADiskAndMissingFileIsUnreadable) {
    TempDir dir("source");
    const std::string path = (dir.path() / "schijf").string();
    StdDiskFolder folder(path);
    const Disk d = disk940();
    ASSERT_FALSE(writeDiskFolder(d, folder));
    MemoryBytes files;
    StdDiskFolders folders;
    const SourceRead read = readSource(path, files, folders);
    EXPECT_EQ(read.kind, SourceKind::Disk);
    ASSERT_TRUE(read.disk.disk);
    EXPECT_EQ(read.disk.kind, DiskFileKind::Folder);
    EXPECT_TRUE(holdsDisk(path, files, folders));

    const SourceRead missing = readSource(path + ".bvb", files, folders);
    ASSERT_TRUE(missing.unreadable);
    EXPECT_FALSE(holdsSendFileOrDisk(path + ".bvb", files, folders));
}

TEST(SendFileSource, TrackWrittenIntoItsDiskKeepsEveryOtherSector) {
    for (const DiskFileKind kind : {DiskFileKind::Img, DiskFileKind::Interleaved, DiskFileKind::Pdd1}) {
        SCOPED_TRACE(kindName(kind));
        // The disk as its file keeps it (the filler only in a .pdd1).
        const Disk before = *readDiskFile(writeDiskFile(everySectorDifferent(true), kind)).disk;
        MemoryBytes files;
        StdDiskFolders folders;
        const std::string path = "/nergens/peer.bin";
        files.files[path] = writeDiskFile(before, kind);
        Disk d = before;
        const auto memory = memory930(5, 77);
        ASSERT_FALSE(writeTrackAt(path, d, kind, Machine::Kh930, 7, memory, files, folders));
        const SourceRead after = readSource(path, files, folders);
        ASSERT_TRUE(after.disk.disk);
        EXPECT_EQ(after.disk.kind, kind);
        EXPECT_EQ(trackMemory(*after.disk.disk, Machine::Kh930, 7).bytes, memory);
        for (int s = 0; s < kSectorCount; ++s) {
            EXPECT_EQ(after.disk.disk->sector(s).id, before.sector(s).id) << "sector " << s;
            if (s != 12 && s != 13) EXPECT_EQ(after.disk.disk->sector(s), before.sector(s)) << "sector " << s;
        }
        // A track the machine lacks writes nothing.
        const auto written = files.files[path];
        EXPECT_TRUE(writeTrackAt(path, d, kind, Machine::Kh940, 3, memory940(0, 1), files, folders));
        EXPECT_EQ(files.files[path], written);
    }
}

TEST(SendFileSource, OccupantsAreTheTrackAndThoseItOverlaps) {
    const Disk d = disk930(40);
    const auto same = trackOccupants(d, Machine::Kh930, 5);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same.front().track, 5);
    // A 940 track 1 lies over the 930's tracks 1 to 16.
    const auto over = trackOccupants(d, Machine::Kh940, 1);
    ASSERT_EQ(over.size(), 16u);
    EXPECT_EQ(over.front().machine, Machine::Kh930);
    EXPECT_TRUE(trackOccupants(Disk{}, Machine::Kh940, 2).empty());
}

} // namespace
} // namespace lorvan::test
