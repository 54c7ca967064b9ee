#pragma once
// The send file's part of the application state: the memory image, its
// decoded directory and the work tables of the pattern checks.
#include <array>
#include <cstdint>
#include <string>

#include "pattern/palette.h"
#include "sendfile/mem_image.h"

namespace lorvan {

struct SendFileState {
    MemImage memImage;
    PatDirectoryT PatDirectory{};
    std::string SendFileName;
    std::string SendFileDir;
    std::string SendFileFilter = "*.BVB";
    bool SendFileChanged = false;
    std::int16_t ChosenPatNo = 0;
    std::array<std::int16_t, 16> ColourLastRow{};
    std::array<Rgb, 16> ColourRGB{};
    bool MultiColourRows = false;
    std::int16_t MachineRows = 0;
    std::int16_t ColourCount = 0;
    bool PatCheckOK = false;
    std::int16_t MemoBase = 0;
    std::string MemoLabelText;    // `MemoLabel`
};

} // namespace lorvan
