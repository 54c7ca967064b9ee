#include "editor/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/text_format.h"

namespace lorvan::editor {

void drawLine(int x0, int y0, int x1, int y1, Area area, StitchSink emit) {
    // Bresenham: the error term decides at each step whether the shorter
    // axis advances as well.
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    for (;;) {
        if (area.contains(x0, y0)) emit(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {

void horizontalRun(int xa, int xb, int y, Area area, StitchSink emit) {
    if (y < 0 || y >= area.height) return;
    const int from = std::max(xa, 0);
    const int to = std::min(xb, area.width - 1);
    for (int x = from; x <= to; ++x)
        emit(x, y);
}

void verticalRun(int x, int ya, int yb, Area area, StitchSink emit) {
    if (x < 0 || x >= area.width) return;
    const int from = std::max(ya, 0);
    const int to = std::min(yb, area.height - 1);
    for (int y = from; y <= to; ++y)
        emit(x, y);
}

} // namespace

void drawRectangle(int x0, int y0, int x1, int y1, bool filled, Area area, StitchSink emit) {
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    if (filled) {
        for (int y = std::max(top, 0); y <= std::min(bottom, area.height - 1); ++y)
            horizontalRun(left, right, y, area, emit);
        return;
    }
    horizontalRun(left, right, top, area, emit);
    if (bottom != top) horizontalRun(left, right, bottom, area, emit);
    if (bottom - top >= 2) {
        verticalRun(left, top + 1, bottom - 1, area, emit);
        if (right != left) verticalRun(right, top + 1, bottom - 1, area, emit);
    }
}

HalfAxes ellipseHalfAxes(int radius, double aspect) {
    aspect = std::max(aspect, 0.0);
    if (aspect <= 1) return {radius, static_cast<int>(roundHalfEven(radius * aspect))};
    return {static_cast<int>(roundHalfEven(radius / aspect)), radius};
}

void drawEllipse(int cx, int cy, int radius, double aspect, bool filled, Area area, StitchSink emit) {
    if (radius <= 0) return;
    const HalfAxes axes = ellipseHalfAxes(radius, aspect);
    const int a = axes.across, b = axes.down;
    // Half the width of the figure on each row dy = 0..b away from the centre
    // row; the row beyond the last gets -1, so the last row is drawn whole.
    std::vector<int> halfWidth(static_cast<std::size_t>(b) + 2, -1);
    for (int dy = 0; dy <= b; ++dy) {
        const double t = b == 0 ? 1.0 : 1.0 - (static_cast<double>(dy) * dy) / (static_cast<double>(b) * b);
        halfWidth[static_cast<std::size_t>(dy)] =
            static_cast<int>(std::floor(a * std::sqrt(std::max(t, 0.0)) + 0.5));
    }
    for (int dy = 0; dy <= b; ++dy) {
        const int hw = halfWidth[static_cast<std::size_t>(dy)];
        if (filled) {
            horizontalRun(cx - hw, cx + hw, cy + dy, area, emit);
            if (dy != 0) horizontalRun(cx - hw, cx + hw, cy - dy, area, emit);
            continue;
        }
        // The outline on this row runs from just beyond the next row's half
        // width out to this row's, so neighbouring rows touch at a corner.
        const int lo = std::min(hw, halfWidth[static_cast<std::size_t>(dy) + 1] + 1);
        for (int x = lo; x <= hw; ++x) {
            const int xs[2] = {cx + x, cx - x};
            const int ys[2] = {cy + dy, cy - dy};
            for (int i = 0; i < (x == 0 ? 1 : 2); ++i)
                for (int j = 0; j < (dy == 0 ? 1 : 2); ++j)
                    if (area.contains(xs[i], ys[j])) emit(xs[i], ys[j]);
        }
    }
}

namespace {

// Scan-line fill: each run of matching points on a row is taken whole, and
// the rows above and below are searched for runs along it. `matches` tells
// whether a point still belongs to the area and has not been taken; `take`
// marks it taken.
template <class Matches, class Take> void scanFill(int w, int h, int x, int y, Matches matches, Take take) {
    std::vector<std::pair<int, int>> seeds;
    seeds.emplace_back(x, y);
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!matches(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > 0 && matches(left - 1, sy))
            --left;
        while (right + 1 < w && matches(right + 1, sy))
            ++right;
        for (int i = left; i <= right; ++i)
            take(i, sy);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool m = matches(i, ny);
                if (m && !inRun) seeds.emplace_back(i, ny);
                inRun = m;
            }
        }
    }
}

} // namespace

void floodArea(const PatternGrid& picture, int x, int y, StitchSink emit) {
    if (!picture.contains(x, y)) return;
    const int w = picture.width(), h = picture.height();
    const Rgb k = picture.at(x, y);
    std::vector<std::uint8_t> taken(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    auto index = [w](int px, int py) {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + px;
    };
    scanFill(
        w, h, x, y, [&](int px, int py) { return !taken[index(px, py)] && picture.row(py)[px] == k; },
        [&](int px, int py) {
            taken[index(px, py)] = 1;
            emit(px, py);
        });
}

bool floodFill(PatternGrid& picture, int x, int y, Rgb pen) {
    if (!picture.contains(x, y)) return false;
    const Rgb k = picture.at(x, y);
    if (k == pen) return false;
    // A point once painted no longer has the area's colour, so the picture
    // itself records what has been taken.
    scanFill(
        picture.width(), picture.height(), x, y, [&](int px, int py) { return picture.row(py)[px] == k; },
        [&](int px, int py) { picture.row(py)[px] = pen; });
    return true;
}

} // namespace lorvan::editor
