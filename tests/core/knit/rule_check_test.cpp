// The rules of each technique checked on small patterns: every place that
// breaks a limit, with its row (1 at the bottom), its needle (the left end
// as the knitter sees the bed), what was found and the limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knit/rule_check.h"
#include "knit/texts.h"

namespace lorvan::knit {
namespace {

const Rgb kWhite = PaletteColor(15);

// The fields a warning is judged by; the defaulted == compares all five, so a case fails on any
// one value or on the warnings' order.
struct Expected {
    Rule rule;
    int row;
    int needle;
    int found;
    int limit;
    bool operator==(const Expected&) const = default;
};

// Lets gtest print a mismatch by rule key and needle name rather than raw numbers.
std::ostream& operator<<(std::ostream& os, const Expected& e) {
    return os << "{" << ruleKey(e.rule) << " row " << e.row << " needle " << needleName(e.needle) << " found "
              << e.found << " limit " << e.limit << "}";
}

// Starts from a default-constructed TechniqueSettings, not defaultSettings(t), so only these four
// fields differ between cases.
TechniqueSettings settingsOf(Technique t, bool kc1, bool reversed, bool both = true) {
    TechniqueSettings s;
    s.technique = t;
    s.kc1 = kc1;
    s.reversed = reversed;
    s.bothDirections = both;
    return s;
}

// Strips each warning to its five fields, keeping checkRules' order; limits are the defaults
// unless a case gives its own.
std::vector<Expected> check(const std::vector<std::string>& picture, const TechniqueSettings& s,
                            NeedleRange needles, RuleLimits limits = {}) {
    std::vector<Expected> out;
    for (const RuleWarning& w : checkRules(PatternGrid::fromAscii(picture), kWhite, s, limits, needles))
        out.push_back({w.rule, w.row, w.needle, w.found, w.limit});
    return out;
}

TEST(RuleCheck, EveryPlaceThatBreaksALimit) {
    // Needles: L2 … R2 hold a 4-stitch pattern, L3 … R3 a 6-stitch one, L4 …
    // R4 an 8-stitch one; the drawing's left stitch is on the right end.
    const NeedleRange four{-2, 2}, six{-3, 3}, eight{-4, 4};
    // On L2 … R2 column 1 is R1; the bottom five rows tuck it and the top row knits, so the run of
    // five is reported at row 5.
    const std::vector<std::string> fiveRowsOnR1 = {"FFFF", "F0FF", "F0FF", "F0FF", "F0FF", "F0FF"};
    // The first case reports the default float limit as 5; raising it to 6 lets the same
    // six-stitch float pass.
    RuleLimits floatsOfSix;
    floatsOfSix.floatStitches = 6;
    // On eight needles column 0 is R4 and column 7 is L4, so the float of "0FFFFFF0" over columns
    // 1 … 6 lies on R3 … L3 and is reported at its left end, L3, found 6 over limit 5.
    struct Case {
        const char* name;
        std::vector<std::string> pattern;
        // On six needles "F000FF" selects columns 1–3, that is R2, R1 and L1: each of rows 2 and 3
        // is reported at L1 with three neighbours over the limit of 2, while the same three in one
        // row give no warning.
        TechniqueSettings settings;
        NeedleRange needles;
        RuleLimits limits;
        // Lace cases: "F00FFF" puts columns 1 and 2 on R2 and R1, reported at R1; "0FFFFF" selects
        // R3, the end needle; the blank-row warnings sit at L3 and give 3 as the limit where the
        // next sequence runs the other way, 2 where there is no blank row at all.
        std::vector<Expected> warnings;
    };
    const Case cases[] = {
        {"Fair Isle: a float behind six stitches; the plain row has none",
         {"FFFFFFFF", "0FFFFFF0"},
         settingsOf(Technique::FairIsle, false, false),
         eight,
         {},
         {{Rule::Float, 1, -3, 6, 5}}},
        {"Fair Isle: the float limit set to six",
         {"FFFFFFFF", "0FFFFFF0"},
         settingsOf(Technique::FairIsle, false, false),
         eight,
         floatsOfSix,
         {}},
        {"tuck: five rows on one needle",
         fiveRowsOnR1,
         settingsOf(Technique::Tuck, true, true),
         four,
         {},
         {{Rule::TuckRows, 5, 1, 5, 4}}},
        {"tuck: five rows with one button are every other row",
         fiveRowsOnR1,
         settingsOf(Technique::Tuck, true, true, false),
         four,
         {},
         {}},
        {"tuck: three neighbours tucking two rows",
         {"FFFFFF", "F000FF", "F000FF", "FFFFFF"},
         settingsOf(Technique::Tuck, true, true),
         six,
         {},
         {{Rule::TuckNeighbours, 2, -1, 3, 2}, {Rule::TuckNeighbours, 3, -1, 3, 2}}},
        {"tuck: three neighbours tucking one row",
         {"FFFFFF", "FFFFFF", "F000FF", "FFFFFF"},
         settingsOf(Technique::Tuck, true, true),
         six,
         {},
         {}},
        {"tuck on KC II: the end needle tucks",
         {"FFFF", "0FFF"},
         settingsOf(Technique::Tuck, false, true),
         four,
         {},
         {{Rule::TuckEdge, 1, 2, 1, 0}}},
        {"tuck on KC I: the end needle knits",
         {"FFFF", "0FFF"},
         settingsOf(Technique::Tuck, true, true),
         four,
         {},
         {}},
        {"tuck: a needle tucking every row, repeat after repeat",
         {"F0FF"},
         settingsOf(Technique::Tuck, true, true),
         four,
         {},
         {{Rule::TuckRows, 1, 1, 5, 4}}},
        {"tuck: a run over the top of the pattern into its bottom",
         {"F0FF", "F0FF", "FFFF", "F0FF", "F0FF", "F0FF"},
         settingsOf(Technique::Tuck, true, true),
         four,
         {},
         {{Rule::TuckRows, 3, 1, 5, 4}}},
        {"slip: five rows on one needle",
         fiveRowsOnR1,
         settingsOf(Technique::Slip, true, true),
         four,
         {},
         {{Rule::SlipRows, 5, 1, 5, 4}}},
        {"slip on KC II: seven needles in a row",
         {"FFFFFFFF", "0000000F"},
         settingsOf(Technique::Slip, false, true),
         eight,
         {},
         {{Rule::SlipWidth, 1, -3, 7, 6}}},
        {"slip on KC I: the end needle knits, six are left",
         {"FFFFFFFF", "0000000F"},
         settingsOf(Technique::Slip, true, true),
         eight,
         {},
         {}},
        {"thread lace: the thick yarn behind six stitches",
         {"F000000F"},
         settingsOf(Technique::ThreadLace, false, false),
         eight,
         {},
         {{Rule::Float, 1, -3, 6, 5}}},
        {"transfer lace: one transfer row and three blank rows",
         {"FFFFFF", "FFFFFF", "FFFFFF", "FF0FFF"},
         settingsOf(Technique::Lace, false, false),
         six,
         {},
         {}},
        {"transfer lace: two transfer rows and two blank rows",
         {"FFFFFF", "FFFFFF", "FFF0FF", "FF0FFF"},
         settingsOf(Technique::Lace, false, false),
         six,
         {},
         {}},
        {"transfer lace: two adjacent needles",
         {"FFFFFF", "FFFFFF", "FFFFFF", "F00FFF"},
         settingsOf(Technique::Lace, false, false),
         six,
         {},
         {{Rule::LaceAdjacent, 1, 1, 2, 1}}},
        {"transfer lace: two blank rows where the next sequence goes the other way",
         {"FFFFFF", "FFFFFF", "FF0FFF"},
         settingsOf(Technique::Lace, false, false),
         six,
         {},
         {{Rule::LaceBlankRows, 2, -3, 2, 3}}},
        {"transfer lace: no blank row at all",
         {"FF0FFF"},
         settingsOf(Technique::Lace, false, false),
         six,
         {},
         {{Rule::LaceBlankRows, 1, -3, 0, 2}}},
        {"transfer lace: the end needle selected",
         {"FFFFFF", "FFFFFF", "FFFFFF", "0FFFFF"},
         settingsOf(Technique::Lace, false, false),
         six,
         {},
         {{Rule::LaceEndNeedle, 1, 3, 1, 0}}},
        {"weaving: nothing to check",
         {"0000000F"},
         settingsOf(Technique::Weaving, true, false),
         eight,
         {},
         {}},
    };
    // Tuck runs carry on from the top of the pattern into its bottom: a one-row pattern still
    // yields a run of five at row 1, and rows 5, 6, 1, 2, 3 of the six-row one end their run at
    // row 3.
    for (const Case& c : cases)
        EXPECT_EQ(check(c.pattern, c.settings, c.needles, c.limits), c.warnings) << c.name;
}

TEST(RuleCheck, TheReasonInWords) {
    const auto warnings = checkRules(PatternGrid::fromAscii({"FFFFFFFF", "0FFFFFF0"}), kWhite,
                                     settingsOf(Technique::FairIsle, false, false), {}, {-4, 4});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(ruleName(warnings[0].rule), texts::kRuleFloat);
    EXPECT_EQ(ruleReason(warnings[0]),
              "Een draad ligt achter 6 steken; meer dan 5 blijft haken en trekt het breiwerk samen.");
    // The line puts the row and the needle's name, then the rule's name, before the same reason
    // text, which carries the found 6 and the limit 5.
    EXPECT_EQ(warningLine(warnings[0]), "Toer 1, naald L3: Lange draad: " + ruleReason(warnings[0]));
}

TEST(RuleCheck, ThePlacesOfTheWarningsForMarking) {
    // Three neighbours tucking two rows: bitmap rows 2 and 3 (y 1 and 2) at
    // needles L1, R1, R2 (bed indices 99, 100, 101 of L3 … R3 = 97 … 102).
    const TechniqueSettings tuck = settingsOf(Technique::Tuck, true, true);
    const Selection s =
        selectionOf(PatternGrid::fromAscii({"FFFFFF", "F000FF", "F000FF", "FFFFFF"}), kWhite, tuck, {-3, 3});
    // This overload takes the already placed Selection, so no needle range is passed again.
    const auto warnings = checkRules(s, tuck, {});
    // One entry per stitch of the selection, row 1 first and each row from L3 to R3, holding the
    // index of the warning on that stitch or -1.
    const std::vector<int> places = warningPlaces(s, warnings);
    // Row 2's three needles belong to warning 0 and row 3's to warning 1, in checkRules' order.
    const std::vector<int> expected = {
        -1, -1, -1, -1, -1, -1, // row 1
        -1, -1, 0,  0,  0,  -1, // row 2
        -1, -1, 1,  1,  1,  -1, // row 3
        -1, -1, -1, -1, -1, -1, // row 4
    };
    EXPECT_EQ(places, expected);
}

} // namespace
} // namespace lorvan::knit
