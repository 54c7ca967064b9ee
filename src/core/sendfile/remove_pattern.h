#pragma once
// Removing a stored pattern from the memory image, as the machine removes
// one from its own memory.
//
// The machine compacts its memory: every block stored below the removed one
// (further from the end of the memory) moves up by the removed block's
// length, so that the free space stays in one piece (this program also
// frees the one unused byte it leaves after each block it writes), and the entries behind
// the removed one, the end entry included, move down one slot. The entries
// keep their numbers; the removed number becomes free, and the end entry
// names the lowest free number as the next one. The control fields follow:
//
//   (930, 940)
//   0x700, 0x7F00  free pointer            less the bytes freed
//   0x704, 0x7F04  free pointer before     the free pointer before the removal
//   0x706, 0x7F06  bytes freed             the removed block and the unused
//                                          byte after it, if any
//   0x710, 0x7F10  directory end pointer   T - 6 - 7 x (entries left)
//   0x712, 0x7F12  end pointer of the slot T - 6 - 7 x (the removed slot)
//   0x7EA, 0x7FEA  last pattern            unchanged, unless it named the
//                                          removed pattern: then the newest
//                                          entry left, or "10 00" when none is
//                                          left
//   0x7FE, 0x7FFE  half-width field        cleared when no pattern is left,
//                                          so the next placement writes it
//
// Where the machine leaves stale bytes (below the new free pointer, in the
// slot behind the new end entry) this program writes zeros, as an empty
// image has there.
#include <optional>
#include <variant>

#include "sendfile/encoder.h"
#include "sendfile/mem_image.h"
#include "sendfile/pattern_check.h"

namespace lorvan::sendfile {

// The 940's addresses of the fields only a removal writes.
inline constexpr int kFreePointerBeforeOffset = kLayout940.freePointerBefore();
inline constexpr int kBytesFreedOffset = kLayout940.bytesFreed();
inline constexpr int kRemovedSlotPointerOffset = kLayout940.removedSlotPointer();

// The image without the pattern in `slot`, or why it cannot be removed: the
// slot holds no pattern, or the image is damaged (the pattern's block or a
// block that would have to move does not lie where blocks can be).
std::variant<MemImage, Refusal> removePattern(const MemImage& image, int slot);

} // namespace lorvan::sendfile
