#pragma once
// The passes of the carriage that knit a pattern, one after the other, as
// the knitter makes them at the machine: for the knitting guide and the row
// sheet. The machine's floppy port does not say where the carriage is, so
// the knitter steps through this list by hand.
//
// How the passes follow each other:
//   - the knit carriage starts on the right. Where it selects the pattern,
//     a first pass to the left only selects row 1 (knitted plain, before
//     the list starts), so the first pass of the list goes to the right;
//     every pass after it goes the other way;
//   - two colours and the colour changer: one pass a row, the main yarn in
//     feeder A and the row's contrast yarn in feeder B (the colour changer:
//     the yarn of the row's pair);
//   - colour passes: a pair of rows is knitted as two passes for every yarn
//     of the pair, one yarn at a time in feeder A: the main yarn first, then
//     the others by their yarn numbers, as the memory holds them;
//   - tuck, slip, transfer lace and weaving knit one yarn a row (feeder A);
//     thread lace the thick yarn in A and the fine one in B; weaving lays
//     the contrast colour as the weaving yarn (shown in B). Tuck and slip
//     with one button pressed knit every second row plain;
//   - transfer lace: every bitmap row is a pass of the lace carriage, which
//     starts on the left, selects going right and transfers going left on
//     row 1. After each transfer sequence (which ends with its blank rows)
//     the knit carriage knits the plain rows, which use no bitmap row.
//
// The row counter counts the passes of the knit carriage; the lace
// carriage does not move it. The knitter sets it to 000 where the list
// starts.
#include <optional>
#include <vector>

#include "knit/fabric.h"
#include "knit/needles.h"
#include "knit/technique.h"
#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::knit {

enum class Carriage { Knit, Lace };

struct RowStep {
    // The rows of the piece this pass works on (1 = the bottom row of the
    // first repeat); both 0 for a plain row of the knit carriage that uses
    // no bitmap row. A pair knitted in colour passes is `row` .. `row` + 1.
    int row = 0;
    int lastRow = 0;
    int patternRow = 0; // the same in the pattern (1 = its bottom row); 0 for none
    int repeat = 1;     // the repeat of the pattern it belongs to (1 = the first)
    int pass = 1;       // the pass of the row (or pair), and how many it takes
    int passes = 1;
    Carriage carriage = Carriage::Knit;
    bool toRight = true; // the carriage moves to the right (seen from the knitter)
    int rowCounter = 0;  // the row counter after this pass
    Rgb feederA = 0;     // the yarn in feeder A
    std::optional<Rgb> feederB;
    bool plain = false;        // knitted plain: the technique does not act
    bool yarnChanges = false;  // a feeder's yarn differs from the pass before
    bool repeatStarts = false; // the first pass of a repeat after the first
    bool operator==(const RowStep&) const = default;
};

struct RowSequence {
    KnitKind kind = KnitKind::TwoColours;
    Technique technique = Technique::FairIsle;
    int patternRows = 0; // the pattern's height
    int repeats = 0;
    std::vector<RowStep> steps;
};

// The passes for `repeats` repeats of the pattern upwards, knitted over
// `needles` with the technique's settings; nothing for an empty pattern, an
// invalid range or no repeats.
RowSequence rowSequence(const PatternGrid& pattern, Rgb BackColor, const TechniqueSettings& settings,
                        const NeedleRange& needles, int repeats);

// The step at which the knitter is on row `row` of the piece: its first pass;
// the nearest step below when no pass starts that row; -1 when there are none.
int stepOfRow(const RowSequence& sequence, int row);

} // namespace lorvan::knit
