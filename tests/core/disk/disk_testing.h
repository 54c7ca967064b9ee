#pragma once
// Shared pieces of the disk tests: disks with tracks present, memories as a
// machine leaves them, a byte diff, a folder in a temporary directory and a
// folder in memory whose faults are scripted.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "disk/disk.h"
#include "disk/disk_files.h"
#include "ports/disk_folder.h"
#include "support/unscripted.h"

namespace lorvan::test {

// Bytes that differ from sector to sector and from track to track.
inline std::vector<std::uint8_t> patternedBytes(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> out(size);
    unsigned v = seed * 2654435761u + 1;
    for (auto& b : out) {
        v = v * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(v >> 16);
    }
    return out;
}

// A 930 memory after the six saves of a real machine: 901 (10 x 10), 903
// (16 x 16, moved up by the delete of the 12 x 12 902) and then 902 again
// (20 x 20) in slot 2. The end entry kept the wrapped offset FF E8 of the
// delete, and the slot after it holds a stale copy of it.
inline std::vector<std::uint8_t> machineWritten930() {
    std::vector<std::uint8_t> m(2048, 0);
    const std::vector<std::vector<std::uint8_t>> entries = {{0x01, 0x20, 0x01, 0x00, 0x10, 0x09, 0x01},
                                                            {0x01, 0x34, 0x01, 0x60, 0x16, 0x09, 0x03},
                                                            {0x01, 0x5D, 0x02, 0x00, 0x20, 0x09, 0x02},
                                                            {0xFF, 0xE8, 0x00, 0x00, 0x00, 0x09, 0x04},
                                                            {0xFF, 0xE8, 0x00, 0x00, 0x00, 0x09, 0x03}};
    for (std::size_t k = 0; k < entries.size(); ++k)
        std::copy(entries[k].begin(), entries[k].end(), m.begin() + static_cast<std::ptrdiff_t>(7 * k));
    m[0x700] = 0x01;
    m[0x701] = 0x99;
    m[0x710] = 0x07;
    m[0x711] = 0xE4;
    m[0x7EA] = 0x19;
    m[0x7EB] = 0x02;
    m[0x7FF] = 0x10;
    return m;
}

// A 930 memory holding `patterns` patterns of 10 x 10 (at most 9), the
// rest of it patterned from `seed` below the directory.
inline std::vector<std::uint8_t> memory930(int patterns, unsigned seed) {
    std::vector<std::uint8_t> m = patternedBytes(2048, seed);
    for (int k = 0; k <= 9; ++k) {
        const auto e = static_cast<std::size_t>(7 * k);
        const int offset = k < patterns ? 0x120 + 20 * k : 0;
        const std::vector<std::uint8_t> entry = {static_cast<std::uint8_t>(offset >> 8),
                                                 static_cast<std::uint8_t>(offset & 0xFF),
                                                 0x01,
                                                 0x00,
                                                 0x10,
                                                 0x09,
                                                 static_cast<std::uint8_t>(k + 1)};
        std::copy(entry.begin(), entry.end(), m.begin() + static_cast<std::ptrdiff_t>(e));
    }
    return m;
}

// A 940 memory with `patterns` entries of 24 x 60 (at most 9).
inline std::vector<std::uint8_t> memory940(int patterns, unsigned seed) {
    std::vector<std::uint8_t> m = patternedBytes(32768, seed);
    for (int k = 0; k <= 9; ++k) {
        const auto e = static_cast<std::size_t>(7 * k);
        const int offset = k < patterns ? 0x120 + 400 * k : 0;
        const std::vector<std::uint8_t> entry = {static_cast<std::uint8_t>(offset >> 8),
                                                 static_cast<std::uint8_t>(offset & 0xFF),
                                                 0x06,
                                                 0x00,
                                                 0x24,
                                                 0x09,
                                                 static_cast<std::uint8_t>(k + 1)};
        std::copy(entry.begin(), entry.end(), m.begin() + static_cast<std::ptrdiff_t>(e));
    }
    return m;
}

// Writes `memory` into a track and gives every sector of it the ID byte 0
// `idByte` (the other ID bytes 0).
inline void placeTrack(disk::Disk& d, disk::Machine machine, int track,
                       const std::vector<std::uint8_t>& memory, std::uint8_t idByte) {
    const int first = disk::firstSectorOfTrack(machine, track);
    for (int i = 0; i < disk::trackMap(machine).sectorsPerTrack; ++i) {
        disk::Sector& s = d.sector(first + i);
        std::copy_n(memory.begin() + static_cast<std::ptrdiff_t>(i) * disk::kDataSize, disk::kDataSize,
                    s.data.begin());
        s.id = {};
        s.id[0] = idByte;
    }
}

// A disk as a 930 leaves it: tracks 1 to `tracks`, the rest blank.
inline disk::Disk disk930(int tracks) {
    disk::Disk d;
    for (int t = 1; t <= tracks; ++t)
        placeTrack(d, disk::Machine::Kh930, t, memory930(t % 4, static_cast<unsigned>(t)),
                   static_cast<std::uint8_t>(t));
    return d;
}

// A disk with both 940 tracks and data in the unused sectors 64-79.
inline disk::Disk disk940() {
    disk::Disk d;
    placeTrack(d, disk::Machine::Kh940, 1, memory940(3, 1), 1);
    placeTrack(d, disk::Machine::Kh940, 2, memory940(1, 2), 2);
    for (int s = 64; s < disk::kSectorCount; ++s) {
        const auto bytes = patternedBytes(disk::kDataSize, static_cast<unsigned>(100 + s));
        std::copy(bytes.begin(), bytes.end(), d.sector(s).data.begin());
    }
    return d;
}

// A disk where every track's ID and every sector's data and filler differ:
// a whole-disk round trip must keep all of it.
inline disk::Disk everySectorDifferent(bool filler) {
    disk::Disk d = disk930(40);
    for (int s = 0; s < disk::kSectorCount; ++s) {
        if (filler) {
            const auto bytes = patternedBytes(disk::kFillerSize, static_cast<unsigned>(500 + s));
            std::copy(bytes.begin(), bytes.end(), d.sector(s).filler.begin());
        }
    }
    return d;
}

// Compares two byte strings; a mismatch gives the sizes and the first
// differing bytes as offset: expected / actual.
inline ::testing::AssertionResult sameBytes(const std::vector<std::uint8_t>& expected,
                                            const std::vector<std::uint8_t>& actual) {
    std::string diff;
    int shown = 0;
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()) && shown < 16; ++i) {
        if (expected[i] == actual[i]) continue;
        char buf[96];
        std::snprintf(buf, sizeof buf, "  %6zu (0x%05zX): expected %02X, got %02X\n", i, i, expected[i],
                      actual[i]);
        diff += buf;
        ++shown;
    }
    if (expected.size() == actual.size() && diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "bytes differ (sizes " << expected.size() << " and " << actual.size() << "):\n"
           << diff;
}

