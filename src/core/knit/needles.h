#pragma once
// The needle bed of a 900-series machine: 200 needles, numbered from the
// centre outwards as printed on the bed, L100 … L1 left of the centre and
// R1 … R100 right of it, seen from the knitter.
//
// A needle is held as a signed number: -100 … -1 for L100 … L1 and 1 … 100
// for R1 … R100; 0 is no needle. Its index counts the bed from the left end:
// L100 is index 0, L1 index 99, R1 index 100 and R100 index 199.
//
// Where a pattern lies on the bed: the machine keeps half the pattern's
// width as the left end of its first repeat (a 24-stitch pattern starts at
// L12), so the pattern is centred on the bed and repeats from there to both
// ends: its first repeat takes L12 … L1 and R1 … R12, the next R13 … R36 and
// L36 … L13, and so on. An odd width leaves the extra stitch right of the
// centre (25 stitches: L12 … R13).
//
// Which end of that block the first stitch of a row (the left stitch of the
// drawing) is knitted on cannot be read from the machine's data; this
// program takes the drawing to be the right side of the fabric. The knitter
// at the machine faces the wrong side, where the drawing shows mirrored, so
// the left stitch of the drawing is knitted on the right end of the block as
// the knitter sees it (R12 for a 24-stitch pattern).
#include <optional>
#include <string>
#include <string_view>

namespace lorvan::knit {

inline constexpr int kBedHalf = 100;
inline constexpr int kBedNeedles = 2 * kBedHalf;

// The needles from `left` to `right` (both included, `left` not right of
// `right`), seen from the knitter.
struct NeedleRange {
    int left = -kBedHalf;
    int right = kBedHalf;
    bool operator==(const NeedleRange&) const = default;
};

bool isNeedle(int needle);
// 0 … 199 from the left end of the bed; the needle of an index.
int needleIndex(int needle);
int needleAtIndex(int index);
// "L100", "R1"; empty for no needle.
std::string needleName(int needle);
// "L20", "r5": the needle, or nothing when the text names none.
std::optional<int> parseNeedle(std::string_view text);
// "L20-R40": a range of needles, left end first; nothing when the text is
// not two needles joined by "-" or the left one lies right of the other.
std::optional<NeedleRange> parseNeedleRange(std::string_view text);
// Whether the range names needles of the bed, left end first.
bool validRange(const NeedleRange& range);
int needleCount(const NeedleRange& range);

// The index of the needle that knits the left end (seen from the knitter)
// of the pattern's first repeat.
int firstRepeatIndex(int patWidth);
// The stitch of the drawing (0 = its left column) that needle `index`
// knits, for a pattern `patWidth` stitches wide.
int stitchOfNeedle(int index, int patWidth);

} // namespace lorvan::knit
