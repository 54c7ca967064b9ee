/*
 * Builds the clip from a pattern or a block, turns and mirrors it, turns it back into a pattern
 * and pastes it. The mirror flags are applied only where the clip is used: patternFromClip goes
 * through mirrored, and pasteClip reads rows and columns from the far end. turn rewrites the
 * pixels themselves and leaves the flags as they are.
 */
#include "editor/clip.h"

#include <algorithm>

#include "editor/texts.h"

namespace lorvan::editor {

const char* clipSizeRefusal(int width, int height) {
    // Either side over its limit refuses: 201 x 10 is refused, 200 x 400 fits.
    return width > kMaxStitches || height > kMaxRows ? texts::kClipTooLarge : nullptr;
}

Clip clipFromPattern(const PatternGrid& pattern, Rgb backColor) {
    return {pattern, backColor, false, false};
}

Clip clipFromBlock(const PatternGrid& pattern, Block block, Rgb backColor) {
    // The block is clipped to the pattern: a block with left -3 and width 10 on a 5-wide pattern
    // gives columns 0 to 4, and a block wholly outside gives an empty picture, so nothing is
    // copied.
    const int left = std::max(block.left, 0), top = std::max(block.top, 0);
    const int right = std::min(block.left + block.width, pattern.width());
    const int bottom = std::min(block.top + block.height, pattern.height());
    PatternGrid pic(std::max(right - left, 0), std::max(bottom - top, 0), backColor);
    for (int y = 0; y < pic.height(); ++y)
        std::copy_n(pattern.row(top + y) + left, pic.width(), pic.row(y));
    return {std::move(pic), backColor, false, false};
}

PatternGrid turnQuarter(const PatternGrid& picture) {
    const int w = picture.width(), h = picture.height();
    PatternGrid out(h, w, 0);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            out.set(j, i, picture.at(w - 1 - i, j));
    return out;
}

void turn(Clip& clip) {
    clip.ClipPic = turnQuarter(clip.ClipPic);
}

PatternGrid mirrored(const PatternGrid& picture, bool leftRight, bool topBottom) {
    const int w = picture.width(), h = picture.height();
    PatternGrid out(w, h, 0);
    for (int y = 0; y < h; ++y) {
        const Rgb* src = picture.row(topBottom ? h - 1 - y : y);
        Rgb* dst = out.row(y);
        if (leftRight)
            std::reverse_copy(src, src + w, dst);
        else
            std::copy_n(src, w, dst);
    }
    return out;
}

Refusable<PatternGrid> patternFromClip(const Clip& clip) {
    const int w = clip.ClipPic.width(), h = clip.ClipPic.height();
    if (const char* refusal = clipSizeRefusal(w, h)) return Refusable<PatternGrid>::refused(refusal);
    const bool oddRows = h % 2 != 0;
    // For an odd height one row is added at the top: with h 5 the pattern has 6 rows and clip row
    // 0 lands on row 1.
    PatternGrid pattern(w, oddRows ? h + 1 : h, clip.backColor);
    const PatternGrid shown = mirrored(clip.ClipPic, clip.ClipMirrorH, clip.ClipMirrorV);
    for (int y = 0; y < h; ++y)
        std::copy_n(shown.row(y), w, pattern.row(y + (oddRows ? 1 : 0)));
    return Refusable<PatternGrid>::accepted(std::move(pattern));
}

void pasteClip(PatternGrid& pattern, const Clip& clip, int x0, int y0, PasteMode mode) {
    const PatternGrid& pic = clip.ClipPic;
    const int w = pic.width(), h = pic.height();
    for (int j = 0; j < h; ++j) {
        const int y = y0 + j;
        // Rows and columns off the pattern are skipped one at a time, so a clip partly beyond any
        // edge pastes just its overlap.
        if (y < 0 || y >= pattern.height()) continue;
        const Rgb* src = pic.row(clip.ClipMirrorV ? h - 1 - j : j);
        Rgb* dst = pattern.row(y);
        for (int i = 0; i < w; ++i) {
            const int x = x0 + i;
            if (x < 0 || x >= pattern.width()) continue;
            const Rgb c = src[clip.ClipMirrorH ? w - 1 - i : i];
            // And mode keeps a pattern bit only where the clip's bit is set too.
            dst[x] = mode == PasteMode::Replace ? c : (dst[x] & c);
        }
    }
}

} // namespace lorvan::editor
