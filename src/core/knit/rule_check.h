#pragma once
// The rules a pattern can break in a technique: places where the machine
// jams or drops a stitch, or the fabric does not hold, by the limits
// knitters go by. They are warnings, never refusals: some fabrics break a
// rule on purpose, and every limit can be set.
//
//   Fair Isle      a float behind more than `floatStitches` stitches.
//   tuck           a needle tucking more than `tuckRows` rows in a row; more
//                  than `tuckNeighbours` adjacent needles tucking where they
//                  tuck more than one row in a row (each such tuck wants a
//                  knitting needle beside it); a tuck on an end needle, which
//                  does not hold (KC I knits the end needles).
//   slip           a needle slipping more than `slipRows` rows in a row; more
//                  than `slipWidth` adjacent needles slipping in one row.
//   thread lace    the thick yarn floating behind more than `floatStitches`
//                  selected needles.
//   transfer lace  two adjacent needles selected in one pass (the carriage
//                  jams on the next row); a sequence closed by fewer than
//                  `laceBlankRows` blank rows, one more where the next
//                  sequence starts on a pass of the other direction (the
//                  lean turns); an end needle selected (the carriage does not
//                  select it, or its stitch drops off onto a needle out of
//                  work).
//   weaving        nothing known to check.
//
// The pattern repeats upwards, so runs of rows on a needle continue from the
// top row of the pattern into its bottom row. Across the bed the needles in
// work end: nothing continues past them.
#include <string>
#include <vector>

#include "knit/technique.h"
#include "knit/technique_fabric.h"

namespace lorvan::knit {

enum class Rule {
    Float,
    TuckRows,
    TuckNeighbours,
    TuckEdge,
    SlipRows,
    SlipWidth,
    LaceAdjacent,
    LaceBlankRows,
    LaceEndNeedle,
};

struct RuleWarning {
    Rule rule = Rule::Float;
    int row = 0;    // the bitmap row where the rule is broken, 1 = the bottom row
    int needle = 0; // the needle at its left end, as the knitter sees the bed
    int found = 0;  // stitches, rows or needles found
    int limit = 0;
    // The place, for marking: bitmap rows firstRow … firstRow + rows - 1
    // (0 = the bottom row, going on over the top into the bottom) and the
    // needles of bed indices firstIndex … firstIndex + width - 1.
    int firstRow = 0;
    int rows = 1;
    int firstIndex = 0;
    int width = 1;
    bool operator==(const RuleWarning&) const = default;
};

// Every warning for the selection, by row from the bottom and then by needle
// from the left.
std::vector<RuleWarning> checkRules(const Selection& selection, const TechniqueSettings& settings,
                                    const RuleLimits& limits);
std::vector<RuleWarning> checkRules(const PatternGrid& pattern, Rgb BackColor,
                                    const TechniqueSettings& settings, const RuleLimits& limits,
                                    const NeedleRange& needles);

// Which warning, if any, covers bitmap row y (0 = the bottom) at needle
// `index` (a bed index): one int a place, height x needles of the
// selection, -1 or the warning's place in the list (the first that covers it).
std::vector<int> warningPlaces(const Selection& selection, const std::vector<RuleWarning>& warnings);

// The rule's name and the reason in words, in the knitter's language.
std::string ruleName(Rule rule);
std::string ruleReason(const RuleWarning& warning);
// "toer 3, naald L12: Lange draad: …" for lists.
std::string warningLine(const RuleWarning& warning);
// The command line's short key of a rule: float, tuck-rows, …
const char* ruleKey(Rule rule);

} // namespace lorvan::knit
