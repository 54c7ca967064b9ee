#pragma once
// The knitting machine's pattern memory, as the program keeps it. Two
// machine families share one layout at two sizes:
//
//   KH-930 (930E)          2048 bytes, 0x000 .. 0x7FF
//   KH-940 (950, 950i)     32768 bytes, 0x0000 .. 0x7FFF, 32 blocks of 1024
//
// Every access goes through the four accessors, which refuse offsets
// outside the memory (reads give 0, writes are dropped), so a damaged image
// can never make the program read or write elsewhere.
//
// With T the last byte (0x7FF or 0x7FFF), a pointer is an offset P counted
// back from T: it names the byte T - P, so pointers have the same values in
// both machines. The directory grows up from byte 0, the pattern blocks
// grow down from offset 0x120 (0x6DF, 0x7EDF), and the control area at the
// top holds the same fields at the same distance from T (a 930 address plus
// 0x7800 is the 940 address):
//
//   930     940
//   0x700   0x7F00   free pointer: offset of the next block's highest byte
//   0x702   0x7F02   current row, two bytes of decimal digits (0001)
//   0x704   0x7F04   free pointer before the last removal
//   0x706   0x7F06   bytes freed by the last removal
//   0x70A   0x7F0A   offset of the byte with the first nibble of the top
//                    row of the selected pattern
//   0x70E   0x7F0E   selector-1 left-end state
//   0x710   0x7F10   directory end pointer: T - 6 - 7 n after n entries
//   0x712   0x7F12   directory end pointer of the removed slot
//   0x7EA   0x7FEA   selector (high nibble, 1) and the selected pattern's
//                    number in decimal digits: 19 02
//   0x7FE   0x7FFE   low nibble and the next byte: the selector-1 position,
//                    three decimal digits; half the width of a pattern
//
// A directory entry, one decimal digit per nibble after the offset:
//
//   byte 0  offset bits 15..12  | offset bits 11..8
//   byte 1  offset bits  7..4   | offset bits  3..0
//   byte 2  rows hundreds       | rows tens
//   byte 3  rows units          | stitches hundreds
//   byte 4  stitches tens       | stitches units
//   byte 5  0                   | number hundreds (9)
//   byte 6  number tens         | number units
//
// The entry after the last pattern (the end entry) carries the number the
// next pattern gets. The directory ends at the first entry whose offset is
// 0 or too large to name a block: 0x7F00 and up in the 940 (a first byte of
// 127 or more), 0x800 and up in the 930, where a machine that removed a
// pattern leaves FF E8 there. Entries need not be in number order: the
// number is always read from the entry.
//
// The block of an entry with offset A starts at its memo base T - A: first
// (rows + 1) \ 2 memo bytes going down, then the bit rows going down,
// (W + 3) \ 4 nibbles per row with no padding between rows.
//
// The 940 memory is written as the program has always written it: a new
// image sets the current row and the selector-1 state to 1, and the
// selector-1 position holds half the width of the first pattern. The 930
// memory is written as the machine writes it: a new image is exactly what
// the machine's memory clear leaves, and every new pattern rewrites the
// current row, the top-row pointer, the selector-1 state (0x81) and
// position (half the new pattern's width), as the machine does on every
// entry.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lorvan::sendfile {

enum class Machine { Kh930, Kh940 };

inline constexpr int kBlockSize = 1024;
inline constexpr int kEntrySize = 7;
// Numbers 901 .. 999 give at most 99 entries; slot 98 is never written.
inline constexpr int kDirectorySlots = 99;
inline constexpr int kFirstPatternNumber = 901;
inline constexpr int kLastPatternNumber = 998;
inline constexpr int kEmptyFreePointer = 0x0120; // the first block's highest byte, as an offset

