/*
 * Turns a pattern into a picture of the knitted fabric, with a needle ruler below and a row ruler
 * at the left. The KnitView constructor knits the repeat across the needle range, or knits the
 * chosen technique and puts its colours into the fabric the rulers read. It then indexes the long
 * floats by row, maps rule warnings onto cells, fixes a row's pixel height and every column's
 * pixel edges from the gauge, and builds the stitch shapes for each column width. The paint
 * methods fill any window of the fabric's pixels, building colours once per fabric row. The rulers
 * use a small built-in font, and knittedPicture joins all three.
 */
#include "knit/knit_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace lorvan::knit {
namespace {

// The rulers' letters: 3 x 5 pixels, drawn twice as large. Each row of a
// glyph is three bits, the left pixel the highest.
struct Glyph {
    char c;
    std::uint8_t rows[5];
};
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'L', {4, 4, 4, 4, 7}}, {'R', {6, 5, 6, 5, 5}},
};
constexpr int kGlyphScale = 2;
constexpr int kGlyphWidth = 3 * kGlyphScale;
constexpr int kGlyphHeight = 5 * kGlyphScale;
// A glyph is 6 x 10 pixels and the next one starts 8 pixels on, leaving a 2-pixel gap.
constexpr int kGlyphAdvance = kGlyphWidth + kGlyphScale;
constexpr Pixel kInkPixel = 0xFF000000u;
constexpr Pixel kRuleLinePixel = 0xFF808080u;

int textWidth(const std::string& text) {
    // The last glyph's gap is not counted: "L100" is 4 x 8 - 2 = 30 pixels.
    return text.empty() ? 0 : static_cast<int>(text.size()) * kGlyphAdvance - kGlyphScale;
}

// Drawing into a part of a larger picture: (originX, originY) is the
// picture's pixel that the target's top-left pixel shows; everything is
// clipped to the target.
struct Canvas {
    RgbImage& target;
    int originX = 0;
    int originY = 0;

    void fill(int x, int y, int w, int h, Pixel p) {
        // The rectangle is shifted into the target's pixels and cut to its edges. When it lies
        // wholly outside, x1 can fall below x0, and the max in the fill below keeps the range
        // empty.
        const int x0 = std::max(x - originX, 0), x1 = std::min(x + w - originX, target.width);
        const int y0 = std::max(y - originY, 0), y1 = std::min(y + h - originY, target.height);
        for (int ty = y0; ty < y1; ++ty)
            std::fill(target.row(ty) + x0, target.row(ty) + std::max(x0, x1), p);
    }
    void text(int x, int y, const std::string& s) {
        // A character with no glyph draws nothing but still takes its advance, so the letters
        // after it keep their places.
        for (char ch : s) {
            for (const Glyph& g : kGlyphs) {
                if (g.c != ch) continue;
                for (int gy = 0; gy < 5; ++gy)
                    for (int gx = 0; gx < 3; ++gx)
                        if (g.rows[gy] & (4 >> gx))
                            fill(x + gx * kGlyphScale, y + gy * kGlyphScale, kGlyphScale, kGlyphScale,
                                 kInkPixel);
            }
            x += kGlyphAdvance;
        }
    }
};

// The smallest step of 1, 5, 10, 50, 100, 500 … whose span is at least
// `pixels` wide at `each` pixels a step.
int stepFor(double each, int pixels) {
    // Example: columns 4 pixels apart with 36 pixels needed. Steps of 1 and 5 span 4 and 20
    // pixels, and 10 spans 40, so the step is 10. When each is 0 no step passes, and the loop
    // stops at a million.
    for (int step = 1;; step *= 10) {
        if (step * each >= pixels) return step;
        if (5 * step * each >= pixels) return 5 * step;
        if (step > 100000) return step;
    }
}

Pixel shaded(Pixel p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Grooves are darker, and on a black yarn lighter, so that they show.
    const bool black = std::max({r, g, b}) < 64;
    // Example: (200, 100, 50) becomes (160, 80, 40), and black (0, 0, 0) becomes (60, 60, 60).
    const auto shade = [black](int v) { return black ? v + 60 : v * 4 / 5; };
    return 0xFF000000u | (static_cast<Pixel>(shade(r)) << 16) | (static_cast<Pixel>(shade(g)) << 8) |
           static_cast<Pixel>(shade(b));
}

