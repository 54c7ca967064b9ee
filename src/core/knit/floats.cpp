#include "knit/floats.h"

#include <algorithm>

namespace lorvan::knit {
namespace {

// Calls `run(row, first, length, selected)` for every run of more than
// `limit` stitches of one yarn.
template <class Run> void forEachFloat(const Fabric& fabric, int limit, Run run) {
    if (!floatsCounted(fabric)) return;
    for (int row = 0; row < fabric.rows; ++row) {
        const std::uint8_t* sel = fabric.selected.data() + fabric.index(0, row);
        int start = 0;
        for (int c = 1; c <= fabric.columns; ++c) {
            if (c < fabric.columns && sel[c] == sel[start]) continue;
            // A run across the whole row: a plain row.
            if (c - start > limit && c - start < fabric.columns) run(row, start, c - start, sel[start] != 0);
            start = c;
        }
    }
}

} // namespace

bool floatsCounted(const Fabric& fabric) {
    return fabric.kind != KnitKind::MultiColourRows && fabric.anyContrast && !fabric.empty();
}

std::vector<FloatRun> findFloats(const Fabric& fabric, int limit) {
    std::vector<FloatRun> out;
    forEachFloat(fabric, limit, [&](int row, int first, int length, bool contrastStitches) {
        out.push_back({row, first, length, !contrastStitches});
    });
    return out;
}

int countFloats(const Fabric& fabric, int limit) {
    int n = 0;
    forEachFloat(fabric, limit, [&](int, int, int, bool) { ++n; });
    return n;
}

std::vector<std::uint8_t> floatMarks(const PatternGrid& pattern, Rgb BackColor, const NeedleRange& needles,
                                     int limit) {
    const std::size_t W = static_cast<std::size_t>(std::max(pattern.width(), 0));
    std::vector<std::uint8_t> marks(W * static_cast<std::size_t>(std::max(pattern.height(), 0)), 0);
    // One repeat upwards is enough: every repeat has the same rows.
    const Fabric fabric = knitFabric(knitRepeat(pattern, BackColor), {needles, 1, true});
    forEachFloat(fabric, limit, [&](int row, int first, int length, bool) {
        // Fabric row `row` knits picture row `row` of the drawing.
        std::uint8_t* out = marks.data() + static_cast<std::size_t>(row) * W;
        for (int c = first; c < first + length; ++c)
            out[fabric.stitchOfColumn[static_cast<std::size_t>(c)]] = 1;
    });
    return marks;
}

} // namespace lorvan::knit
