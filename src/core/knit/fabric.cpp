/*
 * Works out which yarn knits each stitch. knitKindOf sorts a pattern by its colours. knitRepeat
 * then knits one repeat pair by pair from the bottom, giving every stitch a colour and a selected
 * flag. knitFabric lays that repeat across a needle range and upwards over a number of repeats.
 * The repeat is indexed like the drawing, while the fabric's columns go by needle and its rows by
 * picture row, so each fabric cell is looked up in the repeat through stitchOfColumn and the row
 * rule.
 */
#include "knit/fabric.h"

#include <algorithm>
#include <array>

namespace lorvan::knit {
namespace {

// Palette indices of the stitches of a pattern, remembering the last colour
// looked up: rows are long runs of one colour.
class PaletteIndex {
  public:
    // Looks a colour up only when it differs from the last one. It starts as though colour 0 had
    // just been looked up, with index 0 for it.
    int operator()(Rgb c) {
        if (c != m_last) {
            m_last = c;
            m_index = paletteIndexOf(c);
        }
        return m_index;
    }

  private:
    Rgb m_last = PaletteColor(0);
    int m_index = 0;
};

} // namespace

KnitKind knitKindOf(const PatternGrid& pattern, Rgb BackColor) {
    PaletteIndex indexOf;
    // used records the palette colours met anywhere, the background among them. A colour outside
    // the palette (index below 0) is skipped and counts for nothing.
    std::array<bool, kPaletteSize> used{};
    for (int y = 0; y < pattern.height(); ++y) {
        const Rgb* row = pattern.row(y);
        int contrastInRow = -1;
        for (int x = 0; x < pattern.width(); ++x) {
            const int k = indexOf(row[x]);
            if (k < 0) continue;
            used[static_cast<std::size_t>(k)] = true;
            if (row[x] == BackColor) continue;
            // A second, different contrast colour in one row settles the kind at once. Example: a
            // row holding red and blue on a white background gives multi-colour rows, while rows
            // of only red or only blue on white give three colours, the colour changer.
            if (contrastInRow >= 0 && contrastInRow != k) return KnitKind::MultiColourRows;
            contrastInRow = k;
        }
    }
    int colours = 0;
    for (bool u : used)
        colours += u ? 1 : 0;
    return colours <= 2 ? KnitKind::TwoColours : KnitKind::ColourChanger;
}

KnittedRepeat knitRepeat(const PatternGrid& pattern, Rgb BackColor) {
    KnittedRepeat r;
    r.kind = knitKindOf(pattern, BackColor);
    r.width = pattern.width();
    r.height = pattern.height();
    const std::size_t W = static_cast<std::size_t>(std::max(r.width, 0));
    // Every stitch starts as the background and unselected, and an empty pattern returns just
    // that.
    r.colour.assign(W * static_cast<std::size_t>(std::max(r.height, 0)), BackColor);
    r.selected.assign(r.colour.size(), 0);
    if (r.width <= 0 || r.height <= 0) return r;

    PaletteIndex indexOf;
    bool carried = false; // a colour-changer yarn is in the carriage
    Rgb yarn = BackColor;
    // Pairs from the bottom: the odd row y and the even row y - 1 above it.
    for (int y = r.height - 1; y >= 0; y -= 2) {
        const Rgb* odd = pattern.row(y);
        const Rgb* even = y >= 1 ? pattern.row(y - 1) : nullptr;
        // Colour changer: the pair's yarn comes from the first column, from the left, where the
        // odd row (or the even row, if the odd row shows background there) holds a palette colour
        // other than the background. A pair with none keeps the yarn and carried of the pair
        // below.
        if (r.kind == KnitKind::ColourChanger) {
            for (int x = 0; x < r.width; ++x) {
                Rgb c = odd[x];
                if (c == BackColor && even) c = even[x];
                if (c == BackColor || indexOf(c) < 0) continue;
                yarn = c;
                carried = true;
                break;
            }
        }
        // Writes the odd row and then the even row above it; when y is 0 the pair is that one row.
        for (int row = y; row >= std::max(0, y - 1); --row) {
            const Rgb* drawn = pattern.row(row);
            Rgb* out = r.colour.data() + static_cast<std::size_t>(row) * W;
            std::uint8_t* sel = r.selected.data() + static_cast<std::size_t>(row) * W;
            for (int x = 0; x < r.width; ++x) {
                switch (r.kind) {
                case KnitKind::TwoColours:
                    out[x] = drawn[x];
                    sel[x] = drawn[x] != BackColor;
                    break;
                case KnitKind::ColourChanger:
                    sel[x] = drawn[x] != BackColor;
                    // Until some pair has found a yarn (carried false), no pair has had a palette
                    // contrast, so non-background stitches keep their drawn colours.
                    out[x] = !sel[x] ? BackColor : carried ? yarn : drawn[x];
                    break;
                case KnitKind::MultiColourRows:
                    // Multi-colour rows: both rows of the pair show the odd row's colours and no
                    // stitch is selected, so anyContrast stays false for this kind.
                    out[x] = indexOf(odd[x]) >= 0 ? odd[x] : BackColor;
                    break;
                }
                r.anyContrast = r.anyContrast || sel[x];
            }
        }
    }
    return r;
}

Fabric knitFabric(const KnittedRepeat& repeat, const FabricRequest& request) {
    Fabric f;
    f.kind = repeat.kind;
    f.patWidth = repeat.width;
    f.patHeight = repeat.height;
    f.machineSide = request.machineSide;
    f.anyContrast = repeat.anyContrast;
    // An invalid range, no repeats or an empty repeat leave the fabric with 0 columns and rows.
    if (!validRange(request.needles) || request.repeats <= 0 || repeat.width <= 0 || repeat.height <= 0)
        return f;
    f.columns = needleCount(request.needles);
    f.rows = request.repeats * repeat.height;
    const int first = needleIndex(request.needles.left);
    const int last = needleIndex(request.needles.right);
    f.needleOfColumn.resize(static_cast<std::size_t>(f.columns));
    f.stitchOfColumn.resize(static_cast<std::size_t>(f.columns));
    // Column c is needle index first + c on the machine side, or last - c on the right side. Each
    // column knits the repeat stitch that stitchOfNeedle gives for its needle.
    for (int c = 0; c < f.columns; ++c) {
        // The right side of the fabric is the knitter's view turned over.
        const int index = request.machineSide ? first + c : last - c;
        f.needleOfColumn[static_cast<std::size_t>(c)] = needleAtIndex(index);
        f.stitchOfColumn[static_cast<std::size_t>(c)] = stitchOfNeedle(index, repeat.width);
    }
    const std::size_t cells = static_cast<std::size_t>(f.columns) * static_cast<std::size_t>(f.rows);
    f.colour.resize(cells);
    f.selected.resize(cells);
    for (int row = 0; row < f.rows; ++row) {
        // Knitted row k (1 at the bottom) is pattern row (k - 1) mod H + 1.
        const int k = f.rowNumber(row);
        // Example: height 4 and 2 repeats make 8 rows. Picture row 0 is knitted row 8; (8 - 1) mod
        // 4 = 3 gives drawing row 0. Picture row 7 is knitted row 1, which is drawing row 3, the
        // drawing's bottom row.
        const int y = repeat.height - 1 - (k - 1) % repeat.height;
        const std::size_t from = static_cast<std::size_t>(y) * static_cast<std::size_t>(repeat.width);
        Rgb* out = f.colour.data() + f.index(0, row);
        std::uint8_t* sel = f.selected.data() + f.index(0, row);
        for (int c = 0; c < f.columns; ++c) {
            const std::size_t s =
                from + static_cast<std::size_t>(f.stitchOfColumn[static_cast<std::size_t>(c)]);
            out[c] = repeat.colour[s];
            sel[c] = repeat.selected[s];
        }
    }
    return f;
}

} // namespace lorvan::knit
