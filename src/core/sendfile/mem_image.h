#pragma once
// The knitting machine's 32 KB pattern memory, as the program keeps it:
// 32 blocks of 1024 bytes. Every access goes through the four accessors,
// which refuse offsets outside the image (reads give 0, writes are dropped),
// so a damaged image can never make the program read or write elsewhere.
//
// Layout of the image (offsets in decimal and hex):
//
//   0 .. 692            directory: 99 entries of 7 bytes, slot k at 7 k
//   below 32480         pattern blocks, allocated downward from 32479
//   0x7F00 .. 0x7F01    FreePointer P (big-endian): next block at 32767 - P
//   0x7F03, 0x7F0E      fixed bytes, 1 in a new image
//   0x7F10 .. 0x7F11    DirectoryPointer: 0x7FF9 - 7 x (N - 900) after pattern N
//   0x7FEA .. 0x7FEB    LastPatternField: 0x19 and the number's two digits
//   0x7FFE .. 0x7FFF    HalfWidthField: half the width of pattern 901
//
// A directory entry, one binary-coded decimal digit per nibble:
//
//   byte 0  address bits 15..12 | address bits 11..8
//   byte 1  address bits  7..4  | address bits  3..0
//   byte 2  rows hundreds       | rows tens
//   byte 3  rows units          | stitches hundreds
//   byte 4  stitches tens       | stitches units
//   byte 5  0                   | number hundreds (9)
//   byte 6  number tens         | number units
//
// The block of an entry with address A starts at its memo base 32767 - A:
// first (rows + 1) \ 2 memo bytes going down, then the bit rows going down,
// (W + 3) \ 4 nibbles per row with no padding between rows.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lorvan::sendfile {

inline constexpr int kMemImageSize = 32768;
inline constexpr int kBlockSize = 1024;
inline constexpr int kBlockCount = 32;
inline constexpr int kDirectorySlots = 99;
inline constexpr int kEntrySize = 7;
inline constexpr int kDirectoryBytes = kDirectorySlots * kEntrySize; // 693

inline constexpr int kFreePointerOffset = 0x7F00;
inline constexpr int kFixedByte1Offset = 0x7F03;
inline constexpr int kFixedByte2Offset = 0x7F0E;
inline constexpr int kDirectoryPointerOffset = 0x7F10;
inline constexpr int kLastPatternFieldOffset = 0x7FEA;
inline constexpr int kHalfWidthFieldOffset = 0x7FFE;

inline constexpr int kEmptyFreePointer = 0x0120; // first block at 32479
inline constexpr int kEmptyDirectoryPointer = 0x7FF9;
inline constexpr int kFirstBlockStart = 32767 - kEmptyFreePointer; // 32479
// Pattern blocks placed by the program never reach below this offset.
inline constexpr int kLowestBlockByte = 2048;
inline constexpr int kFirstPatternNumber = 901;
inline constexpr int kLastPatternNumber = 998;

class MemImage {
  public:
    MemImage() { m_bytes.fill(0); }

    static bool inRange(long offset) { return offset >= 0 && offset < kMemImageSize; }

    int GetMemByte(long offset) const {
        return inRange(offset) ? m_bytes[static_cast<std::size_t>(offset)] : 0;
    }
    void SetMemByte(long offset, int value) {
        if (inRange(offset))
            m_bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value & 0xFF);
    }
    int HighNibble(long offset) const { return (GetMemByte(offset) >> 4) & 0x0F; }
    int LowNibble(long offset) const { return GetMemByte(offset) & 0x0F; }

    const std::array<std::uint8_t, kMemImageSize>& bytes() const { return m_bytes; }
    std::array<std::uint8_t, kMemImageSize>& bytes() { return m_bytes; }

    bool operator==(const MemImage&) const = default;

  private:
    std::array<std::uint8_t, kMemImageSize> m_bytes;
};

// One decoded directory record.
struct DirEntry {
    std::int16_t Number = 0;
    std::int16_t Stitches = 0;
    std::int16_t Rows = 0;
    bool operator==(const DirEntry&) const = default;
};

using PatDirectoryT = std::array<DirEntry, kDirectorySlots>;

// Clears the image and writes the fixed bytes of an empty machine memory.
void makeEmptyImage(MemImage& image);

// A send file on disk is the image byte for byte, block 0 first, and
// nothing else. Takes the bytes of a file into `image` when they are
// exactly one image; otherwise returns false and leaves `image` alone.
bool loadImage(MemImage& image, const std::vector<std::uint8_t>& file);

// Decodes the 99 directory records; records from the end entry on are 0.
PatDirectoryT ReadDirectory(const MemImage& image);

// --- Reading the layout -----------------------------------------------------

// A big-endian 16-bit value at `offset`.
int readWord(const MemImage& image, long offset);
void writeWord(MemImage& image, long offset, int value);

inline int FreePointer(const MemImage& image) {
    return readWord(image, kFreePointerOffset);
}
inline int DirectoryPointer(const MemImage& image) {
    return readWord(image, kDirectoryPointerOffset);
}

// The address of slot k's entry, 0 when the entry ends the directory (an
// address of 0, or a first byte of 127 or more).
int entryAddress(const MemImage& image, int slot);
// The first slot whose entry ends the directory; kDirectorySlots when all 99
// entries hold an address.
int directoryEndSlot(const MemImage& image);

// Memo base (first memo byte) of slot k: 32767 minus the entry's address.
inline int memoBaseOfSlot(const MemImage& image, int slot) {
    return 32767 - entryAddress(image, slot);
}

// Nibbles per data row and the bytes of a whole block (memo and bit rows).
constexpr int nibblesPerRow(int stitches) {
    return (stitches + 3) / 4;
}
constexpr long memoBytes(long rows) {
    return (rows + 1) / 2;
}
constexpr long blockBytes(long rows, int stitches) {
    return memoBytes(rows) + (rows * nibblesPerRow(stitches) + 1) / 2;
}

// Whether a block of `rows` x `stitches` starting at `memoBase` lies wholly
// inside the image.
bool blockInsideImage(long memoBase, long rows, int stitches);

// The stored pattern of a slot has colour passes when the first memo byte
// holds the same, non-zero digit in both nibbles.
bool storedAsColourPasses(const MemImage& image, int memoBase);

// Two decimal digits in one byte: tens in the high nibble, units in the low.
constexpr int bcdByte(int value) {
    return 16 * ((value / 10) % 10) + value % 10;
}

} // namespace lorvan::sendfile
