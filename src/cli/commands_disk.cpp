// Disk commands of the command-line tool: the tracks of a whole disk, kept
// in any of the disk files the knitters' tools keep (a folder of sector
// files, the two 82,880-byte files, the .pdd1 file). A track's memory comes
// out as a send file and a send file goes into a track; every other sector
// and every ID stay byte for byte as they were. A disk is written only when
// the command succeeds, and written whole.
#include <QFileInfo>
#include <ostream>

#include "cli/cli.h"
#include "cli/disk_file.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "disk/disk.h"
#include "disk/disk_files.h"
#include "disk/send_file_source.h"
#include "disk/std_disk_folder.h"
#include "disk/texts.h"
#include "platform/qt_files.h"
#include "sendfile/texts.h"

namespace lorvan::cli {

using namespace lorvan::disk;
namespace {

// Shared by all four disk commands: the name shows in each usage line, the second text in the
// message when the argument is missing.
const Argument kDiskArgument{"DISK", "disk file or folder"};
const Argument kTrackArgument{"TRACK", "track number"};

bool isFolder(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isDir();
}

// True for a folder as well as a file, so get, put and convert treat an existing folder at the
// path as already there.
bool exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

// Writes the whole disk to path; only disk convert calls it. A folder goes through
// writeDiskFolder, whose problem is described in the program's words. Every other kind is first
// turned into one byte string by writeDiskFile and written in one call, with the system's error
// text on its own line. Returns false after reporting on err.
bool writeDisk(const std::string& path, const Disk& disk, DiskFileKind kind, std::ostream& err) {
    if (kind == DiskFileKind::Folder) {
        StdDiskFolder folder(path);
        if (const auto problem = writeDiskFolder(disk, folder)) {
            err << path << ": " << terminalText(describe(*problem)) << "\n";
            return false;
        }
        return true;
    }
    QtByteFiles files;
    std::string error;
    if (files.writeAll(path, writeDiskFile(disk, kind), error)) return true;
    err << path << tr(texts::kDiskCannotWrite) << "\n" << error << "\n";
    return false;
}

// An unknown name throws UsageError rather than returning, so the run ends with the usage and
// status 2.
DiskFileKind parseKind(const std::string& text) {
    const auto kind = kindOfName(text);
    if (!kind)
        throw UsageError("--format: '" + text + "' is no disk file kind (folder, img, interleaved, pdd1)");
    return *kind;
}

// The upper bound is the KH-930's track count whatever the machine, so a number valid only for the
// KH-930 passes here even when the KH-940 is meant; disk put refuses it afterwards through
// validTrack. Example: "41" is a usage error, "3" passes.
int parseTrack(const std::string& text) {
    return parseNumber(text, "TRACK", 1, trackMap(Machine::Kh930).trackCount);
}

// Prints the disk's kind and how many tracks presentTracks finds, then one trackLine per track.
// Any track with overlaps adds a hint naming disk get --machine, since only the machine tells
// which of two tracks sharing sectors to take. A disk readDisk cannot open was already reported
// there and ends with status 1.
int runList(const Invocation& a, std::ostream& out, std::ostream& err) {
    const auto opened = readDisk(a.argument(0), err);
    if (!opened) return kExitRefused;
    const auto tracks = presentTracks(opened->disk);
    out << a.argument(0) << ": " << kindName(opened->kind) << ", " << tracks.size()
        << (tracks.size() == 1 ? " track" : " tracks") << "\n";
    bool overlapping = false;
    for (const TrackListing& t : tracks) {
        out << trackLine(t) << "\n";
        overlapping = overlapping || !t.overlaps.empty();
    }
    if (overlapping)
        out << "Overlapping tracks share sectors: one was written over the other. Take either with\n"
               "  lorvan-cli disk get --machine 930|940 "
            << a.argument(0) << " TRACK OUT.BVB\n";
    return kExitOk;
}

// The track and --machine are parsed, and an existing OUT.BVB refused, before the disk is read, so
// a usage error or a refused file comes before any disk work; without --force an existing file is
// left alone.
int runGet(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.argument(2);
    const int track = parseTrack(a.argument(1));
    std::optional<Machine> machine;
    if (const auto v = a.value("machine")) machine = parseMachine(*v, "--machine");
    if (exists(file) && !a.has("force")) {
        err << "lorvan-cli: " << file << " already exists (use --force to replace it)\n";
        return kExitRefused;
    }
    const auto opened = readDisk(a.argument(0), err);
    if (!opened) return kExitRefused;
    // The track as the list shows it; a machine named picks its track
    // whether the list shows it or not.
    std::optional<Machine> found = machine;
    // Without --machine the listing decides. Each listing with this track number counts; two, one
    // per machine on sectors they share, leave the choice open and the run is refused. Example:
    // track 1 listed for both the KH-930 and the KH-940 gives listed = 2.
    if (!found) {
        int listed = 0;
        for (const TrackListing& t : presentTracks(opened->disk))
            if (t.track == track) {
                found = t.machine;
                ++listed;
            }
        if (listed > 1) {
            err << "lorvan-cli: " << a.argument(0) << " holds track" << Str(track)
                << " of both the KH-930 and the KH-940, sharing sectors (name the machine with --machine)\n";
            return kExitRefused;
        }
    }
    if (!found) {
        err << "lorvan-cli: " << a.argument(0) << " holds no track" << Str(track)
            << " (name the machine with --machine to take its sectors all the same)\n";
        return kExitRefused;
    }
    // A named machine reads its track's sectors even where the listing shows nothing; a problem
    // reported by trackMemory ends the run before any file is written.
    const TrackMemory memory = trackMemory(opened->disk, *found, track);
    if (memory.problem) {
        err << terminalText(describe(*memory.problem)) << "\n";
        return kExitRefused;
    }
    QtByteFiles files;
    std::string error;
    if (!files.writeAll(file, memory.bytes, error)) {
        err << file << tr(texts::kCannotWriteSendFile) << "\n" << error << "\n";
        return kExitRefused;
    }
    // The pattern count comes from the bytes just written, so the line describes the file as
    // saved.
    const int count = patternCount(memory.bytes);
    out << file << ": track" << Str(track) << " of the " << machineName(*found) << "," << Str(count)
        << (count == 1 ? " pattern\n" : " patterns\n");
    return kExitOk;
}

// The kind of a new disk file: the one asked for, else by the name.
DiskFileKind newDiskKind(const Invocation& a, const std::string& path) {
    // Example without --format: "disk.PDD1" gives Pdd1 (the suffix is compared in lower case),
    // "new/" gives Folder, "disk.img" or "disk" gives Img.
    if (const auto v = a.value("format")) return parseKind(*v);
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == "pdd1") return DiskFileKind::Pdd1;
    if (!path.empty() && path.back() == '/') return DiskFileKind::Folder;
    return DiskFileKind::Img;
}

// The send file is read first: its machine decides which tracks are valid and whose sectors would
// be overwritten. An existing DISK is read and changed; for a missing one, target keeps its
// default-constructed disk and only takes a kind. The disk is written once, by
// writeSendFileOrTrack, after every check has passed.
int runPut(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& path = a.argument(0);
    const int track = parseTrack(a.argument(1));
    const auto image = readSendFile(a.argument(2), err);
    if (!image) return kExitRefused;
    const Machine machine = image->machine();

    OpenedDisk target;
    if (exists(path)) {
        // A usage error, not a refusal: --format cannot change the kind of a disk that already
        // exists.
        if (a.value("format")) throw UsageError("--format only applies to a new disk file");
        auto opened = readDisk(path, err);
        if (!opened) return kExitRefused;
        target = std::move(*opened);
    } else {
        target.kind = newDiskKind(a, path);
    }
    // The problem is built by hand so the message comes from describe like every other disk
    // problem. Example: a KH-940 send file for track 3 stops here, the KH-940 having tracks 1-2.
    if (!validTrack(machine, track)) {
        DiskProblem p;
        p.kind = DiskProblem::Kind::NoSuchTrack;
        p.machine = machine;
        p.value = track;
        err << terminalText(describe(p)) << "\n";
        return kExitRefused;
    }
    // A track that holds patterns, or tracks it would overwrite, are replaced
    // only when forced, as the window asks first.
    std::vector<TrackListing> overwritten;
    // trackOccupants lists what now holds the sectors this track would take. An occupant counts as
    // overwritten when it holds patterns, or when it is another machine's track or another track
    // number; an empty occupant that is this very track is replaced without --force.
    for (const TrackListing& t : trackOccupants(target.disk, machine, track))
        if (t.patterns > 0 || t.machine != machine || t.track != track) overwritten.push_back(t);
    if (!overwritten.empty() && !a.has("force")) {
        err << "lorvan-cli: track" << Str(track) << " of the " << machineName(machine)
            << " would overwrite:\n";
        for (const TrackListing& t : overwritten)
            err << "  " << trackLine(t) << "\n";
        err << "(use --force to overwrite them)\n";
        return kExitRefused;
    }
    OpenedSendFile into;
    into.disk = std::move(target.disk);
    into.kind = target.kind;
    into.machine = machine;
    into.track = track;
    if (!writeSendFileOrTrack(path, into, *image, err)) return kExitRefused;
    out << path << ": track" << Str(track) << " of the " << machineName(machine) << " written ("
        << kindName(target.kind) << ")\n";
    return kExitOk;
}

int runConvert(const Invocation& a, std::ostream& out, std::ostream& err) {
    const std::string& to = a.argument(1);
    // --format is declared required for convert, so the parser has already refused a run without
    // it.
    const DiskFileKind kind = parseKind(*a.value("format"));
    // An existing OUT is refused before the source is read; with --force it is written over whole.
    if (exists(to) && !a.has("force")) {
        err << "lorvan-cli: " << to << " already exists (use --force to replace it)\n";
        return kExitRefused;
    }
    const auto opened = readDisk(a.argument(0), err);
    if (!opened) return kExitRefused;
    if (!writeDisk(to, opened->disk, kind, err)) return kExitRefused;
    out << to << ": " << kindName(opened->kind) << " written as " << kindName(kind) << "\n";
    return kExitOk;
}

} // namespace

