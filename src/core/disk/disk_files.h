#pragma once
// The files in which the knitters' tools keep a whole disk. Sector k is
// always the k-th sector of the disk; "data" are its 1024 data bytes, "ID"
// its 12-byte identity.
//
//   folder        a folder of NN.dat (the data) and NN.id (the ID), NN = 00-79.
//                 Names without the leading zero (5.dat) are read too; the
//                 two-digit name wins where both are there, and both are
//                 written. "file-QQ.dat" (2048 bytes: sectors 2QQ-2 and
//                 2QQ-1 joined) is derived and ignored when reading; where
//                 one is there it is written again with the rest, so that it
//                 never goes stale. A missing sector file reads as a blank
//                 sector, and the read says so; a folder, pipe or device
//                 under a sector file's name is refused, never read.
//   img           82,880 bytes: the data of sector k at 1024 k, then the ID of
//                 sector k at 81,920 + 12 k.
//   interleaved   82,880 bytes: 80 records of 1036 bytes, the ID then the data.
//   pdd1          103,440 bytes: 80 records of 1293 bytes: a size code (5 for
//                 1024-byte sectors, the only code read), the ID, then the
//                 1280-byte physical sector whose first 1024 bytes are the
//                 data. The other 256 are kept as read; new files get zeros.
//                 A short form of 82,960 bytes (records of 1037 bytes: code,
//                 ID, data) is read as well; it is always written long.
//
// The kind of a file is told by its content. The two 82,880-byte layouts
// have the same size, so each is read for its IDs and scored: one point per
// ID that looks like one (bytes 1-11 zero and byte 0 at most 0x40, a track
// number in binary or binary-coded decimal), and one more for each pair of
// sectors (a 930 track) and each run of 32 (a 940 track) that all carry the
// same non-zero ID. The layout with the higher score wins. Where both score
// alike, the positions where the two readings differ are all zero and the
// file cannot tell: it is read as data first, the more common writer, and
// the read says so. A file where neither layout shows IDs in most places is
// no disk and is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "disk/disk.h"
#include "ports/disk_folder.h"
#include "ports/files.h"

namespace lorvan::disk {

inline constexpr std::size_t kPlainFileSize = 82880; // img and interleaved
inline constexpr std::size_t kPdd1FileSize = 103440;
inline constexpr std::size_t kShortPdd1FileSize = 82960;
inline constexpr int kInterleavedRecord = kIdSize + kDataSize;            // 1036
inline constexpr int kPdd1Record = 1 + kIdSize + kDataSize + kFillerSize; // 1293
inline constexpr int kShortPdd1Record = 1 + kIdSize + kDataSize;          // 1037
inline constexpr int kPdd1SizeCode1024 = 5;

enum class DiskFileKind { Folder, Img, Interleaved, Pdd1 };

// "folder", "img", "interleaved", "pdd1": the kind's name on the command line.
const char* kindName(DiskFileKind kind);
std::optional<DiskFileKind> kindOfName(const std::string& name);

// What reading a disk file gave.
struct DiskRead {
    std::optional<Disk> disk;           // nothing when refused
    std::optional<DiskProblem> problem; // why, when refused
    DiskFileKind kind = DiskFileKind::Img;
    bool ambiguousLayout = false;    // an 82,880-byte file that could be either layout: read as img
    bool shortRecords = false;       // a .pdd1 of 1037-byte records
    std::vector<int> missingSectors; // a folder's sectors without their files, read blank
};

// The scores of the two 82,880-byte layouts (see above); both 0 for a file
// of another size.
struct LayoutScores {
    int img = 0;
    int interleaved = 0;
    int imgIds = 0; // of the score: the IDs that look like IDs
    int interleavedIds = 0;
};
LayoutScores scoreLayouts(const std::vector<std::uint8_t>& file);

// Reads a disk file of any single-file kind, telling the kind by content.
DiskRead readDiskFile(const std::vector<std::uint8_t>& file);
// Reads a folder of sector files.
DiskRead readDiskFolder(DiskFolder& folder);

// The disk as a file of a single-file kind (empty for Folder).
std::vector<std::uint8_t> writeDiskFile(const Disk& disk, DiskFileKind kind);
// Writes the disk into a folder of sector files, all or nothing: where one
// file cannot be written the folder keeps the old disk whole. Files that
// already hold the right bytes, and files of the folder that are not the
// disk's, are left alone; a folder that holds only some sectors gets files
// only for the sectors it holds and those that are not blank.
std::optional<DiskProblem> writeDiskFolder(const Disk& disk, DiskFolder& folder);

// What the knitter should know about a disk file that was read (nothing to
// say for most): each a message in the knitter's language.
std::vector<std::string> readNotes(const DiskRead& read);

// --- Disk files by name --------------------------------------------------------

// The names the single-file kinds go by, as a file list's filter: ".img" for
// the two 82,880-byte layouts (which one is told by content) and ".pdd1".
inline constexpr const char* kDiskFileFilter = "*.IMG;*.PDD1";
// The kind a new disk file of this name gets: Pdd1 for ".pdd1", Img (data
// first, the more common writer) for ".img", letter case ignored; nothing
// for any other name.
std::optional<DiskFileKind> newKindOfName(const std::string& name);
// Whether a folder holding files of these names keeps a disk: it holds at
// least one sector file ("00.dat", "5.id", ...).
bool holdsSectorFiles(const std::vector<std::string>& fileNames);

// Reads the disk at `path`: the folder of sector files when `folders` says
// it is a folder, else the disk file. A file that cannot be read is refused
// with its name (the last part of `path`) and the system's reason.
DiskRead readDiskAt(const std::string& path, ByteFiles& files, DiskFolders& folders);
// Writes the disk at `path` as a file or a folder of the kind given. A disk
// file is replaced whole once the new one is complete; in a folder only the
// sector files whose bytes changed are written, all of them or none.
std::optional<DiskProblem> writeDiskAt(const std::string& path, const Disk& disk, DiskFileKind kind,
                                       ByteFiles& files, DiskFolders& folders);

} // namespace lorvan::disk
