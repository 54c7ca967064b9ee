#pragma once
// The floppy disk of the knitting machines' disk drive, and where the
// machines keep their memories on it.
//
// A disk is 80 sectors, numbered 0 to 79. Each sector is a 12-byte identity
// (its ID) and 1024 data bytes. The drive treats the ID as data of its own:
// the machine writes it when it saves a memory and searches for it when it
// loads one.
//
// A machine saves or loads one "track", chosen by the number keyed in:
//
//   machine   memory   tracks   track n                   memory byte m
//   KH-930    2048     1-40     sectors 2n-2, 2n-1        sector 2n-2 + m/1024
//   KH-940    32768    1-2      sectors 32(n-1)..32n-1    sector 32(n-1) + m/1024
//
// (at m mod 1024 within the sector; the 940 leaves sectors 64-79 unused).
//
// Every sector of track n carries the ID  n 00 00 00 00 00 00 00 00 00 00 00.
// From track 10 on, some disks hold n in binary (0x0A) and others in binary-
// coded decimal (0x10); where the sector stands says which track it is, so
// both count as the track's ID. A machine writes its own IDs when it saves,
// so IDs are kept exactly as they were read: the program writes an ID only
// into a sector of a track that does not carry the track's ID yet.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sendfile/mem_image.h"

namespace lorvan::disk {

inline constexpr int kSectorCount = 80;
inline constexpr int kIdSize = 12;
inline constexpr int kDataSize = 1024;
// Some disk files keep the drive's physical sector of 1280 bytes: the data,
// then 256 more bytes that the machines never see.
inline constexpr int kFillerSize = 256;

using SectorId = std::array<std::uint8_t, kIdSize>;
using SectorData = std::array<std::uint8_t, kDataSize>;
using SectorFiller = std::array<std::uint8_t, kFillerSize>;

struct Sector {
    SectorId id{};
    SectorData data{};
    // The rest of the physical sector where the disk file keeps it (zeros
    // otherwise); carried along unchanged.
    SectorFiller filler{};
    bool operator==(const Sector&) const = default;
};

// A whole disk. A new one is a blank, formatted disk: every ID and every
// data byte zero.
class Disk {
  public:
    Disk() : m_sectors(kSectorCount) {}

    static constexpr bool validSector(int sector) { return sector >= 0 && sector < kSectorCount; }
    // The sector `sector` (0-79); any other number throws std::out_of_range.
    const Sector& sector(int sector) const { return m_sectors.at(static_cast<std::size_t>(sector)); }
    Sector& sector(int sector) { return m_sectors.at(static_cast<std::size_t>(sector)); }

    bool operator==(const Disk&) const = default;

