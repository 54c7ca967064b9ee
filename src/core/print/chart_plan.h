#pragma once
// The printed chart of a pattern, worked out as a plan that a painter draws.
//
// One box per stitch, the top row of the pattern at the top. A pattern wider
// than 100 stitches or higher than 100 rows is spread over sheets of up to
// 100 x 100 stitches, and the last column and row of a sheet are printed
// again as the first of the next one, so that the knitter can line the
// sheets up: a sheet holds up to 101 columns and 101 rows. Sheets go down a
// column of sheets first (the second sheet is the one below the first).
//
// All positions are pixels of the printable area of the page, origin at its
// top-left corner:
//
//   Rx, Ry       pixels per inch across and down
//   left         Rx / 2, where the text block and the chart begin
//   text block   first sheet only, from y = Ry, one line each:
//                "Patroon:    " name, ["Bron:       " origin,] "Afmeting:  "
//                size, "Afgedrukt: " date, a blank line, the extra text, a
//                blank line; the values start two inches right of `left`
//   chartTop     below the text block, the same on every sheet
//   box size     the usable width (W - Rx) shared by the columns of the
//                pattern (by 100 on a chart of several sheets across), the
//                usable height (H - Ry - chartTop) likewise by the rows; the
//                box keeps the aspect R (square on paper, or by the gauge
//                rows : stitches) and is at most a fifth of an inch high
//   sheet label  "Bladzijde n van t" a quarter of an inch below the chart,
//                ending half an inch from the right edge; only on a chart of
//                more than one sheet
//
// Two additions, both left out unless asked for, so that the chart is
// otherwise the same:
//
//   numbers      row numbers a sixteenth of an inch right of the chart,
//                beside row 1 and every 5th row, and stitch numbers centred
//                under stitch 1 and every 5th stitch, a quarter of a line
//                below the chart; rows and stitches are counted as the edit
//                view's read-out counts them (row 1 at the bottom, stitch 1
//                at the left). Where numbers every 5 would touch, every 10th,
//                20th, 50th … is numbered. The sheet label goes a line lower.
//   key          first sheet only, below the text block: the line "Kleuren:"
//                and each yarn of the pattern in columns 2.5 inches wide, a
//                box in its colour (hatched, with "&Arcering") and its name,
//                main yarn and yarn number (see knit/yarn_key.h), then a
//                blank line; chartTop moves down below it on every sheet.
//
// A box covers the pixels from (x, y) to (x + width, y + height), its right
// and bottom edge excluded when filled; an outline runs along its edges with
// both ends included, so that neighbouring boxes share their grid line.
// Without the grid, boxes have no outline, begin one pixel to the left and
// above their place so that they overlap their neighbours by one pixel
// (no paper shows between them), and a frame surrounds the chart.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::print {

inline constexpr int kSheetStitches = 100;

// The printable area of the page: size in pixels and resolution in whole
// pixels per inch (its pixel size divided by its size in inches, rounded).
struct PageMetrics {
    int W = 0;
    int H = 0;
    int Rx = 0;
    int Ry = 0;
};

// The options of the print window.
struct ChartOptions {
    bool raster = false;  // "&Raster": an outline around every box
    bool toScale = false; // "&Op Schaal": boxes in the proportions of the gauge
    bool hatched = false; // "&Arcering": black hatching by colour instead of colours
    bool numbers = false; // "&Nummers": row and stitch numbers beside the chart
    bool key = false;     // "&Kleurensleutel": a key of the yarns above the chart
};

// The four data labels of the print window and the extra text.
struct TextBlock {
    std::string Print_Patname;
    std::string Print_PatOrg; // empty: the "Bron:" line is left out
    std::string Print_Patsize;
    std::string Print_DateTime;
    std::string Print_text;
};

