#pragma once
// How much yarn a piece takes: the pattern knitted over a range of needles
// for a number of rows, counted stitch by stitch in the yarn each stitch is
// knitted in, with the floats each yarn leaves behind the stitches of the
// other yarns.
//
// What is counted: every stitch of the piece once, in its yarn as the
// machine knits it (a colour-changer pair in its pair's contrast yarn, a row
// of colour passes as its odd row), and in every row the floats of each yarn
// knitted in it: the yarn runs across all needles in work and lies behind
// every stitch it does not knit. A yarn not knitted in a row has no float in
// it. What is not counted: casting on, ribbing, hems, the yarn that hangs
// from the edges, a swatch, waste yarn and what is lost to knots and ends.
//
// The knitter's swatch converts the counts: a swatch of S stitches and R
// rows in one yarn that weighs G grams (or takes M metres) puts G / (S x R)
// grams (M / (S x R) metres) into a stitch. A float lies flat behind the
// needles, so it takes one needle pitch (4.5 mm on the standard-gauge
// machines) a stitch it passes; in grams that needs the yarn's weight per
// metre, which the swatch gives only when it says both its weight and its
// length.
#include <optional>
#include <vector>

#include "knit/fabric.h"
#include "knit/needles.h"
#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::knit {

inline constexpr double kNeedlePitchMm = 4.5;

struct YarnUse {
    Rgb colour = 0;
    bool mainYarn = false;
    long long stitches = 0;      // knitted in this yarn
    long long floatStitches = 0; // stitches this yarn floats behind
    bool operator==(const YarnUse&) const = default;
};

struct YarnCount {
    KnitKind kind = KnitKind::TwoColours;
    int needles = 0;
    int rows = 0;
    // The main yarn first, then the others in palette order; a yarn the
    // piece never knits is left out.
    std::vector<YarnUse> yarns;
};

// The piece: `pattern` (main yarn `BackColor`) over `needles`, `rows` rows
// from row 1 (the pattern starts again after its top row). An empty pattern,
// an invalid range or no rows count nothing.
YarnCount countYarn(const PatternGrid& pattern, Rgb BackColor, const NeedleRange& needles, int rows);

// A swatch in one yarn: its stitches and rows, and its weight or its length
// or both (0: not given).
struct Swatch {
    int stitches = 0;
    int rows = 0;
    double grams = 0;
    double metres = 0;
    bool valid() const { return stitches > 0 && rows > 0 && (grams > 0 || metres > 0); }
};

// One yarn's amount. Metres are known when the swatch gives its length, or
// (for the floats alone) always; grams when it gives its weight, the floats
// in grams only when it gives both.
struct YarnAmount {
    std::optional<double> grams;
    std::optional<double> metres;
    double floatMetres = 0;
    bool floatsInGrams = false;
};

YarnAmount yarnAmount(const YarnUse& use, const Swatch& swatch);

} // namespace lorvan::knit
