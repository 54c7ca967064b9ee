#pragma once
// The fabric of a technique, stitch by stitch: what each needle does on each
// row the machine knits, and how that stitch looks on the right side and on
// the purl side (the side the knitter faces at the machine).
//
// The order of the rows is the machine's. It selects one row ahead: the
// needles selected on a pass are worked on the next one, so knitted row k
// works the selection of bitmap row k (the first pass only selects). The
// knit carriage advances the pattern one row a pass:
//   - tuck and slip with one button pressed work the technique on the odd
//     knitted rows (1, 3, …) and knit the even ones plain, each still using
//     its bitmap row;
//   - transfer lace: every bitmap row is a pass of the lace carriage, which
//     knits nothing. Its first pass selects going right, so its transfers
//     go to the left on the first bitmap row, to the right on the second,
//     and so on. A sequence of transfer rows ends with its blank rows; then
//     the knit carriage knits the plain rows, which use no bitmap row. The
//     first plain row shows the sequence: a hole where a needle was emptied,
//     a doubled stitch where one received another.
//
// The yarns. Tuck, slip, transfer lace and weaving knit one yarn a row: the
// main yarn (the background colour); a colour-changer pattern knits each
// pair of rows in the yarn of the pair (as Fair Isle would take it as the
// contrast yarn). A stitch that is held (tucked or slipped) keeps the yarn
// it was last knitted in. Thread lace knits the main yarn as the thick yarn
// and the contrast colour as the fine one; the weaving yarn is the contrast
// colour. Fair Isle is drawn as the knitted view has always drawn it; here
// only where the carriage or the colour reverse changes it.
#include <cstdint>
#include <string>
#include <vector>

#include "knit/fabric.h"
#include "knit/needles.h"
#include "knit/technique.h"
#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::knit {

// What each needle in work does on each bitmap row, in the bed's order
// (from the knitter's left), the colour reverse and end-needle selection
// applied.
struct Selection {
    int firstIndex = 0; // bed index of the first needle in work
    int needles = 0;
    int height = 0;                     // bitmap rows
    std::vector<std::uint8_t> selected; // height x needles, bitmap row 1 (the bottom) first
    std::vector<Rgb> yarn;              // per bitmap row: the yarn of a one-yarn row
    std::vector<Rgb> contrast;          // per bitmap row: its contrast yarn
    Rgb main = 0;
    bool empty() const { return needles <= 0 || height <= 0; }
    const std::uint8_t* row(int y) const {
        return selected.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(needles);
    }
};

Selection selectionOf(const PatternGrid& pattern, Rgb BackColor, const TechniqueSettings& settings,
                      const NeedleRange& needles);

// Whether the technique is worked on knitted row k (0 = the first): tuck and
// slip with one button on every other row only.
bool techniqueActs(const TechniqueSettings& settings, int k);

enum class StitchLook : std::uint8_t {
    Knit,    // a plain stitch (right side: a V)
    Purl,    // a plain stitch seen from the purl side (a bump)
    Held,    // a stitch held over a tucked or slipped row, stretched upwards
    Loop,    // tuck loops on the held stitch, purl side
    Float,   // a stitch with a float of the second yarn across it, purl side
    Open,    // thread lace: the fine yarn alone, larger and see-through
    Hole,    // transfer lace: the needle was emptied
    Doubled, // transfer lace: two stitches knitted as one
    Weft,    // weaving: the weaving yarn lies across the stitch
};

// A fabric of looks, columns and rows as in `Fabric` (row 0 the top, the
// last knitted). `colour` is the stitch's yarn, `second` the yarn of a
// float, loop or weft over it.
struct TechniqueFabric {
    int columns = 0;
    int rows = 0;
    int repeatRows = 0; // knitted rows per repeat of the pattern; 0 when they differ
    bool machineSide = false;
    std::vector<int> needleOfColumn;
    std::vector<int> indexOfColumn; // the column's needle as a bed index
    std::vector<StitchLook> look;   // columns x rows
    std::vector<Rgb> colour;
    std::vector<Rgb> second;
    // Per picture row: the bitmap rows whose selection it shows, counted
    // from the bottom row of the first repeat (repeat x height + bitmap row,
    // 0 = the bottom), from and to; -1 for none (the plain rows of transfer
    // lace after the first). One row, but for the first plain row after a
    // transfer sequence: the whole sequence.
    std::vector<int> passFrom;
    std::vector<int> passTo;
    bool empty() const { return columns <= 0 || rows <= 0; }
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(column);
    }
    int rowNumber(int row) const { return rows - row; }
};

TechniqueFabric knitTechnique(const PatternGrid& pattern, Rgb BackColor, const TechniqueSettings& settings,
                              const FabricRequest& request);

// The looks as letters, one row of text a picture row, for tests and for
// reading a swatch in a terminal: v knit, ~ purl, | held, o loop, - float,
// : open, O hole, X doubled, = weft.
char lookLetter(StitchLook look);
std::vector<std::string> looksAsText(const TechniqueFabric& fabric);

} // namespace lorvan::knit