// Which sectors of two disks differ, as a list ("3 id, 4 data").
inline std::string sectorDiff(const disk::Disk& a, const disk::Disk& b) {
    std::string out;
    for (int s = 0; s < disk::kSectorCount; ++s) {
        if (a.sector(s).id != b.sector(s).id) out += " " + std::to_string(s) + " id,";
        if (a.sector(s).data != b.sector(s).data) out += " " + std::to_string(s) + " data,";
        if (a.sector(s).filler != b.sector(s).filler) out += " " + std::to_string(s) + " filler,";
    }
    return out;
}

// A fresh temporary directory, removed again at the end.
class TempDir {
  public:
    explicit TempDir(const std::string& name) {
        m_path =
            std::filesystem::temp_directory_path() /
            ("lorvan-disk-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

// A folder in memory. Reading a file that was never listed, and any fault
// not scripted, fails the test.
class MemoryFolder : public DiskFolder {
  public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::set<std::string> unreadable; // reads fail with "kapot"
    // Writes fail with "vol", also of the new file written beside the old
    // one under the name with ".new" added.
    std::set<std::string> unwritable;
    // The first rename onto the name fails with "bezet" (the file is in
    // use a moment); renames after it go through.
    std::set<std::string> unrenamable;
    bool listable = true;
    // The files given new bytes, in order: a file written under its own
    // name, or one written beside it and then put in its place.
    std::vector<std::string> written;

    std::optional<std::vector<std::string>> fileNames(std::string& error) override {
        if (!listable) {
            error = "geen toegang";
            return std::nullopt;
        }
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files)
            names.push_back(name);
        return names;
    }
    std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::size_t limit,
                                                  std::string& error) override {
        if (unreadable.count(name)) {
            error = "kapot";
            return std::nullopt;
        }
        const auto it = files.find(name);
        if (it == files.end()) failUnscripted("read of a file never listed: " + name);
        std::vector<std::uint8_t> bytes = it->second;
        if (bytes.size() > limit + 1) bytes.resize(limit + 1);
        return bytes;
    }
    bool write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) override {
        if (unwritable.count(withoutStagedSuffix(name))) {
            error = "vol";
            return false;
        }
        files[name] = bytes;
        if (withoutStagedSuffix(name) == name) written.push_back(name);
        return true;
    }
    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        const auto it = files.find(from);
        if (it == files.end()) failUnscripted("rename of a file that is not there: " + from);
        if (unrenamable.erase(to)) {
            error = "bezet";
            return false;
        }
        files[to] = it->second;
        files.erase(from);
        if (withoutStagedSuffix(from) == to) written.push_back(to);
        return true;
    }
    bool remove(const std::string& name, std::string&) override {
        files.erase(name);
        return true;
    }

  private:
    static std::string withoutStagedSuffix(const std::string& name) {
        const std::string suffix = ".new";
        return name.size() > suffix.size() &&
                       name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0
                   ? name.substr(0, name.size() - suffix.size())
                   : name;
    }
};

} // namespace lorvan::test
