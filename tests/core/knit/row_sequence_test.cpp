// The passes of the carriage for each way of knitting, as a table of row,
// pass, feeders and direction, and checked against the knitted view: the
// yarns of every knitted row are the yarns of its passes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "knit/row_sequence.h"
#include "knit/technique_fabric.h"

namespace lorvan::knit {
namespace {

// Each colour a case expects is named here; the pictures' digits 0, 1 and 2 are knitted in
// PaletteColor(0), (1) and (2), and F in the main yarn kWhite.
const Rgb kWhite = PaletteColor(15);
const Rgb kBlack = PaletteColor(0);
const Rgb kBlue = PaletteColor(1);
const Rgb kGreen = PaletteColor(2);

// One pass as the table shows it: row (0: a plain row), pass of passes,
// carriage, direction, row counter, feeders (B 0: empty), plain.
struct Pass {
    int row;
    int pass;
    int passes;
    char carriage;  // 'K' knit, 'L' lace
    char direction; // '>' to the right, '<' to the left
    // The carriage's row counter after this pass: knit passes add one and lace passes leave it, so
    // the first lace pass of the lace case still reads 0.
    int counter;
    Rgb a;
    Rgb b;
    // Set on passes that knit no pattern row: the plain rows after each lace sequence and, with
    // one tuck button, every second row.
    bool plain;
};

struct SequenceCase {
    const char* what;
    // The last string is row 1, so in the colour changer case the bottom "F2" rows give feeder B
    // kGreen for rows 1 and 2.
    std::vector<std::string> picture; // top row first
    TechniqueSettings settings;
    int repeats;
    std::vector<Pass> passes;
};

// Tuck with bothDirections and kc1 off, so only every second row tucks and the other is knitted
// plain.
TechniqueSettings oneDirectionTuck() {
    TechniqueSettings s = defaultSettings(Technique::Tuck);
    s.bothDirections = false;
    s.kc1 = false;
    return s;
}

// Each case is compared pass by pass; the carriage direction alternates through the whole list,
// lace passes included. In the lace case each two-row sequence takes two lace passes, then two
// plain knit passes (row 0, passes 1 and 2 of 2) that raise the counter by two, ending at 4 after
// two repeats.
TEST(RowSequence, PassesOfEachWayOfKnitting) {
    const SequenceCase cases[] = {
        {"two colours: one pass a row, main yarn in A, contrast in B",
         {"0F", "F0"},
         defaultSettings(Technique::FairIsle),
         2,
         {{1, 1, 1, 'K', '>', 1, kWhite, kBlack, false},
          {2, 1, 1, 'K', '<', 2, kWhite, kBlack, false},
          {3, 1, 1, 'K', '>', 3, kWhite, kBlack, false},
          {4, 1, 1, 'K', '<', 4, kWhite, kBlack, false}}},
        {"colour changer: B holds the pair's yarn",
         {"F1", "F1", "F2", "F2"},
         defaultSettings(Technique::FairIsle),
         1,
         {{1, 1, 1, 'K', '>', 1, kWhite, kGreen, false},
          {2, 1, 1, 'K', '<', 2, kWhite, kGreen, false},
          {3, 1, 1, 'K', '>', 3, kWhite, kBlue, false},
          {4, 1, 1, 'K', '<', 4, kWhite, kBlue, false}}},
        {"colour passes: two passes a yarn, main yarn first",
         {"F12", "F12"},
         defaultSettings(Technique::FairIsle),
         1,
         {{1, 1, 6, 'K', '>', 1, kWhite, 0, false},
          {1, 2, 6, 'K', '<', 2, kWhite, 0, false},
          {1, 3, 6, 'K', '>', 3, kBlue, 0, false},
          {1, 4, 6, 'K', '<', 4, kBlue, 0, false},
          {1, 5, 6, 'K', '>', 5, kGreen, 0, false},
          {1, 6, 6, 'K', '<', 6, kGreen, 0, false}}},
        {"tuck with one button: every second row plain",
         {"0F", "F0"},
         oneDirectionTuck(),
         1,
         {{1, 1, 1, 'K', '>', 1, kWhite, 0, false}, {2, 1, 1, 'K', '<', 2, kWhite, 0, true}}},
        {"transfer lace: lace passes, then the plain rows after each sequence",
         {"FF", "0F"},
         defaultSettings(Technique::Lace),
         2,
         {{1, 1, 1, 'L', '<', 0, kWhite, 0, false},
          {2, 1, 1, 'L', '>', 0, kWhite, 0, false},
          {0, 1, 2, 'K', '<', 1, kWhite, 0, true},
          {0, 2, 2, 'K', '>', 2, kWhite, 0, true},
          {3, 1, 1, 'L', '<', 2, kWhite, 0, false},
          {4, 1, 1, 'L', '>', 2, kWhite, 0, false},
          {0, 1, 2, 'K', '<', 3, kWhite, 0, true},
          {0, 2, 2, 'K', '>', 4, kWhite, 0, true}}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case is laid on L2 … R2, with its own number of repeats.
        const RowSequence seq =
            rowSequence(PatternGrid::fromAscii(c.picture), kWhite, c.settings, {-2, 2}, c.repeats);
        // A missing or extra pass stops the case here, before the pass-by-pass comparison could
        // index past the expected list.
        ASSERT_EQ(seq.steps.size(), c.passes.size());
        for (std::size_t i = 0; i < c.passes.size(); ++i) {
            const RowStep& s = seq.steps[i];
            const Pass& p = c.passes[i];
            EXPECT_EQ(s.row, p.row) << "step " << i + 1;
            EXPECT_EQ(s.pass, p.pass) << "step " << i + 1;
            EXPECT_EQ(s.passes, p.passes) << "step " << i + 1;
            EXPECT_EQ(s.carriage == Carriage::Knit ? 'K' : 'L', p.carriage) << "step " << i + 1;
            EXPECT_EQ(s.toRight ? '>' : '<', p.direction) << "step " << i + 1;
            EXPECT_EQ(s.rowCounter, p.counter) << "step " << i + 1;
            EXPECT_EQ(s.feederA, p.a) << "step " << i + 1;
            // feederB is optional; an empty one is read as 0, the value the table writes for no
            // yarn in B, as in the three-colour passes.
            EXPECT_EQ(s.feederB.value_or(0), p.b) << "step " << i + 1;
            EXPECT_EQ(s.plain, p.plain) << "step " << i + 1;
        }
    }
}

// Two repeats of four rows give eight one-pass steps: green on rows 1–2 and 5–6, blue on rows 3–4
// and 7–8.
TEST(RowSequence, RepeatStartsAndYarnChangesAreMarked) {
    const RowSequence seq = rowSequence(PatternGrid::fromAscii({"F1", "F1", "F2", "F2"}), kWhite,
                                        defaultSettings(Technique::FairIsle), {-2, 2}, 2);
    std::vector<int> starts, changes;
    for (std::size_t i = 0; i < seq.steps.size(); ++i) {
        if (seq.steps[i].repeatStarts) starts.push_back(static_cast<int>(i) + 1);
        if (seq.steps[i].yarnChanges) changes.push_back(static_cast<int>(i) + 1);
    }
    // Steps are counted from 1 here; only step 5, the first of the second repeat, is marked, not
    // step 1.
    EXPECT_EQ(starts, (std::vector<int>{5}));
    // B changes where green and blue meet, at steps 3, 5 and 7; step 1, with no yarn before it,
    // counts as no change.
    EXPECT_EQ(changes, (std::vector<int>{3, 5, 7}));
    // Index 4 is step 5: the first pattern row of repeat 2.
    EXPECT_EQ(seq.steps[4].repeat, 2);
    EXPECT_EQ(seq.steps[4].patternRow, 1);
}

TEST(RowSequence, StepOfARow) {
    const RowSequence pairs = rowSequence(PatternGrid::fromAscii({"F12", "F12", "F12", "F12"}), kWhite,
                                          defaultSettings(Technique::FairIsle), {}, 1);
    // Each row holds three yarns, so rows are knitted in pairs of six colour passes: two pairs
    // give 12 steps.
    ASSERT_EQ(pairs.steps.size(), 12u);
    EXPECT_EQ(stepOfRow(pairs, 1), 0);
    EXPECT_EQ(stepOfRow(pairs, 2), 0) << "the even row of a pair is knitted with the odd one";
    // Row 3 opens the second pair, at step index 6; a row beyond the last gives that same last
    // pair's step, and row 0 gives -1.
    EXPECT_EQ(stepOfRow(pairs, 3), 6);
    EXPECT_EQ(stepOfRow(pairs, 99), 6);
    EXPECT_EQ(stepOfRow(pairs, 0), -1);
}

// Every row the knitted view draws is knitted in the yarns of its passes,
// and the knit carriage makes as many passes as the view has rows.
TEST(RowSequence, AgreesWithTheKnittedView) {
    // Two colours; a colour changer with yarns 1 and 2; and rows of three yarns, which take colour
    // passes.
    const std::vector<std::vector<std::string>> pictures = {
        {"0FF0", "F00F", "0F0F"},
        {"F1F1", "F11F", "22FF", "F2F2"},
        {"F12F", "F12F", "3F1F", "3F1F"},
    };
    for (const auto& picture : pictures) {
        const PatternGrid pattern = PatternGrid::fromAscii(picture);
        const NeedleRange needles{-6, 7};
        const RowSequence seq =
            rowSequence(pattern, kWhite, defaultSettings(Technique::FairIsle), needles, 3);
        // The view's fabric of the same pattern, three repeats over the same needles.
        const Fabric fabric = knitFabric(knitRepeat(pattern, kWhite), {needles, 3, false});
        ASSERT_EQ(fabric.rows, 3 * pattern.height());
        for (int r = 0; r < fabric.rows; ++r) {
            const int row = fabric.rowNumber(r);
            std::set<Rgb> fed;
            for (const RowStep& s : seq.steps)
                if (s.row <= row && row <= s.lastRow) {
                    fed.insert(s.feederA);
                    if (s.feederB) fed.insert(*s.feederB);
                }
            for (int c = 0; c < fabric.columns; ++c)
                EXPECT_TRUE(fed.count(fabric.colour[fabric.index(c, r)])) << picture[0] << " row " << row;
        }
    }
    // Each technique with its default settings, two repeats of a four-row picture on L4 … R4.
    for (const Technique t : kAllTechniques) {
        const PatternGrid pattern = PatternGrid::fromAscii({"FFFF", "0FFF", "FFFF", "FF0F"});
        const TechniqueSettings settings = defaultSettings(t);
        const RowSequence seq = rowSequence(pattern, kWhite, settings, {-4, 4}, 2);
        const TechniqueFabric fabric = knitTechnique(pattern, kWhite, settings, {{-4, 4}, 2, false});
        // Only knit passes make a row of fabric; the lace carriage's passes are left out of the
        // count.
        const auto knit = std::count_if(seq.steps.begin(), seq.steps.end(),
                                        [](const RowStep& s) { return s.carriage == Carriage::Knit; });
        EXPECT_EQ(knit, fabric.rows) << techniqueKey(t);
    }
}

// Each input that leaves nothing to knit gives no steps: an empty pattern, a left end right of the
// right end, and zero repeats.
TEST(RowSequence, NothingToKnit) {
    const TechniqueSettings s = defaultSettings(Technique::FairIsle);
    EXPECT_TRUE(rowSequence(PatternGrid(), kWhite, s, {}, 2).steps.empty());
    EXPECT_TRUE(rowSequence(PatternGrid::fromAscii({"F0"}), kWhite, s, {3, -3}, 2).steps.empty());
    EXPECT_TRUE(rowSequence(PatternGrid::fromAscii({"F0"}), kWhite, s, {}, 0).steps.empty());
}

} // namespace
} // namespace lorvan::knit
