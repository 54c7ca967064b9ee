/*
 * Plans the placing of a pattern into the memory image, writes the plan and picks a default main
 * yarn. planPlacement runs its checks in a fixed order and returns at the first unanswered
 * question, the first "no" that ends the placement, or the first refusal. The caller therefore
 * plans again with one more answer each time, and `encode` is complete only when the kind is
 * Place. applyPlacement then encodes that plan and reads the directory again. chooseMainYarn runs
 * the colour check once for each candidate yarn.
 */
#include "sendfile/placement.h"

#include <algorithm>
#include <array>

#include "sendfile/palette_lookup.h"
#include "sendfile/texts.h"

namespace lorvan::sendfile {
namespace {

bool validSlot(int slot) {
    return slot >= 0 && slot < kDirectorySlots;
}

// Each of these helpers sets the kind and its payload and returns the same placement, so a check
// can end the planning with a single return.
Placement& refuse(Placement& p, Icon icon, const char* text, RefusalReason reason) {
    p.kind = Placement::Kind::Refused;
    p.refusal = Refusal{icon, text, reason};
    return p;
}

Placement& ask(Placement& p, PlacementQuestion question) {
    p.kind = Placement::Kind::Ask;
    p.question = question;
    return p;
}

Placement& decline(Placement& p, PlacementQuestion question) {
    p.kind = Placement::Kind::Declined;
    p.question = question;
    return p;
}

// Whether a new pattern of `rows` x `stitches` in `slot` leaves fewer free
// bytes than the layout's nearlyFullGap between the end entry behind it and
// its block, the lowest of all.
bool leavesNearlyFull(const MemImage& image, int slot, int rows, int stitches) {
    // A layout whose gap is 0 or less never raises the nearly-full question.
    const int gap = image.layout().nearlyFullGap;
    if (gap <= 0) return false;
    // Worked example: with lastByte 100, free pointer 10 and a block of 20 bytes, start is 90 and
    // lowest is 71. For slot 0 with 7-byte entries, pastEndEntry is 14 (the new entry and the end
    // entry), which leaves a gap of 57 to compare with nearlyFullGap.
    const long start = image.lastByte() - FreePointer(image);
    const long lowest = start - blockBytes(rows, stitches) + 1;
    const long pastEndEntry = static_cast<long>(kEntrySize) * (slot + 2);
    return lowest - pastEndEntry < gap;
}

} // namespace

Placement planPlacement(const MemImage& image, const PatDirectoryT& directory, const PatternGrid& pattern,
                        const PlacementRequest& request) {
    // Checks the pattern against the request's main yarn, then plans exactly as the overload
    // below.
    return planPlacement(image, directory, pattern, analyseForSendFile(pattern, request.BackColor), request);
}

Placement planPlacement(const MemImage& image, const PatDirectoryT& directory, const PatternGrid& pattern,
                        const SendFileCheck& check, const PlacementRequest& request) {
    Placement p;
    p.check = check;
    p.SourcePatNo = request.SourcePatNo;
    const PlacementAnswers& answers = request.answers;

    // The colour rules, then the knitter's consent to colour passes.
    if (check.refusal) {
        p.kind = Placement::Kind::Refused;
        p.refusal = check.refusal;
        return p;
    }
    if (check.MultiColourRows) {
        // An unanswered question returns Ask with everything found so far; a "no" returns
        // Declined.
        if (!answers.colourPasses) return ask(p, PlacementQuestion::ColourPasses);
        if (!*answers.colourPasses) return decline(p, PlacementQuestion::ColourPasses);
    }
    // The limit of eight colours is tested only after colour passes were agreed to, so the
    // colour-passes question comes first.
    if (check.moreThan8Colours())
        return refuse(p, Icon::Stop, texts::kMoreThan8, RefusalReason::MoreThan8Colours);
    p.checkPassed = true;

    const int W = pattern.width();
    // With colour passes, the data rows are the passes rather than the picture's rows, and that
    // count is what the stored size must match.
    p.machineRows = check.MultiColourRows ? check.MachineRows : pattern.height();
    const bool passes = check.MultiColourRows;

    // A pattern can only replace a stored pattern of the same size.
    int source = request.SourcePatNo;
    // For example, source 903 gives slot 2. A source of 0 means none; the negative slot is then
    // never used.
    int slot = source - kFirstPatternNumber;
    if (source > 0) {
        // A source that lies outside the directory or differs in width or rows falls back to a new
        // pattern and ends the memo link.
        if (!validSlot(slot) || directory[static_cast<std::size_t>(slot)].Stitches != W ||
            directory[static_cast<std::size_t>(slot)].Rows != p.machineRows) {
            source = 0;
            p.SourcePatNo = 0;
            p.endsMemo = true;
            p.sourceSizeDiffers = true;
        }
    }

    bool replace = false;
    bool storedPasses = false;
    if (source > 0) {
        p.storedNumber = directory[static_cast<std::size_t>(slot)].Number;
        if (!answers.replace) return ask(p, PlacementQuestion::Replace);
        replace = *answers.replace;
        storedPasses = storedAsColourPasses(image, memoBaseOfSlot(image, slot));
        // The single-colour-copy question arises only for a new copy of a colour-pass pattern made
        // from single-colour rows.
        if (!replace && storedPasses && !passes) {
            if (!answers.singleColourCopy) return ask(p, PlacementQuestion::SingleColourCopy);
            if (!*answers.singleColourCopy) return decline(p, PlacementQuestion::SingleColourCopy);
        }
    }

    p.encode.MultiColourRows = passes;
    p.encode.MachineRows = p.machineRows;
    p.encode.ColourCount = check.ColourCount;
    if (replace) {
        p.ChosenPatNo = source;
        // A colour-pass pattern cannot be replaced by single-colour rows; it must be merged first.
        if (storedPasses && !passes)
            return refuse(p, Icon::Stop, texts::kMergeBeforeReplace, RefusalReason::MergeBeforeReplace);
        if (!slotWritable(image, slot, p.machineRows, W))
            return refuse(p, Icon::Stop, texts::kImageDamaged, RefusalReason::ImageDamaged);
        p.encode.replaceSlot = slot;
    } else {
        // A new pattern: it no longer belongs to the stored one, unless the
        // image turns out to be full before a number is chosen.
        p.SourcePatNo = 0;
        p.endsMemo = true;
        const auto place = chooseNewPattern(image, directory);
        // When no number is free, the link to the stored pattern is restored, although endsMemo
        // stays set.
        if (!place) {
            p.SourcePatNo = source;
            return refuse(p, Icon::Exclamation, texts::kSendFileFull, RefusalReason::ImageFull);
        }
        // The number is chosen before the remaining refusals, so those refusals still carry it.
        p.ChosenPatNo = kFirstPatternNumber + place->slot;
        if (!freePointerUsable(image))
            return refuse(p, Icon::Stop, texts::kImageDamaged, RefusalReason::ImageDamaged);
        if (!roomForNewPattern(image, p.machineRows, W))
            return refuse(p, Icon::Exclamation, texts::kSendFileFull, RefusalReason::ImageFull);
        // The nearly-full question applies only to a new pattern, never to a replacement.
        if (leavesNearlyFull(image, place->slot, p.machineRows, W)) {
            if (!answers.nearlyFull) return ask(p, PlacementQuestion::NearlyFull);
            if (!*answers.nearlyFull) return decline(p, PlacementQuestion::NearlyFull);
        }
        p.encode.place = *place;
    }
    p.kind = Placement::Kind::Place;
    // After placing, the pattern on screen belongs to the number it was written under.
    p.SourcePatNo = p.ChosenPatNo;
    return p;
}

Placed applyPlacement(MemImage& image, const PatternGrid& pattern, Rgb BackColor, const Placement& plan) {
    Placed placed;
    placed.MemoBase = EncodePattern(image, pattern, BackColor, plan.encode);
    // The directory is read after encoding, so it holds the new or replaced entry.
    placed.directory = ReadDirectory(image);
    writeHalfWidthField(image, placed.directory);
    return placed;
}

Rgb chooseMainYarn(const PatternGrid& pattern) {
    std::array<long, kPaletteSize> count{};
    // Colours outside the palette give a negative index and are not counted.
    for (const Rgb c : pattern.pixels())
        if (const int i = fastPaletteIndex(c); i >= 0) ++count[static_cast<std::size_t>(i)];
    // The candidates from the most stitches down; the first that passes
    // the rules is the main yarn.
    std::array<int, kPaletteSize> order{};
    for (int i = 0; i < kPaletteSize; ++i)
        order[static_cast<std::size_t>(i)] = i;
    // The stable sort keeps the lower index first when two counts are equal.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return count[static_cast<std::size_t>(a)] > count[static_cast<std::size_t>(b)];
    });
    for (const int i : order) {
        // Because counts are sorted from high to low, the first zero ends the search; colours with
        // no stitches are never tried.
        if (count[static_cast<std::size_t>(i)] == 0) break;
        const SendFileCheck c = analyseForSendFile(pattern, PaletteColor(i));
        if (!c.refusal && !c.moreThan8Colours()) return PaletteColor(i);
    }
    // When no candidate passes, this falls back to the colour with the most stitches, or to index
    // 0 when nothing was counted.
    return PaletteColor(order[0]);
}

} // namespace lorvan::sendfile
