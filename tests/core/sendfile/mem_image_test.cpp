// The layout of the memory image: a new image byte for byte, the accessors
// at the edges, and the decoding of the directory.
#include <gtest/gtest.h>

#include <limits>

#include "core/sendfile/sendfile_testing.h"
#include "model/palette.h"
#include "sendfile/mem_image.h"
#include "sendfile/placement.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

TEST(MemImage, NewImageHoldsOnlyTheFixedBytes) {
    MemImage image;
    image.bytes().fill(0xAA);
    makeEmptyImage(image);
    const std::map<long, int> fixed = {{5, 9},      {6, 1},      {0x7F00, 1},   {0x7F01, 32},
                                       {0x7F03, 1}, {0x7F0E, 1}, {0x7F10, 127}, {0x7F11, 249}};
    for (long o = 0; o < kMemImageSize; ++o) {
        const auto it = fixed.find(o);
        ASSERT_EQ(image.GetMemByte(o), it == fixed.end() ? 0 : it->second) << "offset " << o;
    }
    EXPECT_EQ(FreePointer(image), 0x0120);
    EXPECT_EQ(DirectoryPointer(image), 0x7FF9);
    EXPECT_EQ(ReadDirectory(image), PatDirectoryT{});
    EXPECT_EQ(directoryEndSlot(image), 0);
}

TEST(MemImage, AccessorsRefuseOffsetsOutsideTheImage) {
    MemImage image;
    image.SetMemByte(0, 0x12);
    image.SetMemByte(32767, 0xAB);
    for (long o :
         {-1L, -32768L, 32768L, 65535L, std::numeric_limits<long>::max(), std::numeric_limits<long>::min()}) {
        image.SetMemByte(o, 0xFF);
        EXPECT_EQ(image.GetMemByte(o), 0) << o;
        EXPECT_EQ(image.HighNibble(o), 0) << o;
        EXPECT_EQ(image.LowNibble(o), 0) << o;
    }
    EXPECT_EQ(image.GetMemByte(0), 0x12);
    EXPECT_EQ(image.HighNibble(32767), 0xA);
    EXPECT_EQ(image.LowNibble(32767), 0xB);
    // Only the low 8 bits of a value are kept.
    image.SetMemByte(10, 0x1FE);
    EXPECT_EQ(image.GetMemByte(10), 0xFE);
    int changed = 0;
    for (long o = 0; o < kMemImageSize; ++o)
        changed += image.GetMemByte(o) != 0;
    EXPECT_EQ(changed, 3);
}

void putEntry(MemImage& image, int slot, const std::string& hex) {
    const auto bytes = parseHex(hex);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image.SetMemByte(7L * slot + static_cast<long>(i), bytes[i]);
}

TEST(ReadDirectory, DecodesTheDigitsOfAnEntry) {
    struct Case {
        const char* entry;
        DirEntry expected;
    };
    const Case cases[] = {
        {"01 20 06 01 20 09 01", {901, 120, 60}},
        {"01 20 06 00 24 09 01", {901, 24, 60}},
        {"7E FF 40 02 00 09 98", {998, 200, 400}},
        // Digits above 9 are not refused; they count with their value.
        {"01 20 FF FF FF 0F FF", {1665, 1665, 1665}},
        // The high nibble of byte 5 is not read.
        {"01 20 00 20 05 F9 05", {905, 5, 2}},
    };
    for (const auto& c : cases) {
        MemImage image;
        putEntry(image, 0, c.entry);
        const auto dir = ReadDirectory(image);
        EXPECT_EQ(dir[0], c.expected) << c.entry;
        EXPECT_EQ(dir[1], DirEntry{}) << c.entry;
    }
}

TEST(ReadDirectory, EndsAtAZeroAddressOrAFirstByteOf127OrMore) {
    struct Case {
        const char* slot1;
        int records;
    };
    const Case cases[] = {
        {"00 00 00 20 24 09 02", 1},                              // address 0
        {"7F 01 00 20 24 09 02", 1},                              // first byte 0x7F although byte 1 is not 0
        {"FF FF 00 20 24 09 02", 1}, {"7E FF 00 20 24 09 02", 3}, // the highest address that counts
        {"00 01 00 20 24 09 02", 3},
    };
    for (const auto& c : cases) {
        MemImage image;
        putEntry(image, 0, "01 20 06 00 24 09 01");
        putEntry(image, 1, c.slot1);
        putEntry(image, 2, "02 00 00 20 24 09 03");
        const auto dir = ReadDirectory(image);
        int used = 0;
        for (const auto& d : dir)
            used += d.Number != 0;
        EXPECT_EQ(used, c.records) << c.slot1;
        EXPECT_EQ(directoryEndSlot(image), c.records) << c.slot1;
    }
    MemImage image;
    putEntry(image, 0, "7F 20 06 00 24 09 01");
    EXPECT_EQ(ReadDirectory(image), PatDirectoryT{});
}

