#pragma once
// One line of text rendered one bit per stitch: set bits are the pixels of
// the letters. The font machinery makes it; the editor stamps it into the
// pattern.
#include <cstdint>
#include <vector>

namespace lorvan {

struct GlyphMask {
    int width = 0;
    int height = 0;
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
