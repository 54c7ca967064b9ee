#pragma once
// Placing a pattern into the memory image, worked out as a plan before a
// byte is written.
//
// A placement checks the pattern against the machine's colour rules, decides
// between replacing the stored pattern it came from and adding it under the
// next free number, and makes sure the block fits. On the way it can raise
// up to three questions, always in this order:
//
//   ColourPasses      the rows hold several colours: knit them as colour
//                     passes? (no: the placement ends)
//   Replace           the pattern came from a stored pattern of the same
//                     size: replace that one? (no: a new pattern)
//   SingleColourCopy  not replacing a stored pattern of colour passes with a
//                     pattern of single-colour rows: go on? (no: it ends)
//   NearlyFull        the new pattern fits, but leaves the memory so full
//                     that the machine may hang (see MemLayout::
//                     nearlyFullGap): place it all the same? (no: it ends)
//
// The planning step takes the answers known so far and returns the next
// question, the plan, or why the pattern cannot be placed. The window asks
// the knitter and plans again with the answer; the command line gives every
// answer from its options at once. Either way `applyPlacement` then writes
// exactly the same bytes.
#include <optional>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "sendfile/encoder.h"
#include "sendfile/mem_image.h"
#include "sendfile/pattern_check.h"

namespace lorvan::sendfile {

enum class PlacementQuestion { ColourPasses, Replace, SingleColourCopy, NearlyFull };

// The answers given so far; a question not yet asked has none.
struct PlacementAnswers {
    std::optional<bool> colourPasses;
    std::optional<bool> replace;
    std::optional<bool> singleColourCopy;
    std::optional<bool> nearlyFull;
};

struct PlacementRequest {
    Rgb BackColor = 0; // the main yarn
    // The stored pattern (901 + slot) the pattern on screen came from, 0 for
    // none: only that one can be replaced.
    int SourcePatNo = 0;
    PlacementAnswers answers;
};

struct Placement {
    enum class Kind {
        Place,    // `encode` is ready for `applyPlacement`
        Ask,      // `question` needs an answer first
        Refused,  // `refusal` says why
        Declined, // the answer to `question` ended the placement
    };
    Kind kind = Kind::Refused;

    // What the colour check found; its fields are the state the window
    // shows whether or not the pattern is placed.
    SendFileCheck check;
    // The pattern passed the colour rules (and colour passes were agreed to).
    bool checkPassed = false;
    // Data rows of the pattern: its height, or the number of colour passes.
    int machineRows = 0;

    PlacementQuestion question = PlacementQuestion::ColourPasses;
    // For the replace question: the number shown for the stored pattern.
    int storedNumber = 0;

    std::optional<Refusal> refusal;

    // The pattern came from a stored pattern of another size, which it
    // cannot replace: it is placed (or refused) as a new pattern.
    bool sourceSizeDiffers = false;
    // The stored pattern the pattern on screen belongs to once the
    // placement ends here (0 for none). Questions change nothing.
    int SourcePatNo = 0;
    // The pattern was cut loose from its stored copy on the way, so the
    // memo read-out and memo editing end, even when it is linked again.
    bool endsMemo = false;
    // The number (901 + slot) the pattern is written under, once chosen;
    // 0 before.
    int ChosenPatNo = 0;

    EncodeRequest encode;
};

// The planning step, with the pattern's colour check made here.
Placement planPlacement(const MemImage& image, const PatDirectoryT& directory, const PatternGrid& pattern,
                        const PlacementRequest& request);
// The same with the check of `pattern` on `request.BackColor` already made,
// as the window makes it once under its notice.
Placement planPlacement(const MemImage& image, const PatDirectoryT& directory, const PatternGrid& pattern,
                        const SendFileCheck& check, const PlacementRequest& request);

// What a placement left: the pattern's memo base and the directory read
// again.
struct Placed {
    int MemoBase = 0;
    PatDirectoryT directory{};
};

// Carries out a plan of kind `Place`: encodes the pattern, reads the
// directory again and fills the half-width field when it is still empty.
Placed applyPlacement(MemImage& image, const PatternGrid& pattern, Rgb BackColor, const Placement& plan);

// The main yarn a pattern is placed with when nobody names one: the palette
// colour of most stitches among those with which the pattern passes the
// colour rules (the lowest index on a tie), or the colour of most stitches
// when it passes with none. A pattern of no palette colour gives black.
Rgb chooseMainYarn(const PatternGrid& pattern);

} // namespace lorvan::sendfile
