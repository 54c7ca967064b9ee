#pragma once
// A whole disk read for a command from a disk file or a folder of sector
// files, with what the knitter should know about it on the error stream.
#include <iosfwd>
#include <optional>
#include <string>

#include "disk/disk.h"
#include "disk/disk_files.h"
#include "sendfile/mem_image.h"

namespace lorvan::cli {

struct OpenedDisk {
    disk::Disk disk;
    disk::DiskFileKind kind = disk::DiskFileKind::Img;
};

// The disk `read` brought from `path`, its notes told on `err`; nothing,
// after telling `err` the problem, when it brought none.
std::optional<OpenedDisk> reportDiskRead(const std::string& path, disk::DiskRead read, std::ostream& err);

// The disk in the file or folder at `path`.
std::optional<OpenedDisk> readDisk(const std::string& path, std::ostream& err);

// "track 3  KH-930  2 patterns": a track as the disk commands list it.
std::string trackLine(const disk::TrackListing& t);

// A memory as the send-file commands read it: a send file, or a track of a
// disk (the content tells which, as the window tells them apart).
struct OpenedSendFile {
    sendfile::MemImage image;
    std::optional<disk::Disk> disk; // the disk the track was read from
    disk::DiskFileKind kind = disk::DiskFileKind::Img;
    disk::Machine machine = disk::Machine::Kh940;
    int track = 0;
};

// The send file at `path`, or track `track` of the disk there (its only
// track when `track` is not given); a disk of several tracks without
// `track` is refused with the list of its tracks. Problems go to `err`.
std::optional<OpenedSendFile> readSendFileOrTrack(const std::string& path, std::optional<int> track,
                                                  std::ostream& err);
// Writes `image` where `opened` came from: the send file whole, or into its
// track of the disk, every other sector and ID as they were.
bool writeSendFileOrTrack(const std::string& path, const OpenedSendFile& opened,
                          const sendfile::MemImage& image, std::ostream& err);

} // namespace lorvan::cli
