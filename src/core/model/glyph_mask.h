#pragma once
// One line of text rendered one bit per stitch: set bits are the pixels of
// the letters. The font machinery makes it; the editor stamps it into the
// pattern.
//
// The text's box (its advance by the font's line height) is what the text
// window measures and the text tool places, but letters are not held to it:
// the hook of an "f" or the tail of a "j" reach beyond the advance, and a
// "W" may begin left of it. The mask holds the whole ink, and its top-left
// pixel lies at (`originX`, `originY`) from the box's top-left corner:
// negative where the ink reaches left of or above the box.
#include <cstdint>
#include <vector>

namespace lorvan {

struct GlyphMask {
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    std::vector<std::uint8_t> bits; // row by row from the top, one byte per pixel (0 or 1)

    GlyphMask() = default;
    GlyphMask(int w, int h)
        : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h),
          bits(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)] != 0;
    }
    void set(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)] = on ? 1 : 0;
    }
};

} // namespace lorvan
