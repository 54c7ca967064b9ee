/*
 * Stores a stitch picture as a row-major vector of Rgb values and makes changed copies of it.
 * Resizing and cropping build a fresh grid and copy the overlapping top-left block through at and
 * set, whose bounds checks keep each copy inside both grids. The ASCII pair turns each stitch into
 * one hex palette digit and back.
 */
#include "model/pattern_grid.h"

#include <algorithm>
#include <stdexcept>

namespace lorvan {

// Negative sizes become 0, so the pixel count is never negative and an empty grid holds no pixels.
PatternGrid::PatternGrid(int width, int height, Rgb fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill) {}

void PatternGrid::fill(Rgb c) {
    std::fill(m_pixels.begin(), m_pixels.end(), c);
}

void PatternGrid::resize(int width, int height, Rgb fillColour) {
    PatternGrid next(width, height, fillColour);
    // Only the overlap is copied: resizing 4x3 to 2x5 copies a 2x3 block, and rows 3 and 4 keep
    // the fill colour.
    const int w = std::min(width, m_width);
    const int h = std::min(height, m_height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            next.set(x, y, at(x, y));
    *this = std::move(next);
}

PatternGrid PatternGrid::cropped(int width, int height) const {
    // A negative request gives a negative size here, which the constructor turns into an empty
    // grid.
    PatternGrid out(std::min(width, m_width), std::min(height, m_height), 0);
    for (int y = 0; y < out.m_height; ++y)
        for (int x = 0; x < out.m_width; ++x)
            out.set(x, y, at(x, y));
    return out;
}

PatternGrid PatternGrid::fromAscii(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    // No rows gives a 0x0 grid; the first row's length sets the width that every other row must
    // match.
    const int w = h ? static_cast<int>(rows.front().size()) : 0;
    PatternGrid g(w, h, 0);
    for (int y = 0; y < h; ++y) {
        const std::string& line = rows[static_cast<std::size_t>(y)];
        if (line.empty()) throw std::invalid_argument("pattern row " + std::to_string(y + 1) + " is empty");
        if (static_cast<int>(line.size()) != w)
            throw std::invalid_argument("pattern row " + std::to_string(y + 1) + " has " +
                                        std::to_string(line.size()) + " stitches, row 1 has " +
                                        std::to_string(w));
        for (int x = 0; x < w; ++x) {
            const char c = line[static_cast<std::size_t>(x)];
            // A hex digit in either letter case is a palette index, so 'B' and 'b' both give 11.
            const int i = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
            if (i < 0)
                throw std::invalid_argument("pattern row " + std::to_string(y + 1) + ", stitch " +
                                            std::to_string(x + 1) + ": '" + std::string(1, c) +
                                            "' is not a palette index (0-9, A-F)");
            g.set(x, y, PaletteColor(i));
        }
    }
    return g;
}

std::vector<std::string> PatternGrid::toAscii() const {
    static const char* digits = "0123456789ABCDEF";
    std::vector<std::string> out;
    for (int y = 0; y < m_height; ++y) {
        std::string line;
        for (int x = 0; x < m_width; ++x) {
            int i = paletteIndexOf(at(x, y));
            line += i < 0 ? '?' : digits[i];
        }
        out.push_back(line);
    }
    return out;
}

} // namespace lorvan