// The V of a knitted stitch in a cell of w x h pixels: two legs slanting
// from the top corners to the bottom middle, with the grooves around them
// (between the legs at the top, between neighbouring stitches at the bottom).
std::vector<std::uint8_t> stitchShape(int w, int h) {
    std::vector<std::uint8_t> shape(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            // u and v place the pixel's centre across and down the cell, from 0 to 1.
            const double u = (px + 0.5) / w;
            const double v = (py + 0.5) / h;
            // Distance from the middle, against the leg's middle line.
            const double legMiddle = 0.27 * (1 - v) + 0.09;
            const bool leg = std::abs(std::abs(u - 0.5) - legMiddle) < 0.17;
            // The values 0 and 1 are kBase and kGroove, so lookShape can use this shape as it
            // stands.
            shape[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)] =
                leg ? 0 : 1;
        }
    return shape;
}

// What each pixel of a look's shape shows.
enum ShapePixel : std::uint8_t {
    kBase,       // the stitch's yarn
    kGroove,     // the yarn shaded: the groove between legs and stitches
    kSecond,     // the yarn of a float, loop or weft
    kSeeThrough, // nothing: a hole
    kLight,      // the yarn thin and light: thread lace's fine yarn
};

// The shape of a look in a cell of w x h pixels; `textured` draws the
// stitch's legs and grooves, else only what tells the looks apart at a
// small size.
std::vector<std::uint8_t> lookShape(StitchLook look, int w, int h, bool textured) {
    std::vector<std::uint8_t> shape(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kBase);
    // Without texture the V is all kBase, so Knit comes out flat and Open all light.
    const std::vector<std::uint8_t> vee = textured ? stitchShape(w, h) : shape;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const double u = (px + 0.5) / w - 0.5;
            const double v = (py + 0.5) / h - 0.5;
            const std::size_t at =
                static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px);
            // bump is an ellipse nearly filling the cell: the round of a purl or the body of a
            // stitch. d is the distance from the cell's centre.
            const bool bump = (u / 0.48) * (u / 0.48) + (v / 0.42) * (v / 0.42) < 1;
            const double d = std::sqrt(u * u + v * v);
            std::uint8_t p = kBase;
            switch (look) {
            case StitchLook::Knit:
                p = vee[at];
                break;
            case StitchLook::Purl:
                p = textured && !bump ? kGroove : kBase;
                break;
            case StitchLook::Held:
                // The legs go straight up through the row: a long stitch.
                if (textured)
                    p = std::abs(u) > 0.08 && std::abs(u) < 0.32 ? kBase : kGroove;
                else
                    p = w >= 3 && (px == 0 || px == w - 1) ? kGroove : kBase;
                break;
            case StitchLook::Loop: {
                // The loops stacked on the held stitch: two small bumps.
                const double lv = std::abs(v) - 0.22;
                const bool loop = (u / 0.4) * (u / 0.4) + (lv / 0.2) * (lv / 0.2) < 1;
                p = textured ? (loop ? kSecond : kGroove) : (std::abs(v) < 0.25 ? kSecond : kBase);
                break;
            }
            case StitchLook::Float:
                // The float's edges are grooves, so that it shows on a stitch of its own yarn.
                if (textured)
                    p = std::abs(v) < 0.18 ? kSecond : std::abs(v) < 0.26 ? kGroove : bump ? kBase : kGroove;
                else
                    p = std::abs(v) < 0.17 ? kSecond : kBase;
                break;
            case StitchLook::Open:
                // An open stitch's legs show as the light fine yarn, and the grooves between them
                // as holes.
                p = textured ? (vee[at] ? kSeeThrough : kLight) : kLight;
                break;
            case StitchLook::Hole:
                p = textured ? (d < 0.26 ? kSeeThrough : d < 0.42 ? kBase : kGroove) : kSeeThrough;
                break;
            case StitchLook::Doubled:
                // Two stitches on one: thicker legs, leaning.
                if (textured)
                    p = std::abs(std::abs(u + 0.1 * v) - (0.27 * (0.5 - v) + 0.09)) < 0.22 ? kBase : kGroove;
                else
                    p = kGroove;
                break;
            case StitchLook::Weft:
                p = std::abs(v) < 0.35 ? kSecond : textured && !bump ? kGroove : kBase;
                break;
            }
            shape[at] = p;
        }
    return shape;
}

