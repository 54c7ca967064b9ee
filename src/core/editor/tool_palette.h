#pragma once
// The geometry of the tool palette `Tools`: a 65 x 225 picture of 2 columns
// x 7 rows of 32-pixel button cells (left column x 0..31, right column
// x 33..64, a dark line at x 32), the selection frame of the current tool,
// the two colour boxes in the bottom row and the thumbnail of the clip in the
// paste cell. The artwork is the window's; where things lie is fixed here.
#include <array>

#include "editor/drag_geometry.h"
#include "model/pattern_grid.h"

namespace lorvan::editor {

inline constexpr int kToolsWidth = 65;
inline constexpr int kToolsHeight = 225;
inline constexpr int kToolCellSize = 32;
inline constexpr int kToolRows = 7;

// The colour boxes `VoorCol` (drawing colour) and `AchterCol` (background).
inline constexpr Block kVoorColBox{2, 194, 30, 29};
inline constexpr Block kAchterColBox{34, 194, 30, 29};

// The tool number a press at palette pixel (x, y) chooses: cell index
// (y \ 32) x 2 + x \ 33 (note 33 across, 32 down), and tool = index + 4 for
// every row below the first. 0 and 1 are the gauge and the calculator;
// 16 and 17 the margins of the colour boxes, which choose nothing.
int toolAt(int x, int y);

// The cell (row, column) of the palette, as drawn.
Block toolCell(int row, int column);

// Top-left pixel of the selection frame of a tool: 1 or 33 across, and
// 33, 65, .., 161 down for the drawing tools. For tool 0 it lies above the
// picture, so drawing it shows nothing.
int ToolFrameX(int tool);
int ToolFrameY(int tool);

// The four lines of a selection frame at (ToolFrameX, ToolFrameY): left and
// top edge in palette colour a, bottom and right edge in b. Pressed in is
// a = 8 (dark grey), b = 15 (white); raised again is the other way round.
struct FrameLine {
    Point from;
    Point to;
    int paletteIndex;
};
std::array<FrameLine, 4> frameLines(int tool, bool pressed);

// Where the clip's thumbnail goes in the paste cell: its longer side is 28
// pixels, its top-left corner at (35, 163). Mirrored left-right it is drawn
// from x = 62 with a negative width, so its right edge is at 62; mirrored
// top-bottom from y = 190 with a negative height.
struct Thumbnail {
    int x = 0; // drawing origin and signed size, as the stretching copy takes them
    int y = 0;
    int width = 0;
    int height = 0;
    // The palette pixels covered.
    Block covered() const;
    bool operator==(const Thumbnail&) const = default;
};
// Nothing without a clip (a picture 1 wide or less).
std::optional<Thumbnail> clipThumbnail(int clipWidth, int clipHeight, bool mirrorH, bool mirrorV);

// The thumbnail's pixels, to be put at `covered()`: the clip stretched by
// taking the nearest pixel, mirrored as its flags say.
PatternGrid thumbnailPixels(const PatternGrid& clip, bool mirrorH, bool mirrorV);

} // namespace lorvan::editor
