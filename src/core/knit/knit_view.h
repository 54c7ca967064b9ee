#pragma once
// The knitted view: the fabric drawn as it will look, in knitted proportions,
// with its long floats marked, the needle numbers along the bottom and the
// row numbers at the left side.
//
// A knitted row is `rowPixels` pixels high. A stitch is as wide against its
// height as the gauge's rows against its stitches (28 stitches and 40 rows
// per 10 cm: a stitch 40/28 times as wide as high); without a gauge, or with
// one steeper than 1:4 either way, stitches are square. Column c of the
// fabric covers the pixels from round(c x width) up to the next column's.
//
// A float is marked by a dashed line through the middle of its stitches,
// near-black and pale yellow in turn. No yarn is striped like that, so the mark reads
// as a mark over every yarn (a red motif stays a red motif) and one of its two
// colours shows up on any yarn. At six pixels a row and more every stitch is
// drawn as a V, the shape a knitted stitch shows on the right side.
//
// The pictures are plain: 32 bits a pixel, 0xFFRRGGBB, row by row from the
// top. The window shows the part of the fabric it has room for and both
// rulers beside it; `knittedPicture` puts all three together for a file.
#include <cstdint>
#include <vector>

#include "knit/fabric.h"
#include "knit/floats.h"
#include "knit/rule_check.h"
#include "knit/technique.h"
#include "knit/technique_fabric.h"
#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::knit {

using Pixel = std::uint32_t;

