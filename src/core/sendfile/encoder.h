#pragma once
// Writing a pattern into the memory image in the machine's own encoding.
//
// A block is the memo area followed, further down, by the bit rows. With
// S the memo base and R data rows of W stitches (N = (W + 3) \ 4 nibbles):
//   memo   (R + 1) \ 2 bytes from S down; row 2j + 1 in the low nibble of
//          byte S - j, row 2j + 2 in its high nibble;
//   bits   one stream from S - (R + 1) \ 2 down, bottom data row first, the
//          left stitch first; bit b is bit b mod 8 of byte
//          S - (R + 1) \ 2 - b \ 8. Every row is padded to 4 N stitches.
//
// What a data row selects and what its memo digit holds:
//   two colours        one row per pattern row, a bit for every contrast
//                      stitch; all digits 0
//   colour changer     as two colours; per row pair the odd row's digit is
//   (3..8 colours)     the yarn number (2..8) of the pair's contrast colour,
//                      the even row's digit 0; a pair without contrast
//                      repeats the yarn of the pair below
//   colour passes      per row pair, for every yarn k (1 = main yarn) that
//   (multi-colour rows) occurs in it, two identical rows selecting the
//                      stitches of yarn k; both digits of the pass hold k
#include <optional>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "sendfile/mem_image.h"

namespace lorvan::sendfile {

// Where a new pattern goes: its directory slot and the number in its entry.
// `ChosenPatNo` addresses it as 901 + slot; the number shown to the user is
// the entry's own number, the same in a directory numbered in slot order.
struct NewPatternPlace {
    int slot = 0;
    int number = 0;
    bool operator==(const NewPatternPlace&) const = default;
};

// The lowest number from 901 to 998 that no entry of the directory uses, as
// the machine numbers a new pattern; nothing when all are used.
std::optional<int> lowestFreeNumber(const PatDirectoryT& directory);

// The place of the next new pattern, or nothing when the directory is full.
// The slot is the one that ends the directory, so the new entry is always
// seen by `ReadDirectory`. The number is the lowest free one; in a directory
// numbered in slot order that is 901 + the slot. Slot 98 is never used.
std::optional<NewPatternPlace> chooseNewPattern(const MemImage& image, const PatDirectoryT& directory);

// Whether the free memory pointer points where a new block can start.
bool freePointerUsable(const MemImage& image);

// Whether a new block of `rows` x `stitches` fits below the free pointer
// and above the floor: byte 2048 in the 940 (the program's directory area
// and a margin), in the 930 the new entry, the end entry and one spare
// entry (a 930 whose blocks reach its directory hangs on its next save).
bool roomForNewPattern(const MemImage& image, int rows, int stitches);

// Whether the stored pattern of a slot can be rewritten in place: its block
// lies inside the image and clear of the directory (the 940's 99 entries,
// the 930's entries up to the end entry).
bool slotWritable(const MemImage& image, int slot, int rows, int stitches);

struct EncodeRequest {
    bool MultiColourRows = false;
    int MachineRows = 0; // data rows: the height, or the number of colour passes
    int ColourCount = 0; // palette colours in the pattern, main yarn included
    // Replace the pattern stored in this slot (directory and pointers stay),
    // or, when not set, add the pattern at `place`.
    std::optional<int> replaceSlot;
    NewPatternPlace place;
};

// Writes the pattern (which must have passed the checks) and returns its
// memo base `MemoBase`. Every store goes through `SetMemByte`. A new
// pattern also sets the control fields of the image's layout (see
// mem_image.h): the free pointer, the directory end pointer, the last
// pattern, and on the 930 the fields the machine rewrites on every entry.
int EncodePattern(MemImage& image, const PatternGrid& pattern, Rgb BackColor, const EncodeRequest& request);

// Once a pattern has been placed in a 940 memory: when both bytes of the
// half-width field are still 0, they receive half the width of the pattern
// in slot 0 in decimal digits. (The 930's field follows every entry.)
void writeHalfWidthField(MemImage& image, const PatDirectoryT& directory);

// The 930's fields that follow the selected pattern, whose block has its
// memo base at `memoBase`: the pointer to the byte with the first nibble of
// its top row, and the current-row and next-row buffers (25 bytes each,
// 0x6E7-0x6FF and 0x717-0x72F, one bit a needle for the 200 needles), which
// hold the pattern's first row (the one next to the memo, knitted first)
// and its second, each repeated across the bed. A buffer is laid out as a
// row of a block: a stream of nibbles from its highest byte down, low
// nibble first, needle k in bit k mod 4 of nibble k / 4, carrying stitch
// k mod W of the row.
void writeSelectedPatternFields(MemImage& image, long memoBase, int rows, int stitches);

} // namespace lorvan::sendfile