struct ChartRequest {
    ChartOptions options;
    // The gauge; needed (both above 0) only for a to-scale chart.
    int StitchesPer10cm = 0;
    int RowsPer10cm = 0;
    PageMetrics page;
    // The distance between two lines of the text block's font, in pixels.
    int lineHeight = 0;
    TextBlock text;
    // The main yarn, for the key; the colour of most stitches when not given.
    std::optional<Rgb> BackColor;
};

// How a box is filled. With colours every box is `Solid` in its stitch's
// colour; hatched, the lines (or the solid box) are black on white.
enum class Fill { None, Solid, Horizontal, Vertical, Cross, UpDiagonal, DownDiagonal };

// The hatching of a palette colour: 0 solid, 1..3 horizontal, 4..6
// vertical, 7 and 8 crossed, 9..11 upward diagonal (lower left to upper
// right), 12..14 downward diagonal, 15 none; `std::nullopt` outside 0..15.
std::optional<Fill> hatchOf(int paletteIndex);

// How close the lines of a hatching lie. The colours that share a kind of
// hatching (blue, green and cyan all horizontal) are told apart by it, so
// that every yarn of a chart has a hatching of its own: the first colour of
// such a group at the chart's spacing, the second twice as close, the third
// twice as wide (light grey wide, dark grey close).
enum class HatchSpacing : std::uint8_t { Normal, Close, Wide };
HatchSpacing hatchSpacingOf(int paletteIndex);

struct ChartBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Rgb color = 0; // the stitch's colour, or black when hatched
    Fill fill = Fill::Solid;
    HatchSpacing spacing = HatchSpacing::Normal; // of the hatch lines
    bool operator==(const ChartBox&) const = default;
};

struct ChartRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ChartRect&) const = default;
};

// A line of text with the top of its line at `y`; a right-aligned text ends
// at `x`, a centred one is centred on it.
struct ChartText {
    enum class Align { Left, Right, Centre };
    int x = 0;
    int y = 0;
    std::string text;
    Align align = Align::Left;
    bool operator==(const ChartText&) const = default;
};

struct ChartSheet {
    int number = 1; // 1 for the first sheet printed
    // The pattern columns (from the left) and pixel rows (from the top) on
    // this sheet, 0-based, both ends included.
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
    bool outlined = false; // boxes have a black outline (the grid)
    // Column by column, each column from the top down.
    std::vector<ChartBox> boxes;
    std::optional<ChartRect> frame; // without the grid: a black frame around the chart
    std::vector<ChartText> texts;   // the text block (first sheet) and the sheet label
    std::vector<ChartText> numbers; // the row and stitch numbers
    // The key (first sheet): a box of each yarn, always outlined, and the texts.
    std::vector<ChartBox> keyBoxes;
    std::vector<ChartText> keyTexts;
};

struct ChartPlan {
    PageMetrics page;
    int left = 0;
    int valueColumn = 0;
    int chartTop = 0;
    int sheetsAcross = 0; // NX
    int sheetsDown = 0;   // NY
    double aspect = 1;    // R: box width / box height, in pixels
    int boxWidth = 0;
    int boxHeight = 0;
    // The gauge's rows : stitches lies outside 1:4 either way: the knitter
    // is warned, and the boxes are square on paper.
    bool ratioWarning = false;
    // Line width of outlines, frames and hatching, and the distance between
    // hatch lines, in pixels.
    int penWidth = 1;
    int hatchSpacing = 2;
    std::vector<ChartSheet> sheets;
};

// Works out the chart of `pattern` (PatWidth x PatHeight stitches, at least
// 1 x 1). A to-scale chart without a gauge is drawn square.
ChartPlan planChart(const PatternGrid& pattern, const ChartRequest& request);

// The hatch lines of a box, clipped to it, for a fill other than None and
// Solid; evenly spaced `spacing` apart (on diagonals, along the box's edge),
// half or twice that as the box's own spacing says (never closer than 2),
// and laid out from the box's top-left corner, so that every box of a colour
// looks the same.
struct ChartLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const ChartLine&) const = default;
};
std::vector<ChartLine> hatchLines(const ChartBox& box, int spacing);

} // namespace lorvan::print