constexpr Pixel pixelOf(Rgb c) {
    return 0xFF000000u | (static_cast<Pixel>(redOf(c)) << 16) | (static_cast<Pixel>(greenOf(c)) << 8) |
           static_cast<Pixel>(blueOf(c));
}

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    RgbImage() = default;
    RgbImage(int w, int h, Pixel fill = 0xFFFFFFFFu);
    // Makes the picture w x h (its pixels are then undefined).
    void resize(int w, int h);
    Pixel at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    Pixel* row(int y) {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

inline constexpr int kDefaultRowPixels = 3;
inline constexpr int kDefaultRepeats = 2;
inline constexpr int kMaxRepeats = 20;
// The heights of a row that zooming steps through.
inline constexpr int kRowPixelSteps[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24, 32};
int zoomedRowPixels(int rowPixels, int steps);

inline constexpr int kNeedleRulerHeight = 24;
inline constexpr int kRowRulerWidth = 36;
// The colours around the fabric.
inline constexpr Pixel kOutsidePixel = 0xFFC8C8C8u;
inline constexpr Pixel kRulerPixel = 0xFFEEEEEEu;
// The float mark's two colours, neither of them a yarn colour, and the
// length of its dashes in pixels.
inline constexpr Pixel kFloatMarkDarkPixel = 0xFF202020u;
inline constexpr Pixel kFloatMarkLightPixel = 0xFFFFF0A0u;
inline constexpr int kFloatMarkDash = 3;
inline constexpr Pixel kRepeatLinePixel = 0xFF0000C0u;
inline constexpr Pixel kCentrePixel = 0xFFE00000u;

struct KnitViewOptions {
    NeedleRange needles;
    int repeats = kDefaultRepeats;
    bool machineSide = false;
    int StitchesPer10cm = 0;
    int RowsPer10cm = 0;
    int floatLimit = kDefaultFloatLimit;
    int rowPixels = kDefaultRowPixels;
    // How the carriage is set, and the limits of its rules (the float limit
    // is `floatLimit`).
    TechniqueSettings technique;
    RuleLimits limits;
};

// Where a technique shows through the fabric (a hole, thread lace).
inline constexpr Pixel kSeeThroughPixel = 0xFFA8A8A8u;

// The float mark's colour at pixel column `x` of the picture.
constexpr Pixel floatMarkAt(int x) {
    const int period = 2 * kFloatMarkDash;
    return ((x % period) + period) % period < kFloatMarkDash ? kFloatMarkDarkPixel : kFloatMarkLightPixel;
}
constexpr bool isFloatMark(Pixel p) {
    return p == kFloatMarkDarkPixel || p == kFloatMarkLightPixel;
}

class KnitView {
  public:
    KnitView(const PatternGrid& pattern, Rgb BackColor, const KnitViewOptions& options);

    const KnitViewOptions& options() const { return m_options; }
    const Fabric& fabric() const { return m_fabric; }
    const std::vector<FloatRun>& floats() const { return m_floats; }
    bool floatsCounted() const { return knit::floatsCounted(m_fabric); }
    int longFloats() const { return static_cast<int>(m_floats.size()); }
    // Drawn square: no gauge, or one beyond 1:4.
    bool square() const { return m_square; }
    bool textured() const { return m_textured; }
    // A stitch's width against its height.
    double aspect() const { return m_aspect; }
    int rowPixels() const { return m_rowPixels; }

    // The rules of the technique: every warning, and the one marked at a
    // column and row of the fabric (null where none is).
    const std::vector<RuleWarning>& warnings() const { return m_warnings; }
    const RuleWarning* warningAt(int column, int row) const;
    // Drawn stitch by stitch as the technique knits: anything but Fair Isle
    // as drawn on KC II (which is drawn by its yarns, its floats marked).
    bool drawsTechnique() const { return m_drawsTechnique; }
    const TechniqueFabric& techniqueFabric() const { return m_techFabric; }

    int fabricWidth() const { return columnLeft(m_fabric.columns); }
    int fabricHeight() const { return m_fabric.rows * m_rowPixels; }
    // The first pixel of column c (c = columns: the fabric's width).
    int columnLeft(int c) const { return m_columnEdges[static_cast<std::size_t>(c)]; }
    int rowTop(int r) const { return r * m_rowPixels; }
    // The column or row under a pixel of the fabric; -1 outside it.
    int columnAt(int x) const;
    int rowAt(int y) const;

    // Paints the part of the fabric picture whose top-left pixel is (left,
    // top) into the whole of `target`; what lies outside the fabric takes
    // `kOutsidePixel`.
    void paintFabric(RgbImage& target, int left, int top) const;
    // The needle numbers under the fabric's pixel columns left .. left +
    // width - 1, `kNeedleRulerHeight` pixels high.
    RgbImage needleRuler(int left, int width) const;
    // The row numbers beside the fabric's pixel rows top .. top + height - 1,
    // `kRowRulerWidth` pixels wide.
    RgbImage rowRuler(int top, int height) const;
    // paintFabric into a w x h part of a larger picture: `first` is its
    // top-left pixel, `stride` the larger picture's width.
    void paintInto(Pixel* first, int stride, int w, int h, int left, int top) const;

  private:
    void buildRow(int row, std::vector<Pixel>& base, std::vector<Pixel>& dark) const;
    void paintTechnique(Pixel* first, int stride, int w, int h, int left, int top) const;
    void markWarnings(const PatternGrid& pattern, Rgb BackColor);

    KnitViewOptions m_options;
    Fabric m_fabric;
    std::vector<FloatRun> m_floats;
    std::vector<int> m_floatsOfRow; // index of the first float of each row, and the end
    std::vector<int> m_columnEdges;
    int m_rowPixels = kDefaultRowPixels;
    double m_aspect = 1;
    bool m_square = true;
    bool m_textured = false;
    // The V of a stitch, one byte a pixel (1: the groove between the legs),
    // for each width a column can have.
    std::vector<std::vector<std::uint8_t>> m_stitchShapes;

    bool m_drawsTechnique = false;
    TechniqueFabric m_techFabric;
    // The shape of each look for each width a column can have, one byte a
    // pixel: see lookShape.
    std::vector<std::vector<std::vector<std::uint8_t>>> m_lookShapes;
    std::vector<RuleWarning> m_warnings;
    std::vector<int> m_warningOfCell; // columns x rows: -1, or the warning marked there
    std::vector<std::uint8_t> m_rowMarked;
};

// The whole picture: the row numbers at the left, the fabric, the needle
// numbers along the bottom.
RgbImage knittedPicture(const KnitView& view);

// The same from the pattern, with what to tell about it: for a picture of
// the knitted view written to a file.
struct KnittedPicture {
    RgbImage image;
    int longFloats = 0;
    bool floatsCounted = false; // two colours per row
    bool square = true;         // drawn without a usable gauge
    int warnings = 0;           // of the technique's rules
};
KnittedPicture knittedPicture(const PatternGrid& pattern, Rgb BackColor, const KnitViewOptions& options);

} // namespace lorvan::knit
