#pragma once
// The clip ("Knipsel"): a rectangular piece of pattern held aside, one pixel
// per stitch, with the background colour it was taken with and two flags
// that mirror it whenever it is pasted, shown or made into a pattern (its
// pixels themselves are never mirrored). There is no clip while the picture
// is 1 pixel wide or less.
#include "editor/drag_geometry.h"
#include "editor/refusable.h"
#include "model/pattern_grid.h"

namespace lorvan::editor {

struct Clip {
    PatternGrid ClipPic{1, 1};
    Rgb backColor = PaletteColor(15); // given to a pattern made from the clip
    bool ClipMirrorH = false;
    bool ClipMirrorV = false;

    bool exists() const { return ClipPic.width() > 1; }
    bool operator==(const Clip&) const = default;
};

// A clip can become a pattern, or come in from the clipboard, only while it
// is at most 200 stitches wide and 400 rows high. Refused with
// "Het Knipsel is te groot"; nullptr when it fits.
const char* clipSizeRefusal(int width, int height);

// The whole pattern as the clip, with the given background colour and no
// mirroring ("&Patroon naar knipsel").
Clip clipFromPattern(const PatternGrid& pattern, Rgb backColor);

// The block of the pattern as the clip (the cut-out tool); the part of the
// block outside the pattern is left out. No mirroring.
Clip clipFromBlock(const PatternGrid& pattern, Block block, Rgb backColor);

// A quarter turn counter-clockwise: the clip's right-hand column becomes the
// top row, its top row the left-hand column read from the bottom up. A clip
// of W x H becomes H x W; background and mirror flags are kept.
PatternGrid turnQuarter(const PatternGrid& picture);
void turn(Clip& clip);

// The picture mirrored left-right and/or top-bottom.
PatternGrid mirrored(const PatternGrid& picture, bool leftRight, bool topBottom);

// The pattern the clip becomes ("&Knipsel naar patroon"): the clip's size
// with the rows made even, in the clip's background colour, the clip (as its
// flags mirror it) at column 0 and, when it has an odd number of rows, from
// row 1, so the added top row keeps the background colour. Refused when the
// clip is larger than a pattern may be.
Refusable<PatternGrid> patternFromClip(const Clip& clip);

// How a paste combines the clip with the pattern: its pixels replace the
// pattern's (left button), or each pattern pixel becomes the bitwise AND of
// its RGB value and the clip's (right button), so white in the clip keeps the
// pattern and black makes it black.
enum class PasteMode { Replace, And };

// Puts the clip (as its flags mirror it) onto the pattern block whose
// top-left stitch is (x0, y0); what falls outside the pattern is left out.
void pasteClip(PatternGrid& pattern, const Clip& clip, int x0, int y0, PasteMode mode);

} // namespace lorvan::editor
