/*
 * Applies the machine's colour rules to a picture by walking it from the bottom row up, noting for
 * each palette colour the last picture row holding it and remembering the first row pair that
 * breaks a rule. Stitches outside the palette are left out of the colour counts but still take
 * part when a pair's two rows are compared. After the walk the rules are tried in a fixed order
 * and only the first broken one becomes the refusal; the counts are returned either way.
 */
#include "sendfile/pattern_check.h"

#include "common/text_format.h"
#include "common/translate.h"
#include "sendfile/palette_lookup.h"
#include "sendfile/texts.h"

namespace lorvan::sendfile {
namespace {

void resetColourTables(std::array<std::int16_t, 16>& lastRow, std::array<Rgb, 16>& rgb) {
    for (int i = 0; i < kPaletteSize; ++i) {
        lastRow[static_cast<std::size_t>(i)] = -1;
        rgb[static_cast<std::size_t>(i)] = PaletteColor(i);
    }
}

Refusal stop(RefusalReason reason, std::string text) {
    return {Icon::Stop, std::move(text), reason};
}

} // namespace

SendFileCheck analyseForSendFile(const PatternGrid& pattern, Rgb BackColor) {
    SendFileCheck c;
    const int width = pattern.width();
    const int height = pattern.height();
    // Refused before the colour tables are reset, so they stay all zero in this result.
    if (height % 2 != 0) {
        c.refusal = Refusal{Icon::Exclamation, texts::kOddRows, RefusalReason::OddRows};
        return c;
    }
    resetColourTables(c.ColourLastRow, c.ColourRGB);
    int E = -1;
    int F = -1;
    Rgb oddColour = BackColor; // C: the contrast colour of the odd row below
    int machineRows = 0;
    // y walks picture rows bottom-up while r counts machine rows: in a picture 4 high, y = 3 is
    // row 1 and y = 0 is row 4.
    for (int y = height - 1; y >= 0; --y) {
        const int r = height - y;
        const bool odd = (r % 2) != 0;
        const Rgb* row = pattern.row(y);
        const Rgb* above = odd && y > 0 ? pattern.row(y - 1) : nullptr;
        int contrasts = 0;
        unsigned rowColours = 0;
        for (int x = 0; x < width; ++x) {
            const Rgb colour = row[x];
            // Both rows of a pair must match stitch for stitch, stray colours
            // included: the colour passes are taken from the odd row alone,
            // and the pass count from both rows.
            if (odd && F == -1 && (above == nullptr || above[x] != colour)) F = r;
            const int k = fastPaletteIndex(colour);
            if (k < 0) continue;
            // oddColour keeps the odd row's last contrast colour, left to right; an even-row
            // stitch in another contrast colour sets E once to the odd row below, so a red row 1
            // under a row 2 with one blue stitch gives E = 1.
            if (odd) {
                if (colour != BackColor) oddColour = colour;
            } else if (oddColour != BackColor && colour != BackColor && colour != oddColour && E == -1) {
                E = r - 1;
            }
            rowColours |= 1u << k;
        }
        // The colours met in this row, each counted once.
        for (int k = 0; k < kPaletteSize; ++k) {
            if (!(rowColours >> k & 1u)) continue;
            // One pass per distinct palette colour in the row, background included: a row of white
            // background and red adds 2 here and one contrast.
            ++machineRows;
            if (PaletteColor(k) != BackColor) ++contrasts;
            c.ColourLastRow[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(y);
        }
        // After the even row the pair is done, so the next odd row starts again from the
        // background.
        if (!odd) oddColour = BackColor;
        if (contrasts > 1) c.MultiColourRows = true;
    }
    c.MachineRows = static_cast<std::int16_t>(machineRows);
    c.firstColourMismatch = E;
    c.firstPairMismatch = F;

    int count = 0;
    for (int i = 0; i < kPaletteSize; ++i) {
        const int last = c.ColourLastRow[static_cast<std::size_t>(i)];
        // A background colour met nowhere refuses at once, with only the colours before it in
        // palette order counted.
        if (last == -1 && PaletteColor(i) == BackColor) {
            c.ColourCount = static_cast<std::int16_t>(count);
            c.refusal = stop(RefusalReason::NoBackground, texts::kNoBackground);
            return c;
        }
        if (last >= 0) ++count;
    }
    c.ColourCount = static_cast<std::int16_t>(count);

    // E + 1 and F + 1 name the even row of the offending pair; the even-row rule applies only to
    // single-colour rows, the pair rule only to colour passes.
    if (count == 1)
        c.refusal = stop(RefusalReason::NoContrast, texts::kNoContrast);
    else if (!c.MultiColourRows && E > -1)
        c.refusal = stop(RefusalReason::EvenRowColour,
                         tr(texts::kEvenRowPrefix) + Str(E + 1) + tr(texts::kEvenRowMiddle) + Str(E) + ".");
    else if (c.MultiColourRows && F > -1)
        c.refusal = stop(RefusalReason::PassRowsDiffer, tr(texts::kMultiPairPrefix) + Str(F + 1) +
                                                            tr(texts::kMultiPairMiddle) + Str(F) + ".");
    else if (c.MultiColourRows && count > 4)
        c.refusal = stop(RefusalReason::PassesMoreThan4Colours, texts::kMultiMoreThan4);
    else if (c.MultiColourRows && machineRows > kMaxRows)
        c.refusal = stop(RefusalReason::PassesOver400, texts::kMultiOver400);
    return c;
}

MergeCheck CheckMerge(const MemImage& image, int memoBase, const PatternGrid& picture, Rgb BackColor) {
    MergeCheck c;
    const int width = picture.width();
    const int height = picture.height();
    // Every pair of pass rows must carry one yarn number in both digits.
    for (int i = 0; i <= height - 1; i += 2) {
        // Pair i / 2 uses byte memoBase - i / 2: with height 4, i is 0 and 2, reading memoBase and
        // memoBase - 1.
        const long offset = static_cast<long>(memoBase) - i / 2;
        const int low = image.LowNibble(offset);
        const int high = image.HighNibble(offset);
        if (low == high && low != 0) continue;
        const std::string rows =
            tr(texts::kMemoRowsPrefix) + Str(i + 1) + tr(texts::kMemoRowsAnd) + Str(i + 2);
        c.refusal = stop(RefusalReason::MergeMemo,
                         rows + tr(low == high ? texts::kMemoRowsMissing : texts::kMemoRowsDiffer));
        return c;
    }
    // Comes after the memo, so an odd height is reported only when every memo byte is sound; with
    // height 5 the loop also read a third byte for the unpaired top row.
    if (height % 2 != 0) {
        c.refusal = Refusal{Icon::Exclamation, texts::kOddRows, RefusalReason::OddRows};
        return c;
    }
    resetColourTables(c.ColourLastRow, c.ColourRGB);
    int G = -1;
    int F = -1;
    for (int y = height - 1; y >= 1; y -= 2) {
        const int r = height - y;
        int colours = 0;
        const Rgb* row = picture.row(y);
        const Rgb* above = picture.row(y - 1);
        for (int x = 0; x < width; ++x) {
            const Rgb colour = row[x];
            if (F == -1 && above[x] != colour) F = r;
            const int k = fastPaletteIndex(colour);
            if (k < 0) continue;
            auto& last = c.ColourLastRow[static_cast<std::size_t>(k)];
            // ColourLastRow doubles as a seen mark: after a colour's first stitch its entry holds
            // y, so each colour counts once per row.
            if (last != y) {
                ++colours;
                last = static_cast<std::int16_t>(y);
            }
        }
        // A pass row holding three or more palette colours, background included, is refused; G
        // keeps the first such row r.
        if (colours > 2 && G == -1) G = r;
    }
    int count = 0;
    bool backgroundMet = false;
    for (int i = 0; i < kPaletteSize; ++i) {
        if (c.ColourLastRow[static_cast<std::size_t>(i)] < 0) continue;
        ++count;
        if (PaletteColor(i) == BackColor) backgroundMet = true;
    }
    c.ColourCount = static_cast<std::int16_t>(count);
    if (!backgroundMet)
        c.refusal = stop(RefusalReason::MergeNoBackground, texts::kMergeNoBackground);
    else if (count == 1)
        c.refusal = stop(RefusalReason::MergeNoContrast, texts::kMergeNoContrast);
    else if (G > -1)
        c.refusal = stop(RefusalReason::MergeRowMultiColour,
                         tr(texts::kRowPrefix) + Str(G) + tr(texts::kRowMultiColour));
    else if (F > -1)
        c.refusal = stop(RefusalReason::MergeRowsDiffer,
                         tr(texts::kEvenRowPrefix) + Str(F + 1) + tr(texts::kMergePairMiddle) + Str(F) + ".");
    else if (count >= 6)
        c.refusal = stop(RefusalReason::MergeMoreThan4Colours, texts::kMergeMoreThan4);
    return c;
}

} // namespace lorvan::sendfile
