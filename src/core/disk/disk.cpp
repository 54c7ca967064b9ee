/*
 * Finds the machines' tracks on a Disk by the IDs their sectors carry, lists the tracks present
 * for both machines together with the tracks of the other machine they share sectors with, and
 * reads or writes one track's memory as the data of its consecutive sectors. trackPresent rests on
 * isTrackId, and presentTracks builds on trackPresent, patternCount and holds930Memory;
 * tracksOverlapping filters presentTracks' result. putTrackMemory chooses how to number a missing
 * ID from the track's own sectors, then from the disk's first present track from 10 on, then BCD.
 * describe turns a DiskProblem into the knitter's message from translated pieces.
 */
#include "disk/disk.h"

#include <algorithm>

#include "common/text_format.h"
#include "common/translate.h"
#include "disk/texts.h"
#include "sendfile/mem_image.h"

namespace lorvan::disk {
namespace {

// Track counts fixed at compile time: 40 for the 930 and 2 for the 940, so the 930's count is the
// range of every track number an ID can hold.
constexpr int kTrackCount930 = trackMap(Machine::Kh930).trackCount;
constexpr int kTrackCount940 = trackMap(Machine::Kh940).trackCount;

// Byte 0 of the ID of a track from 10 on in the given numbering.
std::uint8_t trackByte(int track, TrackNumbering numbering) {
    // Only the BCD form differs from the plain number, and only from track 10 on; track 10 is 0x0A
    // in binary and 0x10 in BCD.
    return static_cast<std::uint8_t>(numbering == TrackNumbering::Bcd ? sendfile::bcdByte(track) : track);
}

// The numbering a track's own sectors show, if any of them carries its ID.
std::optional<TrackNumbering> numberingOfTrack(const Disk& disk, Machine machine, int track) {
    // Below 10 the two numberings write the same byte, so such a track tells nothing about the
    // disk's numbering.
    if (track < 10) return std::nullopt;
    const int first = firstSectorOfTrack(machine, track);
    for (int s = first; s < first + trackMap(machine).sectorsPerTrack; ++s) {
        const SectorId& id = disk.sector(s).id;
        if (!isTrackId(id, track)) continue;
        // isTrackId has already accepted the ID in one of the two forms, so a byte other than the
        // plain number can only be the BCD form.
        return id[0] == track ? TrackNumbering::Binary : TrackNumbering::Bcd;
    }
    return std::nullopt;
}

// The numbering of the first present track from 10 on (only the 930 has
// such tracks).
std::optional<TrackNumbering> numberingOnDisk(const Disk& disk) {
    // Only the first present track is asked; being present, each of its sectors carries its ID, so
    // a track from 10 on always answers.
    for (int track = 10; track <= kTrackCount930; ++track)
        if (trackPresent(disk, Machine::Kh930, track)) return numberingOfTrack(disk, Machine::Kh930, track);
    return std::nullopt;
}

bool overlaps(Machine a, int trackA, Machine b, int trackB) {
    const int firstA = firstSectorOfTrack(a, trackA);
    const int firstB = firstSectorOfTrack(b, trackB);
    // Half-open sector ranges meet when each starts before the other ends. Example: 940 track 1
    // covers sectors 0-31 and 930 track 16 covers 30-31; 0 < 32 and 30 < 32, so they overlap.
    return firstA < firstB + trackMap(b).sectorsPerTrack && firstB < firstA + trackMap(a).sectorsPerTrack;
}

} // namespace

SectorId trackId(int track, TrackNumbering numbering) {
    // Bytes 1 to 11 stay zero; only byte 0 carries the number.
    SectorId id{};
    id[0] = trackByte(track, numbering);
    return id;
}

bool isTrackId(const SectorId& id, int track) {
    // Numbers outside 1-40 never match; the 930's range also covers both 940 tracks.
    if (track < 1 || track > kTrackCount930) return false;
    // Bytes 1 to 11 must all be zero, in either numbering.
    if (!std::all_of(id.begin() + 1, id.end(), [](std::uint8_t b) { return b == 0; })) return false;
    return id[0] == trackByte(track, TrackNumbering::Binary) ||
           id[0] == trackByte(track, TrackNumbering::Bcd);
}

bool trackPresent(const Disk& disk, Machine machine, int track) {
    // An invalid track is refused before firstSectorOfTrack could point past sector 79, where
    // Disk::sector would throw.
    if (!validTrack(machine, track)) return false;
    const int first = firstSectorOfTrack(machine, track);
    // A single sector without the ID makes the whole track absent.
    for (int s = first; s < first + trackMap(machine).sectorsPerTrack; ++s)
        if (!isTrackId(disk.sector(s).id, track)) return false;
    return true;
}

bool holds930Memory(const std::vector<std::uint8_t>& memory) {
    const auto& layout = sendfile::kLayout930;
    // Any size other than the 930 layout's is refused outright.
    if (memory.size() != static_cast<std::size_t>(layout.size)) return false;
    const auto word = [&](int at) {
        // Pointers are big-endian words: bytes 0x07, 0xFF read as 0x07FF, which is 2047.
        return (memory[static_cast<std::size_t>(at)] << 8) | memory[static_cast<std::size_t>(at) + 1];
    };
    // The free pointer lies between the first block's start and the end of
    // the memory; the directory end pointer is T - 6 - 7n for n entries.
    const int free = word(layout.freePointer());
    const int directory = word(layout.directoryPointer());
    const int empty = layout.emptyDirectoryPointer();
    if (free < layout.size - 1 - layout.firstBlockStart() || free >= layout.size) return false;
    // The directory pointer must lie at or below the empty-directory value, a whole number of
    // 7-byte entries away from it (a gap of 21 means three entries), and in the upper half of the
    // memory.
    return directory <= empty && (empty - directory) % 7 == 0 && directory > layout.size / 2;
}

std::vector<TrackListing> presentTracks(const Disk& disk) {
    std::vector<TrackListing> out;
    // Sectors covered by a present 940 track, so that a 930 track found inside one can be checked
    // more closely.
    std::array<bool, kSectorCount> claimed{};
    // 940 tracks are listed first; the stable sort below keeps them ahead of a 930 track starting
    // on the same sector.
    for (int track = 1; track <= kTrackCount940; ++track) {
        if (!trackPresent(disk, Machine::Kh940, track)) continue;
        const int first = firstSectorOfTrack(Machine::Kh940, track);
        std::fill(claimed.begin() + first, claimed.begin() + first + trackMap(Machine::Kh940).sectorsPerTrack,
                  true);
        out.push_back(
            {track, Machine::Kh940, patternCount(trackMemory(disk, Machine::Kh940, track).bytes), {}});
    }
    for (int track = 1; track <= kTrackCount930; ++track) {
        const int first = firstSectorOfTrack(Machine::Kh930, track);
        if (!trackPresent(disk, Machine::Kh930, track)) continue;
        const auto memory = trackMemory(disk, Machine::Kh930, track).bytes;
        // A 930 track's two sectors; either one lying in a 940 track puts it inside.
        const bool inside940 =
            claimed[static_cast<std::size_t>(first)] || claimed[static_cast<std::size_t>(first + 1)];
        // Inside a 940 track, the ID alone does not prove a 930 track (940 track 1's first two
        // sectors carry ID 1), so its bytes must also pass holds930Memory.
        if (inside940 && !holds930Memory(memory)) continue;
        out.push_back({track, Machine::Kh930, patternCount(memory), {}});
    }
    std::stable_sort(out.begin(), out.end(), [](const TrackListing& a, const TrackListing& b) {
        // Orders by first sector; ties, such as 940 track 1 and 930 track 1 both at sector 0, keep
        // the 940-first order of insertion.
        return firstSectorOfTrack(a.machine, a.track) < firstSectorOfTrack(b.machine, b.track);
    });
    for (TrackListing& a : out)
        for (const TrackListing& b : out)
            if (a.machine != b.machine && overlaps(a.machine, a.track, b.machine, b.track))
                a.overlaps.push_back({b.machine, b.track});
    return out;
}

std::vector<TrackListing> tracksOverlapping(const Disk& disk, Machine machine, int track) {
    std::vector<TrackListing> out;
    // An invalid track gets an empty list rather than a refusal.
    if (!validTrack(machine, track)) return out;
    for (const TrackListing& t : presentTracks(disk)) {
        // The track itself is skipped; any other track of the same machine occupies other sectors
        // and fails the overlap test.
        if (t.machine == machine && t.track == track) continue;
        if (overlaps(machine, track, t.machine, t.track)) out.push_back(t);
    }
    return out;
}

int patternCount(const std::vector<std::uint8_t>& memory) {
    sendfile::MemImage image;
    // A memory loadImage does not take counts as holding no patterns.
    if (!sendfile::loadImage(image, memory)) return 0;
    const sendfile::PatDirectoryT directory = sendfile::ReadDirectory(image);
    return static_cast<int>(std::count_if(directory.begin(), directory.end(),
                                          [](const sendfile::DirEntry& e) { return e.Stitches > 0; }));
}

std::string describe(const DiskProblem& p) {
    using Kind = DiskProblem::Kind;
    switch (p.kind) {
    case Kind::UnknownSize:
        // Numbers come from Str with their leading blank, so the translated pieces need no spaces
        // of their own around them.
        return tr(texts::kDiskUnknownSizePrefix) + Str(p.size) + tr(texts::kDiskUnknownSizeSuffix);
    case Kind::NoLayout:
        return tr(texts::kDiskNoLayout);
    case Kind::SizeCode:
        return tr(texts::kDiskSectorPrefix) + Str(p.sector) + tr(texts::kDiskSizeCodeMiddle) + Str(p.value) +
               tr(texts::kDiskSizeCodeSuffix);
    case Kind::FolderUnreadable:
        return tr(texts::kDiskFolderUnreadable) + "\r" + p.system;
    case Kind::NoSectorFiles:
        return tr(texts::kDiskNoSectorFiles);
    case Kind::SectorFileUnreadable:
        return p.name + tr(texts::kDiskCannotRead) + "\r" + p.system;
    case Kind::SectorFileSize:
        return p.name + tr(texts::kDiskFileSizeMiddle) + Str(p.size) + tr(texts::kDiskFileSizeInsteadOf) +
               Str(p.value) + tr(texts::kDiskBytesEnd);
    case Kind::WriteFailed:
        return p.name + tr(texts::kDiskCannotWrite) + "\r" + p.system;
    case Kind::NoSuchTrack:
        // The message also names the highest valid track, e.g. " 40" for the 930.
        return tr(texts::kDiskTrackPrefix) + Str(p.value) + tr(texts::kDiskNoSuchTrackMiddle) +
               machineName(p.machine) + tr(texts::kDiskTracksUpTo) + Str(trackMap(p.machine).trackCount) +
               ".";
    case Kind::MemorySize:
        return tr(texts::kDiskMemorySizePrefix) + machineName(p.machine) + tr(texts::kDiskMemorySizeMiddle) +
               Str(trackMap(p.machine).memorySize) + tr(texts::kDiskMemorySizeThisIs) + Str(p.size) +
               tr(texts::kDiskBytesEnd);
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

TrackMemory trackMemory(const Disk& disk, Machine machine, int track) {
    TrackMemory out;
    // An invalid track yields empty bytes together with the problem.
    if (!validTrack(machine, track)) {
        DiskProblem p;
        p.kind = DiskProblem::Kind::NoSuchTrack;
        p.machine = machine;
        p.value = track;
        out.problem = p;
        return out;
    }
    const TrackMap map = trackMap(machine);
    // The loop appends sectorsPerTrack whole data blocks, exactly memorySize bytes: 2 × 1024 =
    // 2048 for the 930.
    out.bytes.reserve(static_cast<std::size_t>(map.memorySize));
    const int first = firstSectorOfTrack(machine, track);
    for (int s = first; s < first + map.sectorsPerTrack; ++s) {
        const SectorData& data = disk.sector(s).data;
        // Only data is taken; IDs and filler stay out of the memory.
        out.bytes.insert(out.bytes.end(), data.begin(), data.end());
    }
    return out;
}

std::optional<DiskProblem> putTrackMemory(Disk& disk, Machine machine, int track,
                                          const std::vector<std::uint8_t>& memory) {
    DiskProblem p;
    p.machine = machine;
    // Both checks run before any sector is touched, so a refusal leaves the disk unchanged.
    if (!validTrack(machine, track)) {
        p.kind = DiskProblem::Kind::NoSuchTrack;
        p.value = track;
        return p;
    }
    const TrackMap map = trackMap(machine);
    if (memory.size() != static_cast<std::size_t>(map.memorySize)) {
        p.kind = DiskProblem::Kind::MemorySize;
        p.size = static_cast<long long>(memory.size());
        return p;
    }
    const TrackNumbering numbering =
        numberingOfTrack(disk, machine, track).value_or(numberingOnDisk(disk).value_or(TrackNumbering::Bcd));
    const int first = firstSectorOfTrack(machine, track);
    for (int i = 0; i < map.sectorsPerTrack; ++i) {
        Sector& sector = disk.sector(first + i);
        // Sector i takes memory bytes i × 1024 through i × 1024 + 1023.
        std::copy_n(memory.begin() + static_cast<std::ptrdiff_t>(i) * kDataSize, kDataSize,
                    sector.data.begin());
        // An ID already valid in either numbering is kept; only a sector without the track's ID
        // gets a new one.
        if (!isTrackId(sector.id, track)) sector.id = trackId(track, numbering);
    }
    return std::nullopt;
}

} // namespace lorvan::disk
