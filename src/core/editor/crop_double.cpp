#include "editor/crop_double.h"

#include <algorithm>

#include "editor/texts.h"

namespace lorvan::editor {

Refusable<PatternGrid> cropPattern(const PatternGrid& pattern, Rgb backColor) {
    const int w = pattern.width(), h = pattern.height();
    auto ink = [&](int x, int y) { return pattern.at(x, y) != backColor; };
    auto columnHasInk = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (ink(x, y)) return true;
        return false;
    };
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (ink(x, y)) return true;
        return false;
    };
    // Four scans, each stopping at its first hit.
    int a = 0;
    while (a < w && !columnHasInk(a))
        ++a;
    int b = 0;
    while (b < h && !rowHasInk(b))
        ++b;
    int c = w - 1;
    while (c >= 0 && !columnHasInk(c))
        --c;
    int d = h - 1;
    while (d >= 0 && !rowHasInk(d))
        --d;
    // An odd number of rows gets one more: above when there is room.
    if ((d - b) % 2 == 0) {
        if (b > 0)
            --b;
        else
            ++d;
    }
    if (!(a < c && b < d)) return Refusable<PatternGrid>::refused(texts::kCropTooSmall);
    // The block may reach one row below the pattern (content in the top and
    // bottom rows of a pattern with an odd number of rows): that row keeps
    // the background colour.
    PatternGrid out(c - a + 1, d - b + 1, backColor);
    for (int y = b; y <= std::min(d, h - 1); ++y)
        std::copy_n(pattern.row(y) + a, out.width(), out.row(y - b));
    return Refusable<PatternGrid>::accepted(std::move(out));
}

Refusable<PatternGrid> doublePattern(const PatternGrid& pattern) {
    if (pattern.width() > kMaxStitches / 2 || pattern.height() > kMaxRows / 2)
        return Refusable<PatternGrid>::refused(texts::kDoubleTooLarge);
    PatternGrid out(pattern.width() * 2, pattern.height() * 2, 0);
    for (int y = 0; y < out.height(); ++y) {
        const Rgb* src = pattern.row(y / 2);
        Rgb* dst = out.row(y);
        for (int x = 0; x < out.width(); ++x)
            dst[x] = src[x / 2];
    }
    return Refusable<PatternGrid>::accepted(std::move(out));
}

} // namespace lorvan::editor
