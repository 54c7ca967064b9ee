#pragma once
// The parts of text into the pattern that need no font machinery: the size
// list of the text window, the point-to-pixel rule, the size read-out, and
// stamping a rendered line of text (a one-bit mask, one bit per stitch) into
// the pattern. Rendering the letters is the platform's.
#include <array>
#include <string>
#include <vector>

#include "model/glyph_mask.h"
#include "model/pattern_grid.h"

namespace lorvan::editor {

// The size list `Fontgrootte`: 11 sizes, 12 to 72 points in steps of 6.
inline constexpr int kFontSizeCount = 11;
constexpr int fontSizeForIndex(int index) {
    return index * 6 + 12;
}
// The entries as the list shows them, each with one leading blank (" 12").
std::vector<std::string> fontSizeEntries();

// Points to pattern pixels, one fixed rule everywhere (whatever resolution a
// display reports): 96 dots per inch, 72 points per inch, rounded. A 12-point
// font is 16 pixels to the em.
inline constexpr int kTextDotsPerInch = 96;
int pointsToPixels(int points);

// Puts the letters into the pattern in the pen colour, the text's box with
// its top-left at stitch (x0, y0) and the mask where its origin puts it
// against the box; the stitches between the letters keep their colour and
// what falls outside the pattern is left out. Returns how many stitches
// changed colour.
int stampText(PatternGrid& pattern, const GlyphMask& mask, int x0, int y0, Rgb pen);

// The read-out of the text's width (`Tb`) or height (`Th`) in stitches or
// rows: the number with one leading blank, light red (palette colour 12)
// when it exceeds the pattern's width or height, else black (colour 0).
struct SizeReadout {
    std::string text;
    int paletteIndex = 0;
    bool operator==(const SizeReadout&) const = default;
};
SizeReadout sizeReadout(int measured, int patternLimit);

} // namespace lorvan::editor
