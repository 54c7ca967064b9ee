#include "sendfile/mem_image.h"

#include <algorithm>

namespace lorvan::sendfile {

void makeEmptyImage(MemImage& image) {
    image.bytes().fill(0);
    // The end entry in slot 0 carries the number of the first pattern, 901.
    image.SetMemByte(5, 0x09);
    image.SetMemByte(6, 0x01);
    writeWord(image, kFreePointerOffset, kEmptyFreePointer);
    image.SetMemByte(kFixedByte1Offset, 1);
    image.SetMemByte(kFixedByte2Offset, 1);
    writeWord(image, kDirectoryPointerOffset, kEmptyDirectoryPointer);
}

bool loadImage(MemImage& image, const std::vector<std::uint8_t>& file) {
    if (file.size() != static_cast<std::size_t>(kMemImageSize)) return false;
    std::copy(file.begin(), file.end(), image.bytes().begin());
    return true;
}

int readWord(const MemImage& image, long offset) {
    return image.GetMemByte(offset) * 256 + image.GetMemByte(offset + 1);
}

void writeWord(MemImage& image, long offset, int value) {
    image.SetMemByte(offset, (value >> 8) & 0xFF);
    image.SetMemByte(offset + 1, value & 0xFF);
}

int entryAddress(const MemImage& image, int slot) {
    if (slot < 0 || slot >= kDirectorySlots) return 0;
    const long e = static_cast<long>(kEntrySize) * slot;
    const int b0 = image.GetMemByte(e);
    return b0 < 127 ? b0 * 256 + image.GetMemByte(e + 1) : 0;
}

int directoryEndSlot(const MemImage& image) {
    for (int k = 0; k < kDirectorySlots; ++k)
        if (entryAddress(image, k) == 0) return k;
    return kDirectorySlots;
}

PatDirectoryT ReadDirectory(const MemImage& image) {
    PatDirectoryT dir{};
    for (int k = 0; k < kDirectorySlots; ++k) {
        if (entryAddress(image, k) == 0) break;
        const long e = static_cast<long>(kEntrySize) * k;
        // Nibbles above 9 are not refused: they count with their value.
        DirEntry& d = dir[static_cast<std::size_t>(k)];
        d.Rows = static_cast<std::int16_t>(image.HighNibble(e + 2) * 100 + image.LowNibble(e + 2) * 10 +
                                           image.HighNibble(e + 3));
        d.Stitches = static_cast<std::int16_t>(image.LowNibble(e + 3) * 100 + image.HighNibble(e + 4) * 10 +
                                               image.LowNibble(e + 4));
        d.Number = static_cast<std::int16_t>(image.LowNibble(e + 5) * 100 + image.HighNibble(e + 6) * 10 +
                                             image.LowNibble(e + 6));
    }
    return dir;
}

bool blockInsideImage(long memoBase, long rows, int stitches) {
    if (rows < 0 || stitches < 0) return false;
    if (memoBase < 0 || memoBase >= kMemImageSize) return false;
    return memoBase - blockBytes(rows, stitches) + 1 >= 0;
}

bool storedAsColourPasses(const MemImage& image, int memoBase) {
    const int low = image.LowNibble(memoBase);
    return image.HighNibble(memoBase) == low && low != 0;
}

} // namespace lorvan::sendfile