// kinds is the value name of --format for put and convert; only convert's option is required,
// naming "disk file kind" when missing.
std::vector<Command> diskCommands() {
    const std::string kinds = "folder|img|interleaved|pdd1";
    return {
        {"disk list",
         {kDiskArgument},
         {},
         "  disk list     prints the disk file's kind and the tracks on the disk: number,\n"
         "                machine (KH-930: tracks 1-40, KH-940: tracks 1-2) and patterns; a\n"
         "                track written over one of the other machine is listed with it, each\n"
         "                saying it overlaps the other (take either with disk get --machine).\n"
         "                DISK is a folder of sector files (00.dat, 00.id, ...), an 82,880-byte\n"
         "                file (data then IDs, or interleaved: told apart by content) or a\n"
         "                .pdd1 file (103,440 bytes; the 82,960-byte form is read as well).\n",
         runList},
        {"disk get",
         {kDiskArgument, kTrackArgument, {"OUT.BVB", "send file to write"}},
         {{"machine", "930|940"}, {"force"}},
         "  disk get      writes the memory of a track as a send file; --machine takes the\n"
         "                track of that machine even where the disk shows none.\n",
         runGet},
        {"disk put",
         {kDiskArgument, kTrackArgument, {"IN.BVB", "send file"}},
         {{"format", kinds}, {"force"}},
         "  disk put      puts a send file into a track (the send file's size says the\n"
         "                machine), keeping every other sector and every ID. A new DISK is\n"
         "                made blank first, of the kind --format names (by default pdd1 for a\n"
         "                .pdd1 name, else img); --force overwrites other tracks in the way.\n",
         runPut},
        {"disk convert",
         {kDiskArgument, {"OUT", "disk file or folder to write"}},
         {{"format", kinds, "disk file kind"}, {"force"}},
         "  disk convert  writes the disk in another kind of disk file, every ID and data\n"
         "                byte (and a .pdd1's sector filler) as it was.\n",
         runConvert},
    };
}

} // namespace lorvan::cli
