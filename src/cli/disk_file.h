#pragma once
// A whole disk read for a command from a disk file or a folder of sector
// files, with what the knitter should know about it on the error stream.
#include <iosfwd>
#include <optional>
#include <string>

#include "disk/disk.h"
#include "disk/disk_files.h"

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

} // namespace lorvan::cli