Pixel lightened(Pixel p) {
    // Each channel moves halfway to 255: 0 becomes 127 and 200 becomes 227.
    const auto half = [](Pixel c, int shift) { return (((c >> shift) & 0xFF) + 0xFF) / 2; };
    return 0xFF000000u | (half(p, 16) << 16) | (half(p, 8) << 8) | half(p, 0);
}

// The number of looks, counted from 0 up to Weft; the look-shape table has one entry per value.
constexpr int kLooks = static_cast<int>(StitchLook::Weft) + 1;

} // namespace

// Negative sizes become 0, so the pixel count never wraps.
RgbImage::RgbImage(int w, int h, Pixel fill)
    : width(std::max(w, 0)), height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void RgbImage::resize(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    // Added pixels are zero and existing ones keep their flat positions, so after a change of
    // width the old rows no longer line up.
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

int zoomedRowPixels(int rowPixels, int steps) {
    constexpr int count = static_cast<int>(std::size(kRowPixelSteps));
    int at = 0;
    // Finds the largest step not above rowPixels (the first step when rowPixels is below all of
    // them), then moves steps places along the list, held to its ends.
    while (at + 1 < count && kRowPixelSteps[at + 1] <= rowPixels)
        ++at;
    return kRowPixelSteps[std::clamp(at + steps, 0, count - 1)];
}

KnitView::KnitView(const PatternGrid& pattern, Rgb BackColor, const KnitViewOptions& options)
    : m_options(options),
      m_fabric(
          knitFabric(knitRepeat(pattern, BackColor),
                     {options.needles, std::clamp(options.repeats, 0, kMaxRepeats), options.machineSide})) {
    const TechniqueSettings& t = options.technique;
    // Plain Fair Isle without KC1 or reversed draws the plain fabric with its floats; anything
    // else draws the technique's own fabric.
    m_drawsTechnique = t.technique != Technique::FairIsle || t.kc1 || t.reversed;
    if (m_drawsTechnique) {
        m_techFabric = knitTechnique(
            pattern, BackColor, t,
            {options.needles, std::clamp(options.repeats, 0, kMaxRepeats), options.machineSide});
        // The fabric the rulers and read-outs go by.
        Fabric f;
        f.kind = m_fabric.kind;
        f.patWidth = m_fabric.patWidth;
        f.machineSide = options.machineSide;
        f.anyContrast = m_fabric.anyContrast;
        f.columns = m_techFabric.columns;
        f.rows = m_techFabric.rows;
        // The row ruler's repeat line follows the technique's repeat height. Without one the whole
        // fabric is one repeat, and the 1 keeps rowRuler's modulo away from zero.
        f.patHeight = m_techFabric.repeatRows > 0 ? m_techFabric.repeatRows : std::max(f.rows, 1);
        f.needleOfColumn = m_techFabric.needleOfColumn;
        // The technique fabric's columns keep the plain fabric's stitch mapping. selected is all
        // zero, and no floats are searched for in this branch, so m_floats stays empty.
        f.stitchOfColumn = m_fabric.stitchOfColumn;
        f.colour = m_techFabric.colour;
        f.selected.assign(f.colour.size(), 0);
        m_fabric = std::move(f);
    } else {
        m_floats = findFloats(m_fabric, std::max(options.floatLimit, 0));
    }
    // m_floatsOfRow is a running count: the floats of picture row r are m_floats[m_floatsOfRow[r]
    // .. m_floatsOfRow[r + 1]). Floats in rows 0, 0 and 2 give counts 0, 2, 0, 1 and sums 0, 2, 2,
    // 3. This relies on findFloats listing floats row by row from the top.
    m_floatsOfRow.assign(static_cast<std::size_t>(m_fabric.rows) + 1, 0);
    for (const FloatRun& f : m_floats)
        ++m_floatsOfRow[static_cast<std::size_t>(f.row) + 1];
    for (std::size_t r = 1; r < m_floatsOfRow.size(); ++r)
        m_floatsOfRow[r] += m_floatsOfRow[r - 1];

    // markWarnings reads only the fabrics, so it can run before the pixel sizes are set.
    markWarnings(pattern, BackColor);

    m_rowPixels = std::clamp(options.rowPixels, 1, kRowPixelSteps[std::size(kRowPixelSteps) - 1]);
    const int S = options.StitchesPer10cm, R = options.RowsPer10cm;
    if (S > 0 && R > 0) {
        // A stitch is 10/S cm wide and 10/R cm high, so its width over its height is R/S. Example:
        // 20 stitches and 30 rows give 1.5, so rows of 8 pixels get columns of 12. A ratio outside
        // 0.25 .. 4 is not used and the view keeps its default shape.
        const double ratio = static_cast<double>(R) / S;
        if (ratio <= 4 && ratio >= 0.25) {
            m_aspect = ratio;
            m_square = false;
        }
    }
    const double width = m_rowPixels * m_aspect;
    m_columnEdges.assign(static_cast<std::size_t>(m_fabric.columns) + 1, 0);
    // Each edge is c x width rounded, but at least one past the edge before, so every column is at
    // least a pixel wide. Example: width 12.5 gives edges 13, 25, 38, 50, so columns of 13, 12, 13
    // and 12 pixels.
    for (int c = 1; c <= m_fabric.columns; ++c)
        m_columnEdges[static_cast<std::size_t>(c)] = std::max(
            m_columnEdges[static_cast<std::size_t>(c) - 1] + 1, static_cast<int>(std::lround(c * width)));

    // Rounding makes column widths differ. Shapes are built once for each width from narrowest to
    // widest, and looked up by width while painting.
    int narrowest = 1 << 30, widest = 0;
    for (int c = 0; c < m_fabric.columns; ++c) {
        const int w = columnLeft(c + 1) - columnLeft(c);
        narrowest = std::min(narrowest, w);
        widest = std::max(widest, w);
    }
    // With rows below 6 pixels or columns below 5, stitches are drawn flat.
    m_textured = m_rowPixels >= 6 && narrowest >= 5 && m_fabric.columns > 0;
    if (m_textured && !m_drawsTechnique) {
        m_stitchShapes.resize(static_cast<std::size_t>(widest) + 1);
        for (int w = narrowest; w <= widest; ++w)
            m_stitchShapes[static_cast<std::size_t>(w)] = stitchShape(w, m_rowPixels);
    }
    // Look shapes are built whether textured or not, since the technique drawing always paints
    // through them.
    if (m_drawsTechnique && m_fabric.columns > 0) {
        m_lookShapes.resize(kLooks);
        for (int look = 0; look < kLooks; ++look) {
            m_lookShapes[static_cast<std::size_t>(look)].resize(static_cast<std::size_t>(widest) + 1);
            for (int w = narrowest; w <= widest; ++w)
                m_lookShapes[static_cast<std::size_t>(look)][static_cast<std::size_t>(w)] =
                    lookShape(static_cast<StitchLook>(look), w, m_rowPixels, m_textured);
        }
    }
}

void KnitView::markWarnings(const PatternGrid& pattern, Rgb BackColor) {
    // The selection and its rule warnings are worked out from the pattern, with the view's float
    // limit in place of the limits' own.
    const Selection selection = selectionOf(pattern, BackColor, m_options.technique, m_options.needles);
    RuleLimits limits = m_options.limits;
    limits.floatStitches = std::max(m_options.floatLimit, 0);
    m_warnings = checkRules(selection, m_options.technique, limits);
    // -1 in m_warningOfCell means no warning on that cell. m_rowMarked flags the rows with a
    // marked cell, which paintTechnique reads.
    m_warningOfCell.assign(
        static_cast<std::size_t>(m_fabric.columns) * static_cast<std::size_t>(m_fabric.rows), -1);
    m_rowMarked.assign(static_cast<std::size_t>(m_fabric.rows), 0);
    if (m_warnings.empty() || selection.empty()) return;
    const std::vector<int> places = warningPlaces(selection, m_warnings);
    const int H = selection.height, n = selection.needles;
    for (int row = 0; row < m_fabric.rows; ++row) {
        // The selection rows a fabric row shows. For a technique these are the rows its pass
        // covers, and there are none when passFrom is negative. For the plain fabric, knitted row
        // k is selection row k - 1, taken modulo the selection's height below.
        int from = 0, to = 0;
        if (m_drawsTechnique) {
            from = m_techFabric.passFrom[static_cast<std::size_t>(row)];
            to = m_techFabric.passTo[static_cast<std::size_t>(row)];
            if (from < 0) continue;
        } else {
            from = to = m_fabric.rowNumber(row) - 1;
        }
        for (int c = 0; c < m_fabric.columns; ++c) {
            // The column's needle as an offset into the selection; needles outside it carry no
            // warning.
            const int j =
                needleIndex(m_fabric.needleOfColumn[static_cast<std::size_t>(c)]) - selection.firstIndex;
            if (j < 0 || j >= n) continue;
            // The first warning found among those rows is the one kept for the cell.
            for (int t = from; t <= to; ++t) {
                const int at = places[static_cast<std::size_t>(t % H) * static_cast<std::size_t>(n) +
                                      static_cast<std::size_t>(j)];
                if (at < 0) continue;
                m_warningOfCell[m_fabric.index(c, row)] = at;
                m_rowMarked[static_cast<std::size_t>(row)] = 1;
                break;
            }
        }
    }
}

const RuleWarning* KnitView::warningAt(int column, int row) const {
    // Outside the fabric there is no warning.
    if (column < 0 || row < 0 || column >= m_fabric.columns || row >= m_fabric.rows) return nullptr;
    const int at = m_warningOfCell[m_fabric.index(column, row)];
    return at < 0 ? nullptr : &m_warnings[static_cast<std::size_t>(at)];
}

void KnitView::paintTechnique(Pixel* first, int stride, int w, int h, int left, int top) const {
    const int fw = fabricWidth();
    const int fh = fabricHeight();
    const int x0 = std::clamp(left, 0, fw), x1 = std::clamp(left + w, 0, fw);
    // The columns the window touches, from the column at its first fabric pixel to the one at its
    // last. There are none when the window misses the fabric across.
    const int firstColumn = x0 < x1 ? columnAt(x0) : 0;
    const int endColumn = x0 < x1 ? columnAt(x1 - 1) + 1 : 0;
    // The marking band is a quarter of a row high, at least one pixel, and centred: a row of 8
    // pixels marks pixel rows 3 and 4.
    const int band = std::max(1, m_rowPixels / 4);
    const int bandTop = (m_rowPixels - band) / 2;
    const std::size_t columns = static_cast<std::size_t>(m_fabric.columns);
    // Per column of the row being painted: the pixel of each shape value.
    std::vector<std::array<Pixel, 5>> ink(columns);
    // shapes points each column at the cached shape for its look and width. Both tables are
    // rebuilt only when the fabric row changes, not for every pixel row.
    std::vector<const std::vector<std::uint8_t>*> shapes(columns);
    int builtRow = -1;
    for (int ty = 0; ty < h; ++ty) {
        Pixel* out = first + static_cast<std::ptrdiff_t>(ty) * stride;
        const int fy = top + ty;
        if (fy < 0 || fy >= fh) {
            std::fill(out, out + w, kOutsidePixel);
            continue;
        }
        // The fabric row and the pixel row within it: with 8-pixel rows, fabric pixel 19 is row 2,
        // pixel row 3.
        const int row = fy / m_rowPixels;
        const int py = fy % m_rowPixels;
        if (row != builtRow) {
            for (int c = firstColumn; c < endColumn; ++c) {
                const std::size_t at = m_techFabric.index(c, row);
                const Pixel base = pixelOf(m_techFabric.colour[at]);
                const Pixel second = pixelOf(m_techFabric.second[at]);
                // The five pixels follow the order of ShapePixel, so a shape value picks its pixel
                // directly.
                ink[static_cast<std::size_t>(c)] = {base, shaded(base), second, kSeeThroughPixel,
                                                    lightened(base)};
                shapes[static_cast<std::size_t>(c)] =
                    &m_lookShapes[static_cast<std::size_t>(m_techFabric.look[at])]
                                 [static_cast<std::size_t>(columnLeft(c + 1) - columnLeft(c))];
            }
            builtRow = row;
        }
        // Window pixels left or right of the fabric get the outside pixel.
        std::fill(out, out + std::max(0, x0 - left), kOutsidePixel);
        std::fill(out + std::max(0, x1 - left), out + w, kOutsidePixel);
        const bool inBand =
            py >= bandTop && py < bandTop + band && m_rowMarked[static_cast<std::size_t>(row)];
        for (int c = firstColumn; c < endColumn; ++c) {
            const int cl = columnLeft(c);
            const int cw = columnLeft(c + 1) - cl;
            const int from = std::max(cl, x0), to = std::min(cl + cw, x1);
            const std::uint8_t* shape = shapes[static_cast<std::size_t>(c)]->data() +
                                        static_cast<std::size_t>(py) * static_cast<std::size_t>(cw);
            const std::array<Pixel, 5>& colours = ink[static_cast<std::size_t>(c)];
            Pixel* px = out + (from - left);
            // In the band of a marked row, cells carrying a warning are painted with the float
            // mark instead of their stitch.
            if (inBand && m_warningOfCell[m_fabric.index(c, row)] >= 0) {
                for (int x = from; x < to; ++x)
                    *px++ = floatMarkAt(x);
                continue;
            }
            for (int x = from; x < to; ++x)
                *px++ = colours[shape[x - cl]];
        }
    }
}

int KnitView::columnAt(int x) const {
    if (x < 0 || x >= fabricWidth()) return -1;
    // upper_bound finds the first edge past x, and the column is the one before it: edges 0, 13,
    // 25 with x 13 give column 1.
    const auto it = std::upper_bound(m_columnEdges.begin(), m_columnEdges.end(), x);
    return static_cast<int>(it - m_columnEdges.begin()) - 1;
}

int KnitView::rowAt(int y) const {
    if (y < 0 || y >= fabricHeight()) return -1;
    // Every row is m_rowPixels high, so the row is a plain division.
    return y / m_rowPixels;
}

void KnitView::buildRow(int row, std::vector<Pixel>& base, std::vector<Pixel>& dark) const {
    const Rgb* colour = m_fabric.colour.data() + m_fabric.index(0, row);
    for (int c = 0; c < m_fabric.columns; ++c) {
        base[static_cast<std::size_t>(c)] = pixelOf(colour[c]);
        dark[static_cast<std::size_t>(c)] = shaded(base[static_cast<std::size_t>(c)]);
    }
}

void KnitView::paintFabric(RgbImage& target, int left, int top) const {
    // The whole target is painted, with one row straight after another.
    paintInto(target.pixels.data(), target.width, target.width, target.height, left, top);
}

void KnitView::paintInto(Pixel* first, int stride, int w, int h, int left, int top) const {
    // The technique drawing has its own painter; the rest of this method draws the plain fabric
    // with its floats.
    if (m_drawsTechnique) {
        paintTechnique(first, stride, w, h, left, top);
        return;
    }
    const int fw = fabricWidth();
    const int fh = fabricHeight();
    // The fabric's columns that the target shows.
    const int x0 = std::clamp(left, 0, fw), x1 = std::clamp(left + w, 0, fw);
    const int firstColumn = x0 < x1 ? columnAt(x0) : 0;
    const int endColumn = x0 < x1 ? columnAt(x1 - 1) + 1 : 0;

    const int band = std::max(1, m_rowPixels / 4);
    const int bandTop = (m_rowPixels - band) / 2;
    // With rows of at least 3 pixels and columns 3 wide on average, a float mark stops a pixel
    // short of its run's ends, so the marks of neighbouring runs stay apart.
    const int inset = m_rowPixels >= 3 && fw >= 3 * m_fabric.columns ? 1 : 0;

    std::vector<Pixel> base(static_cast<std::size_t>(m_fabric.columns));
    std::vector<Pixel> dark(base.size());
    // line and marked start as the outside pixel and are only written between x0 and x1, so their
    // margins stay outside.
    std::vector<Pixel> line(static_cast<std::size_t>(w), kOutsidePixel);
    std::vector<Pixel> marked(static_cast<std::size_t>(w), kOutsidePixel);
    int builtRow = -1;
    bool rowHasFloats = false;

    const auto paintColumns = [&](std::vector<Pixel>& out, int py) {
        for (int c = firstColumn; c < endColumn; ++c) {
            const int from = std::max(columnLeft(c), x0), to = std::min(columnLeft(c + 1), x1);
            Pixel* px = out.data() + (from - left);
            const Pixel b = base[static_cast<std::size_t>(c)];
            if (!m_textured) {
                std::fill(px, px + (to - from), b);
                continue;
            }
            const int cw = columnLeft(c + 1) - columnLeft(c);
            const std::uint8_t* shape = m_stitchShapes[static_cast<std::size_t>(cw)].data() +
                                        static_cast<std::size_t>(py) * static_cast<std::size_t>(cw);
            const Pixel d = dark[static_cast<std::size_t>(c)];
            for (int x = from; x < to; ++x)
                *px++ = shape[x - columnLeft(c)] ? d : b;
        }
    };
    const auto markFloats = [&](std::vector<Pixel>& out, int row) {
        const int end = m_floatsOfRow[static_cast<std::size_t>(row) + 1];
        for (int i = m_floatsOfRow[static_cast<std::size_t>(row)]; i < end; ++i) {
            const FloatRun& f = m_floats[static_cast<std::size_t>(i)];
            // The mark spans the run's columns, less the inset, cut to the window.
            const int from = std::max(columnLeft(f.first) + inset, x0);
            const int to = std::min(columnLeft(f.first + f.length) - inset, x1);
            if (from >= to) continue;
            Pixel* px = out.data() + (from - left);
            for (int x = from; x < to; ++x)
                *px++ = floatMarkAt(x);
        }
    };

    for (int ty = 0; ty < h; ++ty) {
        Pixel* out = first + static_cast<std::ptrdiff_t>(ty) * stride;
        const int fy = top + ty;
        if (fy < 0 || fy >= fh) {
            std::fill(out, out + w, kOutsidePixel);
            continue;
        }
        const int row = fy / m_rowPixels;
        const int py = fy % m_rowPixels;
        const bool inBand = py >= bandTop && py < bandTop + band;
        if (row != builtRow) {
            buildRow(row, base, dark);
            rowHasFloats = m_floatsOfRow[static_cast<std::size_t>(row) + 1] >
                           m_floatsOfRow[static_cast<std::size_t>(row)];
            // Flat rows are the same in every pixel row, so the plain and marked lines are built
            // once per fabric row and then copied. Textured rows change with py and are painted
            // again for every pixel row.
            if (!m_textured) {
                paintColumns(line, 0);
                if (rowHasFloats) {
                    marked = line;
                    markFloats(marked, row);
                }
            }
            builtRow = row;
        }
        if (m_textured) {
            paintColumns(line, py);
            // Marks overwrite the line. The next pixel row repaints every shown column, so they do
            // not carry over.
            if (inBand && rowHasFloats) markFloats(line, row);
            std::memcpy(out, line.data(), static_cast<std::size_t>(w) * sizeof(Pixel));
        } else {
            std::memcpy(out, (inBand && rowHasFloats ? marked : line).data(),
                        static_cast<std::size_t>(w) * sizeof(Pixel));
        }
    }
}

RgbImage KnitView::needleRuler(int left, int width) const {
    // The image covers fabric pixels left .. left + width, and the canvas origin shifts drawing
    // done in fabric pixels into it. Row 0 is the rule line.
    RgbImage img(width, kNeedleRulerHeight, kRulerPixel);
    Canvas canvas{img, left, 0};
    canvas.fill(left, 0, width, 1, kRuleLinePixel);
    if (m_fabric.empty()) return img;
    // each is the average column width in pixels. Minor ticks fall at least 3 pixels apart, and
    // labels at least a label's width plus 6.
    const double each = static_cast<double>(fabricWidth()) / m_fabric.columns;
    const int minor = stepFor(each, 3);
    const int labelled = stepFor(each, textWidth("L100") + 6);
    // Labels reach half their width past their needle.
    const int reach = textWidth("L100");
    const int first = std::max(0, columnAt(std::max(0, left - reach)));
    const int lastPixel = std::min(left + width + reach, fabricWidth()) - 1;
    const int last = lastPixel >= 0 ? columnAt(lastPixel) : -1;
    for (int c = first; c <= last && c >= 0; ++c) {
        const int needle = m_fabric.needleOfColumn[static_cast<std::size_t>(c)];
        const int number = std::abs(needle);
        const int middle = (columnLeft(c) + columnLeft(c + 1)) / 2;
        // Ticks go by needle number, so L10 and R10 both count as 10. A labelled needle gets a
        // 6-pixel tick and its name from pixel row 9; a minor one gets a 3-pixel tick.
        if (number % labelled == 0) {
            canvas.fill(middle, 1, 1, 6, kInkPixel);
            const std::string name = needleName(needle);
            // Centred under its needle, but within the fabric's width, so
            // that the labels at the ends of the bed are read whole.
            const int x =
                std::clamp(middle - textWidth(name) / 2, 0, std::max(0, fabricWidth() - textWidth(name)));
            canvas.text(x, 9, name);
        } else if (number % minor == 0) {
            canvas.fill(middle, 1, 1, 3, kInkPixel);
        }
        // The centre of the bed, between L1 and R1.
        if (c + 1 < m_fabric.columns && std::abs(needle) == 1 &&
            std::abs(m_fabric.needleOfColumn[static_cast<std::size_t>(c) + 1]) == 1)
            canvas.fill(columnLeft(c + 1) - 1, 1, 2, 8, kCentrePixel);
    }
    return img;
}

RgbImage KnitView::rowRuler(int top, int height) const {
    // The image covers fabric pixel rows top .. top + height, and its rightmost column is the rule
    // line.
    RgbImage img(kRowRulerWidth, height, kRulerPixel);
    Canvas canvas{img, 0, top};
    canvas.fill(kRowRulerWidth - 1, top, 1, height, kRuleLinePixel);
    if (m_fabric.empty()) return img;
    const int minor = stepFor(m_rowPixels, 3);
    // Labels fall at least a glyph's height plus 8 apart. Example: rows of 4 pixels give minor
    // ticks on every row and labels every 5 rows, since 5 x 4 = 20 is at least 18.
    const int labelled = stepFor(m_rowPixels, kGlyphHeight + 8);
    const int reach = kGlyphHeight;
    const int first = std::max(0, (top - reach) / m_rowPixels);
    // Rows up to a glyph's height beyond the window are visited, so a label cut by the window's
    // edge still draws its part.
    const int last = std::min(m_fabric.rows - 1, (top + height + reach) / m_rowPixels);
    for (int r = first; r <= last; ++r) {
        // Row numbers run upwards, with 1 as the bottom row. A row that begins a repeat (1 plus a
        // multiple of patHeight, the first excepted) gets a line on its bottom pixel row, the
        // border with the repeat below.
        const int number = m_fabric.rowNumber(r);
        const int middle = rowTop(r) + m_rowPixels / 2;
        if (number % labelled == 0) {
            canvas.fill(kRowRulerWidth - 7, middle, 6, 1, kInkPixel);
            const std::string text = std::to_string(number);
            // Within the fabric's height, so that the top row's number is
            // read whole.
            const int y =
                std::clamp(middle - kGlyphHeight / 2, 0, std::max(0, fabricHeight() - kGlyphHeight));
            // Numbers are right-aligned 9 pixels in from the rule line, to the left of the 6-pixel
            // tick.
            canvas.text(kRowRulerWidth - 9 - textWidth(text), y, text);
        } else if (number % minor == 0) {
            canvas.fill(kRowRulerWidth - 4, middle, 3, 1, kInkPixel);
        }
        // Where a repeat begins: under the first row of every repeat but the first.
        if (number > 1 && (number - 1) % m_fabric.patHeight == 0)
            canvas.fill(0, rowTop(r + 1) - 1, kRowRulerWidth - 1, 1, kRepeatLinePixel);
    }
    return img;
}

RgbImage knittedPicture(const KnitView& view) {
    const int fw = view.fabricWidth(), fh = view.fabricHeight();
    // The row ruler sits at the left and the needle ruler under the fabric; the corner under the
    // row ruler stays the ruler colour.
    RgbImage picture(kRowRulerWidth + fw, fh + kNeedleRulerHeight, kRulerPixel);
    // The fabric is painted straight into the picture, with the picture's width as its row stride.
    if (fw > 0 && fh > 0) view.paintInto(picture.row(0) + kRowRulerWidth, picture.width, fw, fh, 0, 0);
    const auto put = [&picture](const RgbImage& from, int x, int y) {
        for (int r = 0; r < from.height; ++r)
            std::memcpy(picture.row(y + r) + x, from.pixels.data() + static_cast<std::size_t>(r) * from.width,
                        static_cast<std::size_t>(from.width) * sizeof(Pixel));
    };
    put(view.rowRuler(0, fh), 0, 0);
    put(view.needleRuler(0, fw), kRowRulerWidth, fh);
    return picture;
}

KnittedPicture knittedPicture(const PatternGrid& pattern, Rgb BackColor, const KnitViewOptions& options) {
    const KnitView view(pattern, BackColor, options);
    // The view's long floats, whether floats are counted, whether its shape is square and the
    // number of rule warnings go out with the picture.
    return {knittedPicture(view), view.longFloats(), view.floatsCounted(), view.square(),
            static_cast<int>(view.warnings().size())};
}

} // namespace lorvan::knit
