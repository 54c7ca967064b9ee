#pragma once
// The knitting machine's 32 KB pattern memory, as the program keeps it:
// 32 blocks of 1024 bytes. Every access goes through the four accessors,
// which refuse offsets outside the image (reads give 0, writes are dropped),
// so a damaged image can never make the program read or write elsewhere.
#include <array>
#include <cstdint>

namespace lorvan {

inline constexpr int kMemImageSize = 32768;
inline constexpr int kBlockSize = 1024;
inline constexpr int kBlockCount = 32;
inline constexpr int kDirectorySlots = 99;

class MemImage {
public:
    MemImage() { m_bytes.fill(0); }

    static bool inRange(long offset) { return offset >= 0 && offset < kMemImageSize; }

    int GetMemByte(long offset) const { return inRange(offset) ? m_bytes[static_cast<std::size_t>(offset)] : 0; }
    void SetMemByte(long offset, int value) {
        if (inRange(offset)) m_bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value & 0xFF);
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

// Decodes the 99 directory records; records from the end entry on are 0.
PatDirectoryT ReadDirectory(const MemImage& image);

} // namespace lorvan
