/*
 * Works out where things lie in the tool palette's picture: which tool a press picks, the block of
 * each cell, the lines of the selection frame, and the clip's thumbnail. clipThumbnail fixes the
 * thumbnail's origin and signed size. thumbnailPixels calls it, takes the covered block as its
 * size, and fills that block by sampling the clip.
 */
#include "editor/tool_palette.h"

#include <algorithm>
#include <cstdlib>

#include "common/text_format.h"

namespace lorvan::editor {

namespace {

inline constexpr int kThumbSide = 28;
inline constexpr int kThumbLeft = 35;
inline constexpr int kThumbTop = 163;

} // namespace

int toolAt(int x, int y) {
    // Example: a press at (40, 70) gives index 2 x 2 + 1 = 5, so tool 9, while a press at (40, 10)
    // gives index 1, the calculator. Adding 4 to indices above 1 skips tool numbers 2 to 5.
    const int index = (y / 32) * 2 + x / 33;
    return index > 1 ? index + 4 : index;
}

Block toolCell(int row, int column) {
    return {column * (kToolCellSize + 1), row * kToolCellSize, kToolCellSize, kToolCellSize};
}

int ToolFrameX(int tool) {
    return ((tool - 4) % 2) * 32 + 1;
}

int ToolFrameY(int tool) {
    return ((tool - 4) / 2) * 32 + 1;
}

std::array<FrameLine, 4> frameLines(int tool, bool pressed) {
    const int x = ToolFrameX(tool), y = ToolFrameY(tool);
    const int a = pressed ? 8 : 15, b = pressed ? 15 : 8;
    return {{{{x, y}, {x, y + 31}, a},
             {{x, y}, {x + 31, y}, a},
             {{x + 1, y + 30}, {x + 31, y + 30}, b},
             {{x + 30, y + 1}, {x + 30, y + 31}, b}}};
}

Block Thumbnail::covered() const {
    const int w = std::abs(width), h = std::abs(height);
    // With a negative side the origin is the far edge: x 62 with width -28 covers x 35 to 62.
    return {width < 0 ? x - w + 1 : x, height < 0 ? y - h + 1 : y, w, h};
}

std::optional<Thumbnail> clipThumbnail(int clipWidth, int clipHeight, bool mirrorH, bool mirrorV) {
    if (clipWidth <= 1 || clipHeight < 1) return std::nullopt;
    // f = max(W, H) / 28, so the sides are W / f and H / f, worked out
    // exactly so that a half rounds the same on every machine. A side is at
    // least one pixel, so a long thin clip still shows.
    const int longer = std::max(clipWidth, clipHeight);
    // Example: a 100 x 40 clip gives 28 x 11, since 40 x 28 / 100 = 11.2.
    const int w =
        std::max(1, static_cast<int>(roundHalfEven(static_cast<double>(clipWidth) * kThumbSide / longer)));
    const int h =
        std::max(1, static_cast<int>(roundHalfEven(static_cast<double>(clipHeight) * kThumbSide / longer)));
    Thumbnail t{kThumbLeft, kThumbTop, w, h};
    if (mirrorH) {
        t.x = kThumbLeft + kThumbSide - 1;
        t.width = -w;
    }
    if (mirrorV) {
        t.y = kThumbTop + kThumbSide - 1;
        t.height = -h;
    }
    return t;
}

PatternGrid thumbnailPixels(const PatternGrid& clip, bool mirrorH, bool mirrorV) {
    const auto t = clipThumbnail(clip.width(), clip.height(), mirrorH, mirrorV);
    if (!t) return {};
    const Block area = t->covered();
    PatternGrid out(area.width, area.height, 0);
    for (int ty = 0; ty < area.height; ++ty) {
        // Each thumbnail pixel takes the clip pixel under its centre, source row (2ty + 1) x H /
        // 2h. With H 40 and h 11, row 0 reads clip row 1. The mirror is applied when writing, so
        // the block comes out already flipped.
        const int sy = static_cast<int>((2LL * ty + 1) * clip.height() / (2LL * area.height));
        const int oy = mirrorV ? area.height - 1 - ty : ty;
        for (int tx = 0; tx < area.width; ++tx) {
            const int sx = static_cast<int>((2LL * tx + 1) * clip.width() / (2LL * area.width));
            const int ox = mirrorH ? area.width - 1 - tx : tx;
            out.set(ox, oy, clip.at(sx, sy));
        }
    }
    return out;
}

} // namespace lorvan::editor
