#pragma once
// The two whole-pattern operations of the pattern menu: "Af&knippen" crops
// the pattern to the smallest block of whole columns and rows holding every
// stitch not in the background colour, with an even number of rows;
// "&Verdubbelen" makes every stitch a block of 2 x 2.
#include "editor/refusable.h"
#include "model/pattern_grid.h"

namespace lorvan::editor {

// The cropped pattern, or "Patroon wordt te klein bij afknippen" when the
// stitches not in `backColor` are none or lie in one column. An odd number
// of rows gets one more row above, or below when the block starts at the top
// row; a row below the last row of the pattern is filled with `backColor`.
Refusable<PatternGrid> cropPattern(const PatternGrid& pattern, Rgb backColor);

// The doubled pattern, or "Patroon zou te groot worden na verdubbelen" when
// the pattern is wider than 100 stitches or higher than 200 rows.
Refusable<PatternGrid> doublePattern(const PatternGrid& pattern);

} // namespace lorvan::editor
