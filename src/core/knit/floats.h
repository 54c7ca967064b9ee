#pragma once
// Long floats. In two-colour knitting every row carries the main yarn and a
// contrast yarn across all needles in work: each stitch is knitted in one of
// them, and the other yarn passes behind it. A run of stitches knitted in
// one yarn is a float of the other yarn behind those stitches, also at the
// edges of the knitting, where the yarn turns; a long float catches fingers
// and puckers the fabric. A row that knits no stitch at all in one of the
// yarns is a plain row: that yarn is not knitted into it, and has no float
// there to count.
//
// Multi-colour rows are knitted in passes of one yarn each; their floats are
// not counted.
#include <cstdint>
#include <vector>

#include "knit/fabric.h"
#include "model/pattern_grid.h"

namespace lorvan::knit {

inline constexpr int kDefaultFloatLimit = 5;

struct FloatRun {
    int row = 0;    // picture row, from the top
    int first = 0;  // first column
    int length = 0; // stitches
    // The yarn that floats: the contrast yarn behind main-yarn stitches, or
    // the main yarn behind contrast stitches.
    bool contrastFloats = false;
    bool operator==(const FloatRun&) const = default;
};

// Whether the fabric's floats are counted: two colours per row.
bool floatsCounted(const Fabric& fabric);

// Every run of more than `limit` stitches in one yarn, row by row from the
// top and from the left; none when the floats are not counted.
std::vector<FloatRun> findFloats(const Fabric& fabric, int limit);
// How many there are, without listing them.
int countFloats(const Fabric& fabric, int limit);

// The stitches of the drawing that lie in a long float somewhere on the bed
// when the pattern is knitted over `needles`: one byte per stitch of the
// pattern (1: marked), row by row from the top. A stitch that no needle of
// the range knits is never marked.
std::vector<std::uint8_t> floatMarks(const PatternGrid& pattern, Rgb BackColor, const NeedleRange& needles,
                                     int limit);

} // namespace lorvan::knit
