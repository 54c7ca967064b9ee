/*
 * Cuts a pattern into bands of whole rows, each of which fits an empty memory of the machine, by
 * trying placements. splitByRows walks up from row 1; for each band it searches for the largest
 * even row count that places, then places that band for real to get its memory bytes. Parts get
 * successive tracks from firstTrack. Only after every band is cut are the tracks checked.
 */
#include "disk/split.h"

#include "sendfile/placement.h"

namespace lorvan::disk {

// Example: height 10, first 3, count 4 covers rows 3..6; top = 10 - 6 = 4, so grid rows 4..7 are
// copied, and the part's top row is row 6.
PatternGrid rowsOf(const PatternGrid& pattern, int first, int count) {
    PatternGrid part(pattern.width(), count);
    // Row `first` is picture row height - first; the part's top row is the
    // highest of them.
    const int top = pattern.height() - (first + count - 1);
    for (int y = 0; y < count; ++y)
        for (int x = 0; x < pattern.width(); ++x)
            part.set(x, y, pattern.at(x, top + y));
    return part;
}

namespace {

struct Attempt {
    sendfile::Placement plan;
    sendfile::MemImage image;
};

// Each attempt plans into a fresh empty image, so a part's fit never depends on earlier parts. The
// replace, single-colour-copy and nearly-full answers are all no.
Attempt place(const PatternGrid& part, const SplitRequest& request) {
    Attempt a{{}, sendfile::MemImage(request.machine)};
    sendfile::makeEmptyImage(a.image, request.machine);
    sendfile::PlacementRequest r;
    r.BackColor = request.BackColor;
    r.answers.colourPasses = request.colourPasses;
    r.answers.replace = false;
    r.answers.singleColourCopy = false;
    r.answers.nearlyFull = false;
    a.plan = sendfile::planPlacement(a.image, sendfile::ReadDirectory(a.image), part, r);
    return a;
}

} // namespace

SplitResult splitByRows(const PatternGrid& pattern, const SplitRequest& request) {
    SplitResult result;
    // An empty pattern gives no parts and tracksNeeded 0.
    if (pattern.empty()) return result;
    // The memory takes patterns of an even height only: parts are cut
    // between pairs of rows.
    const int step = 2;
    const int height = pattern.height();
    int first = 1;
    while (first <= height) {
        const int left = height - first + 1;
        // Each call rebuilds the rows and a new image, so every probe is a full placement.
        auto fits = [&](int rows) {
            return place(rowsOf(pattern, first, rows), request).plan.kind == sendfile::Placement::Kind::Place;
        };
        // This is 1 only when a single row is left, the top row of an odd-height pattern.
        const int smallest = std::min(step, left);
        if (!fits(smallest)) {
            const Attempt a = place(rowsOf(pattern, first, smallest), request);
            result.parts.clear();
            // A memory that cannot take even the smallest band ends the split with no parts. A
            // request for colour passes becomes needsColourPasses, and any other outcome without
            // its own refusal is reported as ImageFull.
            if (a.plan.kind == sendfile::Placement::Kind::Declined &&
                a.plan.question == sendfile::PlacementQuestion::ColourPasses) {
                result.needsColourPasses = true;
            } else if (a.plan.refusal) {
                result.refusal = a.plan.refusal;
            } else {
                sendfile::Refusal r;
                r.reason = sendfile::RefusalReason::ImageFull;
                result.refusal = r;
            }
            return result;
        }
        // The most rows that fit, in whole steps: fits(low) holds, fits(high + step) need not.
        int low = smallest;
        int high = left;
        if (!fits(high)) {
            // Bisect in steps between low (fits) and high (does not).
            while (high - low > step) {
                int mid = low + ((high - low) / 2 / step) * step;
                // When high - low is 3, the division gives 0, and this keeps mid above low.
                if (mid <= low) mid = low + step;
                if (fits(mid))
                    low = mid;
                else
                    high = mid;
            }
        } else {
            low = high;
        }
        const PatternGrid part = rowsOf(pattern, first, low);
        // The probes kept no image, so the chosen band is placed again, this time applied.
        Attempt a = place(part, request);
        sendfile::applyPlacement(a.image, part, request.BackColor, a.plan);
        SplitPart p;
        p.firstRow = first;
        p.rows = low;
        p.track = request.firstTrack + static_cast<int>(result.parts.size());
        p.pattern = part;
        p.memory = a.image.memoryBytes();
        result.parts.push_back(std::move(p));
        first += low;
    }
    result.tracksNeeded = static_cast<int>(result.parts.size());
    // tracksNeeded is kept when the parts are cleared, so the caller can say how many tracks are
    // needed.
    if (!validTrack(request.machine, request.firstTrack) ||
        !validTrack(request.machine, request.firstTrack + result.tracksNeeded - 1)) {
        result.tooFewTracks = true;
        result.parts.clear();
    }
    return result;
}

std::optional<DiskProblem> putParts(Disk& disk, sendfile::Machine machine,
                                    const std::vector<SplitPart>& parts) {
    // Parts go in order. Parts already put stay in the disk when a later one fails.
    for (const SplitPart& p : parts)
        if (auto problem = putTrackMemory(disk, machine, p.track, p.memory)) return problem;
    return std::nullopt;
}

} // namespace lorvan::disk
