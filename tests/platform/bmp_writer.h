#pragma once
// Writes Windows bitmap files byte by byte, in every layout a pattern file
// may come in: 1, 4, 8, 16, 24 and 32 bits per pixel, RLE4 and RLE8,
// bottom-up and top-down. The rows are given top row first as palette
// indices.
#include <cstdint>
#include <string>
#include <vector>

namespace lorvan::test {

enum class BmpKind { Bits1, Bits4, Bits8, Bits16, Bits24, Bits32, Rle4, Rle8 };

std::vector<std::uint8_t> makeBmp(BmpKind kind, const std::vector<std::vector<int>>& rows,
                                  bool topDown = false);

} // namespace lorvan::test
