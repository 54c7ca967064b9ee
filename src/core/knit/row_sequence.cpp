/*
 * Builds the list of carriage passes for a pattern's repeats through a Builder, which gives each
 * appended pass its direction, row counter and change flags from the pass before it. Multi-colour
 * Fair Isle takes its yarns per row pair from the pattern's own colours. The other techniques take
 * one yarn and one contrast per bitmap row from the selection, and transfer lace adds the knit
 * carriage's plain rows after each transfer sequence.
 */
#include "knit/row_sequence.h"

#include <algorithm>
#include <map>

#include "knit/technique_fabric.h"
#include "knit/yarn_key.h"

namespace lorvan::knit {

namespace {

// Each carriage keeps its own direction, which flips on each of its passes; only knit-carriage
// passes advance the counter.
struct Builder {
    RowSequence& out;
    bool knitToRight = true; // after the selection pass to the left
    bool laceToRight = false;
    int counter = 0;

    void add(RowStep step) {
        if (step.carriage == Carriage::Knit) {
            step.toRight = knitToRight;
            knitToRight = !knitToRight;
            step.rowCounter = ++counter;
        } else {
            step.toRight = laceToRight;
            laceToRight = !laceToRight;
            step.rowCounter = counter;
        }
        if (!out.steps.empty()) {
            const RowStep& before = out.steps.back();
            step.yarnChanges = before.feederA != step.feederA || before.feederB != step.feederB;
            // The first pass keeps both flags false. Lace plain rows have patternRow 0, so they
            // never mark a repeat start.
            step.repeatStarts = step.repeat != before.repeat && step.patternRow != 0;
        }
        out.steps.push_back(step);
    }
};

// With H = 10, repeat 1 and y 3 give repeat 2, patternRow 4 and row 14.
RowStep rowStep(int repeat, int y, int H) {
    RowStep s;
    s.repeat = repeat + 1;
    s.patternRow = y + 1;
    s.row = repeat * H + y + 1;
    s.lastRow = s.row;
    return s;
}

void colourPasses(const PatternGrid& pattern, Rgb BackColor, int repeats, Builder& b) {
    const int H = pattern.height(), W = pattern.width();
    std::map<Rgb, int> number;
    for (const YarnKeyEntry& e : yarnKey(pattern, BackColor).entries)
        if (e.yarnNumber) number[PaletteColor(e.paletteIndex)] = *e.yarnNumber;
    number[BackColor] = 1;
    for (int r = 0; r < repeats; ++r)
        for (int y = 0; y < H; y += 2) {
            // The odd row is what the machine knits for the pair.
            const Rgb* drawn = pattern.row(H - 1 - y);
            std::vector<Rgb> yarns{BackColor};
            for (int x = 0; x < W; ++x)
                if (std::find(yarns.begin(), yarns.end(), drawn[x]) == yarns.end() && number.count(drawn[x]))
                    yarns.push_back(drawn[x]);
            std::stable_sort(yarns.begin() + 1, yarns.end(),
                             [&](Rgb a, Rgb c) { return number[a] < number[c]; });
            const int passes = 2 * static_cast<int>(yarns.size());
            for (int p = 0; p < passes; ++p) {
                RowStep s = rowStep(r, y, H);
                // With an odd height the last pair of a repeat has only one row: H = 5 and y = 4
                // give row 5 and lastRow min(6, 5) = 5.
                s.lastRow = std::min(s.row + 1, r * H + H);
                s.pass = p + 1;
                s.passes = passes;
                // p / 2 gives each yarn two passes in a row: with three yarns, passes 0 and 1 take
                // the main yarn.
                s.feederA = yarns[static_cast<std::size_t>(p / 2)];
                b.add(s);
            }
        }
}

} // namespace

RowSequence rowSequence(const PatternGrid& pattern, Rgb BackColor, const TechniqueSettings& settings,
                        const NeedleRange& needles, int repeats) {
    RowSequence seq;
    if (pattern.empty() || !validRange(needles) || repeats <= 0) return seq;
    const Technique t = settings.technique;
    seq.kind = knitKindOf(pattern, BackColor);
    seq.technique = t;
    seq.patternRows = pattern.height();
    seq.repeats = repeats;
    const int H = pattern.height();
    Builder b{seq};

    if (t == Technique::FairIsle && seq.kind == KnitKind::MultiColourRows) {
        colourPasses(pattern, BackColor, repeats, b);
        return seq;
    }
    const Selection s = selectionOf(pattern, BackColor, settings, needles);
    const auto yarnsOf = [&](int y, RowStep& step) {
        const std::size_t i = static_cast<std::size_t>(y);
        switch (t) {
        case Technique::FairIsle:
            step.feederA = s.main;
            if (s.contrast[i] != s.main) step.feederB = s.contrast[i];
            break;
        case Technique::ThreadLace:
        case Technique::Weaving:
            step.feederA = s.yarn[i];
            if (s.contrast[i] != s.yarn[i]) step.feederB = s.contrast[i];
            break;
        default:
            step.feederA = s.yarn[i];
        }
    };

    if (t != Technique::Lace) {
        for (int k = 0; k < repeats * H; ++k) {
            RowStep step = rowStep(k / H, k % H, H);
            yarnsOf(k % H, step);
            step.plain = !techniqueActs(settings, k);
            b.add(step);
        }
        return seq;
    }

    // Transfer lace: the lace carriage's passes, and the plain rows of the
    // knit carriage after every sequence (ended as the knitted view ends it).
    b.laceToRight = false; // it selected going right
    b.knitToRight = false; // the knit carriage waits on the right
    const int T = repeats * H;
    const auto selects = [&](int k) {
        const std::uint8_t* row = s.row(k % H);
        return std::any_of(row, row + s.needles, [](auto v) { return v != 0; });
    };
    bool transferred = false;
    for (int k = 0; k < T; ++k) {
        RowStep step = rowStep(k / H, k % H, H);
        step.carriage = Carriage::Lace;
        yarnsOf(k % H, step);
        b.add(step);
        const bool any = selects(k);
        transferred = transferred || any;
        // A sequence ends at the last row, or at a blank row followed by a selecting one once some
        // row has transferred since the last plain rows. For rows selecting, blank, blank,
        // selecting (H = 4, one repeat), plain rows follow rows 3 and 4.
        const bool ends = k + 1 == T || (!any && selects(k + 1) && transferred);
        if (!ends) continue;
        for (int p = 0; p < settings.lacePlainRows; ++p) {
            RowStep plainRow;
            plainRow.repeat = k / H + 1;
            plainRow.pass = p + 1;
            plainRow.passes = settings.lacePlainRows;
            plainRow.plain = true;
            // Plain rows take the yarns of the sequence's last bitmap row and keep row 0, which
            // stepOfRow skips.
            yarnsOf(k % H, plainRow);
            b.add(plainRow);
        }
        transferred = false;
    }
    return seq;
}

int stepOfRow(const RowSequence& sequence, int row) {
    // Rows rise along the list, so the scan stops once it passes `row`. found moves only when the
    // row changes, which keeps the first pass of the highest row not above `row`. With pairs at
    // row 1 (steps 0-3) and row 3 (steps 4-7), row 4 gives step 4 and row 0 gives -1.
    int found = -1;
    for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
        const RowStep& s = sequence.steps[i];
        if (s.row == 0) continue;
        if (s.row > row) break;
        if (found < 0 || sequence.steps[static_cast<std::size_t>(found)].row != s.row)
            found = static_cast<int>(i);
    }
    return found;
}

} // namespace lorvan::knit
