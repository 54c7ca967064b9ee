// Speed of the disk files: a full disk (every sector holding data, the 930's
// 40 tracks present) converted from each kind of file into each other kind,
// the folder kind through a real folder of sector files. Prints figures;
// the target (below 50 ms for any pair) is read off, not asserted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "disk/disk.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"

using namespace lorvan::disk;
namespace fs = std::filesystem;

namespace {

Disk fullDisk() {
    Disk d;
    std::mt19937 rng(5);
    for (int s = 0; s < kSectorCount; ++s) {
        Sector& sector = d.sector(s);
        sector.id[0] = static_cast<std::uint8_t>(s / 2 + 1);
        for (auto& b : sector.data)
            b = static_cast<std::uint8_t>(rng());
    }
    return d;
}

const std::vector<DiskFileKind> kKinds = {DiskFileKind::Folder, DiskFileKind::Img, DiskFileKind::Interleaved,
                                          DiskFileKind::Pdd1};

fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("lorvan-bench-disk-" + name);
}

void convert(benchmark::State& state, DiskFileKind from, DiskFileKind to) {
    const Disk disk = fullDisk();
    const std::string tag = std::string(kindName(from)) + "-" + kindName(to);
    const fs::path source = scratch(tag + "-in");
    const fs::path target = scratch(tag + "-out");
    fs::remove_all(source);
    fs::remove_all(target);
    StdDiskFolder sourceFolder(source.string());
    std::vector<std::uint8_t> file;
    if (from == DiskFileKind::Folder) {
        if (writeDiskFolder(disk, sourceFolder)) state.SkipWithError("cannot write the source folder");
    } else {
        file = writeDiskFile(disk, from);
    }
    for (auto _ : state) {
        const DiskRead r = from == DiskFileKind::Folder ? readDiskFolder(sourceFolder) : readDiskFile(file);
        if (!r.disk || r.kind != from) {
            state.SkipWithError("not read as written");
            break;
        }
        if (to == DiskFileKind::Folder) {
            // Into a new folder each time.
            state.PauseTiming();
            fs::remove_all(target);
            state.ResumeTiming();
            StdDiskFolder targetFolder(target.string());
            if (writeDiskFolder(*r.disk, targetFolder)) {
                state.SkipWithError("cannot write the folder");
                break;
            }
        } else {
            benchmark::DoNotOptimize(writeDiskFile(*r.disk, to));
        }
    }
    fs::remove_all(source);
    fs::remove_all(target);
}

const bool kRegistered = [] {
    for (DiskFileKind from : kKinds)
        for (DiskFileKind to : kKinds)
            benchmark::RegisterBenchmark(
                ("BM_ConvertDisk/" + std::string(kindName(from)) + "_to_" + kindName(to)).c_str(),
                [from, to](benchmark::State& s) { convert(s, from, to); })
                ->Unit(benchmark::kMillisecond);
    return true;
}();

// A memory saved into one track of a disk kept as a folder: the folder read,
// the track put in, the folder written (only the track's files change).
void BM_SaveTrackIntoFolder(benchmark::State& state) {
    const fs::path dir = scratch("save-track");
    fs::remove_all(dir);
    {
        StdDiskFolder folder(dir.string());
        if (writeDiskFolder(fullDisk(), folder)) state.SkipWithError("cannot write the folder");
    }
    std::vector<std::uint8_t> memory(2048, 0);
    for (auto _ : state) {
        ++memory[100];
        StdDiskFolder folder(dir.string());
        DiskRead r = readDiskFolder(folder);
        if (!r.disk || putTrackMemory(*r.disk, Machine::Kh930, 7, memory) ||
            writeDiskFolder(*r.disk, folder)) {
            state.SkipWithError("cannot save the track");
            break;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveTrackIntoFolder)->Unit(benchmark::kMillisecond);

void BM_ListTracks(benchmark::State& state) {
    Disk d = fullDisk();
    for (auto _ : state)
        benchmark::DoNotOptimize(presentTracks(d));
}
BENCHMARK(BM_ListTracks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
