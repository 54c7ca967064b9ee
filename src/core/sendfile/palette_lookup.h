#pragma once
// A quick palette index for the codec's inner loops, which look at every
// stitch of a pattern. The 16 palette colours use only the component values
// 0, 128, 192 and 255, so each colour maps to a distinct key of 6 bits; the
// tables below hold the standard 16-colour palette (checked against
// `PaletteColor` by the tests).
#include <array>
#include <cstdint>

#include "model/palette.h"

namespace lorvan::sendfile {

namespace palette_lookup_detail {

constexpr std::array<std::int8_t, 256> kComponentCode = [] {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    t[0] = 0;
    t[128] = 1;
    t[192] = 2;
    t[255] = 3;
    return t;
}();

constexpr int keyOf(int r, int g, int b) {
    return kComponentCode[static_cast<std::size_t>(r)] + 4 * kComponentCode[static_cast<std::size_t>(g)] +
           16 * kComponentCode[static_cast<std::size_t>(b)];
}

constexpr std::array<std::int8_t, 64> kIndexOfKey = [] {
    constexpr int rgb[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    std::array<std::int8_t, 64> t{};
    for (auto& v : t)
        v = -1;
    for (int i = 0; i < 16; ++i)
        t[static_cast<std::size_t>(keyOf(rgb[i][0], rgb[i][1], rgb[i][2]))] = static_cast<std::int8_t>(i);
    return t;
}();

} // namespace palette_lookup_detail

// The palette index of `c`, or -1 when it is no palette colour; the same
// answer as `paletteIndexOf`.
inline int fastPaletteIndex(Rgb c) {
    using namespace palette_lookup_detail;
    if (c >> 24) return -1;
    const int r = kComponentCode[c & 0xFF];
    const int g = kComponentCode[(c >> 8) & 0xFF];
    const int b = kComponentCode[(c >> 16) & 0xFF];
    if ((r | g | b) < 0) return -1;
    return kIndexOfKey[static_cast<std::size_t>(r + 4 * g + 16 * b)];
}

} // namespace lorvan::sendfile
