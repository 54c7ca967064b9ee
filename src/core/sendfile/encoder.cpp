/*
 * Writes a pattern into the memory image and keeps the directory and control fields in step with
 * it. chooseNewPattern, with lowestFreeNumber, picks a slot and a number, and roomForNewPattern,
 * slotWritable and freePointerUsable check the target. EncodePattern then writes the entry (for a
 * new pattern only), the memo digits and the bit stream through BitWriter, and finally moves the
 * free pointer. On layouts with machineEntryFields it also rewrites the selected-pattern fields
 * and row buffers. writeHalfWidthField fills the half-width field of the other layout afterwards.
 */
#include "sendfile/encoder.h"

#include <algorithm>
#include <array>

#include "sendfile/palette_lookup.h"

namespace lorvan::sendfile {
namespace {

// Collects bits, the first in bit 0, and stores each full byte at the write
// position, which moves down one byte per store.
class BitWriter {
  public:
    BitWriter(MemImage& image, long start) : m_image(image), m_next(start) {}
    void put(bool bit) {
        // The byte fills from bit 0 up, so a row's first stitch lands in bit 0 of its nibble,
        // where decodeBits reads it.
        m_value |= static_cast<int>(bit) << m_position;
        if (++m_position == 8) flush();
    }
    // Stores a partly filled last byte.
    void finish() {
        if (m_position != 0) flush();
    }
    long next() const { return m_next; }

