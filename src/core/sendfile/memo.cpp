/*
 * Finds each row's memo nibble below the memo base and reads, shows or steps that digit through
 * the image's byte accessors, which read 0 and drop writes outside the memory.
 */
#include "sendfile/memo.h"

#include "common/translate.h"
#include "sendfile/texts.h"

namespace lorvan::sendfile {

namespace {
// With base 100, rows 1 and 2 share byte 100 and row 3 lies at 99.
long memoOffset(int memoBase, int row) {
    return static_cast<long>(memoBase) - (row - 1) / 2;
}
bool inHighNibble(int row) {
    return row % 2 == 0;
}
} // namespace

int memoDigit(const MemImage& image, int memoBase, int row) {
    const long offset = memoOffset(memoBase, row);
    return inHighNibble(row) ? image.HighNibble(offset) : image.LowNibble(offset);
}

char memoChar(int digit) {
    return texts::kMemoDigitChars[digit & 0x0F];
}

std::string memoLabelText(int digit) {
    return tr(texts::kMemoLabelPrefix) + memoChar(digit);
}

int stepMemoDigit(MemImage& image, int memoBase, int row, int button) {
    const long offset = memoOffset(memoBase, row);
    const int shift = inHighNibble(row) ? 4 : 0;
    const int v = image.GetMemByte(offset);
    const int d = (v >> shift) & 0x0F;
    int next = 0;
    if (button & 1) // the left button
        next = d == 0 ? kMaxMemoDigit : d - 1;
    else
        next = d >= kMaxMemoDigit ? 0 : d + 1;
    // Clears only this row's nibble, so the row sharing the byte keeps its digit.
    image.SetMemByte(offset, (v & ~(0x0F << shift)) | (next << shift));
    return memoDigit(image, memoBase, row);
}

} // namespace lorvan::sendfile
