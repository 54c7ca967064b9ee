#include "knit/yarn_estimate.h"

#include <algorithm>
#include <map>

namespace lorvan::knit {

YarnCount countYarn(const PatternGrid& pattern, Rgb BackColor, const NeedleRange& needles, int rows) {
    YarnCount count;
    if (pattern.empty() || !validRange(needles) || rows <= 0) return count;
    const KnittedRepeat repeat = knitRepeat(pattern, BackColor);
    count.kind = repeat.kind;
    count.needles = needleCount(needles);
    count.rows = rows;
    const int w = repeat.width;
    const int h = repeat.height;

    // How many needles of the range knit each stitch of the drawing.
    std::vector<long long> needlesOfStitch(static_cast<std::size_t>(w), 0);
    for (int index = needleIndex(needles.left); index <= needleIndex(needles.right); ++index)
        ++needlesOfStitch[static_cast<std::size_t>(stitchOfNeedle(index, w))];

    // Row r of the piece (1 = bottom) knits row (r - 1) mod h of the pattern
    // from the bottom: the pattern's rows come `rows / h` times, the lowest
    // `rows % h` of them once more.
    std::map<Rgb, YarnUse> yarns;
    for (int fromBottom = 0; fromBottom < h; ++fromBottom) {
        const long long times = rows / h + (fromBottom < rows % h ? 1 : 0);
        if (times == 0) continue;
        const int y = h - 1 - fromBottom;
        std::map<Rgb, long long> inRow;
        for (int x = 0; x < w; ++x)
            if (needlesOfStitch[static_cast<std::size_t>(x)] > 0)
                inRow[repeat.at(x, y)] += needlesOfStitch[static_cast<std::size_t>(x)];
        for (const auto& [colour, stitches] : inRow) {
            YarnUse& use = yarns[colour];
            use.colour = colour;
            use.stitches += stitches * times;
            // The yarn crosses every needle in work and lies behind the
            // stitches it does not knit.
            use.floatStitches += (count.needles - stitches) * times;
        }
    }
    for (auto& [colour, use] : yarns) {
        use.mainYarn = colour == BackColor;
        count.yarns.push_back(use);
    }
    std::stable_sort(count.yarns.begin(), count.yarns.end(), [](const YarnUse& a, const YarnUse& b) {
        if (a.mainYarn != b.mainYarn) return a.mainYarn;
        const int ia = paletteIndexOf(a.colour), ib = paletteIndexOf(b.colour);
        if (ia != ib) return static_cast<unsigned>(ia) < static_cast<unsigned>(ib);
        return a.colour < b.colour;
    });
    return count;
}

YarnAmount yarnAmount(const YarnUse& use, const Swatch& swatch) {
    YarnAmount amount;
    amount.floatMetres = static_cast<double>(use.floatStitches) * kNeedlePitchMm / 1000.0;
    if (!swatch.valid()) return amount;
    const double perStitch = 1.0 / (static_cast<double>(swatch.stitches) * static_cast<double>(swatch.rows));
    const double stitches = static_cast<double>(use.stitches);
    if (swatch.metres > 0) amount.metres = stitches * swatch.metres * perStitch + amount.floatMetres;
    if (swatch.grams > 0) {
        amount.grams = stitches * swatch.grams * perStitch;
        if (swatch.metres > 0) {
            *amount.grams += amount.floatMetres * swatch.grams / swatch.metres;
            amount.floatsInGrams = true;
        }
    }
    return amount;
}

} // namespace lorvan::knit
