// The automatic choice of two yarns keeps a photograph recognisable: seen
// from a distance, the knitted result is light where the picture is light
// and dark where it is dark.
//
// The measure: the picture (scaled to the pattern) and the result are both
// averaged over blocks of 8 x 8 stitches, in linear light, and each block's
// lightness is its OKLab L. The Pearson correlation of the two lightnesses
// over all blocks must be at least 0.95. Black and white reach 0.97 to 0.99
// here; the yarns that sit on the picture's commonest tones (dark grey with
// maroon or navy, all darker than the face) reach 0.83 to 0.92, their face
// and background being the same dark grey.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/colour.h"
#include "picture/convert.h"
#include "picture/importer.h"

namespace lorvan::picture {
namespace {

// A head and shoulders photograph: a darker background with a soft light
// from the left, dark hair, a face in skin tones with shading, eyes, brows
// and a mouth, a dark jumper; and the grain of a camera. `grey` gives the
// same picture in grey tones only.
Picture portrait(int w, int h, bool grey) {
    Picture p{w, h, {}};
    std::uint32_t seed = 4711;
    const auto inEllipse = [](double x, double y, double cx, double cy, double rx, double ry) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const double x = static_cast<double>(px) / w, y = static_cast<double>(py) / h;
            // Background: a muted blue grey, lighter towards the left.
            double r = 70 + 50 * (1 - x), g = 80 + 50 * (1 - x), b = 95 + 50 * (1 - x);
            const bool face = inEllipse(x, y, 0.5, 0.45, 0.2, 0.27);
            const bool hair = !face && inEllipse(x, y, 0.5, 0.38, 0.26, 0.33) && y < 0.62;
            const bool body = y > 0.75 && inEllipse(x, y, 0.5, 1.05, 0.45, 0.35);
            const bool neck = !face && y > 0.65 && y <= 0.8 && std::abs(x - 0.5) < 0.08;
            if (hair) r = 55, g = 38, b = 28;
            if (body) r = 40, g = 45, b = 70;
            if (face || neck) {
                // Skin, lit from the left and darker under the chin.
                const double light = 1.0 - 0.35 * (x - 0.3) - (neck ? 0.25 : 0.0);
                r = 235 * light, g = 190 * light, b = 160 * light;
                const bool eye =
                    inEllipse(x, y, 0.42, 0.42, 0.035, 0.018) || inEllipse(x, y, 0.58, 0.42, 0.035, 0.018);
                const bool brow =
                    (std::abs(y - 0.38) < 0.01) && (std::abs(x - 0.42) < 0.05 || std::abs(x - 0.58) < 0.05);
                const bool mouth = inEllipse(x, y, 0.5, 0.6, 0.07, 0.018);
                if (eye || brow) r = 50, g = 35, b = 30;
                if (mouth) r = 150, g = 60, b = 60;
            }
            seed = seed * 1664525u + 1013904223u;
            const double grain = static_cast<double>(seed >> 24) / 255.0 * 16.0 - 8.0;
            if (grey) r = g = b = 0.3 * r + 0.59 * g + 0.11 * b;
            const auto ch = [&](double v) { return static_cast<int>(std::clamp(v + grain, 0.0, 255.0)); };
            p.pixels.push_back(makeRgb(ch(r), ch(g), ch(b)));
        }
    return p;
}

constexpr int kBlock = 8;

// OKLab lightness of the block means of a picture in linear light.
std::vector<double> blockLightness(int w, int h, int block, auto&& linearAt) {
    std::vector<double> out;
    for (int by = 0; by + block <= h; by += block)
        for (int bx = 0; bx + block <= w; bx += block) {
            Linear sum{};
            for (int y = by; y < by + block; ++y)
                for (int x = bx; x < bx + block; ++x) {
                    const Linear c = linearAt(x, y);
                    sum.r += c.r, sum.g += c.g, sum.b += c.b;
                }
            const float n = static_cast<float>(block * block);
            out.push_back(labOf(Linear{sum.r / n, sum.g / n, sum.b / n}).L);
        }
    return out;
}

double pearson(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        ma += a[i] / n, mb += b[i] / n;
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

// The correlation of the result's lightness with the picture's, as above.
double lightnessCorrelation(const PatternGrid& p, const LinearImage& scaled) {
    const auto picture =
        blockLightness(scaled.width, scaled.height, kBlock, [&](int x, int y) { return scaled.at(x, y); });
    const auto knitted =
        blockLightness(p.width(), p.height(), kBlock, [&](int x, int y) { return linearOf(p.at(x, y)); });
    return pearson(picture, knitted);
}

TEST(AutomaticYarns, TwoColoursKeepAPortraitRecognisable) {
    struct Case {
        bool grey;
        Dither dither;
        int width;
    };
    const Case cases[] = {
        {false, Dither::ErrorDiffusion, 60},  {false, Dither::Ordered, 60},
        {true, Dither::ErrorDiffusion, 60},   {true, Dither::Ordered, 80},
        {false, Dither::ErrorDiffusion, 120},
    };
    for (const Case& c : cases) {
        const Picture photo = portrait(480, 600, c.grey);
        Importer importer(photo, photo.width, photo.height);
        ImportSettings s;
        s.width = c.width;
        s.dither = c.dither;
        importer.apply(s);
        const std::vector<int> yarns = importer.result().yarns;
        ASSERT_EQ(yarns.size(), 2u);
        const std::string what = std::string(c.grey ? "grey" : "colour") + " dither " +
                                 std::to_string(static_cast<int>(c.dither)) + " width " +
                                 std::to_string(c.width) + ": yarns " + std::to_string(yarns[0]) + ", " +
                                 std::to_string(yarns[1]);
        const LinearImage scaled = scaleArea(linearImage(photo), c.width, importer.rows());
        EXPECT_GE(lightnessCorrelation(importer.result().pattern, scaled), 0.95) << what;
        // The yarns lie on both sides of the picture's light: one at least
        // as light as the lit cheek, one darker than the background.
        const float face = labOf(scaled.at(c.width * 2 / 5, importer.rows() / 2)).L;
        const float back = labOf(scaled.at(c.width / 20, importer.rows() / 10)).L;
        const float l0 = paletteLab()[static_cast<std::size_t>(yarns[0])].L;
        const float l1 = paletteLab()[static_cast<std::size_t>(yarns[1])].L;
        EXPECT_GE(std::max(l0, l1), face) << what;
        EXPECT_LT(std::min(l0, l1), back) << what;
        if (c.grey) {
            // Grey tones only: grey yarns (black, greys, white).
            for (int y : yarns) {
                const Lab lab = paletteLab()[static_cast<std::size_t>(y)];
                EXPECT_LT(std::hypot(lab.a, lab.b), 0.01) << what;
            }
        }
        // Without dithering the same yarns serve.
        s.dither = Dither::None;
        importer.apply(s);
        EXPECT_EQ(importer.result().yarns, yarns) << what;
    }
}

} // namespace
} // namespace lorvan::picture
