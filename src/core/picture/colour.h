#pragma once
// Colour arithmetic for turning pictures into patterns. Pixels are averaged
// and errors carried in linear light (what the eye mixes when it sees many
// small stitches from a distance); colours are compared in the OKLab space,
// where equal distances look about equally different.
#include <array>

#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::picture {

struct Linear {
    float r = 0, g = 0, b = 0;
};
struct Lab {
    float L = 0, a = 0, b = 0;
};

// An sRGB byte (0..255) as linear light (0..1), and back (rounded, clamped).
float toLinear(int byte);
int fromLinear(float value);

Linear linearOf(Rgb c);
Rgb rgbOf(const Linear& c);
Lab labOf(const Linear& c);
inline Lab labOf(Rgb c) {
    return labOf(linearOf(c));
}
// Squared distance in OKLab.
inline float distance(const Lab& x, const Lab& y) {
    const float dL = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
    return dL * dL + da * da + db * db;
}

// The 16 palette colours in OKLab and in linear light, index by index.
const std::array<Lab, kPaletteSize>& paletteLab();
const std::array<Linear, kPaletteSize>& paletteLinear();

// The palette index nearest to a colour (a palette colour gives its own index;
// on equal distance the lower index).
int nearestPaletteIndex(Rgb c);

// Whether some stitch of the picture is not a palette colour.
bool hasColoursOutsidePalette(const PatternGrid& picture);
// Every stitch replaced by its nearest palette colour.
PatternGrid mappedToPalette(const PatternGrid& picture);

} // namespace lorvan::picture
