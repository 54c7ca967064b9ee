#pragma once
// A pattern picture: one RGB value per stitch, x from the left and y from the
// top (the machine counts rows from the bottom: row number = height - y).
#include <cstdint>
#include <string>
#include <vector>

#include "model/palette.h"

namespace lorvan {

inline constexpr int kMaxStitches = 200;
inline constexpr int kMaxRows = 400;

class PatternGrid {
  public:
    PatternGrid() = default;
    PatternGrid(int width, int height, Rgb fill = PaletteColor(15));

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width <= 0 || m_height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Reading outside the picture gives 0 (black); writing outside is ignored.
    Rgb at(int x, int y) const {
        return contains(x, y) ? m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                         static_cast<std::size_t>(x)]
                              : 0;
    }
    void set(int x, int y, Rgb c) {
        if (contains(x, y))
            m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                     static_cast<std::size_t>(x)] = c;
    }
    void fill(Rgb c);
    // Keeps the top-left part that fits; new pixels take `fill`.
    void resize(int width, int height, Rgb fill);
    // The top-left `width` x `height` part (clipped to the picture).
    PatternGrid cropped(int width, int height) const;

    const std::vector<Rgb>& pixels() const { return m_pixels; }
    const Rgb* row(int y) const {
        return m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
    }
    // The pixels of row y (0 <= y < height), for loops over whole rows.
    Rgb* row(int y) {
        return m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
    }

    bool operator==(const PatternGrid&) const = default;

    // Test and debugging aid: rows of hex digits (palette indices), top row
    // first; '?' marks a colour outside the palette in `toAscii`.
    // `fromAscii` takes only hex digits, and every row as long as the first:
    // anything else throws std::invalid_argument naming the row and stitch,
    // so that a mistyped fixture cannot pass as a different picture.
    static PatternGrid fromAscii(const std::vector<std::string>& rows);
    std::vector<std::string> toAscii() const;

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
};

} // namespace lorvan
