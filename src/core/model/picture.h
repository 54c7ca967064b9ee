#pragma once
// A decoded picture of any size, before it becomes a pattern: one RGB value
// per pixel (the palette's byte order), rows from the top. And the choices
// that turn such a picture into a pattern the machine can knit.
#include <vector>

#include "model/palette.h"

namespace lorvan {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; // width * height, row by row from the top

    bool empty() const { return width <= 0 || height <= 0; }
    Rgb at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The three ways the machine knits colours: one contrast yarn beside the main
// yarn; a colour changer that brings in one contrast yarn per pair of rows;
// rows of several colours, each knitted as separate passes.
enum class KnitKind { TwoColours, ColourChanger, MultiColourRows };

// How the picture's colours between the yarns are shown: the nearest yarn,
// an ordered (Bayer) screen, or error diffusion (Floyd-Steinberg).
enum class Dither { None, Ordered, ErrorDiffusion };

// What the knitter chose for an import. `rows` 0 means: follow the picture's
// proportions. `yarns` are palette indices, used when `fixedYarns`.
struct ImportSettings {
    int width = 60;
    int rows = 0;
    bool toScale = false; // rows in knitted proportions (the stitch gauge)
    KnitKind kind = KnitKind::TwoColours;
    int colours = 2;
    bool fixedYarns = false;
    std::vector<int> yarns;
    Dither dither = Dither::ErrorDiffusion;
    int threshold = 50; // 0..100, two colours only: higher gives fewer light stitches
    bool operator==(const ImportSettings&) const = default;
};

} // namespace lorvan
