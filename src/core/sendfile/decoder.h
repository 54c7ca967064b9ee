#pragma once
// Reading a stored pattern back out of the memory image, and folding the
// colour passes of a multi-colour-row pattern back into its rows.
//
// The image keeps no colours, only the selected stitches of each data row
// and a yarn digit per row, so the caller supplies a colour for every yarn
// digit (or one drawing colour for a two-colour pattern).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "sendfile/mem_image.h"

namespace lorvan::sendfile {

enum class MemoFault {
    None,
    EvenOddDiffer,    // an even digit that is not 0 and differs from the odd one
    YarnOneSingleRow, // yarn 1 in the odd row with 0 in the even row
};

struct MemoScan {
    MemoFault fault = MemoFault::None;
    bool colourPasses = false;  // some pair holds a pass: both digits equal and not 0
    std::vector<int> yarnOrder; // the digits above 0 in order of first appearance (no fault only)
};

// Checks the memo digits of `rows` data rows at `memoBase` and lists the
// yarn digits the decoding will ask a colour for. A fault ends the scan.
MemoScan scanMemo(const MemImage& image, int memoBase, int rows);

// Why a stored pattern cannot be read, as the text that follows the
// pattern's title in the message; nothing when it can.
std::optional<std::string> slotUnreadable(const MemImage& image, int slot, const DirEntry& entry);

struct DecodeColours {
    std::array<Rgb, 16> yarnColour{}; // colour of each yarn digit that occurs
    Rgb drawColour = 0;               // the colour to start with
    bool useMemo = true;              // false after a memo fault: draw everything in `drawColour`
};

// Paints the selected stitches of the block into `picture`, which must be
// `stitches` x `rows` and filled with the background. Every pair is drawn in
// the yarn colour of its odd row's digit; a pair whose digit is 0 keeps the
// colour of the pair below. Returns the drawing colour left at the end.
Rgb decodeBits(const MemImage& image, int memoBase, int stitches, int rows, const DecodeColours& colours,
               PatternGrid& picture);

// Folds a picture of colour passes, in place, so that each pair of the
// pattern is laid out from its passes; returns the top picture row of the
// folded pattern, which then takes the rows from there to the bottom.
int foldPasses(PatternGrid& picture, Rgb BackColor);

// The rows of the folded pattern: picture rows `top` to the bottom.
PatternGrid foldedPattern(const PatternGrid& picture, int top);

// How the stored pattern of a slot is encoded, as its memo shows.
enum class StoredKind { TwoColours, ColourChanger, ColourPasses, DamagedMemo };
StoredKind storedKind(const MemImage& image, int slot, const DirEntry& entry);

} // namespace lorvan::sendfile
