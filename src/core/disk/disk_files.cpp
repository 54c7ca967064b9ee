/*
 * Turns disk files of every supported kind into a Disk and back. readDiskAt sends a folder to
 * readDiskFolder and any other path to readDiskFile, which chooses by file size between the plain
 * 82,880-byte file (img or interleaved, guessed by scoring how ID-like each layout's IDs look) and
 * PDD1 files with full or short records. A folder holds one file per sector's data and one per ID,
 * found by their names. Writing goes the other way through writeDiskFile or writeDiskFolder.
 * writeDiskFolder compares every file, collects the changed ones, and hands them to commitChanges,
 * which stages, swaps in and on failure restores them, so the folder ends up wholly old or wholly
 * new.
 */
#include "disk/disk_files.h"

#include <algorithm>
#include <array>
#include <map>

#include "common/text_format.h"
#include "common/translate.h"
#include "disk/texts.h"

namespace lorvan::disk {
namespace {

// In the img layout the 80 data blocks come first and the IDs follow from this offset.
constexpr std::size_t kIdsStart = static_cast<std::size_t>(kSectorCount) * kDataSize; // 81,920
// A layout is taken only where most of its IDs look like IDs.
constexpr int kFewestLikelyIds = kSectorCount / 2 + 1;

const std::uint8_t* idAt(const std::vector<std::uint8_t>& file, DiskFileKind layout, int sector) {
    // Img: sector k's ID sits at 81,920 + 12k (sector 2 at 81,944). Interleaved: the ID opens
    // record k.
    const auto k = static_cast<std::size_t>(sector);
    return layout == DiskFileKind::Img ? file.data() + kIdsStart + kIdSize * k
                                       : file.data() + static_cast<std::size_t>(kInterleavedRecord) * k;
}

const std::uint8_t* dataAt(const std::vector<std::uint8_t>& file, DiskFileKind layout, int sector) {
    // Img: sector k's data sits at 1024k. Interleaved: it follows the 12-byte ID inside record k.
    const auto k = static_cast<std::size_t>(sector);
    return layout == DiskFileKind::Img
               ? file.data() + kDataSize * k
               : file.data() + static_cast<std::size_t>(kInterleavedRecord) * k + kIdSize;
}

bool looksLikeId(const std::uint8_t* id) {
    // The first byte must be no greater than 0x40 and the other eleven bytes zero.
    return id[0] <= 0x40 && std::all_of(id + 1, id + kIdSize, [](std::uint8_t b) { return b == 0; });
}

bool sameNonZeroIds(const std::vector<std::uint8_t>& file, DiskFileKind layout, int first, int count) {
    const std::uint8_t* a = idAt(file, layout, first);
    // An all-zero ID is refused, so the sectors of a blank, formatted disk earn no track points.
    if (std::all_of(a, a + kIdSize, [](std::uint8_t b) { return b == 0; })) return false;
    for (int s = first + 1; s < first + count; ++s)
        if (!std::equal(a, a + kIdSize, idAt(file, layout, s))) return false;
    return true;
}

// The IDs that look like IDs, and the points for tracks.
std::pair<int, int> score(const std::vector<std::uint8_t>& file, DiskFileKind layout) {
    // Counts the sectors whose IDs look like IDs, then adds one point for every track of either
    // machine (40 + 2 candidates) whose sectors all share one non-zero ID. Example: 70 likely IDs
    // and 3 such tracks give {70, 73}.
    int ids = 0;
    for (int s = 0; s < kSectorCount; ++s)
        if (looksLikeId(idAt(file, layout, s))) ++ids;
    int tracks = 0;
    for (Machine m : {Machine::Kh930, Machine::Kh940}) {
        const TrackMap map = trackMap(m);
        for (int t = 1; t <= map.trackCount; ++t)
            if (sameNonZeroIds(file, layout, firstSectorOfTrack(m, t), map.sectorsPerTrack)) ++tracks;
    }
    return {ids, ids + tracks};
}

DiskRead refused(DiskProblem problem, DiskFileKind kind) {
    // A refusal carries no disk, only the problem and the kind that was tried.
    DiskRead r;
    r.problem = std::move(problem);
    r.kind = kind;
    return r;
}

DiskRead readPlain(const std::vector<std::uint8_t>& file) {
    const LayoutScores s = scoreLayouts(file);
    const bool imgFits = s.imgIds >= kFewestLikelyIds;
    const bool interleavedFits = s.interleavedIds >= kFewestLikelyIds;
    // Neither layout shows a majority of ID-like sectors (at least 41 of 80), so the file is
    // refused.
    if (!imgFits && !interleavedFits) {
        DiskProblem p;
        p.kind = DiskProblem::Kind::NoLayout;
        p.size = static_cast<long long>(file.size());
        return refused(p, DiskFileKind::Img);
    }
    DiskRead r;
    // A tie between two fitting layouts falls to img and is flagged, and readNotes then warns the
    // knitter.
    if (imgFits && interleavedFits && s.img == s.interleaved) {
        r.kind = DiskFileKind::Img;
        r.ambiguousLayout = true;
    } else if (!interleavedFits || (imgFits && s.img > s.interleaved)) {
        r.kind = DiskFileKind::Img;
    } else {
        r.kind = DiskFileKind::Interleaved;
    }
    // Plain layouts carry no filler, so each sector's filler stays zero.
    Disk disk;
    for (int k = 0; k < kSectorCount; ++k) {
        Sector& sector = disk.sector(k);
        std::copy_n(idAt(file, r.kind, k), kIdSize, sector.id.begin());
        std::copy_n(dataAt(file, r.kind, k), kDataSize, sector.data.begin());
    }
    r.disk = std::move(disk);
    return r;
}

// Each record is a size-code byte, the ID and the data, followed in full records by the 256 filler
// bytes; short records lack the filler, which then stays zero.
DiskRead readPdd1(const std::vector<std::uint8_t>& file, int record) {
    Disk disk;
    for (int k = 0; k < kSectorCount; ++k) {
        // Record k starts at record length × k.
        const std::uint8_t* rec =
            file.data() + static_cast<std::size_t>(record) * static_cast<std::size_t>(k);
        // The first sector with another size code refuses the whole file and is named in the
        // problem.
        if (rec[0] != kPdd1SizeCode1024) {
            DiskProblem p;
            p.kind = DiskProblem::Kind::SizeCode;
            p.sector = k;
            p.value = rec[0];
            return refused(p, DiskFileKind::Pdd1);
        }
        Sector& sector = disk.sector(k);
        std::copy_n(rec + 1, kIdSize, sector.id.begin());
        std::copy_n(rec + 1 + kIdSize, kDataSize, sector.data.begin());
        if (record == kPdd1Record)
            std::copy_n(rec + 1 + kIdSize + kDataSize, kFillerSize, sector.filler.begin());
    }
    DiskRead r;
    r.kind = DiskFileKind::Pdd1;
    // writeDiskFile always writes full records, so this flag is the only trace of the short form.
    r.shortRecords = record == kShortPdd1Record;
    r.disk = std::move(disk);
    return r;
}

// --- The folder ----------------------------------------------------------------

enum class Content { Data, Id };

// A parsed sector-file name; twoDigits records whether the sector number had two digits, which
// makes the name preferred.
struct SectorFileName {
    int sector = -1;
    Content content = Content::Data;
    bool twoDigits = false;
};

// "05.dat", "5.DAT", "79.id": a sector's file; anything else is not.
std::optional<SectorFileName> sectorFileName(const std::string& name) {
    const auto dot = name.rfind('.');
    // The dot must stand at position 1 or 2: "5.dat" and "05.dat" pass, "005.dat" and ".dat" do
    // not.
    if (dot == std::string::npos || dot == 0 || dot > 2) return std::nullopt;
    // Extensions match in any letter case: "5.DAT" is sector 5's data.
    const std::string ext = toLowerAscii(name.substr(dot + 1));
    if (ext != "dat" && ext != "id") return std::nullopt;
    int sector = 0;
    for (std::size_t i = 0; i < dot; ++i) {
        // Any non-digit before the dot refuses the name.
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        sector = sector * 10 + (name[i] - '0');
    }
    // Two digits reach 99; numbers 80 to 99 are no sector.
    if (!Disk::validSector(sector)) return std::nullopt;
    // twoDigits holds only when the dot stands at 2: "05.dat" yes, "5.dat" no.
    return SectorFileName{sector, ext == "dat" ? Content::Data : Content::Id, dot == 2};
}

// "file-07.dat": the joined data of 930 track 7.
std::optional<int> joinedTrackFileName(const std::string& name) {
    const std::string lower = toLowerAscii(name);
    // Exactly eleven characters of "file-NN.dat" in any case; "file-7.dat" does not match.
    if (lower.size() != 11 || lower.compare(0, 5, "file-") != 0 || lower.compare(7, 4, ".dat") != 0)
        return std::nullopt;
    if (lower[5] < '0' || lower[5] > '9' || lower[6] < '0' || lower[6] > '9') return std::nullopt;
    const int track = (lower[5] - '0') * 10 + (lower[6] - '0');
    // "file-00.dat" and "file-41.dat" are refused as no 930 track.
    if (!validTrack(Machine::Kh930, track)) return std::nullopt;
    return track;
}

std::string twoDigits(int n) {
    // Meant for 0 to 99: 7 gives "07", 79 gives "79".
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// Reads one sector file of exactly `size` bytes into `target`.
std::optional<DiskProblem> readSectorFile(DiskFolder& folder, const std::string& name, std::size_t size,
                                          std::uint8_t* target) {
    std::string error;
    const auto bytes = folder.read(name, size, error);
    DiskProblem p;
    p.name = name;
    if (!bytes) {
        p.kind = DiskProblem::Kind::SectorFileUnreadable;
        p.system = error;
        return p;
    }
    // A file of another length is refused with its actual size: a 10-byte "05.id" reports 10
    // instead of 12.
    if (bytes->size() != size) {
        p.kind = DiskProblem::Kind::SectorFileSize;
        p.size = static_cast<long long>(bytes->size());
        p.value = static_cast<int>(size);
        return p;
    }
    // Only a file of exactly the expected size reaches the target.
    std::copy(bytes->begin(), bytes->end(), target);
    return std::nullopt;
}

} // namespace

// The names kindOfName turns back into kinds; an empty string for a value outside the enum.
const char* kindName(DiskFileKind kind) {
    switch (kind) {
    case DiskFileKind::Folder:
        return "folder";
    case DiskFileKind::Img:
        return "img";
    case DiskFileKind::Interleaved:
        return "interleaved";
    case DiskFileKind::Pdd1:
        return "pdd1";
    }
    return "";
}

std::optional<DiskFileKind> kindOfName(const std::string& name) {
    for (DiskFileKind k :
         {DiskFileKind::Folder, DiskFileKind::Img, DiskFileKind::Interleaved, DiskFileKind::Pdd1})
        if (name == kindName(k)) return k;
    return std::nullopt;
}

LayoutScores scoreLayouts(const std::vector<std::uint8_t>& file) {
    LayoutScores s;
    // Any other size leaves every score at zero.
    if (file.size() != kPlainFileSize) return s;
    std::tie(s.imgIds, s.img) = score(file, DiskFileKind::Img);
    std::tie(s.interleavedIds, s.interleaved) = score(file, DiskFileKind::Interleaved);
    return s;
}

DiskRead readDiskFile(const std::vector<std::uint8_t>& file) {
    // The size alone picks the reader; only the plain file needs its layout guessed.
    switch (file.size()) {
    case kPlainFileSize:
        return readPlain(file);
    case kPdd1FileSize:
        return readPdd1(file, kPdd1Record);
    case kShortPdd1FileSize:
        return readPdd1(file, kShortPdd1Record);
    default:
        break;
    }
    DiskProblem p;
    p.kind = DiskProblem::Kind::UnknownSize;
    p.size = static_cast<long long>(file.size());
    // An unknown size is reported with the img kind.
    return refused(p, DiskFileKind::Img);
}

DiskRead readDiskFolder(DiskFolder& folder) {
    std::string error;
    const auto names = folder.fileNames(error);
    if (!names) {
        DiskProblem p;
        p.kind = DiskProblem::Kind::FolderUnreadable;
        p.system = error;
        return refused(p, DiskFileKind::Folder);
    }
    // The file of each sector's data or ID, the two-digit name first.
    std::array<std::array<std::optional<SectorFileName>, 2>, kSectorCount> found{};
    std::array<std::array<std::string, 2>, kSectorCount> fileOf{};
    bool any = false;
    for (const std::string& name : *names) {
        const auto f = sectorFileName(name);
        if (!f) continue;
        any = true;
        // The inner index follows Content's order: 0 for data, 1 for the ID.
        auto& slot = found[static_cast<std::size_t>(f->sector)][static_cast<std::size_t>(f->content)];
        // A held name is kept when it has two digits or the newcomer has one: "5.dat" then
        // "05.dat" ends at "05.dat", while of "05.dat" and "05.DAT" the first one listed stays.
        if (slot && (slot->twoDigits || !f->twoDigits)) continue;
        slot = f;
        fileOf[static_cast<std::size_t>(f->sector)][static_cast<std::size_t>(f->content)] = name;
    }
    // A folder without any sector file is refused rather than read as a blank disk.
    if (!any) {
        DiskProblem p;
        p.kind = DiskProblem::Kind::NoSectorFiles;
        return refused(p, DiskFileKind::Folder);
    }
    DiskRead r;
    r.kind = DiskFileKind::Folder;
    Disk disk;
    // Sectors without files stay blank; a sector lacking either its data file or its ID file is
    // noted as missing.
    for (int k = 0; k < kSectorCount; ++k) {
        const auto& files = fileOf[static_cast<std::size_t>(k)];
        Sector& sector = disk.sector(k);
        if (!files[0].empty()) {
            // The first unreadable or wrongly sized file refuses the whole folder.
            if (auto p = readSectorFile(folder, files[0], kDataSize, sector.data.data()))
                return refused(*p, DiskFileKind::Folder);
        }
        if (!files[1].empty()) {
            if (auto p = readSectorFile(folder, files[1], kIdSize, sector.id.data()))
                return refused(*p, DiskFileKind::Folder);
        }
        if (files[0].empty() || files[1].empty()) r.missingSectors.push_back(k);
    }
    r.disk = std::move(disk);
    return r;
}

std::vector<std::uint8_t> writeDiskFile(const Disk& disk, DiskFileKind kind) {
    std::vector<std::uint8_t> out;
    switch (kind) {
    // Folders are written by writeDiskFolder; here they yield no bytes.
    case DiskFileKind::Folder:
        return out;
    case DiskFileKind::Img:
        // Img mirrors idAt and dataAt: all data blocks, then all IDs, so readPlain reads it back;
        // plain layouts drop the filler.
        out.reserve(kPlainFileSize);
        for (int k = 0; k < kSectorCount; ++k)
            out.insert(out.end(), disk.sector(k).data.begin(), disk.sector(k).data.end());
        for (int k = 0; k < kSectorCount; ++k)
            out.insert(out.end(), disk.sector(k).id.begin(), disk.sector(k).id.end());
        return out;
    case DiskFileKind::Interleaved:
        // One record per sector, the ID before the data.
        out.reserve(kPlainFileSize);
        for (int k = 0; k < kSectorCount; ++k) {
            out.insert(out.end(), disk.sector(k).id.begin(), disk.sector(k).id.end());
            out.insert(out.end(), disk.sector(k).data.begin(), disk.sector(k).data.end());
        }
        return out;
    case DiskFileKind::Pdd1:
        // Always full records with the filler and the 1024-byte size code, even for a disk read
        // from short records.
        out.reserve(kPdd1FileSize);
        for (int k = 0; k < kSectorCount; ++k) {
            const Sector& s = disk.sector(k);
            out.push_back(kPdd1SizeCode1024);
            out.insert(out.end(), s.id.begin(), s.id.end());
            out.insert(out.end(), s.data.begin(), s.data.end());
            out.insert(out.end(), s.filler.begin(), s.filler.end());
        }
        return out;
    }
    return out;
}

namespace {

// One file of the folder to be given new bytes.
struct FolderChange {
    std::string name;
    std::vector<std::uint8_t> bytes;
    // Whether a file stood under this name, which decides whether it is kept aside and later
    // restored or removed.
    bool existed = false;
};

// Appended to the full name: "05.dat.new" and "05.dat.old".
constexpr const char* kStagedSuffix = ".new";
constexpr const char* kKeptSuffix = ".old";

// Errors are dropped: this runs only in clean-up and at the end, where the outcome is already
// decided.
void removeQuietly(DiskFolder& folder, const std::string& name) {
    std::string ignored;
    folder.remove(name, ignored);
}

// Gives every file of `changes` its new bytes, all or none. Every new file
// is first written beside its old one under a name of its own; only when all
// are written are they put in place, each old file kept aside under another
// name until the last is in place. Where a step fails, the files already put
// in place get their old files back and the new ones go, so the folder
// holds the old disk as it was: a machine's track is never left half old,
// half new.
std::optional<DiskProblem> commitChanges(DiskFolder& folder, const std::vector<FolderChange>& changes) {
    auto failed = [](const std::string& name, const std::string& error) {
        DiskProblem p;
        p.kind = DiskProblem::Kind::WriteFailed;
        p.name = name;
        p.system = error;
        return p;
    };
    std::string error;
    std::size_t staged = 0;
    // Stages every file under its ".new" name, stopping at the first write that fails; `staged` is
    // then that change's index.
    for (; staged < changes.size(); ++staged) {
        const FolderChange& c = changes[staged];
        if (!folder.write(c.name + kStagedSuffix, c.bytes, error)) break;
    }
    if (staged < changes.size()) {
        // Removes the staged files up to and including the failing one, which may be partly
        // written. Example: of 3 changes the second fails, so changes 0 and 1 lose their ".new"
        // files.
        for (std::size_t i = 0; i <= staged && i < changes.size(); ++i)
            removeQuietly(folder, changes[i].name + kStagedSuffix);
        return failed(changes[staged].name, error);
    }
    // Put in place one by one; `done` counts those wholly in place, `keptAside`
    // says whether the one being put in place already had its old file moved.
    std::size_t done = 0;
    bool keptAside = false;
    for (; done < changes.size(); ++done) {
        const FolderChange& c = changes[done];
        keptAside = false;
        if (c.existed) {
            // When moving the old file aside fails, nothing of this change has moved and keptAside
            // stays false.
            if (!folder.rename(c.name, c.name + kKeptSuffix, error)) break;
            keptAside = true;
        }
        if (!folder.rename(c.name + kStagedSuffix, c.name, error)) break;
    }
    if (done < changes.size()) {
        const std::string failedName = changes[done].name;
        // Name and message are taken before the rollback, whose steps report into separate
        // strings.
        const std::string reason = error;
        // The one that failed half way first, then the others, last first.
        if (keptAside) {
            std::string ignored;
            folder.rename(changes[done].name + kKeptSuffix, changes[done].name, ignored);
        }
        // Walks the changes already in place from last to first, restoring each old file or
        // removing a file that is new.
        for (std::size_t i = done; i-- > 0;) {
            const FolderChange& c = changes[i];
            std::string ignored;
            if (c.existed)
                folder.rename(c.name + kKeptSuffix, c.name, ignored);
            else
                folder.remove(c.name, ignored);
        }
        // The failing change's staged file and every later one are removed.
        for (std::size_t i = done; i < changes.size(); ++i)
            removeQuietly(folder, changes[i].name + kStagedSuffix);
        return failed(failedName, reason);
    }
    // Only once every file is in place are the kept copies dropped.
    for (const FolderChange& c : changes)
        if (c.existed) removeQuietly(folder, c.name + kKeptSuffix);
    return std::nullopt;
}

bool allZero(const std::uint8_t* bytes, std::size_t count) {
    return std::all_of(bytes, bytes + count, [](std::uint8_t b) { return b == 0; });
}

} // namespace

std::optional<DiskProblem> writeDiskFolder(const Disk& disk, DiskFolder& folder) {
    // A sector's data and ID go under their two-digit names, and under every
    // other name the folder already has for them (one digit, another letter
    // case), as does a joined 930 track that has a file: no reader then
    // finds stale bytes under one of them. A file that already holds the
    // bytes is left alone, so saving one track rewrites only its files.
    //
    // A folder that holds some sector files keeps the sectors it holds: a
    // tool that writes only the sectors in use leaves the others out, and a
    // blank sector it does not hold stays out of it (it reads as blank).
    // A folder with no sector files yet gets all 80, as the tools make one.
    std::string error;
    // For every sector and content, each name the folder has for it, in any case and with one or
    // two digits.
    std::array<std::array<std::vector<std::string>, 2>, kSectorCount> namesOf{};
    // Indexed by 930 track number 1 to 40; slot 0 stays empty.
    std::array<std::vector<std::string>, 41> joinedNames{};
    bool anySectorFile = false;
    const auto names = folder.fileNames(error);
    // When the folder cannot be listed, the save goes on as for an empty folder: all 80 sectors
    // under fresh two-digit names.
    if (names) {
        for (const std::string& name : *names) {
            if (const auto f = sectorFileName(name)) {
                namesOf[static_cast<std::size_t>(f->sector)][static_cast<std::size_t>(f->content)].push_back(
                    name);
                anySectorFile = true;
            }
            if (const auto t = joinedTrackFileName(name))
                joinedNames[static_cast<std::size_t>(*t)].push_back(name);
        }
    }
    std::vector<FolderChange> changes;
    // The files of one sector's data or ID (or a joined track) whose bytes
    // differ; a file that cannot be read (a pipe under its name, say) stops
    // the save before anything is written.
    auto put = [&](const std::vector<std::string>& existing, const std::string& fresh,
                   const std::vector<std::uint8_t>& bytes) -> std::optional<DiskProblem> {
        // When a two-digit name exists it is rewritten through `existing`, so no fresh name is
        // added as well.
        const bool hasTwoDigits = std::any_of(existing.begin(), existing.end(), [](const std::string& name) {
            const auto f = sectorFileName(name);
            return f && f->twoDigits;
        });
        // An empty fresh name, as for joined tracks, only updates files that already exist and
        // never creates one.
        if (!fresh.empty() && !hasTwoDigits) changes.push_back({fresh, bytes, false});
        for (const std::string& name : existing) {
            std::string readError;
            // Comparing first leaves unchanged files untouched. A failed read aborts before
            // commitChanges, so nothing has been written yet.
            const auto old = folder.read(name, bytes.size(), readError);
            if (!old) {
                DiskProblem p;
                p.kind = DiskProblem::Kind::WriteFailed;
                p.name = name;
                p.system = readError;
                return p;
            }
            if (*old == bytes) continue;
            changes.push_back({name, bytes, true});
        }
        return std::nullopt;
    };
    for (int k = 0; k < kSectorCount; ++k) {
        const Sector& s = disk.sector(k);
        const auto& existing = namesOf[static_cast<std::size_t>(k)];
        const bool held = !existing[0].empty() || !existing[1].empty();
        const bool blank = allZero(s.data.data(), s.data.size()) && allZero(s.id.data(), s.id.size());
        // Example: a folder holding only sectors 00-09 gets no file for a blank sector 50, but a
        // sector 50 with data gets "50.dat" and "50.id".
        if (anySectorFile && !held && blank) continue;
        if (auto p = put(existing[0], twoDigits(k) + ".dat", {s.data.begin(), s.data.end()})) return p;
        if (auto p = put(existing[1], twoDigits(k) + ".id", {s.id.begin(), s.id.end()})) return p;
    }
    for (int t = 1; t <= trackMap(Machine::Kh930).trackCount; ++t) {
        const auto& existing = joinedNames[static_cast<std::size_t>(t)];
        if (existing.empty()) continue;
        // A joined file is rewritten with the 930 track's 2048 bytes taken from the disk.
        if (auto p = put(existing, {}, trackMemory(disk, Machine::Kh930, t).bytes)) return p;
    }
    // Every file has been compared before this point, and all changes are committed together.
    return commitChanges(folder, changes);
}

std::vector<std::string> readNotes(const DiskRead& read) {
    std::vector<std::string> notes;
    // A refused read gets no notes.
    if (!read.disk) return notes;
    if (read.ambiguousLayout) notes.push_back(tr(texts::kDiskLayoutAmbiguous));
    if (!read.missingSectors.empty()) {
        std::string list;
        for (std::size_t i = 0; i < read.missingSectors.size(); ++i)
            list += (i ? "," : "") + Str(read.missingSectors[i]);
        notes.push_back(tr(texts::kDiskSectorsMissing) + list + ".");
    }
    return notes;
}

std::optional<DiskFileKind> newKindOfName(const std::string& name) {
    // The kind for a new file comes from its extension in any case: "disk.IMG" is img, a name
    // without a dot gets none, and no extension yields interleaved.
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string ext = toLowerAscii(name.substr(dot + 1));
    if (ext == "img") return DiskFileKind::Img;
    if (ext == "pdd1") return DiskFileKind::Pdd1;
    return std::nullopt;
}

bool holdsSectorFiles(const std::vector<std::string>& fileNames) {
    // True when any name parses as a sector file, whatever the other names are.
    return std::any_of(fileNames.begin(), fileNames.end(),
                       [](const std::string& name) { return sectorFileName(name).has_value(); });
}

namespace {

std::string lastPart(const std::string& path) {
    // Only '/' splits: "a/b/disk.img" gives "disk.img".
    const auto cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

DiskRead readDiskAt(const std::string& path, ByteFiles& files, DiskFolders& folders) {
    // A folder is read as sector files; any other path is read whole as one disk file.
    if (folders.isFolder(path)) {
        const auto folder = folders.folder(path);
        return readDiskFolder(*folder);
    }
    std::string error;
    const auto bytes = files.readAll(path, error);
    // Whatever bytes are read, readDiskFile judges them by their size.
    if (bytes) return readDiskFile(*bytes);
    DiskRead read;
    DiskProblem p;
    p.kind = DiskProblem::Kind::SectorFileUnreadable;
    // A file that cannot be read is reported under its last path part with the system's message.
    p.name = lastPart(path);
    p.system = error;
    read.problem = p;
    return read;
}

std::optional<DiskProblem> writeDiskAt(const std::string& path, const Disk& disk, DiskFileKind kind,
                                       ByteFiles& files, DiskFolders& folders) {
    // A folder is written file by file with rollback; any other kind is serialised whole and
    // written in one writeAll call.
    if (kind == DiskFileKind::Folder) {
        const auto folder = folders.folder(path);
        return writeDiskFolder(disk, *folder);
    }
    std::string error;
    if (files.writeAll(path, writeDiskFile(disk, kind), error)) return std::nullopt;
    DiskProblem p;
    p.kind = DiskProblem::Kind::WriteFailed;
    p.name = lastPart(path);
    p.system = error;
    return p;
}

} // namespace lorvan::disk
