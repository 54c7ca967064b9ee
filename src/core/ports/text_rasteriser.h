#pragma once
// The font machinery for text in the pattern: a line of text in a typeface
// and a size in points, turned into pattern pixels by one fixed rule, without
// smoothing. Measuring and rendering use the same font, so the size the text
// window shows is the size stamped.
#include <string>

#include "model/glyph_mask.h"

namespace lorvan {

struct TextExtent {
    int width = 0;  // the text's advance, in stitches
    int height = 0; // the font's line height, in rows
    bool operator==(const TextExtent&) const = default;
};

class TextRasteriser {
  public:
    virtual ~TextRasteriser() = default;
    virtual TextExtent measure(const std::string& family, int points, const std::string& text) = 0;
    // The letters' whole ink, one bit per stitch, placed against the box
    // that `measure` gives (GlyphMask::originX, originY): what overhangs the
    // box is in the mask too.
    virtual GlyphMask render(const std::string& family, int points, const std::string& text) = 0;
};

} // namespace lorvan
