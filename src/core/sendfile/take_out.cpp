/*
 * Works out the taking out of a stored pattern and the colours given to its yarns. planTakeOut
 * fills a TakeOut step by step and stops at the first refusal: a slot out of range, too many rows,
 * or a block that cannot be read. It then scans the memo, and a memo fault is recorded separately
 * rather than refusing the pattern. readStoredPattern later decodes with the plan's base and size,
 * and it uses the memo only when the scan found no fault.
 */
#include "sendfile/take_out.h"

#include <algorithm>

#include "common/text_format.h"
#include "common/translate.h"
#include "sendfile/patterns_list.h"
#include "sendfile/texts.h"

namespace lorvan::sendfile {

TakeOut planTakeOut(const MemImage& image, const PatDirectoryT& directory, int slot) {
    TakeOut t;
    t.slot = slot;
    if (slot < 0 || slot >= kDirectorySlots) {
        t.refusal = Refusal{Icon::Stop, tr(texts::kBlockOutsideImage), RefusalReason::Unreadable};
        return t;
    }
    t.entry = directory[static_cast<std::size_t>(slot)];
    // The row limit is checked before the block's position, so an oversized entry is refused
    // without being examined further.
    if (t.entry.Rows > kPatternsMaxRows) {
        t.refusal = Refusal{Icon::Stop, texts::kTooManyRows, RefusalReason::TooManyRows};
        return t;
    }
    // A damaged image may describe a block that does not fit: it is refused
    // rather than read in part.
    if (const auto why = slotUnreadable(image, slot, t.entry)) {
        t.refusal =
            Refusal{Icon::Stop, tr(texts::kPatternTitlePrefix) + std::to_string(t.entry.Number) + *why,
                    RefusalReason::Unreadable};
        return t;
    }
    t.MemoBase = memoBaseOfSlot(image, slot);
    t.memo = scanMemo(image, t.MemoBase, t.entry.Rows);
    // The two faults are distinct values of the scan, so at most one of these texts is set.
    if (t.memo.fault == MemoFault::EvenOddDiffer)
        t.memoFault = Refusal{Icon::Stop, texts::kMemoEvenOdd, RefusalReason::MemoEvenOddDiffer};
    if (t.memo.fault == MemoFault::YarnOneSingleRow)
        t.memoFault = Refusal{Icon::Stop, texts::kMemoYarnOneSingle, RefusalReason::MemoYarnOneSingleRow};
    return t;
}

std::optional<Refusal> yarnColourRefusal(Rgb colour, Rgb background, const std::vector<Rgb>& given) {
    if (colour == background)
        return Refusal{Icon::Stop, texts::kColourIsBackground, RefusalReason::ColourIsBackground};
    if (std::find(given.begin(), given.end(), colour) != given.end())
        return Refusal{Icon::Stop, texts::kColourInUse, RefusalReason::ColourInUse};
    return std::nullopt;
}

Rgb offeredYarnColour(Rgb background, const std::vector<Rgb>& given) {
    for (int i = 0; i < kPaletteSize; ++i)
        if (!yarnColourRefusal(PaletteColor(i), background, given)) return PaletteColor(i);
    // The returned value equals the background only when every palette colour is refused, which
    // lets the caller recognise that no colour is left.
    return background; // sixteen yarns: no colour is left
}

Rgb readStoredPattern(const MemImage& image, const TakeOut& plan, DecodeColours colours,
                      PatternGrid& picture) {
    // After a memo fault the memo is switched off here, so the caller's setting cannot bring it
    // back.
    colours.useMemo = colours.useMemo && plan.memo.fault == MemoFault::None;
    return decodeBits(image, plan.MemoBase, plan.entry.Stitches, plan.entry.Rows, colours, picture);
}

} // namespace lorvan::sendfile
