#pragma once
// The fabric as it comes off the machine: which yarn every stitch is knitted
// in, for the pattern repeated across a range of needles and upwards.
//
// How the machine knits a pattern depends on its colours (the background
// colour is the main yarn, every other colour a contrast yarn):
//
//   two colours         every row knits the main yarn and the one contrast
//                       yarn: each stitch as drawn.
//   colour changer      3 to 8 colours, one contrast colour per row: each
//                       pair of rows (an odd row with the even row above)
//                       knits the main yarn and one contrast yarn, the colour
//                       of the pair's first contrast stitch (the odd row's,
//                       or the even row's where the odd row has none, from
//                       the left). Every contrast stitch of the pair comes
//                       out in that yarn, whatever colour it was drawn in; a
//                       pair without contrast keeps the yarn of the pair
//                       below.
//   multi-colour rows   some row holds more than one contrast colour: every
//                       pair of rows is knitted in passes, one per yarn of its
//                       odd row, each selecting the stitches of that yarn.
//                       The odd row is what the machine knits, for both rows
//                       of the pair; a stitch in a colour outside the palette
//                       is selected by no pass and shows the main yarn.
//
// In the first two kinds a row selects its contrast stitches; the rest
// knit the main yarn. A lone top row of an odd height is a pair by itself.
#include <cstdint>
#include <vector>

#include "knit/needles.h"
#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::knit {

enum class KnitKind { TwoColours, ColourChanger, MultiColourRows };

KnitKind knitKindOf(const PatternGrid& pattern, Rgb BackColor);

// One repeat of the pattern as knitted, in the drawing's own places (x from
// the left, y from the top row).
struct KnittedRepeat {
    KnitKind kind = KnitKind::TwoColours;
    int width = 0;
    int height = 0;
    std::vector<Rgb> colour;            // width x height, row by row from the top
    std::vector<std::uint8_t> selected; // 1: knitted in the row's contrast yarn
    bool anyContrast = false;           // some stitch is selected
    Rgb at(int x, int y) const {
        return colour[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

KnittedRepeat knitRepeat(const PatternGrid& pattern, Rgb BackColor);

struct FabricRequest {
    NeedleRange needles;
    int repeats = 2;
    // Seen from the knitter at the machine (the wrong side: L100 at the
    // left), or the right side of the fabric (R100 at the left).
    bool machineSide = false;
};

// The knitted piece as shown: `columns` needles from the left of the picture
// and `rows` rows from its top (the last row knitted); row 1 is the bottom
// row. A request with an invalid needle range or no repeats gives an empty
// fabric.
struct Fabric {
    KnitKind kind = KnitKind::TwoColours;
    int columns = 0;
    int rows = 0;
    int patWidth = 0;
    int patHeight = 0;
    bool machineSide = false;
    bool anyContrast = false;
    std::vector<int> needleOfColumn; // the needle (-100 … 100) of each column
    std::vector<int> stitchOfColumn; // the stitch of the drawing it knits
    std::vector<Rgb> colour;         // columns x rows, row by row from the top
    std::vector<std::uint8_t> selected;

    bool empty() const { return columns <= 0 || rows <= 0; }
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(column);
    }
    // The knitted row number (1 = bottom) of picture row `row`.
    int rowNumber(int row) const { return rows - row; }
};

Fabric knitFabric(const KnittedRepeat& repeat, const FabricRequest& request);

} // namespace lorvan::knit
