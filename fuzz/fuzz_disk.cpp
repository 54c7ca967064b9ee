// Any bytes taken as a disk file of every kind, and as a folder of sector
// files: reading must refuse or give a disk, never crash or hang; a disk
// that was read lists its tracks, gives and takes their memories, and comes
// back unchanged through every kind of file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "disk/disk.h"
#include "disk/disk_files.h"
#include "ports/disk_folder.h"

using namespace lorvan;
using namespace lorvan::disk;

namespace {

// A folder in memory whose files are cut from the input.
class BytesFolder : public DiskFolder {
  public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::optional<std::vector<std::string>> fileNames(std::string&) override {
        std::vector<std::string> names;
        for (const auto& f : files)
            names.push_back(f.first);
        return names;
    }
    std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::size_t limit,
                                                  std::string& error) override {
        const auto it = files.find(name);
        if (it == files.end()) {
            error = "missing";
            return std::nullopt;
        }
        std::vector<std::uint8_t> b = it->second;
        if (b.size() > limit + 1) b.resize(limit + 1);
        return b;
    }
    bool write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string&) override {
        files[name] = bytes;
        return true;
    }
    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        const auto it = files.find(from);
        if (it == files.end()) {
            error = "missing";
            return false;
        }
        files[to] = it->second;
        files.erase(from);
        return true;
    }
    bool remove(const std::string& name, std::string&) override {
        files.erase(name);
        return true;
    }
};

// The input stretched or cut to `size` bytes, repeated from its start.
std::vector<std::uint8_t> sized(const std::uint8_t* data, std::size_t size, std::size_t target) {
    std::vector<std::uint8_t> out(target, 0);
    if (size == 0) return out;
    for (std::size_t i = 0; i < target; ++i)
        out[i] = data[i % size];
    return out;
}

void check(bool ok) {
    if (!ok) std::abort();
}

void exercise(const DiskRead& r, std::uint8_t choice) {
    if (!r.disk) {
        check(r.problem.has_value());
        (void)describe(*r.problem);
        return;
    }
    (void)readNotes(r);
    Disk d = *r.disk;
    for (const TrackListing& t : presentTracks(d)) {
        const TrackMemory m = trackMemory(d, t.machine, t.track);
        check(!m.problem && patternCount(m.bytes) == t.patterns);
        (void)tracksOverlapping(d, t.machine, t.track);
    }
    // Every kind keeps the disk (the filler only where the kind has it).
    for (DiskFileKind kind : {DiskFileKind::Pdd1, DiskFileKind::Img, DiskFileKind::Interleaved}) {
        const DiskRead back = readDiskFile(writeDiskFile(d, kind));
        // An 82,880-byte file whose IDs do not look like IDs, or look less
        // like IDs than its data do, is not read back as what was written.
        if (!back.disk || back.kind != kind) continue;
        for (int s = 0; s < kSectorCount; ++s)
            check(back.disk->sector(s).id == d.sector(s).id && back.disk->sector(s).data == d.sector(s).data);
    }
    BytesFolder folder;
    check(!writeDiskFolder(d, folder));
    const DiskRead fromFolder = readDiskFolder(folder);
    check(fromFolder.disk && fromFolder.missingSectors.empty());

    // A memory into a track, chosen by the input, and back out.
    const Machine machine = choice & 1 ? Machine::Kh930 : Machine::Kh940;
    const int track = (choice >> 1) % 42;
    const std::vector<std::uint8_t> memory(static_cast<std::size_t>(trackMap(machine).memorySize), choice);
    const Disk before = d;
    if (putTrackMemory(d, machine, track, memory)) {
        check(d == before);
    } else {
        check(trackMemory(d, machine, track).bytes == memory && trackPresent(d, machine, track));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t choice = size ? data[0] : 0;
    exercise(readDiskFile(std::vector<std::uint8_t>(data, data + size)), choice);
    for (std::size_t target : {kPlainFileSize, kShortPdd1FileSize, kPdd1FileSize})
        exercise(readDiskFile(sized(data, size, target)), choice);

    // A folder: names and sizes taken from the input in turn.
    static const char* const kNames[] = {"00.dat", "00.id",       "5.dat", "05.id",  "79.dat", "79.id",
                                         "80.dat", "file-01.dat", "7.id",  "07.dat", "x.dat",  ".id"};
    BytesFolder folder;
    std::size_t at = 0;
    while (at + 2 <= size) {
        const char* name = kNames[data[at] % (sizeof kNames / sizeof kNames[0])];
        const std::size_t length = std::min<std::size_t>(data[at + 1] * 8u, size - at - 2);
        folder.files[name] = std::vector<std::uint8_t>(data + at + 2, data + at + 2 + length);
        at += 2 + length;
    }
    exercise(readDiskFolder(folder), choice);
    return 0;
}