// One machine family's memory.
struct MemLayout {
    Machine machine;
    int size; // bytes
    // The 940's program keeps its blocks above this byte and the directory
    // below 99 entries; the 930 has no fixed directory area, so its blocks
    // only have to stay clear of the entries (0 there).
    int lowestBlockByte;
    int reservedDirectoryBytes;
    // Entry offsets from this value up end the directory.
    int endingOffset;
    // Unused bytes the writer leaves below each new block: the 940's
    // program leaves one, the 930 (on most entries) none.
    int blockGap;
    // Whether placing a pattern rewrites the fields the machine rewrites on
    // every entry (the 930), or only those the program has always written
    // (the 940).
    bool machineEntryFields;
    // A placement that leaves fewer free bytes than this between the end
    // entry and the lowest block is asked about (0: never). The one memory
    // known to hang its machine on the next save is a KH-930 holding one
    // 140 x 96 pattern: its block reaches down to 0x020 and its end entry
    // ends at 0x00D, which leaves 18 free bytes, although the writers' rule
    // (one spare 7-byte entry between the end entry and every block) is
    // kept. So 18 bytes are too few, whatever the machine needs them for;
    // 32 bytes keep clear of that with a margin and still let one pattern
    // take 1714 of the 930's 1760 bytes of blocks. The 940's program keeps
    // its blocks far above its directory.
    int nearlyFullGap = 0;

    constexpr int lastByte() const { return size - 1; }
    // The address in this memory of a control field at `address930` in the
    // 930's memory.
    constexpr int field(int address930) const { return address930 + size - 2048; }
    constexpr int freePointer() const { return field(0x700); }
    constexpr int currentRow() const { return field(0x702); }
    constexpr int freePointerBefore() const { return field(0x704); }
    constexpr int bytesFreed() const { return field(0x706); }
    constexpr int topRowPointer() const { return field(0x70A); }
    constexpr int selectorLeftEnd() const { return field(0x70E); }
    constexpr int directoryPointer() const { return field(0x710); }
    constexpr int removedSlotPointer() const { return field(0x712); }
    constexpr int lastPatternField() const { return field(0x7EA); }
    constexpr int halfWidthField() const { return field(0x7FE); }
    // The directory end pointer of an empty directory, T - 6.
    constexpr int emptyDirectoryPointer() const { return lastByte() - 6; }
    // The highest byte of the first block.
    constexpr int firstBlockStart() const { return lastByte() - kEmptyFreePointer; }
    // The memory's blocks of 1024 bytes (as the drive moves them).
    constexpr int blockCount() const { return size / kBlockSize; }
};

inline constexpr MemLayout kLayout930{Machine::Kh930, 2048, 0, 0, 0x0800, 0, true, 32};
inline constexpr MemLayout kLayout940{Machine::Kh940, 32768, 2048,  kDirectorySlots* kEntrySize,
                                      0x7F00,         1,     false, 0};

constexpr const MemLayout& layoutOf(Machine machine) {
    return machine == Machine::Kh930 ? kLayout930 : kLayout940;
}
// The machine whose memory has this many bytes.
std::optional<Machine> machineOfMemorySize(std::size_t bytes);
// "KH-930", "KH-940": the machine as the knitter knows it.
const char* machineName(Machine machine);
// "930", "940": the family as the command line and the settings name it.
const char* machineFamily(Machine machine);
std::optional<Machine> machineOfFamily(const std::string& family);
// The machine the knitter's setting "Breimachine" names by its number (930
// or 940); the 940 for any other number.
Machine machineOfSetting(int family);

// The 940's values, by which most of the program's tests name them.
inline constexpr int kMemImageSize = kLayout940.size; // also the largest memory
inline constexpr int kBlockCount = kLayout940.blockCount();
inline constexpr int kDirectoryBytes = kLayout940.reservedDirectoryBytes; // 693
inline constexpr int kFreePointerOffset = kLayout940.freePointer();
inline constexpr int kFixedByte1Offset = kLayout940.currentRow() + 1;
inline constexpr int kFixedByte2Offset = kLayout940.selectorLeftEnd();
inline constexpr int kDirectoryPointerOffset = kLayout940.directoryPointer();
inline constexpr int kLastPatternFieldOffset = kLayout940.lastPatternField();
inline constexpr int kHalfWidthFieldOffset = kLayout940.halfWidthField();
inline constexpr int kEmptyDirectoryPointer = kLayout940.emptyDirectoryPointer();
inline constexpr int kFirstBlockStart = kLayout940.firstBlockStart(); // 32479
inline constexpr int kLowestBlockByte = kLayout940.lowestBlockByte;

class MemImage {
  public:
    // An all-zero 940 memory.
    MemImage() : MemImage(Machine::Kh940) {}
    // An all-zero memory of `machine`.
    explicit MemImage(Machine machine) : m_machine(machine) { m_bytes.fill(0); }

