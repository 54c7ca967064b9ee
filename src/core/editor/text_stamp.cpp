/*
 * Helpers for the text tool: the font-size list, converting points to pixels, stamping a glyph
 * mask onto the pattern, and the size readout.
 */
#include "editor/text_stamp.h"

#include "common/text_format.h"

namespace lorvan::editor {

std::vector<std::string> fontSizeEntries() {
    std::vector<std::string> out;
    for (int i = 0; i < kFontSizeCount; ++i)
        out.push_back(Str(fontSizeForIndex(i)));
    return out;
}

int pointsToPixels(int points) {
    // A point is 1/72 inch, so points x dots per inch / 72 gives dots, rounded half to even.
    return static_cast<int>(roundHalfEven(static_cast<double>(points) * kTextDotsPerInch / 72.0));
}

int stampText(PatternGrid& pattern, const GlyphMask& mask, int x0, int y0, Rgb pen) {
    int changed = 0;
    const int left = x0 + mask.originX;
    const int top = y0 + mask.originY;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            // The mask's origin shifts where its top-left lands. Mask points outside the pattern
            // are skipped.
            if (!mask.at(x, y) || !pattern.contains(left + x, top + y)) continue;
            // Only stitches whose colour actually changes are counted.
            if (pattern.at(left + x, top + y) != pen) {
                pattern.set(left + x, top + y, pen);
                ++changed;
            }
        }
    return changed;
}

SizeReadout sizeReadout(int measured, int patternLimit) {
    // The second value is 12 only when measured exceeds patternLimit, and 0 otherwise.
    return {Str(measured), measured > patternLimit ? 12 : 0};
}

} // namespace lorvan::editor