  private:
    void flush() {
        m_image.SetMemByte(m_next, m_value);
        // The stream grows downwards, so after the last store next() is one byte below it; the
        // free pointer is derived from that.
        --m_next;
        m_value = 0;
        m_position = 0;
    }
    MemImage& m_image;
    long m_next;
    int m_value = 0;
    int m_position = 0;
};

} // namespace

std::optional<int> lowestFreeNumber(const PatDirectoryT& directory) {
    // Entries past the directory's end hold Number 0, so they never mark a number as used.
    for (int number = kFirstPatternNumber; number <= kLastPatternNumber; ++number) {
        bool used = false;
        for (const DirEntry& d : directory)
            used = used || d.Number == number;
        if (!used) return number;
    }
    return std::nullopt;
}

std::optional<NewPatternPlace> chooseNewPattern(const MemImage& image, const PatDirectoryT& directory) {
    const auto free = lowestFreeNumber(directory);
    if (!free) return std::nullopt;
    const int number = *free;
    // The slot: the one that ends the directory. In a directory numbered in
    // slot order this is slot number - 901; otherwise writing at that slot
    // would put the entry behind the end, where nothing reads it.
    const int slot = directoryEndSlot(image);
    // The slot after the new one must exist to take the end entry, so the last slot is never
    // chosen.
    if (slot > kDirectorySlots - 2) return std::nullopt;
    return NewPatternPlace{slot, number};
}

bool freePointerUsable(const MemImage& image) {
    return FreePointer(image) >= kEmptyFreePointer;
}

bool roomForNewPattern(const MemImage& image, int rows, int stitches) {
    // The free pointer counts back from the image's last byte, and the block runs downward from
    // there.
    const long start = image.lastByte() - FreePointer(image);
    return start - blockBytes(rows, stitches) >= newBlockFloor(image);
}

bool slotWritable(const MemImage& image, int slot, int rows, int stitches) {
    if (entryAddress(image, slot) == 0) return false;
    const MemLayout& layout = image.layout();
    const long base = memoBaseOfSlot(image, slot);
    // The end entry counts too, hence the + 1: e.g. an end slot of 3 keeps 4 entries, 4 *
    // kEntrySize bytes, clear of the block.
    const int entries = std::min(directoryEndSlot(image) + 1, kDirectorySlots);
    const int directoryEnd = std::max(layout.reservedDirectoryBytes, kEntrySize * entries);
    return base <= layout.firstBlockStart() && base - blockBytes(rows, stitches) + 1 >= directoryEnd;
}

namespace {

constexpr int kBedNeedles = 200;
constexpr int kCurrentRowBuffer930 = 0x6FF; // highest byte
constexpr int kNextRowBuffer930 = 0x72F;

// Bit `stitch` of stream row `row` (0: the row next to the memo) of a block.
bool storedBit(const MemImage& image, long bitsStart, int stitches, int row, int stitch) {
    // E.g. 10 stitches (N = 3), row 1, stitch 5: nibble 4, which is the low nibble of byte
    // bitsStart - 2, bit 1.
    const long nibble = static_cast<long>(row) * nibblesPerRow(stitches) + stitch / 4;
    const int byte = image.GetMemByte(bitsStart - nibble / 2);
    const int value = nibble % 2 == 0 ? byte & 0x0F : byte >> 4;
    return (value >> (stitch % 4)) & 1;
}

void writeRowBuffer(MemImage& image, long highest, long bitsStart, int stitches, int row) {
    for (int b = 0; b < kBedNeedles / 8; ++b)
        image.SetMemByte(highest - b, 0);
    for (int k = 0; k < kBedNeedles; ++k) {
        // The block's row repeats across all 200 needles, so stitches must be above 0 for the
        // modulo.
        if (!storedBit(image, bitsStart, stitches, row, k % stitches)) continue;
        const long at = highest - k / 8;
        const int nibble = k / 4;
        // The bit position (k / 4 % 2) * 4 + k % 4 equals k % 8: needle 13 goes to bit 5 of byte
        // highest - 1, in the high nibble.
        image.SetMemByte(at, image.GetMemByte(at) | (1 << ((nibble % 2) * 4 + k % 4)));
    }
}

// The fields the 930 rewrites whenever a pattern is entered: the current
// row, the pointer to the new pattern's top row, the selector-1 state and
// its position (half the pattern's width, three decimal digits after the
// motif nibble it shares a byte with).
void writeMachineEntryFields(MemImage& image, long memoBase, int rows, int stitches) {
    const MemLayout& layout = image.layout();
    writeWord(image, layout.currentRow(), 0x0001);
    writeSelectedPatternFields(image, memoBase, rows, stitches);
    image.SetMemByte(layout.selectorLeftEnd(), 0x81);
    // E.g. 250 stitches: half is 125, so the first byte's low nibble gets 1, its high nibble is
    // kept, and the next byte gets bcdByte(25).
    const int half = stitches / 2;
    const long field = layout.halfWidthField();
    image.SetMemByte(field, (image.GetMemByte(field) & 0xF0) | (half / 100 % 10));
    image.SetMemByte(field + 1, bcdByte(half % 100));
}

} // namespace

void writeSelectedPatternFields(MemImage& image, long memoBase, int rows, int stitches) {
    // Guards the modulo by stitches in writeRowBuffer as well as the row arithmetic below.
    if (rows <= 0 || stitches <= 0) return;
    const MemLayout& layout = image.layout();
    const long bitsStart = memoBase - memoBytes(rows);
    // The top row is the last in the stream. E.g. 4 rows of 10 stitches: its first nibble is 9, in
    // byte bitsStart - 4, and the pointer stores that byte's distance from the last byte.
    const long topRowNibble = static_cast<long>(rows - 1) * nibblesPerRow(stitches);
    writeWord(image, layout.topRowPointer(),
              static_cast<int>(image.lastByte() - (bitsStart - topRowNibble / 2)));
    writeRowBuffer(image, layout.field(kCurrentRowBuffer930), bitsStart, stitches, 0);
    writeRowBuffer(image, layout.field(kNextRowBuffer930), bitsStart, stitches, rows > 1 ? 1 : 0);
}

int EncodePattern(MemImage& image, const PatternGrid& pattern, Rgb BackColor, const EncodeRequest& request) {
    const int W = pattern.width();
    const int H = pattern.height();
    const int R = request.MachineRows;
    const int N = nibblesPerRow(W);
    const MemLayout& layout = image.layout();
    long S = 0;

    if (request.replaceSlot) {
        // The memo base comes from the existing slot; the entry and pointers are left untouched.
        S = memoBaseOfSlot(image, *request.replaceSlot);
    } else {
        const int t = request.place.slot;
        const int M = request.place.number;
        // The number the end entry offers next: the lowest one still free.
        PatDirectoryT numbers = ReadDirectory(image);
        // The new number is entered in a copy before the search, so nextNumber skips it; when none
        // is free, M + 1 is used.
        if (t < kDirectorySlots) numbers[static_cast<std::size_t>(t)].Number = static_cast<std::int16_t>(M);
        const int nextNumber = lowestFreeNumber(numbers).value_or(M + 1);
        const long e = static_cast<long>(kEntrySize) * t;
        // The entry's offset is the free pointer before this block moves it, which is where the
        // block starts.
        image.SetMemByte(e, image.GetMemByte(layout.freePointer()));
        image.SetMemByte(e + 1, image.GetMemByte(layout.freePointer() + 1));
        // Rows and width go in BCD across three bytes: R = 35, W = 26 gives 0x03, 0x50, 0x26.
        image.SetMemByte(e + 2, 16 * (R / 100 % 10) + R / 10 % 10);
        image.SetMemByte(e + 3, 16 * (R % 10) + W / 100 % 10);
        image.SetMemByte(e + 4, 16 * (W / 10 % 10) + W % 10);
        // Byte 5's low nibble is the number's hundreds digit, always 9 here; byte 6 holds the
        // other two digits, e.g. bcdByte(3) for 903.
        image.SetMemByte(e + 5, 9);
        image.SetMemByte(e + 6, bcdByte(M - 900));
        S = image.lastByte() - FreePointer(image);
        const bool nextSlotExists = t + 1 < kDirectorySlots;
        // The end entry's offset of 0 is what ends the directory when it is read back.
        if (M < 998) {
            image.SetMemByte(layout.lastPatternField(), 0x19);
            image.SetMemByte(layout.lastPatternField() + 1, bcdByte(M - 900));
            if (nextSlotExists) {
                // The next slot becomes the end entry, carrying the next number.
                const int endEntry[kEntrySize] = {0, 0, 0, 0, 0, 9, bcdByte(nextNumber - 900)};
                for (int i = 0; i < kEntrySize; ++i)
                    image.SetMemByte(e + kEntrySize + i, endEntry[i]);
            }
        } else if (nextSlotExists && readWord(image, e + kEntrySize) != 0) {
            // Number 998 has no successor; still make sure the directory ends
            // behind the new entry.
            image.SetMemByte(e + kEntrySize, 0);
            image.SetMemByte(e + kEntrySize + 1, 0);
        }
        // The directory end pointer counts the entries, as the machine counts.
        writeWord(image, layout.directoryPointer(), layout.emptyDirectoryPointer() - kEntrySize * (t + 1));
    }

    std::array<int, 16> yarnNumber{};
    long Q = S;
    const int backIndex = paletteIndexOf(BackColor);
    if (request.MultiColourRows) {
        // The background is yarn 1 when it is a palette colour. The others get 2, 3, ... by first
        // appearance from the bottom row up, left to right; colours outside the palette get no
        // number.
        if (backIndex >= 0) yarnNumber[static_cast<std::size_t>(backIndex)] = 1;
        int next = 2;
        for (int y = H - 1; y >= 0; --y)
            for (int x = 0; x < W; ++x) {
                const int k = fastPaletteIndex(pattern.at(x, y));
                if (k >= 0 && yarnNumber[static_cast<std::size_t>(k)] == 0)
                    yarnNumber[static_cast<std::size_t>(k)] = next++;
            }
    } else if (request.ColourCount < 3) {
        for (long j = 0; j < memoBytes(R); ++j)
            image.SetMemByte(S - j, 0);
    } else {
        // v carries over between pairs, so a pair without a contrast stitch repeats the yarn
        // below; before the first contrast stitch it stays 0.
        int v = 0;
        int next = 1;
        for (int y = H - 1; y >= 1; y -= 2) {
            for (int x = 0; x < W; ++x) {
                Rgb c = pattern.at(x, y);
                // A pair's yarn is that of its leftmost stitch where either row holds a contrast
                // colour; at that stitch the lower row is looked at first.
                if (c == BackColor) c = pattern.at(x, y - 1);
                if (c == BackColor) continue;
                const int k = fastPaletteIndex(c);
                if (k < 0) continue; // not a yarn colour
                auto& yarn = yarnNumber[static_cast<std::size_t>(k)];
                if (yarn == 0) yarn = ++next;
                v = yarn;
                break;
            }
            // v is below 16, so the odd row's digit goes in the low nibble and the even row's
            // digit is 0.
            image.SetMemByte(Q, v);
            --Q;
        }
    }

    BitWriter bits(image, S - memoBytes(R));
    const int paddedWidth = 4 * N;
    if (!request.MultiColourRows) {
        for (int y = H - 1; y >= 0; --y) {
            const Rgb* row = pattern.row(y);
            for (int x = 0; x < W; ++x)
                bits.put(row[x] != BackColor);
            for (int x = W; x < paddedWidth; ++x)
                bits.put(false);
        }
    } else {
        // Only the bottom row y of each pair is read for its passes.
        for (int y = H - 1; y >= 0; y -= 2) {
            // Yarns go in number order, and a yarn absent from the row gets no pass, so the number
            // of passes depends on the row's colours.
            for (int k = 1; k <= request.ColourCount; ++k) {
                int index = -1;
                for (int i = 0; i < kPaletteSize; ++i)
                    if (yarnNumber[static_cast<std::size_t>(i)] == k) index = i;
                if (index < 0) continue;
                const Rgb c = PaletteColor(index);
                const Rgb* row = pattern.row(y);
                bool present = false;
                for (int x = 0; x < W && !present; ++x)
                    present = row[x] == c;
                if (!present) continue;
                // 17 * k puts k in both nibbles, e.g. 0x33 for yarn 3: one memo byte per two-row
                // pass.
                image.SetMemByte(Q, 17 * k);
                --Q;
                for (int pass = 0; pass < 2; ++pass) {
                    for (int x = 0; x < W; ++x)
                        bits.put(row[x] == c);
                    for (int x = W; x < paddedWidth; ++x)
                        bits.put(false);
                }
            }
        }
    }
    // Stores the last byte when the stream's bit count is not a multiple of 8.
    bits.finish();

    if (!request.replaceSlot) {
        // The free pointer, counted from the last byte, moves below the block plus the layout's
        // gap.
        writeWord(image, layout.freePointer(),
                  static_cast<int>(image.lastByte() - bits.next() + layout.blockGap));
        if (layout.machineEntryFields) writeMachineEntryFields(image, S, R, W);
    }
    return static_cast<int>(S);
}

void writeHalfWidthField(MemImage& image, const PatDirectoryT& directory) {
    // The 930's position was written with the entry.
    if (image.layout().machineEntryFields) return;
    const long field = image.layout().halfWidthField();
    // A field already set is left alone.
    if (image.GetMemByte(field) != 0 || image.GetMemByte(field + 1) != 0) return;
    const int H = directory[0].Stitches / 2;
    image.SetMemByte(field, H / 100);
    // E.g. slot 0 of 61 stitches: half is 30, giving the bytes 0 and 0x30.
    image.SetMemByte(field + 1, 16 * ((H - 100 * (H / 100)) / 10) + H % 10);
}

} // namespace lorvan::sendfile
