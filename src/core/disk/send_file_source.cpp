/*
 * Tells what a path holds by its content: a folder is always taken as a disk, and a file is read
 * whole and classed by its byte count alone, memory sizes before disk file sizes. readSource is
 * the single reader behind both holds predicates, so each of them reads the whole file.
 * writeTrackAt changes the disk in memory first and only then writes it back whole through
 * writeDiskAt.
 */
#include "disk/send_file_source.h"

namespace lorvan::disk {

SourceKind sourceKindOfSize(std::size_t size) {
    if (machineOfMemorySize(size)) return SourceKind::SendFile;
    if (size == kPlainFileSize || size == kPdd1FileSize || size == kShortPdd1FileSize)
        return SourceKind::Disk;
    return SourceKind::Neither;
}

SourceRead readSource(const std::string& path, ByteFiles& files, DiskFolders& folders) {
    SourceRead read;
    if (folders.isFolder(path)) {
        read.kind = SourceKind::Disk;
        read.disk = readDiskAt(path, files, folders);
        return read;
    }
    std::string error;
    auto bytes = files.readAll(path, error);
    if (!bytes) {
        read.unreadable = error;
        return read;
    }
    // A Neither file still goes through readDiskFile, so `disk` carries the refusal a disk file of
    // that size gets.
    read.kind = sourceKindOfSize(bytes->size());
    if (read.kind == SourceKind::SendFile)
        read.memory = std::move(*bytes);
    else
        read.disk = readDiskFile(*bytes);
    return read;
}

bool holdsDisk(const std::string& path, ByteFiles& files, DiskFolders& folders) {
    return readSource(path, files, folders).kind == SourceKind::Disk;
}

// An unreadable file leaves kind at its default Neither.
bool holdsSendFileOrDisk(const std::string& path, ByteFiles& files, DiskFolders& folders) {
    const SourceRead read = readSource(path, files, folders);
    return !read.unreadable && read.kind != SourceKind::Neither;
}

std::vector<TrackListing> trackOccupants(const Disk& disk, Machine machine, int track) {
    std::vector<TrackListing> found;
    for (const auto& t : presentTracks(disk))
        if (t.machine == machine && t.track == track) found.push_back(t);
    for (const auto& t : tracksOverlapping(disk, machine, track))
        found.push_back(t);
    return found;
}

std::optional<DiskProblem> writeTrackAt(const std::string& path, Disk& disk, DiskFileKind kind,
                                        Machine machine, int track, const std::vector<std::uint8_t>& memory,
                                        ByteFiles& files, DiskFolders& folders) {
    // A refused track or memory returns before writeDiskAt, so the path is never written.
    if (auto problem = putTrackMemory(disk, machine, track, memory)) return problem;
    return writeDiskAt(path, disk, kind, files, folders);
}

} // namespace lorvan::disk
