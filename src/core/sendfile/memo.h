#pragma once
// The memo digits: one 4-bit digit per data row, which the machine shows
// while the row is knitted. Row n (from 1 at the bottom) lives in the byte
// at memo base - (n - 1) \ 2, in the low nibble for odd n and the high
// nibble for even n. Digits show as "-123456789FN????" (0 is "-", 10 "F",
// 11 "N", 12..15 "?"); editing with the mouse steps a digit through 0..11.
#include <string>

#include "sendfile/mem_image.h"

namespace lorvan::sendfile {

inline constexpr int kMaxMemoDigit = 11;

// The digit of row `row` (1-based from the bottom).
int memoDigit(const MemImage& image, int memoBase, int row);

// The character that shows digit `digit`.
char memoChar(int digit);

// "Memo: " followed by the character of the digit.
std::string memoLabelText(int digit);

// One press on the row while editing: the left button (1) steps the digit
// down, 0 going to 11; any other button steps it up, 11 and the digits
// 12..15 that only a damaged image holds going to 0. The other digit of
// the byte never changes. Returns the new digit.
int stepMemoDigit(MemImage& image, int memoBase, int row, int button);

} // namespace lorvan::sendfile
