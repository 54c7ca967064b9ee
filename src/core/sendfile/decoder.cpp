/*
 * Reads a stored block back into a picture and tells how it was encoded. scanMemo checks the memo
 * digits and lists the yarn digits in order of first use. storedKind turns that scan into an
 * encoding kind, and slotUnreadable refuses entries whose block cannot lie inside the image.
 * decodeBits paints the selected stitches bottom row first, in colours chosen from the memo. For
 * colour passes, foldPasses then merges the passes in place, and foldedPattern cuts out the rows
 * from the returned top row down.
 */
#include "sendfile/decoder.h"

#include <algorithm>

#include "common/translate.h"
#include "sendfile/texts.h"

namespace lorvan::sendfile {

MemoScan scanMemo(const MemImage& image, int memoBase, int rows) {
    MemoScan scan;
    // Only even rows are visited, one memo byte per pair: the odd row's digit is in the low nibble
    // and the even row's in the high. E.g. low 3, high 0 is a colour-changer pair; low 2, high 2
    // is a pass; low 1, high 0 and low 2, high 3 are faults.
    for (int j = 0; j <= rows - 1; j += 2) {
        const long offset = static_cast<long>(memoBase) - j / 2;
        const int low = image.LowNibble(offset);
        const int high = image.HighNibble(offset);
        if (high != low && high != 0) {
            scan.fault = MemoFault::EvenOddDiffer;
            break;
        }
        if (high == 0 && low == 1) {
            scan.fault = MemoFault::YarnOneSingleRow;
            break;
        }
        if (low > 0 && high > 0) scan.colourPasses = true;
    }
    if (scan.fault != MemoFault::None) {
        // A faulty memo is ignored altogether: the pattern is read as one of
        // two colours.
        scan.colourPasses = false;
        return scan;
    }
    std::array<bool, 16> seen{};
    // Every row's digit is listed, not just the pair's first, so the order is that of first
    // appearance going up from the bottom row.
    for (int k = 0; k < rows; ++k) {
        const long offset = static_cast<long>(memoBase) - k / 2;
        const int v = (k % 2 == 0) ? image.LowNibble(offset) : image.HighNibble(offset);
        if (v > 0 && !seen[static_cast<std::size_t>(v)]) {
            seen[static_cast<std::size_t>(v)] = true;
            scan.yarnOrder.push_back(v);
        }
    }
    return scan;
}

std::optional<std::string> slotUnreadable(const MemImage& image, int slot, const DirEntry& entry) {
    // The stitch limit is checked first, so a too-wide pattern gets its own message even when its
    // block also lies outside the image.
    if (entry.Stitches > kMaxStitches) return tr(texts::kTooManyStitches);
    const int address = entryAddress(image, slot);
    if (address == 0 || entry.Stitches <= 0 || entry.Rows <= 0 ||
        !blockInsideImage(image.lastByte() - address, entry.Rows, entry.Stitches, image.layout()))
        return tr(texts::kBlockOutsideImage);
    return std::nullopt;
}

Rgb decodeBits(const MemImage& image, int memoBase, int stitches, int rows, const DecodeColours& colours,
               PatternGrid& picture) {
    const int N = nibblesPerRow(stitches);
    // D is the first byte of the bit stream, just below the memo.
    const long D = static_cast<long>(memoBase) - memoBytes(rows);
    Rgb draw = colours.drawColour;
    for (int r = 0; r < rows; ++r) {
        if (colours.useMemo) {
            // Only the low nibble is read, so both rows of a pair take the odd row's digit.
            // Because draw is kept across rows, a digit of 0 leaves the colour of the pair below.
            const int v = image.LowNibble(static_cast<long>(memoBase) - r / 2);
            if (v > 0) draw = colours.yarnColour[static_cast<std::size_t>(v)];
        }
        const int y = rows - 1 - r;
        if (y >= picture.height()) continue;
        Rgb* row = picture.row(y);
        const int width = std::min(stitches, picture.width());
        for (int g = 0; g < N; ++g) {
            // Nibbles run on from row to row with no gap beyond the padding to 4 N stitches: with
            // 10 stitches (N = 3), row 1 starts at nibble 3, the high nibble of byte D - 1.
            const long n = static_cast<long>(r) * N + g;
            const int nibble = (n % 2 == 0) ? image.LowNibble(D - n / 2) : image.HighNibble(D - n / 2);
            if (nibble == 0) continue;
            const int x0 = 4 * g;
            if (x0 + 4 <= width) {
                // A select rather than a branch: the bits of a pattern are
                // as good as random to the processor.
                row[x0] = (nibble & 1) ? draw : row[x0];
                row[x0 + 1] = (nibble & 2) ? draw : row[x0 + 1];
                row[x0 + 2] = (nibble & 4) ? draw : row[x0 + 2];
                row[x0 + 3] = (nibble & 8) ? draw : row[x0 + 3];
            } else {
                for (int x = x0; x < width; ++x)
                    row[x] = (nibble >> (x - x0) & 1) ? draw : row[x];
            }
        }
    }
    return draw;
}

int foldPasses(PatternGrid& picture, Rgb BackColor) {
    const int width = picture.width();
    const int height = picture.height();
    int a = height - 1; // bottom row of the pair being filled
    // s visits one row of each pass above the bottom one, since a pass is two identical rows; the
    // bottom pass already sits in the first pair.
    for (int s = height - 3; s >= 1; s -= 2) {
        bool complete = true;
        const Rgb* target = picture.row(a);
        for (int x = 0; x < width && complete; ++x)
            complete = target[x] != BackColor;
        // A pair whose bottom row has no background stitch left is finished, so the pass starts a
        // new pair above it and is copied whole; otherwise only its non-background stitches are
        // laid over. E.g. 8 rows, yarn 1 in rows 6-7 and yarn 2 filling the rest in rows 4-5: s =
        // 5 overlays onto rows 6-7, then s = 3 finds row 7 complete and moves a to 5.
        if (complete) a -= 2;
        const Rgb* source = picture.row(s);
        Rgb* bottom = picture.row(a);
        Rgb* top = picture.row(a - 1);
        for (int x = 0; x < width; ++x) {
            const Rgb c = source[x];
            const Rgb put = (complete || c != BackColor) ? c : bottom[x];
            bottom[x] = put;
            top[x] = put;
        }
    }
    // With fewer than three rows the loop never runs and a stays at the bottom; max keeps an empty
    // picture's result at 0.
    return std::max(0, a - 1);
}

PatternGrid foldedPattern(const PatternGrid& picture, int top) {
    // A top beyond the picture gives an empty pattern.
    const int rows = std::max(0, picture.height() - top);
    PatternGrid out(picture.width(), rows, 0);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < picture.width(); ++x)
            out.set(x, y, picture.at(x, top + y));
    return out;
}

StoredKind storedKind(const MemImage& image, int slot, const DirEntry& entry) {
    const MemoScan scan = scanMemo(image, memoBaseOfSlot(image, slot), entry.Rows);
    // The fault is tested before anything else, since scanMemo clears colourPasses on a fault.
    if (scan.fault != MemoFault::None) return StoredKind::DamagedMemo;
    if (scan.colourPasses) return StoredKind::ColourPasses;
    return scan.yarnOrder.empty() ? StoredKind::TwoColours : StoredKind::ColourChanger;
}

} // namespace lorvan::sendfile
