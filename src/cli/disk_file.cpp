/*
 * Reads disks and send files for the command-line commands and writes them back, telling every
 * problem and note on the error stream, most of them as "path: message". readDisk takes a folder
 * of sector files or a single file, and both routes end in reportDiskRead, which turns a DiskRead
 * into an OpenedDisk or into nothing. readSendFileOrTrack opens a send file or a disk; for a disk
 * it picks one track, loads that track's memory into a MemImage and keeps the disk, its kind,
 * machine and track in the result. writeSendFileOrTrack relies on that kept state: with no disk it
 * writes the image file whole, with one it writes the bytes back into the same track.
 */
#include "cli/disk_file.h"

#include <QFileInfo>
#include <ostream>

#include "cli/cli.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "disk/send_file_source.h"
#include "disk/std_disk_folder.h"
#include "disk/texts.h"
#include "platform/qt_files.h"
#include "sendfile/texts.h"

namespace lorvan::cli {

std::optional<OpenedDisk> reportDiskRead(const std::string& path, disk::DiskRead read, std::ostream& err) {
    // A DiskRead without a disk must carry a problem, since `read.problem` is dereferenced here.
    if (!read.disk) {
        err << path << ": " << terminalText(disk::describe(*read.problem)) << "\n";
        return std::nullopt;
    }
    // Notes are told even when the read succeeded, one line each, every one prefixed with the
    // path.
    for (const std::string& note : disk::readNotes(read))
        err << path << ": " << terminalText(note) << "\n";
    return OpenedDisk{std::move(*read.disk), read.kind};
}

std::optional<OpenedDisk> readDisk(const std::string& path, std::ostream& err) {
    // A directory is read as a folder of sector files; anything else is read as the bytes of one
    // file.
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

std::string trackLine(const disk::TrackListing& t) {
    std::string line = "track" + Str(t.track) + "  " + disk::machineName(t.machine) + "  " +
                       std::to_string(t.patterns) + (t.patterns == 1 ? " pattern" : " patterns");
    // Each track this one overlaps adds ", overlaps track" with its number and "of the" with its
    // machine name.
    for (const disk::TrackRef& o : t.overlaps)
        line += ", overlaps track" + Str(o.track) + " of the " + disk::machineName(o.machine);
    return line;
}

std::optional<OpenedSendFile> readSendFileOrTrack(const std::string& path, std::optional<int> track,
                                                  std::ostream& err) {
    QtByteFiles files;
    disk::StdDiskFolders folders;
    disk::SourceRead read = disk::readSource(path, files, folders);
    if (read.unreadable) {
        err << path << tr(texts::kCannotReadSendFile) << "\n" << *read.unreadable << "\n";
        return std::nullopt;
    }
    OpenedSendFile opened;
    if (read.kind != disk::SourceKind::Disk) {
        // --track given with a send file is thrown as a usage error instead of being written to
        // `err`.
        if (track) throw UsageError("--track only applies to a disk file or folder");
        if (!sendfile::loadImage(opened.image, read.memory)) {
            err << path << tr(texts::kNotASendFile) << "\n";
            return std::nullopt;
        }
        return opened;
    }
    auto disk = reportDiskRead(path, std::move(read.disk), err);
    if (!disk) return std::nullopt;
    const std::vector<disk::TrackListing> tracks = disk::presentTracks(disk->disk);
    std::vector<disk::TrackListing> chosen;
    // Without --track every present track is chosen; with it, every track of that number, so two
    // machines' tracks sharing a number both match.
    for (const auto& t : tracks)
        if (!track || t.track == *track) chosen.push_back(t);
    // Exactly one track must be chosen. A disk holding tracks 1 and 2 with no --track gives two
    // and is refused as "several tracks"; --track 5 on it gives none and says there is no track 5.
    // Both cases list every track.
    if (chosen.size() != 1) {
        if (tracks.empty())
            err << path << tr(texts::kDiskNoTracks) << "\n";
        else {
            err << path << ": "
                << (chosen.empty() && track ? "no track" + Str(*track) : std::string("several tracks"))
                << "; the disk holds:\n";
            for (const auto& t : tracks)
                err << "  " << trackLine(t) << "\n";
            err << "(name one with --track N)\n";
        }
        return std::nullopt;
    }
    const disk::TrackMemory memory =
        disk::trackMemory(disk->disk, chosen.front().machine, chosen.front().track);
    // A track whose memory could not be taken is told the same way as content that is not a send
    // file.
    if (memory.problem || !sendfile::loadImage(opened.image, memory.bytes)) {
        err << path << tr(texts::kNotASendFile) << "\n";
        return std::nullopt;
    }
    // The disk, its kind, machine and track are kept so that writeSendFileOrTrack can put the
    // image back into this track.
    opened.disk = std::move(disk->disk);
    opened.kind = disk->kind;
    opened.machine = chosen.front().machine;
    opened.track = chosen.front().track;
    return opened;
}

bool writeSendFileOrTrack(const std::string& path, const OpenedSendFile& opened,
                          const sendfile::MemImage& image, std::ostream& err) {
    QtByteFiles files;
    // No disk means the memory came from a send file, which is overwritten whole with the image's
    // memory bytes.
    if (!opened.disk) {
        std::string error;
        if (files.writeAll(path, image.memoryBytes(), error)) return true;
        err << path << tr(texts::kCannotWriteSendFile) << "\n" << error << "\n";
        return false;
    }
    disk::StdDiskFolders folders;
    // The track is written into a copy of the disk, so `opened` stays as it was read.
    disk::Disk disk = *opened.disk;
    if (const auto problem = disk::writeTrackAt(path, disk, opened.kind, opened.machine, opened.track,
                                                image.memoryBytes(), files, folders)) {
        // A problem that names its file says which; any other is about the disk.
        err << (problem->name.empty() ? path + ": " : std::string()) << terminalText(disk::describe(*problem))
            << "\n";
        return false;
    }
    return true;
}

} // namespace lorvan::cli
