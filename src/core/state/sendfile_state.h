#pragma once
// The send file's part of the application state: the memory image, its
// decoded directory, the work tables of the pattern checks and the memo
// read-out.
#include <array>
#include <cstdint>
#include <string>

#include "model/palette.h"
#include "sendfile/mem_image.h"

namespace lorvan {

inline constexpr int kMemoLabelNormalColour = 12; // palette index
inline constexpr int kMemoLabelEditingColour = 9;

struct SendFileState {
    sendfile::MemImage memImage; // `sendfile::MemImage`
    sendfile::PatDirectoryT PatDirectory{};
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
    // `MemoLabel`: its text, whether it is shown, and its text colour (a
    // palette index: 12 normally, 9 while memo digits are being edited).
    std::string MemoLabelText;
    bool MemoLabelVisible = false;
    int MemoLabelColour = kMemoLabelNormalColour;
    // The two memo modes. `MemoEditing`: presses on the edit view change the
    // memo digit of the row under the pointer instead of drawing ("Wijzigen
    // &Memo"). `MemoInfo`: the knitter wants the memo read-out whenever a
    // pattern from the memory image is on screen ("M&emo informatie").
    bool MemoEditing = false;
    bool MemoInfo = false;
};

} // namespace lorvan