TEST(ReadDirectory, DecodesAll99SlotsWhenNoneEndsIt) {
    MemImage image;
    for (int k = 0; k < kDirectorySlots; ++k) {
        const int n = k + 1;
        putEntry(image, k,
                 "01 " + hex2(k + 1) + " 00 20 24 0" + std::to_string(9) + " " +
                     hex2(16 * (n / 10 % 10) + n % 10));
    }
    const auto dir = ReadDirectory(image);
    for (int k = 0; k < kDirectorySlots; ++k) {
        EXPECT_EQ(dir[static_cast<std::size_t>(k)].Stitches, 24) << k;
        EXPECT_EQ(dir[static_cast<std::size_t>(k)].Rows, 2) << k;
    }
    EXPECT_EQ(dir[98].Number, 999);
    EXPECT_EQ(directoryEndSlot(image), kDirectorySlots);
}

// A 940 after its own memory clear, as reported: 0x55 in every unused
// directory byte and in both row buffers, the end entry 55 55 55 55 55 09 01.
MemImage clearedWith55() {
    MemImage image(Machine::Kh940);
    makeEmptyImage(image);
    for (long o = 0; o < kDirectoryBytes; ++o)
        image.SetMemByte(o, 0x55);
    putEntry(image, 0, "55 55 55 55 55 09 01");
    const MemLayout& l = image.layout();
    for (long o = l.field(0x6E7); o <= l.field(0x6FF); ++o)
        image.SetMemByte(o, 0x55);
    for (long o = l.field(0x717); o <= l.field(0x72F); ++o)
        image.SetMemByte(o, 0x55);
    return image;
}

TEST(ReadDirectory, EntriesPastTheDirectoryEndPointerAreNoPatterns) {
    MemImage empty(Machine::Kh940);
    makeEmptyImage(empty);
    MemImage image = clearedWith55();
    EXPECT_EQ(ReadDirectory(image), PatDirectoryT{}) << "no pattern 555 x 555";
    EXPECT_EQ(directoryEndSlot(image), 0);
    EXPECT_EQ(freeBytes(image), freeBytes(empty));

    // New patterns go in as into any empty memory, and the bytes the
    // machine left behind the end entry stay no patterns.
    const PatternGrid grid(20, 10, PaletteColor(15));
    PatternGrid a = grid;
    a.set(3, 4, PaletteColor(0));
    EXPECT_EQ(place(image, a), 901);
    EXPECT_EQ(place(image, a), 902);
    const PatDirectoryT dir = ReadDirectory(image);
    EXPECT_EQ(dir[0], (DirEntry{901, 20, 10}));
    EXPECT_EQ(dir[1], (DirEntry{902, 20, 10}));
    EXPECT_EQ(dir[2], DirEntry{});
    EXPECT_EQ(directoryEndSlot(image), 2);
    EXPECT_EQ(image.GetMemByte(7 * 3), 0x55) << "the slots behind are left as they were";

    // Nor does a memory nearly full make 0x5555 an offset in use: no block
    // of 555 x 555 fits.
    MemImage full = clearedWith55();
    writeWord(full, full.layout().freePointer(), 0x6000);
    EXPECT_EQ(directoryEndSlot(full), 0);
}

TEST(ReadDirectory, EntriesPastAPointerWrittenFromTheNewestNumberAreKept) {
    // Written from the newest pattern's number (902 after 901, 903, 902:
    // two entries) rather than from the three entries: all three are
    // patterns, and a new one goes behind them.
    MemImage image(Machine::Kh940);
    makeEmptyImage(image);
    PatternGrid a(12, 6, PaletteColor(15));
    a.set(1, 1, PaletteColor(0));
    place(image, a);
    place(image, a);
    place(image, a);
    writeWord(image, image.layout().directoryPointer(),
              image.layout().emptyDirectoryPointer() - 2 * kEntrySize);
    EXPECT_EQ(directoryEndSlot(image), 3);
    EXPECT_EQ(ReadDirectory(image)[2].Number, 903);
    EXPECT_EQ(place(image, a), 904);
}

TEST(MemImage, BlockInsideImage) {
    struct Case {
        long memoBase;
        long rows;
        int stitches;
        bool inside;
    };
    const Case cases[] = {
        {32479, 60, 24, true},  {209, 60, 24, true}, // 30 memo bytes + 180 bit bytes end exactly at offset 0
        {208, 60, 24, false},                        // one byte short
        {256, 400, 200, false}, {100, 0, 24, true},  {-1, 2, 4, false}, {32768, 2, 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blockInsideImage(c.memoBase, c.rows, c.stitches), c.inside) << c.memoBase << " " << c.rows;
}

} // namespace
} // namespace lorvan::test

#include "sendfile/palette_lookup.h"

namespace lorvan::test {
namespace {

TEST(PaletteLookup, AgreesWithThePalette) {
    for (int i = 0; i < kPaletteSize; ++i)
        EXPECT_EQ(fastPaletteIndex(PaletteColor(i)), i);
    for (const Rgb c : {makeRgb(1, 0, 0), makeRgb(128, 128, 129), makeRgb(192, 192, 0),
                        makeRgb(255, 255, 254), Rgb{0xFF000000u}, Rgb{0x01FFFFFFu}})
        EXPECT_EQ(fastPaletteIndex(c), paletteIndexOf(c)) << std::hex << c;
}

} // namespace
} // namespace lorvan::test