  private:
    std::vector<Sector> m_sectors;
};

// --- The machines' tracks ----------------------------------------------------

// The machine families and their memories are the send file's.
using sendfile::Machine;
using sendfile::machineName;
using sendfile::machineOfMemorySize;

struct TrackMap {
    int trackCount;      // tracks 1 .. trackCount
    int sectorsPerTrack; // the memory's size in sectors
    int memorySize;      // bytes
};

constexpr TrackMap trackMap(Machine machine) {
    const int size = sendfile::layoutOf(machine).size;
    return TrackMap{machine == Machine::Kh930 ? 40 : 2, size / kDataSize, size};
}
constexpr bool validTrack(Machine machine, int track) {
    return track >= 1 && track <= trackMap(machine).trackCount;
}
// The first sector of a valid track.
constexpr int firstSectorOfTrack(Machine machine, int track) {
    return (track - 1) * trackMap(machine).sectorsPerTrack;
}

// How a track number from 10 on is written into byte 0 of an ID.
enum class TrackNumbering { Binary, Bcd };

// The ID of track `track` (1-40).
SectorId trackId(int track, TrackNumbering numbering);
// Whether `id` is the ID of track `track`, in either numbering.
bool isTrackId(const SectorId& id, int track);

// A track is present when every sector of it carries its ID.
bool trackPresent(const Disk& disk, Machine machine, int track);

// A track of one machine.
struct TrackRef {
    Machine machine = Machine::Kh940;
    int track = 0;
    bool operator==(const TrackRef&) const = default;
};

// A track present on the disk, as the list of tracks shows it.
struct TrackListing {
    int track = 0;
    Machine machine = Machine::Kh940;
    int patterns = 0; // patterns in the memory's directory
    // Listed tracks of the other machine that share sectors with this one:
    // one of them was written over the other, and the knitter chooses which
    // to take.
    std::vector<TrackRef> overlaps;
    bool operator==(const TrackListing&) const = default;
};

// The tracks present, in the order of their first sector (a 940 track before
// a 930 track that starts on the same sector). The first two sectors of a 940
// track 1 carry the ID of 930 track 1 too; they count as a 930 track only
// when they hold a 930 memory (its control area in order), as they do when
// a 930 saved its track 1 over the 940's. Such tracks list each other as
// overlapping.
std::vector<TrackListing> presentTracks(const Disk& disk);

// Whether 2048 bytes hold a 930 memory as the machine keeps it: its free
// pointer and its directory end pointer in their places and in range.
bool holds930Memory(const std::vector<std::uint8_t>& memory);

// The tracks of the list that putting a memory into `track` would overwrite
// in part or whole (the track itself not counted).
std::vector<TrackListing> tracksOverlapping(const Disk& disk, Machine machine, int track);

// The number of patterns in a memory's directory (2048 or 32768 bytes; 0 for
// any other size). The directory is read as the send file's pattern list
// reads it: entries up to the end entry, each with a width above 0.
int patternCount(const std::vector<std::uint8_t>& memory);

// --- Refusals ------------------------------------------------------------------

// Why a disk, a disk file or a memory was refused.
struct DiskProblem {
    enum class Kind {
        UnknownSize,          // a file of a size no disk file has (`size`)
        NoLayout,             // 82,880 bytes, but neither layout shows IDs
        SizeCode,             // a sector record with a size code other than 1024 bytes (`sector`, `value`)
        FolderUnreadable,     // the folder cannot be listed (`system`)
        NoSectorFiles,        // the folder holds no sector files at all
        SectorFileUnreadable, // `name` cannot be read (`system`)
        SectorFileSize,       // `name` has `size` bytes instead of `value`
        WriteFailed,          // `name` cannot be written (`system`)
        NoSuchTrack,          // `machine` has no track `value`
        MemorySize,           // a memory of `size` bytes for `machine`
    };
    Kind kind = Kind::UnknownSize;
    long long size = 0;
    int sector = -1;
    int value = 0;
    Machine machine = Machine::Kh940;
    std::string name;
    std::string system;
    bool operator==(const DiskProblem&) const = default;
};

// The refusal as the knitter reads it, in the knitter's language; a line
// break inside it is a carriage return.
std::string describe(const DiskProblem& problem);

// --- A track's memory --------------------------------------------------------

// The memory kept in a track (2048 or 32768 bytes), whether the track is
// present or not; a track the machine does not have is refused.
struct TrackMemory {
    std::vector<std::uint8_t> bytes;
    std::optional<DiskProblem> problem;
};
TrackMemory trackMemory(const Disk& disk, Machine machine, int track);

// Puts a memory into a track: the data of the track's sectors become the
// memory's bytes. A sector that carries the track's ID keeps it; the others
// get it, with a number from 10 on written as another sector of the track
// writes it, else as the disk's other tracks do, else in binary-coded decimal.
// The rest of the disk is left as it was. Refuses a track the machine does
// not have and a memory of the wrong size, and then changes nothing.
std::optional<DiskProblem> putTrackMemory(Disk& disk, Machine machine, int track,
                                          const std::vector<std::uint8_t>& memory);

} // namespace lorvan::disk
