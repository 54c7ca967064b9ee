#include "sendfile/remove_pattern.h"

#include "common/text_format.h"
#include "common/translate.h"
#include "sendfile/decoder.h"
#include "sendfile/encoder.h"
#include "sendfile/texts.h"

namespace lorvan::sendfile {
namespace {

Refusal damaged() {
    return Refusal{Icon::Stop, texts::kCannotRemove, RefusalReason::ImageDamaged};
}

void writeEntryNumber(MemImage& image, int slot, int number) {
    const long e = static_cast<long>(kEntrySize) * slot;
    image.SetMemByte(e + 5, number / 100 % 10);
    image.SetMemByte(e + 6, bcdByte(number % 100));
}

} // namespace

std::variant<MemImage, Refusal> removePattern(const MemImage& image, int slot) {
    const int entries = directoryEndSlot(image);
    const PatDirectoryT directory = ReadDirectory(image);
    if (slot < 0 || slot >= entries || directory[static_cast<std::size_t>(slot)].Stitches <= 0)
        return Refusal{Icon::Stop, texts::kNoSuchPattern, RefusalReason::Unreadable};
    const DirEntry& removed = directory[static_cast<std::size_t>(slot)];
    if (const auto why = slotUnreadable(image, slot, removed))
        return Refusal{Icon::Stop, tr(texts::kPatternTitlePrefix) + std::to_string(removed.Number) + *why,
                       RefusalReason::Unreadable};

    // The removed block starts at offset A and takes the space up to the
    // next block stored below it (or the free pointer): its length, and the
    // unused byte a writer may have left after it. Everything stored from
    // there to the free pointer moves up by that space.
    const MemLayout& layout = image.layout();
    const long lastByte = image.lastByte();
    const int A = entryAddress(image, slot);
    const int freePointer = FreePointer(image);
    int below = freePointer;
    for (int j = 0; j < entries; ++j) {
        const int a = entryAddress(image, j);
        if (j != slot && a > A && a < below) below = a;
    }
    const int length = below - A;
    if (length < blockBytes(removed.Rows, removed.Stitches) ||
        lastByte - freePointer + 1 < static_cast<long>(kEntrySize) * (entries + 1))
        return damaged();
    for (int j = 0; j < entries; ++j)
        if (j != slot && entryAddress(image, j) == A) return damaged();

    MemImage out = image;
    const long lowest = lastByte - freePointer + 1;
    const long highestMoved = lastByte - A - length;
    for (long b = lowest; b <= highestMoved; ++b)
        out.SetMemByte(b + length, image.GetMemByte(b));
    for (long b = lowest; b < lowest + length; ++b)
        out.SetMemByte(b, 0);

    // The entries behind the removed one, the end entry included, one slot
    // down; every entry of a moved block with its offset less the length.
    for (int j = slot; j < kDirectorySlots; ++j) {
        const long to = static_cast<long>(kEntrySize) * j;
        const bool fromExists = j + 1 < kDirectorySlots && j + 1 <= entries;
        for (int i = 0; i < kEntrySize; ++i)
            out.SetMemByte(to + i, fromExists ? image.GetMemByte(to + kEntrySize + i) : 0);
        if (!fromExists) break;
    }
    const int left = entries - 1;
    for (int j = 0; j < left; ++j) {
        const int a = entryAddress(out, j);
        if (a > A) writeWord(out, static_cast<long>(kEntrySize) * j, a - length);
    }
    const PatDirectoryT after = ReadDirectory(out);
    const auto next = lowestFreeNumber(after);
    if (left < kDirectorySlots) {
        // The new end entry: no block, the next number.
        out.SetMemByte(static_cast<long>(kEntrySize) * left, 0);
        out.SetMemByte(static_cast<long>(kEntrySize) * left + 1, 0);
        if (next) writeEntryNumber(out, left, *next);
    }

    writeWord(out, layout.freePointer(), freePointer - length);
    writeWord(out, layout.freePointerBefore(), freePointer);
    writeWord(out, layout.bytesFreed(), length);
    writeWord(out, layout.directoryPointer(), layout.emptyDirectoryPointer() - kEntrySize * left);
    writeWord(out, layout.removedSlotPointer(), layout.emptyDirectoryPointer() - kEntrySize * slot);
    const long lastPattern = layout.lastPatternField();
    const bool namedRemoved = out.GetMemByte(lastPattern) == 0x19 &&
                              out.GetMemByte(lastPattern + 1) == bcdByte(removed.Number % 100);
    if (namedRemoved) {
        if (left > 0) {
            out.SetMemByte(lastPattern + 1, bcdByte(after[static_cast<std::size_t>(left - 1)].Number % 100));
        } else {
            out.SetMemByte(lastPattern, 0x10);
            out.SetMemByte(lastPattern + 1, 0);
        }
    }
    if (layout.machineEntryFields && left > 0) {
        // The 930 points at the selected pattern's top row where the block
        // now lies, and shows its first rows in the row buffers.
        const int selected =
            900 + 10 * (out.GetMemByte(lastPattern + 1) >> 4) + (out.GetMemByte(lastPattern + 1) & 0x0F);
        const PatDirectoryT now = ReadDirectory(out);
        for (int j = 0; j < left; ++j) {
            const DirEntry& e = now[static_cast<std::size_t>(j)];
            if (e.Number != selected) continue;
            writeSelectedPatternFields(out, memoBaseOfSlot(out, j), e.Rows, e.Stitches);
            break;
        }
    }
    if (left == 0) {
        // The 930 shares the field's first byte with a motif nibble.
        const long field = layout.halfWidthField();
        out.SetMemByte(field, layout.machineEntryFields ? out.GetMemByte(field) & 0xF0 : 0);
        out.SetMemByte(field + 1, 0);
    }
    return out;
}

} // namespace lorvan::sendfile
