#pragma once
// The machine's colour rules, checked on the pattern picture before it is
// placed into the memory image, and on a picture of colour passes before
// the passes are folded back into pattern rows.
//
// Rows are counted as the machine counts them: row 1 is the bottom picture
// row, row r is picture row height - r. A row pair is an odd row with the
// even row above it. The checks look only at stitches whose colour is one of
// the 16 palette colours.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "ports/prompter.h"
#include "sendfile/mem_image.h"

namespace lorvan::sendfile {

// Why a check, or the plan of a placement or of taking a pattern out, ends.
enum class RefusalReason {
    // The colour rules before a pattern is placed.
    OddRows,
    NoBackground,
    NoContrast,
    EvenRowColour,  // single-colour rows: an even row with another contrast colour
    PassRowsDiffer, // colour passes: an even row that differs from its odd row
    PassesMoreThan4Colours,
    PassesOver400,
    MoreThan8Colours,
    // Where the pattern goes.
    MergeBeforeReplace, // stored colour passes are replaced only by colour passes
    ImageFull,
    ImageDamaged,
    // Taking a pattern out.
    TooManyRows,
    Unreadable,           // the entry's block does not lie in the image
    MemoEvenOddDiffer,    // a faulty memo: reported, then read with one colour
    MemoYarnOneSingleRow, // likewise
    ColourIsBackground,
    ColourInUse,
    // The check before colour passes are merged.
    MergeMemo,
    MergeNoBackground,
    MergeNoContrast,
    MergeRowMultiColour,
    MergeRowsDiffer,
    MergeMoreThan4Colours,
};

// A message that ends a check: why, with its icon and exact text.
struct Refusal {
    Icon icon = Icon::Stop;
    std::string text;
    RefusalReason reason = RefusalReason::OddRows;
    bool operator==(const Refusal&) const = default;
};

// What the check before "&In  VerzendBestand" found. `refusal` is set when
// one of the rules is broken; the multi-colour question and the limit of 8
// colours come after it, in the planning of the placement.
struct SendFileCheck {
    std::optional<Refusal> refusal;
    bool MultiColourRows = false;
    std::int16_t MachineRows = 0; // colour passes: palette colours per row, summed
    std::int16_t ColourCount = 0;
    std::array<std::int16_t, 16> ColourLastRow{};
    std::array<Rgb, 16> ColourRGB{};
    int firstColourMismatch = -1; // E: odd row of the first pair whose even row has another contrast colour
    int firstPairMismatch = -1;   // F: first odd row that differs from the even row above it
    // Single-colour rows may carry the main yarn and at most 7 contrast yarns.
    bool moreThan8Colours() const { return !MultiColourRows && ColourCount > 8; }
};

SendFileCheck analyseForSendFile(const PatternGrid& pattern, Rgb BackColor);

// What the check before merging colour passes found.
struct MergeCheck {
    std::optional<Refusal> refusal;
    std::int16_t ColourCount = 0;
    std::array<std::int16_t, 16> ColourLastRow{};
    std::array<Rgb, 16> ColourRGB{};
};

// `picture` is taken to be a picture of colour passes as decoding leaves it,
// whose memo digits start at `memoBase`.
MergeCheck CheckMerge(const MemImage& image, int memoBase, const PatternGrid& picture, Rgb BackColor);

} // namespace lorvan::sendfile
