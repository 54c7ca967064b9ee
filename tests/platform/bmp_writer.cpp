/*
 * Builds an in-memory Windows BMP file from a grid of palette indices, in one of several
 * encodings, for tests that read images. makeBmp first encodes the rows into pixel data in the
 * chosen form: packed indices, RLE runs, 16-bit 5-5-5, or 24/32-bit BGR. It then writes the
 * 14-byte file header, the 40-byte info header and, for depths up to 8 bits, a colour table of
 * palette colours. All multi-byte fields go through put16 and put32, which write little-endian.
 */
#include "bmp_writer.h"

#include "model/palette.h"

namespace lorvan::test {
namespace {

// Low byte first, as BMP fields are little-endian.
void put16(std::vector<std::uint8_t>& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// The shifts and masks yield the two's-complement bytes of a negative value, such as the negative
// height of a top-down image.
void put32(std::vector<std::uint8_t>& b, long v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

int bitsOf(BmpKind k) {
    switch (k) {
    case BmpKind::Bits1:
        return 1;
    case BmpKind::Bits4:
    case BmpKind::Rle4:
        return 4;
    case BmpKind::Bits8:
    case BmpKind::Rle8:
        return 8;
    case BmpKind::Bits16:
        return 16;
    case BmpKind::Bits24:
        return 24;
    case BmpKind::Bits32:
        return 32;
    }
    // Reached only by a BmpKind value outside the listed ones.
    return 24;
}

} // namespace

// Every row is taken to be as long as the first, and the entries are palette indices. An empty
// grid gives a 0 by 0 image.
std::vector<std::uint8_t> makeBmp(BmpKind kind, const std::vector<std::vector<int>>& rows, bool topDown) {
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    const int bits = bitsOf(kind);
    const bool rle = kind == BmpKind::Rle4 || kind == BmpKind::Rle8;
    // 1-bit files get a two-entry table, while 4 and 8-bit ones both get 16 entries; deeper kinds
    // have none.
    const int colours = bits <= 8 ? (bits == 1 ? 2 : 16) : 0;

    // Pixel data, bottom row first unless top-down.
    std::vector<std::uint8_t> data;
    for (int i = 0; i < h; ++i) {
        // With a positive height the file stores the bottom row first, so row h-1 is written
        // first.
        const auto& row = rows[static_cast<std::size_t>(topDown ? i : h - 1 - i)];
        std::vector<std::uint8_t> line;
        if (rle) {
            // Encoded runs of two-pixel-or-less: each pixel its own run.
            for (int x = 0; x < w; ++x) {
                line.push_back(1);
                const int idx = row[static_cast<std::size_t>(x)];
                // For RLE4 the index fills both nibbles of the byte (index 5 becomes 0x55), so the
                // one-pixel run shows the same colour whichever nibble is read.
                line.push_back(static_cast<std::uint8_t>(kind == BmpKind::Rle4 ? (idx << 4) | idx : idx));
            }
            // The escape 0,0 ends a line and 0,1 ends the bitmap after the last row. RLE lines are
            // not padded to four bytes.
            line.push_back(0);
            line.push_back(i == h - 1 ? 1 : 0); // end of line, or end of bitmap
            data.insert(data.end(), line.begin(), line.end());
            continue;
        }
        std::uint32_t acc = 0;
        int accBits = 0;
        for (int x = 0; x < w; ++x) {
            const int idx = row[static_cast<std::size_t>(x)];
            const Rgb c = PaletteColor(idx);
            if (bits == 1 || bits == 4 || bits == 8) {
                // In 1-bit images index 15 becomes bit 1, matching table entry 1; every other
                // index becomes 0.
                const int v = bits == 1 ? (idx == 15 ? 1 : 0) : idx;
                // Pixels fill the byte from its high bits down: 4-bit indices 3 then 12 give 0x3C.
                acc = (acc << bits) | static_cast<std::uint32_t>(v);
                accBits += bits;
                if (accBits == 8) {
                    line.push_back(static_cast<std::uint8_t>(acc));
                    acc = 0;
                    accBits = 0;
                }
            } else if (bits == 16) {
                // Each channel keeps its top five bits, with red at bits 10 to 14 and the top bit
                // left 0.
                const int v = ((redOf(c) >> 3) << 10) | ((greenOf(c) >> 3) << 5) | (blueOf(c) >> 3);
                put16(line, v);
            } else {
                // BMP stores colours blue first; the 32-bit form adds a zero byte.
                line.push_back(static_cast<std::uint8_t>(blueOf(c)));
                line.push_back(static_cast<std::uint8_t>(greenOf(c)));
                line.push_back(static_cast<std::uint8_t>(redOf(c)));
                if (bits == 32) line.push_back(0);
            }
        }
        // A partly filled last byte is moved to the high bits: 1-bit pixels 1, 0, 1 make 0b101,
        // which becomes 0xA0.
        if (accBits > 0) line.push_back(static_cast<std::uint8_t>(acc << (8 - accBits)));
        // Each stored row must be a multiple of four bytes long.
        while (line.size() % 4)
            line.push_back(0);
        data.insert(data.end(), line.begin(), line.end());
    }

    std::vector<std::uint8_t> out;
    // Pixel data starts after both headers and four bytes per table entry: 14 + 40 + 64 = 118 for
    // 16 colours.
    const long offset = 14 + 40 + 4L * colours;
    out.push_back('B');
    out.push_back('M');
    // The file size, followed by the two reserved 16-bit words as one zero.
    put32(out, offset + static_cast<long>(data.size()));
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, w);
    // A negative height marks the rows as stored top-down.
    put32(out, topDown ? -h : h);
    put16(out, 1);
    put16(out, bits);
    // Compression 1 is 8-bit RLE and 2 is 4-bit RLE; 0 means uncompressed, which for 16 bits means
    // the 5-5-5 layout.
    put32(out, kind == BmpKind::Rle8 ? 1 : kind == BmpKind::Rle4 ? 2 : 0);
    put32(out, static_cast<long>(data.size()));
    // 2835 pixels per metre horizontally and vertically, about 72 dpi.
    put32(out, 2835);
    put32(out, 2835);
    // The number of table entries, followed by 0 for "all colours important".
    put32(out, colours);
    put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        // The 1-bit table maps entry 0 to palette colour 0 and entry 1 to palette colour 15,
        // matching the bit chosen above.
        const Rgb c = colours == 2 ? PaletteColor(i ? 15 : 0) : PaletteColor(i);
        out.push_back(static_cast<std::uint8_t>(blueOf(c)));
        out.push_back(static_cast<std::uint8_t>(greenOf(c)));
        out.push_back(static_cast<std::uint8_t>(redOf(c)));
        out.push_back(0);
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

} // namespace lorvan::test
