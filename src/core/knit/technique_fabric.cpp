/*
 * Turns a two-colour bitmap into the stitches a technique makes. selectionOf reads the bitmap once
 * into a needle-by-row selection, with the colour reverse and end needles applied, and gives each
 * bitmap row its yarns. knitRows walks the passes over that selection `repeats` times and appends
 * one row of cells per knitted row, bottom first. knitTechnique turns those rows upside down and,
 * on the right side, mirrors the columns into a TechniqueFabric. lookLetter and looksAsText only
 * read the result.
 */
#include "knit/technique_fabric.h"

#include <algorithm>
#include <optional>

namespace lorvan::knit {

Selection selectionOf(const PatternGrid& pattern, Rgb BackColor, const TechniqueSettings& settings,
                      const NeedleRange& needles) {
    Selection s;
    s.main = BackColor;
    // An invalid range or an empty pattern leaves needles and height at 0, so s.empty() holds and
    // knitTechnique returns an empty fabric.
    if (!validRange(needles) || pattern.width() <= 0 || pattern.height() <= 0) return s;
    const int W = pattern.width(), H = pattern.height();
    s.firstIndex = needleIndex(needles.left);
    s.needles = needleCount(needles);
    s.height = H;
    const std::size_t n = static_cast<std::size_t>(s.needles);
    s.selected.assign(n * static_cast<std::size_t>(H), 0);
    std::vector<int> stitch(n);
    for (std::size_t j = 0; j < n; ++j)
        stitch[j] = stitchOfNeedle(s.firstIndex + static_cast<int>(j), W);
    const bool endNeedles = settings.kc1 && usesCarriage(settings.technique);
    for (int y = 0; y < H; ++y) {
        // Selection row 0 is the bitmap's bottom: with H = 4, y = 0 reads drawn row 3.
        const Rgb* drawn = pattern.row(H - 1 - y);
        std::uint8_t* out = s.selected.data() + static_cast<std::size_t>(y) * n;
        for (std::size_t j = 0; j < n; ++j)
            out[j] = static_cast<std::uint8_t>((drawn[stitch[j]] != BackColor) != settings.reversed);
        // This comes after the reverse, so the reverse never clears the end needles.
        if (endNeedles) out[0] = out[n - 1] = 1;
    }

    // The yarns, as the Fair Isle fabric takes them: the colour of the
    // row's contrast stitches; a row without any keeps the pair's, or the
    // one below.
    const KnittedRepeat repeat = knitRepeat(pattern, BackColor);
    // The first non-background colour in pixel order is the contrast of the rows below the first
    // pair that has a contrast stitch. With no such colour it stays BackColor.
    Rgb firstContrast = BackColor;
    for (Rgb c : pattern.pixels())
        if (c != BackColor) {
            firstContrast = c;
            break;
        }
    s.yarn.assign(static_cast<std::size_t>(H), BackColor);
    s.contrast.assign(static_cast<std::size_t>(H), firstContrast);
    // The first contrast stitch of a pair of bitmap rows y, y + 1, as knitted.
    const auto pairYarn = [&](int y) -> std::optional<Rgb> {
        for (int p = y; p <= std::min(y + 1, H - 1); ++p) {
            const int r = H - 1 - p;
            for (int x = 0; x < W; ++x)
                if (repeat.selected[static_cast<std::size_t>(r) * static_cast<std::size_t>(W) +
                                    static_cast<std::size_t>(x)])
                    return repeat.at(x, r);
        }
        return std::nullopt;
    };
    const bool changer = repeat.kind == KnitKind::ColourChanger;
    Rgb carried = firstContrast;
    bool inCarriage = false; // a colour-changer yarn has come in
    // Rows go in pairs from the bottom: with H = 5 they are 0-1, 2-3 and 4 alone, which is why
    // pairYarn clamps. A pair without contrast stitches keeps the colour carried from below. The
    // one-yarn yarn leaves the background only for a colour changer, and only from the first pair
    // that has a yarn.
    for (int y = 0; y < H; y += 2) {
        if (const auto yarn = pairYarn(y)) {
            carried = *yarn;
            inCarriage = true;
        }
        for (int p = y; p <= std::min(y + 1, H - 1); ++p) {
            s.contrast[static_cast<std::size_t>(p)] = carried;
            if (changer && inCarriage) s.yarn[static_cast<std::size_t>(p)] = carried;
        }
    }
    return s;
}

// Even k acts: with one button, k = 0 works the technique and k = 1 knits plain; these are the
// header's knitted rows 1 and 2. The other techniques act on every row.
bool techniqueActs(const TechniqueSettings& settings, int k) {
    return settings.bothDirections || !usesDirections(settings.technique) || k % 2 == 0;
}

namespace {

struct Cell {
    StitchLook look;
    Rgb colour;
    Rgb second;
};

// The rows as knitted, bottom first, in the bed's order, each with the
// bitmap rows it shows.
struct KnittedRows {
    std::vector<Cell> cells;
    std::vector<int> passFrom, passTo;
    int rows = 0;
};

// Appends to out without clearing it. held is each needle's last knitted yarn, main at first; it
// is the yarn worn by the stitches that tuck and slip hold.
void knitRows(const Selection& s, const TechniqueSettings& settings, int repeats, bool purl,
              KnittedRows& out) {
    const int n = s.needles, H = s.height;
    const std::size_t N = static_cast<std::size_t>(n);
    std::vector<Rgb> held(N, s.main);
    // The returned pointer is valid only until the next addRow, since resize may move the cells,
    // so each row is filled before the next is added.
    const auto addRow = [&](int from, int to) {
        out.passFrom.push_back(from);
        out.passTo.push_back(to);
        out.cells.resize(out.cells.size() + N);
        ++out.rows;
        return out.cells.data() + out.cells.size() - N;
    };

    if (settings.technique == Technique::Lace) {
        // Stitches on each needle within a transfer sequence, 1 at its start.
        std::vector<int> count(N, 1);
        const int T = repeats * H;
        int sequenceStart = 0;
        bool transferred = false;
        for (int t = 0; t < T; ++t) {
            const int y = t % H;
            const std::uint8_t* sel = s.row(y);
            bool any = false;
            // The carriage goes left on the first transfer pass.
            const int dir = t % 2 == 0 ? -1 : 1;
            // Moves read count and write next, so each moves what the needle held before the pass.
            // Needles 2 and 3 selected going left from all 1: needle 1 ends with 2, needle 2 with
            // 1 (needle 3's stitch), needle 3 with 0. A stitch moved past either end is dropped
            // from the counts.
            std::vector<int> next = count;
            for (int j = 0; j < n; ++j) {
                if (!sel[j]) continue;
                any = true;
                next[static_cast<std::size_t>(j)] -= count[static_cast<std::size_t>(j)];
                const int to = j + dir;
                if (to >= 0 && to < n)
                    next[static_cast<std::size_t>(to)] += count[static_cast<std::size_t>(j)];
            }
            count.swap(next);
            transferred = transferred || any;
            const bool nextSelects = t + 1 < T && std::any_of(s.row((t + 1) % H), s.row((t + 1) % H) + n,
                                                              [](auto v) { return v; });
            // A sequence ends on the last pass, or on a blank pass just before a selecting one
            // once something has moved. Rows sel, blank, blank, sel close the first sequence at t
            // = 2, its blank rows included.
            const bool ends = t + 1 == T || (!any && nextSelects && transferred);
            if (!ends) continue;
            // Zero plain rows add nothing. Only the first plain row carries the pass range, the
            // holes and the doubled stitches; the rest have pass -1. All knit the one-yarn yarn of
            // the closing pass's bitmap row.
            for (int p = 0; p < settings.lacePlainRows; ++p) {
                Cell* row = p == 0 ? addRow(sequenceStart, t) : addRow(-1, -1);
                for (std::size_t j = 0; j < N; ++j) {
                    const Rgb yarn = s.yarn[static_cast<std::size_t>(y)];
                    StitchLook look = purl ? StitchLook::Purl : StitchLook::Knit;
                    if (p == 0 && count[j] == 0) look = StitchLook::Hole;
                    if (p == 0 && count[j] >= 2) look = StitchLook::Doubled;
                    row[j] = {look, yarn, yarn};
                }
            }
            std::fill(count.begin(), count.end(), 1);
            sequenceStart = t + 1;
            transferred = false;
        }
        return;
    }

    const StitchLook plain = purl ? StitchLook::Purl : StitchLook::Knit;
    for (int k = 0; k < repeats * H; ++k) {
        const int y = k % H;
        const std::uint8_t* sel = s.row(y);
        const Rgb yarn = s.yarn[static_cast<std::size_t>(y)];
        const Rgb contrast = s.contrast[static_cast<std::size_t>(y)];
        const bool acts = techniqueActs(settings, k);
        Cell* row = addRow(k, k);
        // When every needle is selected alike the row uses one yarn, so Fair Isle shows no float
        // on the purl side there.
        const bool oneYarn = std::all_of(sel, sel + n, [&](auto v) { return v == sel[0]; });
        for (std::size_t j = 0; j < N; ++j) {
            const bool d = sel[j] != 0;
            Cell& c = row[j];
            switch (settings.technique) {
            case Technique::FairIsle: {
                const Rgb own = d ? contrast : s.main;
                const Rgb other = d ? s.main : contrast;
                c = {purl && !oneYarn ? StitchLook::Float : plain, own, other};
                break;
            }
            case Technique::Tuck:
            case Technique::Slip:
                // A needle at B while the technique acts holds its stitch in its last knitted
                // yarn, with this row's yarn as second. That shows as Held on the right side, and
                // as a loop for tuck or a float for slip on the purl side. Knitting updates what
                // the needle holds.
                if (acts && !d) {
                    const StitchLook back =
                        settings.technique == Technique::Tuck ? StitchLook::Loop : StitchLook::Float;
                    c = {purl ? back : StitchLook::Held, held[j], yarn};
                } else {
                    c = {plain, yarn, yarn};
                    held[j] = yarn;
                }
                break;
            case Technique::ThreadLace:
                // The fine contrast yarn alone, with the thick main yarn as second, which shows as
                // a float on the purl side.
                if (d)
                    c = {purl ? StitchLook::Float : StitchLook::Open, contrast, s.main};
                else
                    c = {plain, s.main, s.main};
                break;
            case Technique::Weaving:
                // Which side of the needle puts the weaving yarn on the purl
                // surface is not known for sure: drawn on it at the selected
                // needles, caught behind the stitch at the others.
                c = {purl && d ? StitchLook::Weft : plain, yarn, contrast};
                break;
            // Transfer lace has already returned above; this case only completes the switch.
            case Technique::Lace:
                break;
            }
        }
    }
}

} // namespace

// machineSide is recorded even in an empty result; repeats of 0 or less give an empty one.
TechniqueFabric knitTechnique(const PatternGrid& pattern, Rgb BackColor, const TechniqueSettings& settings,
                              const FabricRequest& request) {
    TechniqueFabric f;
    f.machineSide = request.machineSide;
    if (request.repeats <= 0) return f;
    const Selection s = selectionOf(pattern, BackColor, settings, request.needles);
    if (s.empty()) return f;
    KnittedRows knitted;
    knitRows(s, settings, request.repeats, request.machineSide, knitted);
    f.columns = s.needles;
    f.rows = knitted.rows;
    f.needleOfColumn.resize(static_cast<std::size_t>(f.columns));
    f.indexOfColumn.resize(static_cast<std::size_t>(f.columns));
    std::vector<int> j(static_cast<std::size_t>(f.columns));
    for (int c = 0; c < f.columns; ++c) {
        // The right side of the fabric is the knitter's view turned over.
        const int jc = request.machineSide ? c : f.columns - 1 - c;
        j[static_cast<std::size_t>(c)] = jc;
        f.indexOfColumn[static_cast<std::size_t>(c)] = s.firstIndex + jc;
        f.needleOfColumn[static_cast<std::size_t>(c)] = needleAtIndex(s.firstIndex + jc);
    }
    const std::size_t cells = static_cast<std::size_t>(f.columns) * static_cast<std::size_t>(f.rows);
    f.look.resize(cells);
    f.colour.resize(cells);
    f.second.resize(cells);
    f.passFrom.resize(static_cast<std::size_t>(f.rows));
    f.passTo.resize(static_cast<std::size_t>(f.rows));
    for (int row = 0; row < f.rows; ++row) {
        // With 6 knitted rows, picture row 0 takes k = 5.
        const int k = f.rows - 1 - row;
        f.passFrom[static_cast<std::size_t>(row)] = knitted.passFrom[static_cast<std::size_t>(k)];
        f.passTo[static_cast<std::size_t>(row)] = knitted.passTo[static_cast<std::size_t>(k)];
        const Cell* from =
            knitted.cells.data() + static_cast<std::size_t>(k) * static_cast<std::size_t>(f.columns);
        for (int c = 0; c < f.columns; ++c) {
            const Cell& cell = from[j[static_cast<std::size_t>(c)]];
            const std::size_t at = f.index(c, row);
            f.look[at] = cell.look;
            f.colour[at] = cell.colour;
            f.second[at] = cell.second;
        }
    }
    // Knitted rows per repeat: the same for every repeat, or 0.
    std::vector<int> perRepeat(static_cast<std::size_t>(request.repeats), 0);
    // Rows are counted in knitting order, so a plain row with pass -1 joins the repeat in which
    // its sequence ended. With H = 4, passTo 5 is repeat 1. No rows at all give 0.
    int lastRepeat = 0;
    for (int k = 0; k < f.rows; ++k) {
        if (knitted.passTo[static_cast<std::size_t>(k)] >= 0)
            lastRepeat = knitted.passTo[static_cast<std::size_t>(k)] / s.height;
        ++perRepeat[static_cast<std::size_t>(lastRepeat)];
    }
    f.repeatRows = std::all_of(perRepeat.begin(), perRepeat.end(), [&](int r) { return r == perRepeat[0]; })
                       ? perRepeat[0]
                       : 0;
    return f;
}

char lookLetter(StitchLook look) {
    switch (look) {
    case StitchLook::Knit:
        return 'v';
    case StitchLook::Purl:
        return '~';
    case StitchLook::Held:
        return '|';
    case StitchLook::Loop:
        return 'o';
    case StitchLook::Float:
        return '-';
    case StitchLook::Open:
        return ':';
    case StitchLook::Hole:
        return 'O';
    case StitchLook::Doubled:
        return 'X';
    case StitchLook::Weft:
        return '=';
    }
    return '?';
}

// Top row first, with columns in the fabric's order: mirrored unless on the machine side.
std::vector<std::string> looksAsText(const TechniqueFabric& fabric) {
    std::vector<std::string> out;
    for (int r = 0; r < fabric.rows; ++r) {
        std::string line;
        for (int c = 0; c < fabric.columns; ++c)
            line += lookLetter(fabric.look[fabric.index(c, r)]);
        out.push_back(line);
    }
    return out;
}

} // namespace lorvan::knit
