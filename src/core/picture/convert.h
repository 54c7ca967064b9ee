#pragma once
// A picture into a pattern that the machine can knit.
//
// 1. The picture is scaled to W stitches by H rows by averaging, in linear
//    light, the part of the picture that falls on each stitch.
// 2. K yarn colours are taken from the 16 palette colours: those that
//    together stand for the picture's colours best (the least summed OKLab
//    distance; for two yarns, the pair whose dithered result looks most like
//    the picture from a distance), or the knitter's own.
// 3. Each stitch gets a yarn, directly, through an ordered screen, or by
//    error diffusion, and so that the machine's colour rules hold by
//    construction:
//    - two colours: the main yarn and one contrast yarn;
//    - colour changer (up to 8 yarns): per pair of rows (an odd row and the
//      even row above it) the main yarn and one contrast yarn, the one that
//      suits that pair best;
//    - multi-colour rows (up to 4 yarns): the two rows of each pair are
//      converted as one averaged row and knitted alike, and the rows are
//      limited so that the colour passes (rows x yarns) stay within 400.
//    The yarn of most stitches becomes the main yarn (`BackColor`), and at
//    least one stitch has a contrast yarn.
#include <vector>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "model/picture.h"
#include "picture/colour.h"

namespace lorvan::picture {

inline constexpr int kMaxWidth = 200;
inline constexpr int kMaxRowsTotal = 400;
inline constexpr int kMaxPasses = 400;

struct LinearImage {
    int width = 0;
    int height = 0;
    std::vector<Linear> pixels;
    const Linear& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

LinearImage linearImage(const Picture& picture);
// Each target pixel is the area-weighted mean of the source pixels it covers.
LinearImage scaleArea(const LinearImage& source, int width, int height);

// The most yarns a way of knitting allows: 2, 8 or 4.
int maxColours(KnitKind kind);
// The most rows: 400, and for multi-colour rows with more than two yarns the
// even number of rows whose passes (rows x yarns) stay within 400.
int maxRows(KnitKind kind, int colours);
// Rows for a picture of `pictureWidth` x `pictureHeight` shown `width`
// stitches wide: width x height / width x `rowsPerStitch` (the gauge's rows
// per stitch when knitted proportions are asked for, else 1), the nearest
// even number, within 2 .. `limit`.
int rowsFor(int pictureWidth, int pictureHeight, int width, double rowsPerStitch, int limit);

// The knitter's choices brought within the limits: width 1..200, colours
// 2..the kind's most, rows even within 2..the most (0 stays 0: automatic),
// threshold 0..100, fixed yarns distinct palette indices, as many as colours
// (missing ones taken from `fill`, then from the palette in order).
ImportSettings normalised(ImportSettings s, const std::vector<int>& fill = {});

// The K palette colours that represent the picture best, most used first.
// Two yarns are chosen by `chooseTwoYarns`.
std::vector<int> chooseYarns(const LinearImage& picture, int count);
// The two palette colours whose dithered result, seen from a distance, looks
// most like the picture, most used first. A block of stitches knitted in
// yarns a and b looks like their mix, a + t (b - a) in light; where the
// picture is dithered, t is the share that the ordered screen and error
// diffusion keep: the stitches' place along the line from a to b, within
// 0..1. Every pair is judged on the picture made small, by how far those
// mixes lie from the picture's block means (squared OKLab distance): so the
// two yarns span the picture's light and dark instead of sitting on its
// commonest tones, which would leave its light parts and its dark parts
// alike. Without dithering the same yarns serve, the threshold choosing
// where light and dark part.
std::vector<int> chooseTwoYarns(const LinearImage& picture);

struct Conversion {
    PatternGrid pattern;
    Rgb BackColor = 0;
    std::vector<int> yarns; // the palette indices offered to the stitches
};

// Converts a picture already scaled to the pattern's size (its height even,
// at least 2). `settings` must be normalised; its width and rows are not
// read.
Conversion convert(const LinearImage& scaled, const ImportSettings& settings);

// The palette colour of most stitches (the lower index on a tie).
Rgb commonestColour(const PatternGrid& pattern);

} // namespace lorvan::picture
