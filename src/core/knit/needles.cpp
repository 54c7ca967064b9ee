/*
 * Converts between needle names (L or R and a number, with no needle zero), signed needle numbers
 * and zero-based bed indexes, and maps each bed index to the pattern stitch it knits. Left needles
 * are negative and indexes count up from the far left needle, so validRange and needleCount
 * compare indexes rather than signed numbers.
 */
#include "knit/needles.h"

#include <cctype>

namespace lorvan::knit {

bool isNeedle(int needle) {
    return needle != 0 && needle >= -kBedHalf && needle <= kBedHalf;
}

int needleIndex(int needle) {
    // L1 maps to kBedHalf - 1 and R1 to kBedHalf, so the gap at zero is skipped and the indexes
    // are contiguous.
    return needle < 0 ? kBedHalf + needle : kBedHalf + needle - 1;
}

int needleAtIndex(int index) {
    return index < kBedHalf ? index - kBedHalf : index - kBedHalf + 1;
}

std::string needleName(int needle) {
    if (!isNeedle(needle)) return {};
    return (needle < 0 ? "L" : "R") + std::to_string(needle < 0 ? -needle : needle);
}

std::optional<int> parseNeedle(std::string_view text) {
    // Allows at most three digits after the side letter, so number cannot overflow; L0 and R0 fail
    // the range check below.
    if (text.size() < 2 || text.size() > 4) return std::nullopt;
    const char side = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (side != 'L' && side != 'R') return std::nullopt;
    int number = 0;
    for (char c : text.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        number = 10 * number + (c - '0');
    }
    if (number < 1 || number > kBedHalf) return std::nullopt;
    return side == 'L' ? -number : number;
}

std::optional<NeedleRange> parseNeedleRange(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto left = parseNeedle(text.substr(0, dash));
    const auto right = parseNeedle(text.substr(dash + 1));
    if (!left || !right) return std::nullopt;
    const NeedleRange range{*left, *right};
    if (!validRange(range)) return std::nullopt;
    return range;
}

bool validRange(const NeedleRange& range) {
    return isNeedle(range.left) && isNeedle(range.right) &&
           needleIndex(range.left) <= needleIndex(range.right);
}

int needleCount(const NeedleRange& range) {
    return validRange(range) ? needleIndex(range.right) - needleIndex(range.left) + 1 : 0;
}

int firstRepeatIndex(int patWidth) {
    return kBedHalf - patWidth / 2;
}

int stitchOfNeedle(int index, int patWidth) {
    if (patWidth <= 0) return 0;
    // The repeat is centred on the bed. With patWidth 24 it starts at index kBedHalf - 12 (L12),
    // so L12 gets stitch 23 and R1 gets stitch 11. C++ % keeps the sign, hence the correction for
    // needles left of the start.
    int offset = (index - firstRepeatIndex(patWidth)) % patWidth;
    if (offset < 0) offset += patWidth;
    // The block seen from the knitter is the drawing mirrored.
    return patWidth - 1 - offset;
}

} // namespace lorvan::knit
