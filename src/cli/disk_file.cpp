#include "cli/disk_file.h"

#include <QFileInfo>
#include <ostream>

#include "cli/cli.h"
#include "common/translate.h"
#include "disk/std_disk_folder.h"
#include "disk/texts.h"
#include "platform/qt_files.h"

namespace lorvan::cli {

std::optional<OpenedDisk> reportDiskRead(const std::string& path, disk::DiskRead read, std::ostream& err) {
    if (!read.disk) {
        err << path << ": " << terminalText(disk::describe(*read.problem)) << "\n";
        return std::nullopt;
    }
    for (const std::string& note : disk::readNotes(read))
        err << path << ": " << terminalText(note) << "\n";
    return OpenedDisk{std::move(*read.disk), read.kind};
}

std::optional<OpenedDisk> readDisk(const std::string& path, std::ostream& err) {
    if (QFileInfo(QString::fromStdString(path)).isDir()) {
        disk::StdDiskFolder folder(path);
        return reportDiskRead(path, disk::readDiskFolder(folder), err);
    }
    QtByteFiles files;
    std::string error;
    const auto data = files.readAll(path, error);
    if (!data) {
        err << path << tr(texts::kDiskCannotRead) << "\n" << error << "\n";
        return std::nullopt;
    }
    return reportDiskRead(path, disk::readDiskFile(*data), err);
}

} // namespace lorvan::cli
