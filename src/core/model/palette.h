#pragma once
// The standard 16-colour palette that every pattern is drawn in. Colours are
// 32-bit RGB values with red in the lowest byte, then green, then blue, and
// the whole program compares colours as such values.
#include <cstdint>
#include <optional>
#include <string_view>

namespace lorvan {

using Rgb = std::uint32_t;

constexpr Rgb makeRgb(int r, int g, int b) {
    return static_cast<Rgb>(r) | (static_cast<Rgb>(g) << 8) | (static_cast<Rgb>(b) << 16);
}
constexpr int redOf(Rgb c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Rgb c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Rgb c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr int kPaletteSize = 16;

// RGB value of palette index i (0..15). Indices outside give black.
Rgb PaletteColor(int i);

// Palette index of an RGB value, or -1 when the value is not a palette colour.
int paletteIndexOf(Rgb c);

// A palette index 0..15 given as a number or an English name (black, blue,
// ..., white) as the command-line tool takes them.
std::optional<int> parsePaletteColour(std::string_view text);

// The English name of palette index i (0..15) that `parsePaletteColour`
// takes; empty outside.
std::string_view paletteColourName(int i);

} // namespace lorvan
