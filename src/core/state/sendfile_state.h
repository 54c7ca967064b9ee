#pragma once
// The send file's part of the application state: the open send file, the
// work tables of the pattern checks and the memo read-out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/palette.h"
#include "sendfile/mem_image.h"
#include "state/open_send_file.h"

namespace lorvan {

inline constexpr int kMemoLabelNormalColour = 12; // palette index
inline constexpr int kMemoLabelEditingColour = 9;

// The open send file (see OpenSendFile), the work tables of the pattern
// checks and the memo read-out that go with it.
struct SendFileState : OpenSendFile {
    std::string SendFileFilter = "*.BVB";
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

    // The memo label hidden and memo editing ended: the pattern on screen
    // is no stored pattern's any more, or its rows no longer match.
    void hideMemo() {
        MemoLabelVisible = false;
        MemoLabelColour = kMemoLabelNormalColour;
        MemoEditing = false;
    }
};

} // namespace lorvan
