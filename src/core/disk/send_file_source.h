#pragma once
// What a path holds for the send-file menu, the command line and the link:
// a send file (one machine's memory) or a disk (a disk file or a folder of
// sector files) whose tracks hold memories. The content tells which, never
// the name: a memory is 2048 bytes (KH-930) or 32768 bytes (KH-940), a disk
// file one of the sizes of its kinds (82,880 bytes data first or
// interleaved, 103,440 or 82,960 bytes .pdd1), and a folder holds sector
// files. A file of any other size holds neither.
//
// A track of a disk is written through one path: the memory goes into the
// track's sectors of the disk as read, and the disk is written back whole in
// its kind, every other sector and every ID as they were.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "disk/disk.h"
#include "disk/disk_files.h"
#include "ports/disk_folder.h"
#include "ports/files.h"

namespace lorvan::disk {

enum class SourceKind {
    SendFile, // a memory of one machine
    Disk,     // a disk file or a folder of sector files
    Neither,  // a file of a size neither has
};

// The kind of a file of `size` bytes.
SourceKind sourceKindOfSize(std::size_t size);

// What reading a path gave.
struct SourceRead {
    SourceKind kind = SourceKind::Neither;
    std::vector<std::uint8_t> memory; // a send file's bytes
    // A disk's read: the disk and its kind, or why it was refused. For a
    // file that holds neither, the refusal a disk file of its size gets.
    DiskRead disk;
    // The file could not be read at all: the system's reason.
    std::optional<std::string> unreadable;
};

// Reads the send file or disk at `path`.
SourceRead readSource(const std::string& path, ByteFiles& files, DiskFolders& folders);

// Whether `path` holds a disk: a folder, or a file whose content is one.
// A file that cannot be read holds none.
bool holdsDisk(const std::string& path, ByteFiles& files, DiskFolders& folders);
// Whether `path` holds a send file or a disk (see above).
bool holdsSendFileOrDisk(const std::string& path, ByteFiles& files, DiskFolders& folders);

// The tracks present on a disk that writing `track` of `machine` would
// overwrite: the track itself when present, then those it overlaps.
std::vector<TrackListing> trackOccupants(const Disk& disk, Machine machine, int track);

// Puts `memory` into `track` of `disk` and writes the disk at `path` in its
// kind. Nothing is written when the track or the memory is refused.
std::optional<DiskProblem> writeTrackAt(const std::string& path, Disk& disk, DiskFileKind kind,
                                        Machine machine, int track, const std::vector<std::uint8_t>& memory,
                                        ByteFiles& files, DiskFolders& folders);

} // namespace lorvan::disk
