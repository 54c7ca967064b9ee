#pragma once
// The figures the drawing tools put into a picture: lines, rectangles,
// ellipses and the flood fill. Each figure is handed out stitch by stitch to
// a sink, which decides what to do with it (colour a pattern stitch, or
// invert a pixel of the view for a rubber band). A figure emits only points
// inside the given area, and every point at most once, so drawing a figure
// twice by inversion takes it away again.
//
// Coordinates are columns from the left and rows from the top, in whatever
// unit the caller works in (stitches of the pattern, or pixels of the view).
#include <memory>
#include <type_traits>
#include <utility>

#include "model/pattern_grid.h"

namespace lorvan::editor {

// A non-owning reference to a callable taking (x, y). The callable must
// outlive the call it is passed to, which it always does for a lambda written
// in the argument list.
class StitchSink {
  public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, StitchSink>>>
    StitchSink(F&& f) // NOLINT: implicit by design, like a function reference
        : m_object(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          m_call([](void* object, int x, int y) {
              (*static_cast<std::remove_reference_t<F>*>(object))(x, y);
          }) {}

    void operator()(int x, int y) const { m_call(m_object, x, y); }

  private:
    void* m_object;
    void (*m_call)(void*, int, int);
};

// The area a figure is clipped to: columns 0..width-1, rows 0..height-1.
struct Area {
    int width = 0;
    int height = 0;
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

inline Area areaOf(const PatternGrid& g) {
    return {g.width(), g.height()};
}

// A straight line from (x0, y0) to (x1, y1), both end points included,
// 8-connected (one point per step along the longer axis).
void drawLine(int x0, int y0, int x1, int y1, Area area, StitchSink emit);

// The rectangle with corners (x0, y0) and (x1, y1) in any order, both corners
// included: its one-point-wide outline, or the whole block when `filled`.
void drawRectangle(int x0, int y0, int x1, int y1, bool filled, Area area, StitchSink emit);

// Half-axes of an ellipse given by radius and aspect: with aspect <= 1 the
// horizontal half-axis is the radius and the vertical one radius x aspect;
// with aspect > 1 the vertical one is the radius and the horizontal one
// radius / aspect. Rounded to whole units (halves to the even number).
struct HalfAxes {
    int across = 0;
    int down = 0;
};
HalfAxes ellipseHalfAxes(int radius, double aspect);

// The ellipse around (cx, cy) with the given radius and aspect (above):
// its 8-connected outline, or the whole disc when `filled`. The extreme
// points (cx +- across, cy) and (cx, cy +- down) are always on it. An aspect
// of 0 gives a horizontal line through the centre, 2 x radius + 1 long; a
// radius of 0 or less gives nothing.
void drawEllipse(int cx, int cy, int radius, double aspect, bool filled, Area area, StitchSink emit);

// The area of one colour around (x, y): every point of the colour of (x, y)
// that can be reached from it through points of that colour sharing an edge
// (4-connected). Nothing when (x, y) lies outside the picture.
void floodArea(const PatternGrid& picture, int x, int y, StitchSink emit);

// Fills the area of the colour under (x, y) with `pen`. Returns whether any
// stitch changed (not when the area already has the pen colour).
bool floodFill(PatternGrid& picture, int x, int y, Rgb pen);

} // namespace lorvan::editor
