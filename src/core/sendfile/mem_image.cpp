#include "sendfile/mem_image.h"

#include <algorithm>

namespace lorvan::sendfile {

std::optional<Machine> machineOfMemorySize(std::size_t bytes) {
    for (const Machine m : {Machine::Kh930, Machine::Kh940})
        if (bytes == static_cast<std::size_t>(layoutOf(m).size)) return m;
    return std::nullopt;
}

const char* machineName(Machine machine) {
    return machine == Machine::Kh930 ? "KH-930" : "KH-940";
}

const char* machineFamily(Machine machine) {
    return machine == Machine::Kh930 ? "930" : "940";
}

std::optional<Machine> machineOfFamily(const std::string& family) {
    for (const Machine m : {Machine::Kh930, Machine::Kh940})
        if (family == machineFamily(m)) return m;
    return std::nullopt;
}

Machine machineOfSetting(int family) {
    return machineOfFamily(std::to_string(family)).value_or(Machine::Kh940);
}

void makeEmptyImage(MemImage& image, Machine machine) {
    image = MemImage(machine);
    const MemLayout& layout = image.layout();
    // The end entry in slot 0 carries the number of the first pattern, 901.
    image.SetMemByte(5, 0x09);
    image.SetMemByte(6, 0x01);
    writeWord(image, layout.freePointer(), kEmptyFreePointer);
    writeWord(image, layout.directoryPointer(), layout.emptyDirectoryPointer());
    if (layout.machineEntryFields) {
        // As the machine's memory clear leaves it: selector 1, no pattern.
        image.SetMemByte(layout.lastPatternField(), 0x10);
    } else {
        image.SetMemByte(layout.currentRow() + 1, 1);
        image.SetMemByte(layout.selectorLeftEnd(), 1);
    }
}

void makeEmptyImage(MemImage& image) {
    makeEmptyImage(image, image.machine());
}

bool loadImage(MemImage& image, std::span<const std::uint8_t> file) {
    const auto machine = machineOfMemorySize(file.size());
    if (!machine) return false;
    image = MemImage(*machine);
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

namespace {

// The offset in slot k's entry, 0 when it ends the directory by itself (an
// offset of 0, or one from the layout's ending offset up).
int rawEntryOffset(const MemImage& image, int slot) {
    if (slot < 0 || slot >= kDirectorySlots) return 0;
    const int offset = readWord(image, static_cast<long>(kEntrySize) * slot);
    return offset < image.layout().endingOffset ? offset : 0;
}

// The entries the directory end pointer counts, when it holds a value the
// machine writes (T - 6 - 7 n, n at most 98); nothing for any other value.
std::optional<int> pointerEntryCount(const MemImage& image) {
    const int distance = image.layout().emptyDirectoryPointer() - DirectoryPointer(image);
    if (distance < 0 || distance % kEntrySize != 0 || distance / kEntrySize >= kDirectorySlots)
        return std::nullopt;
    return distance / kEntrySize;
}

bool decimalNibbles(const MemImage& image, long from, long to) {
    for (long b = from; b <= to; ++b)
        if (image.HighNibble(b) > 9 || image.LowNibble(b) > 9) return false;
    return true;
}

// Whether slot k's entry describes a block that can be stored: an offset
// from the first block's on, decimal digits, a number of the machine's, and
// a block that fits in the memory.
bool describesStoredBlock(const MemImage& image, int slot) {
    const int offset = rawEntryOffset(image, slot);
    if (offset < kEmptyFreePointer) return false;
    const long e = static_cast<long>(kEntrySize) * slot;
    if (!decimalNibbles(image, e + 2, e + 6) || image.HighNibble(e + 5) != 0) return false;
    const int rows = image.HighNibble(e + 2) * 100 + image.LowNibble(e + 2) * 10 + image.HighNibble(e + 3);
    const int stitches = image.LowNibble(e + 3) * 100 + image.HighNibble(e + 4) * 10 + image.LowNibble(e + 4);
    const int number = image.LowNibble(e + 5) * 100 + image.HighNibble(e + 6) * 10 + image.LowNibble(e + 6);
    if (number < kFirstPatternNumber || rows <= 0 || stitches <= 0) return false;
    return blockInsideImage(image.lastByte() - offset, rows, stitches, image.layout());
}

} // namespace

int entryAddress(const MemImage& image, int slot) {
    return slot < directoryEndSlot(image) ? rawEntryOffset(image, slot) : 0;
}

int directoryEndSlot(const MemImage& image) {
    // The directory end pointer counts the entries before the end entry.
    // Behind them lie bytes the machine never cleared: a memory cleared by
    // the 940 itself holds 0x55 there, whose offset 0x5555 does not end the
    // directory by itself. So an entry past the pointer is a pattern only
    // when it describes a block that can be stored; that keeps the patterns
    // of memories whose pointer was written from the newest pattern's
    // number rather than from the count of entries.
    const auto counted = pointerEntryCount(image);
    for (int k = 0; k < kDirectorySlots; ++k) {
        if (rawEntryOffset(image, k) == 0) return k;
        if (counted && k >= *counted && !describesStoredBlock(image, k)) return k;
    }
    return kDirectorySlots;
}

PatDirectoryT ReadDirectory(const MemImage& image) {
    PatDirectoryT dir{};
    const int entries = directoryEndSlot(image);
    for (int k = 0; k < entries; ++k) {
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

int newBlockFloor(const MemImage& image) {
    // The new pattern's entry, the end entry after it and one spare entry
    // stay below every block.
    const int slot = std::min(directoryEndSlot(image), kDirectorySlots - 1);
    return std::max(image.layout().lowestBlockByte, kEntrySize * (slot + 3));
}

int freeBytes(const MemImage& image) {
    const long start = image.lastByte() - FreePointer(image);
    return static_cast<int>(std::clamp<long>(start - newBlockFloor(image), 0, image.size()));
}

bool blockInsideImage(long memoBase, long rows, int stitches, const MemLayout& layout) {
    if (rows < 0 || stitches < 0) return false;
    if (memoBase < 0 || memoBase >= layout.size) return false;
    return memoBase - blockBytes(rows, stitches) + 1 >= 0;
}

bool storedAsColourPasses(const MemImage& image, int memoBase) {
    const int low = image.LowNibble(memoBase);
    return image.HighNibble(memoBase) == low && low != 0;
}

} // namespace lorvan::sendfile
