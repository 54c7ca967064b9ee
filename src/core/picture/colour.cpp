/*
 * Converts colours between sRGB bytes, linear light and OKLab, and matches picture stitches to the
 * 16-colour palette. The byte-to-light curve and the palette in both spaces are tables built once,
 * on first use, by function-local statics. nearestPaletteIndex compares colours in OKLab, and
 * mappedToPalette uses it to rewrite a copy of a picture stitch by stitch.
 */
#include "picture/colour.h"

#include <cmath>

namespace lorvan::picture {
namespace {

const std::array<float, 256>& linearTable() {
    // The sRGB curve: a straight segment for dark values and a 2.4 power above 0.04045, so byte 0
    // gives 0.0 and byte 255 gives 1.0.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

} // namespace

float toLinear(int byte) {
    // Masking keeps the index inside the table, so 256 reads entry 0 and -1 reads entry 255.
    return linearTable()[static_cast<std::size_t>(byte & 0xFF)];
}

int fromLinear(float value) {
    // Clamping first keeps the result in 0..255: 1.2 gives 255 and -0.1 gives 0.
    const double v = value <= 0.f ? 0.0 : value >= 1.f ? 1.0 : value;
    const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(s * 255.0));
}

Linear linearOf(Rgb c) {
    return {toLinear(redOf(c)), toLinear(greenOf(c)), toLinear(blueOf(c))};
}

Rgb rgbOf(const Linear& c) {
    return makeRgb(fromLinear(c.r), fromLinear(c.g), fromLinear(c.b));
}

Lab labOf(const Linear& c) {
    // Linear sRGB to cone responses, a cube root, then to L, a, b.
    const float l = 0.4122214708f * c.r + 0.5363325363f * c.g + 0.0514459929f * c.b;
    const float m = 0.2119034982f * c.r + 0.6806995451f * c.g + 0.1073969566f * c.b;
    const float s = 0.0883024619f * c.r + 0.2817188376f * c.g + 0.6299787005f * c.b;
    const float l3 = std::cbrt(l), m3 = std::cbrt(m), s3 = std::cbrt(s);
    return {0.2104542553f * l3 + 0.7936177850f * m3 - 0.0040720468f * s3,
            1.9779984951f * l3 - 2.4285922050f * m3 + 0.4505937099f * s3,
            0.0259040371f * l3 + 0.7827717662f * m3 - 0.8086757660f * s3};
}

const std::array<Lab, kPaletteSize>& paletteLab() {
    // Each entry comes from labOf(Rgb), so palette colours pass through linear light exactly as
    // picture colours do.
    static const std::array<Lab, kPaletteSize> table = [] {
        std::array<Lab, kPaletteSize> t{};
        for (int i = 0; i < kPaletteSize; ++i)
            t[static_cast<std::size_t>(i)] = labOf(PaletteColor(i));
        return t;
    }();
    return table;
}

const std::array<Linear, kPaletteSize>& paletteLinear() {
    static const std::array<Linear, kPaletteSize> table = [] {
        std::array<Linear, kPaletteSize> t{};
        for (int i = 0; i < kPaletteSize; ++i)
            t[static_cast<std::size_t>(i)] = linearOf(PaletteColor(i));
        return t;
    }();
    return table;
}

int nearestPaletteIndex(Rgb c) {
    // An exact palette colour skips the search and keeps its own index.
    if (const int own = paletteIndexOf(c); own >= 0) return own;
    const Lab lab = labOf(c);
    int best = 0;
    float bestDistance = distance(lab, paletteLab()[0]);
    for (int i = 1; i < kPaletteSize; ++i) {
        const float d = distance(lab, paletteLab()[static_cast<std::size_t>(i)]);
        // Strict less-than keeps the earlier index on a tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

bool hasColoursOutsidePalette(const PatternGrid& picture) {
    for (Rgb c : picture.pixels())
        if (paletteIndexOf(c) < 0) return true;
    return false;
}

PatternGrid mappedToPalette(const PatternGrid& picture) {
    // Works on a copy, so the caller's picture stays unchanged and the row pointers write only
    // into the copy.
    PatternGrid out = picture;
    for (int y = 0; y < out.height(); ++y) {
        Rgb* row = out.row(y);
        for (int x = 0; x < out.width(); ++x)
            row[x] = PaletteColor(nearestPaletteIndex(row[x]));
    }
    return out;
}

} // namespace lorvan::picture
