// The open pattern as one document: the size and caption come from what it
// holds, and replacing the pattern sets the undo copy and the changed flag
// by one rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "state/open_pattern.h"

namespace lorvan {
namespace {

using Changed = OpenPattern::Changed;

// Builds a loaded, unchanged document: a grid filled with index 15 under the given name. The
// default name has the title "GOLF.BPT" in plain form, with the file golf.bpt in /w.
OpenPattern opened(int width, int height,
                   PatternName name = {"GOLF.BPT", CaptionForm::Plain, "golf.bpt", "/w"}) {
    OpenPattern doc;
    doc.replace(PatternGrid(width, height, PaletteColor(15)), std::move(name), Changed::No);
    return doc;
}

// The caption spacing depends on the form. Plain is "title ( w x h )", SavedAs puts two spaces
// before "(", and SendFile has no space before ")". A default document reads "Geen Patroon" and is
// not loaded.
TEST(OpenPattern, CaptionFollowsTitleFormAndTheGridsSize) {
    struct Case {
        const char* title;
        CaptionForm form;
        int width, height;
        const char* label;
    };
    const Case cases[] = {
        {"Naamloos", CaptionForm::Plain, 60, 80, "Naamloos ( 60 x 80 )"},
        {"ABC.BPT", CaptionForm::SavedAs, 4, 2, "ABC.BPT  ( 4 x 2 )"},
        {"Patroon 905", CaptionForm::SendFile, 24, 60, "Patroon 905 ( 24 x 60)"},
        {"golf.bpt", CaptionForm::Plain, 200, 400, "golf.bpt ( 200 x 400 )"},
    };
    for (const Case& c : cases) {
        const OpenPattern doc = opened(c.width, c.height, {c.title, c.form, "", ""});
        EXPECT_EQ(doc.label(), c.label);
        EXPECT_EQ(doc.PatWidth(), c.width);
        EXPECT_EQ(doc.PatHeight(), c.height);
    }
    EXPECT_EQ(OpenPattern().label(), "Geen Patroon");
    EXPECT_FALSE(OpenPattern().PatLoaded());
}

TEST(OpenPattern, ASizeChangeCannotLeaveTheCaptionBehind) {
    OpenPattern doc = opened(60, 80);
    // Replacing with the same name but a 30 x 40 grid must rebuild the caption from the new size.
    doc.replace(PatternGrid(30, 40), doc.name(), Changed::Yes);
    EXPECT_EQ(doc.label(), "GOLF.BPT ( 30 x 40 )");
    EXPECT_EQ(doc.PatFileName(), "golf.bpt") << "the name stays when the caller keeps it";
    // A name given with only a title clears the file name and the folder, so a later save cannot
    // go to the old file.
    doc.rename({"Naamloos"});
    EXPECT_EQ(doc.label(), "Naamloos ( 30 x 40 )");
    EXPECT_EQ(doc.PatFileName(), "");
    EXPECT_EQ(doc.PatDir(), "");
}

// After any replace, the undo copy is the new grid, so there is no step back into a grid of
// another size. The flag follows the rule: No clears it, Yes sets it and AsBefore keeps it. The
// six rows cover every rule with the flag both set and clear beforehand.
TEST(OpenPattern, ReplacingTakesTheNewPatternAsUndoCopyAndSetsTheChangedFlag) {
    struct Case {
        bool changedBefore;
        Changed rule;
        bool changedAfter;
    };
    const Case cases[] = {
        {true, Changed::No, false},        {false, Changed::Yes, true}, {true, Changed::AsBefore, true},
        {false, Changed::AsBefore, false}, {true, Changed::Yes, true},  {false, Changed::No, false},
    };
    for (const Case& c : cases) {
        OpenPattern doc = opened(10, 10);
        doc.editableGrid().set(0, 0, PaletteColor(4));
        doc.markEdited();
        // markSaved after markEdited clears the flag but keeps the stroke as an undo step, so
        // canUndo holds in both branches.
        if (!c.changedBefore) doc.markSaved();
        ASSERT_TRUE(doc.canUndo());

        const PatternGrid next = PatternGrid::fromAscii({"0F", "F0", "00"});
        doc.replace(next, doc.name(), c.rule);
        EXPECT_EQ(doc.PatChanged(), c.changedAfter);
        EXPECT_EQ(doc.Pattern(), next);
        EXPECT_EQ(doc.EditBak(), next) << "undo goes back to the new pattern, never into another size";
        EXPECT_FALSE(doc.canUndo());
        EXPECT_TRUE(doc.PatLoaded());
    }
}

// Each stroke is a step back; the changed flag follows the steps: the
// pattern brought back to what its file holds has nothing unsaved.
TEST(OpenPattern, StepsBackAndForwardFollowTheStrokesAndTheFile) {
    // The flag compares against the saved point, not against "edited since". Undoing to the grid
    // as opened clears it, and undoing past a later markSaved sets it again.
    OpenPattern doc = opened(3, 2);
    const PatternGrid start = doc.Pattern();
    doc.editableGrid().set(1, 1, PaletteColor(4));
    doc.markEdited();
    EXPECT_TRUE(doc.PatChanged());
    EXPECT_TRUE(doc.canUndo());
    EXPECT_FALSE(doc.canRedo());
    doc.undo();
    EXPECT_EQ(doc.Pattern(), start);
    EXPECT_FALSE(doc.canUndo());
    EXPECT_TRUE(doc.canRedo());
    EXPECT_FALSE(doc.PatChanged()) << "back to the pattern as opened";
    doc.redo();
    EXPECT_EQ(doc.Pattern().at(1, 1), PaletteColor(4));
    EXPECT_TRUE(doc.PatChanged());

    doc.markSaved();
    doc.editableGrid().set(0, 0, PaletteColor(4));
    doc.markEdited();
    // Committing the first stroke here makes the next edit a separate step, so two undos are
    // needed to get back to the saved grid.
    doc.takeUndoCopy(); // the drawing left: the stroke is a step
    EXPECT_EQ(doc.EditBak(), doc.Pattern());
    doc.editableGrid().set(2, 1, PaletteColor(4));
    doc.markEdited();
    doc.undo();
    EXPECT_EQ(doc.Pattern().at(0, 0), PaletteColor(4)) << "one stroke at a time";
    EXPECT_EQ(doc.Pattern().at(2, 1), PaletteColor(15));
    doc.undo();
    EXPECT_EQ(doc.Pattern().at(0, 0), PaletteColor(15));
    EXPECT_FALSE(doc.PatChanged()) << "as saved";
    doc.undo();
    EXPECT_EQ(doc.Pattern(), start);
    EXPECT_TRUE(doc.PatChanged()) << "a step back past the save";
}

TEST(OpenPattern, ClosingLeavesNoPatternAndNothingToSave) {
    OpenPattern doc = opened(5, 5);
    doc.markEdited();
    doc.close();
    EXPECT_FALSE(doc.PatLoaded());
    EXPECT_FALSE(doc.PatChanged());
    EXPECT_EQ(doc.PatDir(), "");
    EXPECT_EQ(doc.label(), "Geen Patroon");
    // With no pattern loaded, takeUndoCopy keeps the old undo grid, still 5 wide.
    doc.takeUndoCopy(); // without a pattern there is nothing to copy
    EXPECT_EQ(doc.EditBak().width(), 5);
}

// Each change must give a revision never seen before. seen collects every number, and changes()
// fails if the current one is already there.
TEST(OpenPattern, EveryWayTheStitchesChangeGivesANewRevision) {
    OpenPattern doc = opened(4, 4);
    std::vector<std::uint64_t> seen{doc.revision()};
    const auto changes = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), doc.revision()), 0) << "a revision came back";
        seen.push_back(doc.revision());
    };
    doc.editableGrid().set(0, 0, PaletteColor(0));
    doc.markEdited();
    doc.endStroke();
    changes("drawn");
    doc.undo();
    changes("stepped back");
    doc.redo();
    changes("stepped forward");
    doc.replace(PatternGrid(2, 2), PatternName{"B.BPT"}, Changed::No);
    changes("another pattern");

    // A copy put back (a question cancelled) keeps its older number, and the
    // next change gives one that was never seen.
    const OpenPattern before = doc;
    doc.replace(PatternGrid(3, 3), PatternName{"C.BPT"}, Changed::No);
    changes("a third pattern");
    // Assigning the copy brings back its revision, the one before the third pattern. The next edit
    // must still not reuse the number the discarded third pattern had.
    doc = before;
    EXPECT_EQ(doc.revision(), seen[seen.size() - 2]);
    // No markEdited follows: taking the editable grid and setting a stitch must be enough for a
    // new revision.
    doc.editableGrid().set(1, 1, PaletteColor(0));
    changes("drawn on the pattern put back");
    const std::uint64_t unchanged = doc.revision();
    (void)doc.Pattern();
    (void)doc.label();
    EXPECT_EQ(doc.revision(), unchanged) << "reading changes nothing";
}

} // namespace
} // namespace lorvan
