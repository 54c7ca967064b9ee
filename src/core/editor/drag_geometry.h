#pragma once
// Where the drawing tools start, move and end on the edit view, in view
// pixels, and how a point of the view becomes a stitch. The edit view shows
// cells of `cellWidth` x `cellHeight` pixels; the scroll values say how many
// stitches are hidden to the left and how many rows above. A point left of or
// above the view (the pointer leaves the view while a button is held) lies in
// the cells beyond the view's edge: divisions by the cell size round down, so
// a pointer 3 pixels left of the view is in the column before the first.
#include <optional>

namespace lorvan::editor {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Block {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Block&) const = default;
};

struct ViewGeometry {
    int hScroll = 0; // stitches hidden to the left (`HScroll` value)
    int vScroll = 0; // rows hidden above (`VScroll` value)
    int cellWidth = 1;
    int cellHeight = 1;
    int viewWidth = 0;  // whole cells
    int viewHeight = 0; // whole cells
};

// The 0-based pattern column of a view x, and the 0-based pattern pixel row
// (from the top) of a view y.
int ViewToStitch(const ViewGeometry& v, int x);
int ViewToRow(const ViewGeometry& v, int y);

// The first pixel of the cell under a view point, and the centre a drag
// starts at: origin + size \ 2.
Point cellOrigin(const ViewGeometry& v, Point p);
Point cellCentre(const ViewGeometry& v, Point p);
// The centre as a rectangle's moving corner takes it: origin + size / 2
// rounded, halves to the even number. With an odd cell size this can lie one
// pixel beyond `cellCentre`.
Point boxCorner(const ViewGeometry& v, Point p);

// With Shift held a rectangle becomes a square on screen: returns the drag
// end moved so. With equal cells the side is the longer extent; with unequal
// cells (the view to scale) the extent across the shorter cell side follows
// from the other one. On the start row or column it collapses to a line.
Point SquareDragEnd(Point start, Point end, int cellWidth, int cellHeight);

// The two corner stitches (column, pixel row) of a rectangle dragged from
// `start` to `end` (view pixels), both included. The far corner is the cell
// of `end`; with cells of one pixel, where `end` is the pointer's own pixel,
// it is the stitch one nearer to the start.
struct StitchCorners {
    Point first;
    Point second;
    bool operator==(const StitchCorners&) const = default;
};
StitchCorners rectangleStitches(const ViewGeometry& v, Point start, Point end);

// The block of stitches a cut-out drag covers, whichever way it was dragged.
Block cutOutBlock(const ViewGeometry& v, Point start, Point end);

// The cut-out keeps the pointer inside the view: x into 1..viewWidth - 2 and
// y into 1..viewHeight - 2, the upper bound applied first.
Point clampIntoView(const ViewGeometry& v, Point p);

// The rubber ellipse while dragging from the centre `start` (a cell centre)
// with the pointer at `pointer`: radius 0 means none is shown.
struct RubberEllipse {
    int radius = 0;
    int aspect = 1;
    bool operator==(const RubberEllipse&) const = default;
};
RubberEllipse rubberEllipse(const ViewGeometry& v, Point start, Point pointer, bool shift);

// The ellipse put into the pattern at the release: centre stitch, radius in
// stitches and aspect. Nothing when the pointer has not gone far enough.
// `rubberRadius` is the pixel radius of the last rubber circle, which sets
// the radius of a Shift circle; `rowFactor` is its aspect (rows per stitch,
// 1 unless the view is drawn to scale).
struct EllipseFigure {
    Point centre;
    int radius = 0;
    int aspect = 1;
    bool operator==(const EllipseFigure&) const = default;
};
std::optional<EllipseFigure> releasedEllipse(const ViewGeometry& v, Point start, Point pointer, bool shift,
                                             int rubberRadius, int rowFactor);

// The view pixels the pencil paints for the stitch (column, pixel row):
// the cell less its first `inset` columns and rows, where the grid lies.
// Empty (width or height 0) when the stitch is not in the view.
Block pencilCell(const ViewGeometry& v, int column, int pixelRow, int inset);

// Places a box of w x h view pixels (text or clip) at the pointer: it stands
// on the top edge of the cell under the pointer, its lower-left corner at the
// cell's upper-left corner, pushed inside the view and on cell boundaries.
Point placeBox(const ViewGeometry& v, Point pointer, int w, int h);
// Whether a box of w x h view pixels fits the view at all.
bool boxFitsView(const ViewGeometry& v, int w, int h);

} // namespace lorvan::editor
