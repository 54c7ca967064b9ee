/*
 * Maps the 16 palette indices to RGB values and English names, and back, through two tables that
 * share one index order; parsing takes either a short decimal number or a name in any letter case.
 */
#include "model/palette.h"

#include <array>
#include <cctype>
#include <string>

namespace lorvan {
namespace {

constexpr std::array<Rgb, kPaletteSize> kPalette = {
    makeRgb(0, 0, 0),       makeRgb(0, 0, 128),   makeRgb(0, 128, 0),   makeRgb(0, 128, 128),
    makeRgb(128, 0, 0),     makeRgb(128, 0, 128), makeRgb(128, 128, 0), makeRgb(192, 192, 192),
    makeRgb(128, 128, 128), makeRgb(0, 0, 255),   makeRgb(0, 255, 0),   makeRgb(0, 255, 255),
    makeRgb(255, 0, 0),     makeRgb(255, 0, 255), makeRgb(255, 255, 0), makeRgb(255, 255, 255),
};

// Entry i names the colour at entry i of kPalette, so the parser and the namer agree.
constexpr std::array<std::string_view, kPaletteSize> kNames = {
    "black",    "blue",      "green",      "cyan",      "red",      "magenta",      "brown",  "lightgrey",
    "darkgrey", "lightblue", "lightgreen", "lightcyan", "lightred", "lightmagenta", "yellow", "white",
};

} // namespace

Rgb PaletteColor(int i) {
    if (i < 0 || i >= kPaletteSize) return kPalette[0];
    return kPalette[static_cast<std::size_t>(i)];
}

// A linear search; the sixteen entries are distinct, so a match is unique.
int paletteIndexOf(Rgb c) {
    for (int i = 0; i < kPaletteSize; ++i)
        if (kPalette[static_cast<std::size_t>(i)] == c) return i;
    return -1;
}

std::string_view paletteColourName(int i) {
    if (i < 0 || i >= kPaletteSize) return {};
    return kNames[static_cast<std::size_t>(i)];
}

std::optional<int> parsePaletteColour(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool digits = true;
    for (char c : text)
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) {
        // At most two digits, so stoi cannot overflow; "07" gives 7 and "007" is refused.
        if (text.size() > 2) return std::nullopt;
        int v = std::stoi(std::string(text));
        if (v < kPaletteSize) return v;
        return std::nullopt;
    }
    // Lower-cased first, so "LightRed" finds index 12; a sign such as "-1" ends here as no name.
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < kPaletteSize; ++i)
        if (kNames[static_cast<std::size_t>(i)] == lower) return i;
    return std::nullopt;
}

} // namespace lorvan
