/*
 * Builds a chart's yarn key from a pattern grid. yarnKey marks the palette colours the pixels use,
 * numbers them by knit kind and sorts the entries. yarnKeyLabel writes one entry as translated
 * text. mostUsedColour picks a background when none is given. Pixel colours outside the palette
 * take no part in the key.
 */
#include "knit/yarn_key.h"

#include <algorithm>
#include <array>
#include <map>

#include "common/text_format.h"
#include "common/translate.h"
#include "knit/texts.h"

namespace lorvan::knit {

YarnKey yarnKey(const PatternGrid& pattern, Rgb BackColor) {
    YarnKey key;
    key.kind = knitKindOf(pattern, BackColor);
    // Indexed by palette index; a colour with index below 0 is never marked or numbered, and a
    // number of 0 means none.
    std::array<bool, kPaletteSize> used{};
    std::array<int, kPaletteSize> number{};
    const int back = paletteIndexOf(BackColor);
    const int W = pattern.width(), H = pattern.height();
    for (Rgb c : pattern.pixels())
        if (const int k = paletteIndexOf(c); k >= 0) used[static_cast<std::size_t>(k)] = true;

    if (key.kind == KnitKind::MultiColourRows) {
        int next = 1;
        // When the main yarn is in the palette it takes 1 even if no pixel draws it, so the first
        // other colour met takes 2.
        if (back >= 0) number[static_cast<std::size_t>(back)] = next++;
        for (int y = H - 1; y >= 0; --y)
            for (int x = 0; x < W; ++x) {
                const int k = paletteIndexOf(pattern.at(x, y));
                if (k >= 0 && number[static_cast<std::size_t>(k)] == 0)
                    number[static_cast<std::size_t>(k)] = next++;
            }
    } else if (key.kind == KnitKind::ColourChanger) {
        int next = 1;
        if (back >= 0) number[static_cast<std::size_t>(back)] = next;
        for (int y = H - 1; y >= 0; y -= 2)
            for (int x = 0; x < W; ++x) {
                Rgb c = pattern.at(x, y);
                // Rows y and y - 1 form a pair; where the lower row shows the main yarn the upper
                // row's pixel decides, except in a lone top row of an odd-height pattern.
                if (c == BackColor && y >= 1) c = pattern.at(x, y - 1);
                const int k = paletteIndexOf(c);
                if (c == BackColor || k < 0) continue;
                if (number[static_cast<std::size_t>(k)] == 0) number[static_cast<std::size_t>(k)] = ++next;
                // One yarn per pair: the break ends the pair even when the colour already has its
                // number, so a pair drawing red at x = 3 and blue at x = 5 numbers only red.
                break;
            }
    }

    for (int k = 0; k < kPaletteSize; ++k) {
        if (!used[static_cast<std::size_t>(k)]) continue;
        YarnKeyEntry e;
        e.paletteIndex = k;
        e.mainYarn = k == back;
        if (const int n = number[static_cast<std::size_t>(k)]; n > 0) e.yarnNumber = n;
        key.entries.push_back(e);
    }
    std::stable_sort(key.entries.begin(), key.entries.end(),
                     [](const YarnKeyEntry& a, const YarnKeyEntry& b) {
                         if (a.mainYarn != b.mainYarn) return a.mainYarn;
                         // Unnumbered entries sort after every numbered one; the stable sort keeps
                         // palette order among them.
                         const int na = a.yarnNumber.value_or(1000), nb = b.yarnNumber.value_or(1000);
                         return na < nb;
                     });
    return key;
}

std::string yarnKeyLabel(const YarnKeyEntry& entry, KnitKind kind) {
    std::string label = tr(texts::kColourNames[entry.paletteIndex]);
    std::vector<std::string> notes;
    if (entry.mainYarn)
        notes.push_back(tr(texts::kKeyMainYarn));
    else if (kind == KnitKind::TwoColours)
        notes.push_back(tr(texts::kKeyContrastYarn));
    if (entry.yarnNumber) notes.push_back(tr(texts::kKeyYarnNumber) + Str(*entry.yarnNumber));
    if (notes.empty()) return label;
    label += " (";
    for (std::size_t i = 0; i < notes.size(); ++i)
        label += (i ? ", " : "") + notes[i];
    return label + ")";
}

Rgb mostUsedColour(const PatternGrid& pattern) {
    std::map<Rgb, int> count;
    for (Rgb c : pattern.pixels())
        ++count[c];
    Rgb best = PaletteColor(15);
    int most = 0, bestIndex = kPaletteSize;
    for (const auto& [c, n] : count) {
        // An empty pattern returns PaletteColor(15); otherwise the first counted colour replaces
        // it, since any count beats 0. A colour outside the palette ranks after every palette
        // index, so it never wins a tie against one.
        const int index = paletteIndexOf(c) < 0 ? kPaletteSize + 1 : paletteIndexOf(c);
        if (n > most || (n == most && index < bestIndex)) {
            best = c;
            most = n;
            bestIndex = index;
        }
    }
    return best;
}

} // namespace lorvan::knit
