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

// The memo label under the edit view: hidden, reading out the memo digit of
// the row under the pointer ("M&emo informatie"), or reading it out while
// presses on the edit view step it ("Wijzigen &Memo"), in another colour.
enum class MemoLabelMode { Hidden, Reading, Editing };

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
    // What `MemoLabel` does, and with it whether it is shown and its colour.
    MemoLabelMode memoLabel = MemoLabelMode::Hidden;
    std::string memoLabelText;
    // "M&emo informatie" is checked: the knitter wants the memo read-out
    // whenever a pattern from the memory image is on screen.
    bool memoInfo = false;

    // Presses on the edit view step memo digits instead of drawing.
    bool memoEditing() const { return memoLabel == MemoLabelMode::Editing; }
    bool memoLabelShown() const { return memoLabel != MemoLabelMode::Hidden; }
    // A palette index: 12 normally, 9 while memo digits are being edited.
    int memoLabelColour() const { return memoEditing() ? kMemoLabelEditingColour : kMemoLabelNormalColour; }
    // The memo label hidden and memo editing ended: the pattern on screen
    // is no stored pattern's any more, or its rows no longer match.
    void hideMemo() { memoLabel = MemoLabelMode::Hidden; }
    // The read-out shown, unless the digits are being edited.
    void showMemoReading() {
        if (memoLabel == MemoLabelMode::Hidden) memoLabel = MemoLabelMode::Reading;
    }
};

} // namespace lorvan
