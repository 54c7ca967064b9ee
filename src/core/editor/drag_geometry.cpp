/*
 * Converts between edit-view pixels and pattern stitches, and works out what the drawing tools
 * draw while and after a drag. Every pixel-to-cell step goes through floorDiv, so points left of
 * or above the view fall in the cells beyond that edge instead of in cell 0. Rectangles take their
 * far corner through farCorner, ellipses take their size from the distance to the cell origin
 * under the pointer, and placed boxes are pushed back inside the view.
 */
#include "editor/drag_geometry.h"

#include <algorithm>
#include <cstdlib>

#include "common/text_format.h"

namespace lorvan::editor {

namespace {

int sgn(int v) {
    return (v > 0) - (v < 0);
}

// Rounds toward minus infinity, where C++ division truncates toward zero: floorDiv(-3, 4) is 0
// from the division, has a remainder and mixed signs, and so becomes -1.
int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The far corner of a rectangle along one axis. Taking the corner one pixel
// nearer to the start gives the stitch before the end cell with one-pixel
// cells; with larger cells the corner lies inside the end cell, except on a
// drag up or to the left with cells of 2 or 3 pixels, where the pixel moved
// crosses into the next cell and would leave the end cell out: there the end
// cell itself is the corner.
int farCorner(int start, int end, int cell) {
    // With cells of 1 pixel, a drag from x 10 to 15 ends at stitch 14 and one from 15 to 10 ends
    // at stitch 11.
    return cell >= 2 ? end : end - sgn(end - start);
}

} // namespace

int ViewToStitch(const ViewGeometry& v, int x) {
    // The scroll is added after the division, since it counts stitches, not pixels.
    return v.hScroll + floorDiv(x, v.cellWidth);
}

int ViewToRow(const ViewGeometry& v, int y) {
    return floorDiv(y, v.cellHeight) + v.vScroll;
}

Point cellOrigin(const ViewGeometry& v, Point p) {
    return {floorDiv(p.x, v.cellWidth) * v.cellWidth, floorDiv(p.y, v.cellHeight) * v.cellHeight};
}

Point cellCentre(const ViewGeometry& v, Point p) {
    const Point o = cellOrigin(v, p);
    // Integer halving: a cell 5 pixels wide puts the centre 2 pixels in.
    return {o.x + v.cellWidth / 2, o.y + v.cellHeight / 2};
}

Point boxCorner(const ViewGeometry& v, Point p) {
    const Point o = cellOrigin(v, p);
    // With a cell 3 pixels wide 1.5 rounds to 2, one beyond cellCentre's 1; a cell 5 wide gives
    // 2.5, which rounds to 2, the same as cellCentre.
    return {o.x + static_cast<int>(roundHalfEven(v.cellWidth / 2.0)),
            o.y + static_cast<int>(roundHalfEven(v.cellHeight / 2.0))};
}

Point SquareDragEnd(Point start, Point end, int cellWidth, int cellHeight) {
    const int dx = std::abs(end.x - start.x) + cellWidth / 2;
    const int dy = std::abs(end.y - start.y) + cellHeight / 2;
    if (cellHeight < cellWidth) {
        // Example: cells 4 x 2, start (0, 0) and end (10, 3) give dx 12, so end.y becomes 12.
        end.y = start.y + sgn(end.y - start.y) * dx;
    } else if (cellWidth < cellHeight) {
        end.x = start.x + sgn(end.x - start.x) * dy;
    } else if (dx > dy) {
        // The half cell added above is taken off again, so with equal cells the side is exactly
        // the longer pixel extent.
        end.y = start.y + sgn(end.y - start.y) * (dx - cellWidth / 2);
    } else {
        end.x = start.x + sgn(end.x - start.x) * (dy - cellHeight / 2);
    }
    return end;
}

StitchCorners rectangleStitches(const ViewGeometry& v, Point start, Point end) {
    return {{ViewToStitch(v, start.x), ViewToRow(v, start.y)},
            {ViewToStitch(v, farCorner(start.x, end.x, v.cellWidth)),
             ViewToRow(v, farCorner(start.y, end.y, v.cellHeight))}};
}

Block cutOutBlock(const ViewGeometry& v, Point start, Point end) {
    const int left = ViewToStitch(v, std::min(start.x, end.x));
    const int top = ViewToRow(v, std::min(start.y, end.y));
    // Both ends are included: with 1-pixel cells a drag from x 5 to x 2 gives left 2 and width 4.
    return {left, top, ViewToStitch(v, std::max(start.x, end.x)) - left + 1,
            ViewToRow(v, std::max(start.y, end.y)) - top + 1};
}

Point clampIntoView(const ViewGeometry& v, Point p) {
    // Min comes before max, so in a view narrower than 3 pixels x ends at 1.
    p.x = std::max(std::min(p.x, v.viewWidth - 2), 1);
    p.y = std::max(std::min(p.y, v.viewHeight - 2), 1);
    return p;
}

RubberEllipse rubberEllipse(const ViewGeometry& v, Point start, Point pointer, bool shift) {
    const Point end = cellOrigin(v, pointer);
    const int dx = std::abs(start.x - end.x) + v.cellWidth / 2;
    const int dy = std::abs(start.y - end.y) + v.cellHeight / 2;
    // With 1-pixel cells the added half cell is 0, so a pointer in line with the start gives no
    // ellipse.
    if (dx <= 0 || dy <= 0) return {0, 1};
    // The aspect is dy / dx rounded halves to even: dx 10 and dy 25 give 2.
    return {std::max(dx, dy), shift ? 1 : static_cast<int>(roundHalfEven(static_cast<double>(dy) / dx))};
}

std::optional<EllipseFigure> releasedEllipse(const ViewGeometry& v, Point start, Point pointer, bool shift,
                                             int rubberRadius, int rowFactor) {
    const Point end = cellOrigin(v, pointer);
    const int dx = std::abs(start.x - end.x) / v.cellWidth;
    const int dy = std::abs(start.y - end.y) / v.cellHeight;
    // Without Shift both extents must reach a whole cell; with Shift one cell in either direction
    // is enough.
    if (!((shift && dx + dy > 0) || (dx > 0 && dy > 0))) return std::nullopt;
    EllipseFigure f;
    f.centre = {ViewToStitch(v, start.x), ViewToRow(v, start.y)};
    if (shift) {
        f.aspect = rowFactor;
        f.radius = static_cast<int>(
            roundHalfEven(static_cast<double>(rubberRadius) / std::min(v.cellWidth, v.cellHeight)));
    } else {
        f.radius = std::max(dx, dy);
        // Reached only with dx above 0, so the division is defined.
        f.aspect = static_cast<int>(roundHalfEven(static_cast<double>(dy) / dx));
    }
    return f;
}

Block pencilCell(const ViewGeometry& v, int column, int pixelRow, int inset) {
    const int left = (column - v.hScroll) * v.cellWidth + inset;
    const int top = (pixelRow - v.vScroll) * v.cellHeight + inset;
    // Example: hScroll 2, column 5, cell width 4 and inset 1 give pixels 13 to 15.
    const int right = (column - v.hScroll + 1) * v.cellWidth - 1;
    const int bottom = (pixelRow - v.vScroll + 1) * v.cellHeight - 1;
    const int l = std::max(left, 0), t = std::max(top, 0);
    const int r = std::min(right, v.viewWidth - 1), b = std::min(bottom, v.viewHeight - 1);
    if (r < l || b < t) return {l, t, 0, 0};
    return {l, t, r - l + 1, b - t + 1};
}

Point placeBox(const ViewGeometry& v, Point pointer, int w, int h) {
    const Point o = cellOrigin(v, pointer);
    Point p{o.x, o.y - h};
    p.x = std::max(p.x, 0);
    p.y = std::max(p.y, 0);
    // The push back from the right comes after the clamp to 0, so a box wider than the view ends
    // at a negative x; boxFitsView detects that case.
    if (p.x + w > v.viewWidth) p.x = v.viewWidth - w;
    if (p.y + h > v.viewHeight) p.y = v.viewHeight - h;
    return p;
}

bool boxFitsView(const ViewGeometry& v, int w, int h) {
    return w <= v.viewWidth && h <= v.viewHeight;
}

} // namespace lorvan::editor