    Machine machine() const { return m_machine; }
    const MemLayout& layout() const { return layoutOf(m_machine); }
    int size() const { return layout().size; }
    long lastByte() const { return layout().lastByte(); }

    bool inRange(long offset) const { return offset >= 0 && offset < size(); }

    int GetMemByte(long offset) const {
        return inRange(offset) ? m_bytes[static_cast<std::size_t>(offset)] : 0;
    }
    void SetMemByte(long offset, int value) {
        if (inRange(offset))
            m_bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value & 0xFF);
    }
    int HighNibble(long offset) const { return (GetMemByte(offset) >> 4) & 0x0F; }
    int LowNibble(long offset) const { return GetMemByte(offset) & 0x0F; }

    // The memory as the machine holds it, `size()` bytes: what a send file
    // and a disk track hold.
    std::span<const std::uint8_t> memory() const {
        return {m_bytes.data(), static_cast<std::size_t>(size())};
    }
    std::vector<std::uint8_t> memoryBytes() const { return {memory().begin(), memory().end()}; }

    // The storage, room for the largest memory; a 930 memory uses the first
    // 2048 bytes and the rest stays unused. The 940's drive dialogue moves
    // it whole.
    const std::array<std::uint8_t, kMemImageSize>& bytes() const { return m_bytes; }
    std::array<std::uint8_t, kMemImageSize>& bytes() { return m_bytes; }

    bool operator==(const MemImage& other) const {
        return m_machine == other.m_machine &&
               std::equal(memory().begin(), memory().end(), other.memory().begin());
    }

  private:
    Machine m_machine;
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

// Clears the image and writes the bytes of an empty memory of its machine.
void makeEmptyImage(MemImage& image);
// The same, making the image a memory of `machine`.
void makeEmptyImage(MemImage& image, Machine machine);

// A send file on disk is the memory byte for byte, block 0 first, and
// nothing else; its size (2048 or 32768 bytes) says the machine. Takes the
// bytes of a file into `image` when they are exactly one memory; otherwise
// returns false and leaves `image` alone.
bool loadImage(MemImage& image, std::span<const std::uint8_t> file);

// Decodes the 99 directory records; records from the end entry on are 0.
PatDirectoryT ReadDirectory(const MemImage& image);

// --- Reading the layout -----------------------------------------------------

// A big-endian 16-bit value at `offset`.
int readWord(const MemImage& image, long offset);
void writeWord(MemImage& image, long offset, int value);

inline int FreePointer(const MemImage& image) {
    return readWord(image, image.layout().freePointer());
}
inline int DirectoryPointer(const MemImage& image) {
    return readWord(image, image.layout().directoryPointer());
}

// The offset of slot k's entry, 0 when the entry is not a pattern's (it
// ends the directory, or lies behind the end).
int entryAddress(const MemImage& image, int slot);
// The first slot whose entry ends the directory; kDirectorySlots when all 99
// entries hold an offset. An entry ends it by an offset of 0 or one from the
// layout's ending offset up, and, past the entries the directory end pointer
// counts, by describing no block that can be stored (see mem_image.cpp).
int directoryEndSlot(const MemImage& image);

// Memo base (first memo byte) of slot k: the last byte minus the entry's
// offset.
inline int memoBaseOfSlot(const MemImage& image, int slot) {
    return static_cast<int>(image.lastByte()) - entryAddress(image, slot);
}

// The lowest byte a new block must stay above (see roomForNewPattern).
int newBlockFloor(const MemImage& image);
// The bytes a new pattern can still take: from the free pointer down to
// where the next pattern's block has to stop (see roomForNewPattern).
int freeBytes(const MemImage& image);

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
// inside a memory of the layout.
bool blockInsideImage(long memoBase, long rows, int stitches, const MemLayout& layout = kLayout940);

// The stored pattern of a slot has colour passes when the first memo byte
// holds the same, non-zero digit in both nibbles.
bool storedAsColourPasses(const MemImage& image, int memoBase);

// Two decimal digits in one byte: tens in the high nibble, units in the low.
constexpr int bcdByte(int value) {
    return 16 * ((value / 10) % 10) + value % 10;
}

} // namespace lorvan::sendfile
