#pragma once
// The send file's part of the application state: the memory image, its
// decoded directory, the work tables of the pattern checks and the memo
// read-out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "disk/disk_files.h"
#include "model/palette.h"
#include "sendfile/mem_image.h"

namespace lorvan {

inline constexpr int kMemoLabelNormalColour = 12; // palette index
inline constexpr int kMemoLabelEditingColour = 9;

// Where the send file lives when it is one track of a disk (a disk file or a
// folder of sector files) rather than a file of its own. "Op&slaan" writes
// the memory back into that track, keeping every other sector and every ID
// of the disk as they are; a transfer to the machine can serve the rest of
// the disk around it.
struct SendFileDiskOrigin {
    std::string path;                                  // the disk file or folder: directory, "/", name
    disk::DiskFileKind kind = disk::DiskFileKind::Img; // the kind it is written back as
    int track = 0;                                     // the track, of the memory's machine
    bool operator==(const SendFileDiskOrigin&) const = default;
};

struct SendFileState {
    sendfile::MemImage memImage; // `sendfile::MemImage`
    sendfile::PatDirectoryT PatDirectory{};
    std::string SendFileName;
    std::string SendFileDir;
    std::string SendFileFilter = "*.BVB";
    bool SendFileChanged = false;
    // Set while the send file is a track of a disk; then `SendFileName` and
    // `SendFileDir` name the disk file or folder. Cleared by "&Nieuw", by
    // opening or saving as a plain send file, and wherever the name goes.
    std::optional<SendFileDiskOrigin> SendFileDisk;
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
