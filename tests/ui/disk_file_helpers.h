#pragma once
// Machine memories and disk files as the window tests lay them out in their
// temporary folder, and read them back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "disk/disk.h"
#include "disk/disk_files.h"
#include "platform/qt_files.h"
#include "sendfile/mem_image.h"
#include "sendfile/placement.h"

namespace lorvan::test {

// The empty memory of `machine`, as "&Nieuw" makes it.
inline std::vector<std::uint8_t> emptyMemory(sendfile::Machine machine) {
    sendfile::MemImage image;
    sendfile::makeEmptyImage(image, machine);
    return image.memoryBytes();
}

// The memory of `machine` holding one pattern of `rows` rows (a diagonal of
// black stitches on white), placed as the window places it.
inline std::vector<std::uint8_t> memoryWithPattern(sendfile::Machine machine, int rows) {
    using namespace lorvan::sendfile;
    MemImage image;
    makeEmptyImage(image, machine);
    PatternGrid picture(12, rows, PaletteColor(15));
    for (int y = 0; y < rows; ++y)
        picture.set(y % 12, y, PaletteColor(0));
    PlacementRequest request;
    request.BackColor = PaletteColor(15);
    request.answers.colourPasses = true;
    const Placement plan = planPlacement(image, ReadDirectory(image), picture, request);
    EXPECT_EQ(plan.kind, Placement::Kind::Place) << (plan.refusal ? plan.refusal->text : "");
    if (plan.kind == Placement::Kind::Place) applyPlacement(image, picture, request.BackColor, plan);
    return image.memoryBytes();
}

inline std::vector<std::uint8_t> readFile(const std::string& path) {
    QtByteFiles files;
    std::string error;
    return files.readAll(path, error).value_or(std::vector<std::uint8_t>{});
}

// Writes `disk` as a disk file of `kind` at `path`.
inline ::testing::AssertionResult writeDisk(const std::string& path, const disk::Disk& disk,
                                            disk::DiskFileKind kind) {
    QtByteFiles files;
    std::string error;
    if (!files.writeAll(path, disk::writeDiskFile(disk, kind), error))
        return ::testing::AssertionFailure() << path << ": " << error;
    return ::testing::AssertionSuccess();
}

} // namespace lorvan::test
