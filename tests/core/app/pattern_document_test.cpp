/*
 * These tests drive the pattern side of a started program through the app fixture: the new-pattern
 * dialog checks, creating, opening and saving a pattern, and the two colour boxes. The fakes work
 * in order: dialogs take queued results and record each request, pictures hold the files, and the
 * prompter expects each message ahead of time. So every expectation and answer is queued before
 * the menu id or click that consumes it, and verifyDone confirms that none is left. The outcome is
 * then read back from g.pattern and the recorded requests.
 */
#include "app/menu_enabling.h"
#include "app_fixture.h"
#include "pattern/new_pat.h"

namespace lorvan::test {

using namespace lorvan::pattern;

using M = MenuId;

// The stitches box is checked first: 2 and 200 pass, while 1, 201, 0 and an empty box are refused
// with the stitches message and the focus on Steken. Rows then: 401 and 0 are refused, and 399 is
// refused for being odd. Leading spaces and trailing non-digits are ignored, so "60abc" reads as
// 60. Only digits and backspace are accepted as keys.
TEST(NewPatChecks, BoxesAreCheckedInOrder) {
    struct Case {
        const char* steken;
        const char* toeren;
        int focusCount;
        bool ok;
        const char* warning;
        NewPatFocus focus;
    };
    const Case cases[] = {
        {" 2", " 2", 1, true, "", NewPatFocus::None},
        {"200", "400", 1, true, "", NewPatFocus::None},
        {"201", "400", 1, false, texts::kStitchesRange, NewPatFocus::Steken},
        {"1", "400", 1, false, texts::kStitchesRange, NewPatFocus::Steken},
        {" 0", " 0", 0, false, texts::kStitchesRange, NewPatFocus::Steken},
        {"200", "401", 1, false, texts::kRowsRange, NewPatFocus::Toeren},
        {"200", "401", 0, false, "", NewPatFocus::Toeren}, // rows box never had the focus: no message
        {"200", "0", 2, false, texts::kRowsRange, NewPatFocus::Toeren},
        {"200", "399", 0, false, texts::kRowsEven, NewPatFocus::Toeren},
        {"60abc", "80x", 1, true, "", NewPatFocus::None},
        {"", "80", 1, false, texts::kStitchesRange, NewPatFocus::Steken},
    };
    for (const auto& c : cases) {
        // With focusCount 0, a row count out of range moves the focus to Toeren without a message,
        // but an odd count still gets the even-rows warning.
        const NewPatCheck r = checkNewPat(c.steken, c.toeren, c.focusCount);
        EXPECT_EQ(r.accepted, c.ok) << c.steken << "/" << c.toeren;
        EXPECT_EQ(r.warning, c.warning) << c.steken << "/" << c.toeren;
        EXPECT_EQ(r.focus, c.focus) << c.steken << "/" << c.toeren;
    }
    EXPECT_TRUE(newPatKeyAccepted('7'));
    EXPECT_TRUE(newPatKeyAccepted('\b'));
    EXPECT_FALSE(newPatKeyAccepted('-'));
    EXPECT_FALSE(newPatKeyAccepted('a'));
}

TEST_F(AppFixture, NewPatternIsAllBackgroundWithItsLabel) {
    start();
    // 60 x 80 with background 14. The grid must be all 14 and unchanged, and the palette dialog
    // must have asked for the background.
    newPattern(60, 80, 14);
    EXPECT_TRUE(g.pattern.PatLoaded());
    EXPECT_FALSE(g.pattern.PatChanged());
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 60 x 80 )");
    EXPECT_EQ(g.pattern.Pattern(), PatternGrid(60, 80, PaletteColor(14)));
    EXPECT_EQ(dialogs.paletRequests.back().caption, "Kies achtergrondkleur");
    // The edit view starts at the left edge and the bottom rows.
    EXPECT_EQ(g.view.hValue, 0);
    // The vertical bar at its maximum means the bottom rows are shown.
    EXPECT_EQ(g.view.vValue, g.view.vMax);
    EXPECT_TRUE(g.view.editVisible);
}

TEST_F(AppFixture, NewPatternCancelledChangesNothing) {
    start();
    // The first field true means the new-pattern dialog was cancelled, so no pattern is made.
    dialogs.newPatResults.push_back({true, 0, 0});
    app.run(M::IDM_Pat_New);
    EXPECT_FALSE(g.pattern.PatLoaded());
    EXPECT_EQ(g.pattern.label(), "Geen Patroon");
}

// GetContrastColor asks for the background, starting from the current 2. If the drawing colour
// equals the chosen background, it moves off it: 15 on 15 becomes 0, and 0 on 0 becomes 15. A
// drawing colour of 4 on 15 stays 4.
TEST_F(AppFixture, DrawingColourMovesOffTheChosenBackground) {
    struct Case {
        int draw, background, expectedDraw;
    };
    for (auto c : {Case{15, 15, 0}, Case{0, 0, 15}, Case{4, 15, 4}}) {
        g.pattern.DrawColor = PaletteColor(c.draw);
        g.pattern.BackColor = PaletteColor(2);
        dialogs.paletResults.push_back(PaletteColor(c.background));
        app.document().GetContrastColor();
        EXPECT_EQ(g.pattern.DrawColor, PaletteColor(c.expectedDraw)) << c.draw << " on " << c.background;
        EXPECT_EQ(g.pattern.BackColor, PaletteColor(c.background));
        EXPECT_EQ(dialogs.paletRequests.back().PaletteStart, PaletteColor(2));
    }
}

class OpenFixture : public AppFixture {
  protected:
    // Queues the chooser result in /w and the background answers, then runs the menu item. Any
    // prompts must already be expected.
    void open(const std::string& name, const std::vector<int>& backgrounds) {
        dialogs.fileResults.push_back({name, "/w"});
        for (int b : backgrounds)
            dialogs.paletResults.push_back(PaletteColor(b));
        app.run(M::IDM_Pat_Open);
    }
};

// abc.bpt holds 0, 15 and 4. The answers 14 and 2 each get a refusal, and 4 is accepted, so three
// palette answers give two refusals. The checking message must be the last shown and then hidden.
TEST_F(OpenFixture, OpeningAskesTheBackgroundUntilItOccurs) {
    start();
    pictures.files["/w/abc.bpt"] = PatternGrid::fromAscii({"0F", "F4"});
    prompter.expectRefusal(" Gekozen kleur zit niet in patroon");
    prompter.expectRefusal(" Gekozen kleur zit niet in patroon");
    open("abc.bpt", {14, 2, 4});
    EXPECT_EQ(g.pattern.BackColor, PaletteColor(4));
    EXPECT_EQ(g.pattern.label(), "abc.bpt ( 2 x 2 )");
    EXPECT_EQ(g.pattern.PatFileName(), "abc.bpt");
    EXPECT_EQ(g.pattern.PatDir(), "/w");
    EXPECT_EQ(prompter.msgHistory.back(), "Patroon wordt gekontroleerd...");
    EXPECT_FALSE(prompter.msgVisible);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Open Patroon");
    EXPECT_EQ(dialogs.fileRequests[0].mode, ChooserMode::Open);
    EXPECT_EQ(dialogs.fileRequests[0].nameBox, "*.BPT");
}

// Pictures are cut to at most 200 x 400, keeping the top left: 250 x 300 becomes 200 x 300, and
// 150 x 500 becomes 150 x 400, both with a warning. When nothing is cut, both set calls hit the
// same last stitch, so colour 2 overwrites 4, hence the conditional expectation.
TEST_F(OpenFixture, LargePicturesAreCutToTheirTopLeft) {
    struct Case {
        int w, h, ew, eh;
        bool warned;
    };
    for (auto c : {Case{250, 300, 200, 300, true}, Case{150, 500, 150, 400, true},
                   Case{200, 400, 200, 400, false}, Case{1, 3, 1, 3, false}}) {
        PatternGrid pic(c.w, c.h, PaletteColor(15));
        pic.set(c.ew - 1, c.eh - 1, PaletteColor(4)); // last pixel kept
        pic.set(c.w - 1, c.h - 1, PaletteColor(2));   // cut when too large
        pictures.files["/w/big.bpt"] = pic;
        if (c.warned) prompter.expectWarning("Patroon is te groot en wordt dus afgeknipt");
        open("big.bpt", {15});
        prompter.verifyDone();
        EXPECT_EQ(g.pattern.PatWidth(), c.ew);
        EXPECT_EQ(g.pattern.PatHeight(), c.eh);
        EXPECT_EQ(g.pattern.Pattern().at(c.ew - 1, c.eh - 1), c.warned ? PaletteColor(4) : PaletteColor(2));
    }
}

// A file the reader cannot load for size is refused with its name before any colour question. The
// previous pattern, its caption and the busy state stay as they were.
TEST_F(OpenFixture, APictureTooLargeToReadIsRefusedAsSuch) {
    start();
    newPattern(10, 10);
    const PatternGrid before = g.pattern.Pattern();
    pictures.tooLarge.insert("/w/reus.bpt");
    prompter.expectRefusal("reus.bpt is te groot om te openen");
    open("reus.bpt", {});
    prompter.verifyDone();
    EXPECT_EQ(g.pattern.Pattern(), before);
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 10 x 10 )");
    EXPECT_FALSE(prompter.busy);
}

// notes.bpt is not seeded, so the reader finds no picture. The refusal names the file, and the 10
// x 10 pattern stays.
TEST_F(OpenFixture, ANonPictureChangesNothing) {
    start();
    newPattern(10, 10);
    const PatternGrid before = g.pattern.Pattern();
    prompter.expectRefusal("notes.bpt is geen patroonbestand");
    open("notes.bpt", {});
    EXPECT_EQ(g.pattern.Pattern(), before);
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 10 x 10 )");
}

// Declining the mapping question leaves a picture with no palette colour at all. It must be
// refused instead of asking for a background it cannot contain.
TEST_F(OpenFixture, APictureWithoutPaletteColoursIsRefusedInsteadOfAskingForEver) {
    start();
    pictures.files["/w/photo.bpt"] = PatternGrid(3, 3, makeRgb(1, 2, 3));
    prompter.expectYesNo(texts::kAskMapToPalette, Answer::No, Answer::Yes);
    prompter.expectRefusal(std::string("photo.bpt") + texts::kNoPaletteColours);
    open("photo.bpt", {});
    EXPECT_FALSE(g.pattern.PatLoaded());
}

// The palette colours of a large picture may all lie in the part that is cut
// off: what is kept has none, so it is refused after the cut (the colour
// question would otherwise come back for ever). A large picture without any
// palette colour is refused before it is cut, as a small one is.
TEST_F(OpenFixture, ALargePictureWhosePaletteColoursAreAllCutOffIsRefused) {
    struct Case {
        int w, h;
        int x, y; // the one palette-coloured stitch, if any
        bool cut;
    };
    start();
    // The first three cases put the only palette stitch just past the kept 200 x 400 area (x 200,
    // y 400, or both). Each must warn, ask the mapping question and then refuse.
    for (auto c : {Case{201, 10, 200, 0, true}, Case{10, 401, 0, 400, true}, Case{250, 450, 220, 420, true},
                   Case{300, 10, -1, -1, true}}) {
        // Cleared each round so that the size check below counts only this round's requests, the
        // one made by newPattern.
        dialogs.paletRequests.clear();
        newPattern(10, 10);
        const PatternGrid before = g.pattern.Pattern();
        PatternGrid pic(c.w, c.h, makeRgb(1, 2, 3));
        pic.set(c.x, c.y, PaletteColor(4));
        pictures.files["/w/photo.bmp"] = pic;
        if (c.cut) prompter.expectWarning(texts::kPatternTooLarge);
        prompter.expectYesNo(texts::kAskMapToPalette, Answer::No, Answer::Yes);
        prompter.expectRefusal(std::string("photo.bmp") + texts::kNoPaletteColours);
        open("photo.bmp", {});
        prompter.verifyDone();
        EXPECT_EQ(g.pattern.Pattern(), before) << c.w << " x " << c.h;
        EXPECT_EQ(g.pattern.label(), "Naamloos ( 10 x 10 )");
        EXPECT_EQ(dialogs.paletRequests.size(), 1u) << "only the new pattern's colour is asked";
    }
}

TEST_F(OpenFixture, CancelledChooserChangesNothing) {
    start();
    // An empty name stands for the chooser being cancelled, so no dialog follows.
    open("", {});
    EXPECT_FALSE(g.pattern.PatLoaded());
}

// The background question of an opened picture starts from the colour of
// most of its stitches, which the picture certainly holds; after a colour it
// does not hold the same colour is offered again. Only the opening's question
// may be declined.
TEST_F(OpenFixture, TheBackgroundQuestionOffersThePicturesCommonestColour) {
    // The commonest index is offered. In "4440", "4F44" index 4 appears six times against one each
    // for 0 and F. "2299", "9922" ties four to four, and the lower 2 wins. "FFF0", "0FFF" gives 15
    // six times, even though the current background is 0.
    struct Case {
        const char* name;
        std::vector<std::string> ascii;
        int offered;
    };
    const Case cases[] = {
        {"mostly red", {"4440", "4F44"}, 4},
        {"a tie goes to the lower palette index", {"2299", "9922"}, 2},
        {"white the most, the current background black", {"FFF0", "0FFF"}, 15},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset each round so that the previous round's choice cannot be the colour offered.
        g.pattern.BackColor = PaletteColor(0);
        dialogs.paletRequests.clear();
        dialogs.paletMayAbandon.clear();
        pictures.files["/w/abc.bpt"] = PatternGrid::fromAscii(c.ascii);
        prompter.expectRefusal(" Gekozen kleur zit niet in patroon");
        open("abc.bpt", {14, c.offered});
        prompter.verifyDone();
        ASSERT_EQ(dialogs.paletRequests.size(), 2u);
        for (const PaletRequest& r : dialogs.paletRequests) {
            EXPECT_EQ(r.caption, "Kies achtergrondkleur");
            EXPECT_EQ(r.PaletteChoice, PaletteColor(c.offered));
            EXPECT_EQ(r.PaletteStart, PaletteColor(c.offered)) << "\"Herstel\" goes back to it";
            EXPECT_EQ(r.currentFill, PaletteColor(c.offered));
        }
        // Both palette requests, the refused one and the accepted one, may be abandoned.
        EXPECT_EQ(dialogs.paletMayAbandon, (std::vector<bool>{true, true}));
        EXPECT_EQ(g.pattern.BackColor, PaletteColor(c.offered));
    }
}

// Declining the background question (Escape, the close box) abandons the
// opening as "Annuleren" of the file chooser does: the pattern open before
// stays as it was, with its name, colours, undo copy and changed flag.
TEST_F(OpenFixture, DecliningTheBackgroundQuestionKeepsThePatternOpenBefore) {
    start();
    newPattern(6, 4, 15);
    g.pattern.editableGrid().set(2, 1, PaletteColor(4));
    g.pattern.markEdited();
    g.pattern.DrawColor = PaletteColor(9);
    // Takes an undo copy so that EditBak has a definite value to compare after the cancelled
    // opening.
    app.document().SaveUndo();
    const PatternState before = g.pattern;
    pictures.files["/w/abc.bpt"] = PatternGrid::fromAscii({"0F", "F4"});
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    dialogs.fileResults.push_back({"abc.bpt", "/w"});
    dialogs.paletResults.push_back(PaletteColor(11)); // not in the picture
    // A null palette result stands for Escape or the close box: after the refusal of 11, the
    // opening is abandoned with Outcome::Cancelled.
    dialogs.paletResults.push_back(std::nullopt);     // then Escape
    prompter.expectRefusal(" Gekozen kleur zit niet in patroon");
    EXPECT_EQ(app.document().IDM_Pat_Open_Click(), Outcome::Cancelled);
    prompter.verifyDone();
    EXPECT_EQ(g.pattern.Pattern(), before.Pattern());
    EXPECT_EQ(g.pattern.EditBak(), before.EditBak());
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 6 x 4 )");
    EXPECT_EQ(g.pattern.PatFileName(), "");
    EXPECT_EQ(g.pattern.PatWidth(), 6);
    EXPECT_EQ(g.pattern.PatHeight(), 4);
    EXPECT_EQ(g.pattern.BackColor, PaletteColor(15));
    EXPECT_EQ(g.pattern.DrawColor, PaletteColor(9));
    EXPECT_TRUE(g.pattern.PatChanged());
    EXPECT_FALSE(prompter.busy);
    EXPECT_FALSE(prompter.msgVisible);
}

// With no pattern open before, there is still none.
TEST_F(OpenFixture, DecliningTheFirstOpeningLeavesNoPattern) {
    start();
    pictures.files["/w/abc.bpt"] = PatternGrid::fromAscii({"0F", "F4"});
    dialogs.fileResults.push_back({"abc.bpt", "/w"});
    // Escape on the very first background question; no refusal comes before it.
    dialogs.paletResults.push_back(std::nullopt);
    EXPECT_EQ(app.document().IDM_Pat_Open_Click(), Outcome::Cancelled);
    EXPECT_FALSE(g.pattern.PatLoaded());
    EXPECT_FALSE(prompter.busy);
}

// A pattern without a file name makes Save ask as Save As would, with the file list disabled and
// the name before the filter. The caption then takes the SavedAs form, with two spaces before "(".
TEST_F(AppFixture, SaveOfANewPatternGoesThroughSaveAs) {
    start();
    newPattern(4, 2);
    dialogs.fileResults.push_back({"abc.BPT", "/w"});
    app.run(M::IDM_Pat_Save);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const auto& req = dialogs.fileRequests[0];
    EXPECT_EQ(req.title, "Bewaar Patroon als...");
    EXPECT_FALSE(req.fileListEnabled);
    EXPECT_TRUE(req.nameBeforeFilter);
    EXPECT_EQ(req.ChooserFilter, "*.BPT");
    ASSERT_TRUE(pictures.files.count("/w/abc.BPT"));
    EXPECT_EQ(pictures.files["/w/abc.BPT"], g.pattern.Pattern());
    EXPECT_EQ(g.pattern.label(), "abc.BPT  ( 4 x 2 )");
    EXPECT_FALSE(g.pattern.PatChanged());

    // Save again writes to the same file without a chooser.
    g.pattern.markEdited();
    g.pattern.editableGrid().set(0, 0, PaletteColor(4));
    app.run(M::IDM_Pat_Save);
    EXPECT_EQ(pictures.files["/w/abc.BPT"].at(0, 0), PaletteColor(4));
    EXPECT_FALSE(g.pattern.PatChanged());
}

// The refusal joins the not-saved text, the name in capitals and, after "\r", the writer's reason.
// The name, the caption and the changed flag stay as before the attempt.
TEST_F(AppFixture, AFailedWriteKeepsTheOldStateAndSaysSo) {
    start();
    newPattern(4, 2);
    g.pattern.markEdited();
    pictures.failWrites["/ro/abc.bpt"] = "Permission denied";
    dialogs.fileResults.push_back({"abc.bpt", "/ro"});
    prompter.expectRefusal(std::string(texts::kPatternNotSaved) + "ABC.BPT\rPermission denied");
    app.run(M::IDM_Pat_SaveAs);
    EXPECT_TRUE(g.pattern.PatChanged());
    EXPECT_EQ(g.pattern.PatFileName(), "");
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 4 x 2 )");
}

// Cancel on the save question stops both New and Open before their dialogs appear. No drops the
// changes, and the new dialog is offered the current 4 x 2 as its start.
TEST_F(AppFixture, SaveQuestionBeforeNewAndOpen) {
    start();
    newPattern(4, 2);
    g.pattern.markEdited();
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    app.run(M::IDM_Pat_New);
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    app.run(M::IDM_Pat_Open);
    EXPECT_TRUE(dialogs.newPatRequests.size() == 1 && dialogs.fileRequests.empty());
    // No: the changes are dropped and the dialog opens.
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    dialogs.newPatResults.push_back({true, 0, 0});
    app.run(M::IDM_Pat_New);
    EXPECT_EQ(dialogs.newPatRequests.back(), std::make_pair(4, 2));
}

// SaveUndo without a pattern leaves the undo grid empty. Opening the pattern menu after a stroke
// takes the undo copy and still enables Herstel.
TEST_F(AppFixture, UndoSnapshotOnlyWithAPattern) {
    start();
    app.document().SaveUndo();
    EXPECT_TRUE(g.pattern.EditBak().empty());
    newPattern(4, 2);
    g.pattern.editableGrid().set(1, 1, PaletteColor(4));
    g.pattern.markEdited(); // as after a stroke
    app.menuOpened(M::IDM_Pat);
    EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern());
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Herstel)) << "the stroke stays a step back";
}

} // namespace lorvan::test

namespace lorvan::test {

TEST_F(AppFixture, DrawingColourCannotBeTheBackground) {
    start();
    newPattern(4, 2, 15);
    // The first answer, 15, is the background and gets the refusal; the second, 4, is taken.
    dialogs.paletResults = {PaletteColor(15), PaletteColor(4)};
    prompter.expectRefusal("Kleur al gekozen als achtergrond");
    app.colourBoxes().VoorCol_Click();
    EXPECT_EQ(g.pattern.DrawColor, PaletteColor(4));
    EXPECT_EQ(dialogs.paletRequests.back().caption, "Kies TekenKleur");
    EXPECT_EQ(dialogs.paletRequests.back().PaletteChoice, PaletteColor(0)); // opens again on the old colour
}

// While the memo is being edited, each colour box shows the information prompt and beeps instead
// of opening its dialog. The stitch set without an undo copy shows that nothing was copied either.
TEST_F(AppFixture, ColourBoxesRefuseWhileMemoEditing) {
    start();
    newPattern(4, 2, 15);
    g.sendFile.memoLabel = MemoLabelMode::Editing;
    g.pattern.editableGrid().set(0, 0, PaletteColor(4));
    prompter.expect({Icon::Information, Buttons::Ok, Answer::Ok, "Zet eerst Wijzigen Memo uit", "Lorvan-SE"});
    prompter.expect({Icon::Information, Buttons::Ok, Answer::Ok, "Zet eerst Wijzigen Memo uit", "Lorvan-SE"});
    app.colourBoxes().VoorCol_Click();
    app.colourBoxes().AchterCol_Click();
    EXPECT_EQ(prompter.beeps, 2);
    EXPECT_NE(g.pattern.EditBak(), g.pattern.Pattern()); // not even the undo copy changes
}

// The pattern is all 15, so 4 is refused and 15 is accepted; busy is cleared afterwards.
TEST_F(AppFixture, BackgroundBoxAsksUntilTheColourOccurs) {
    start();
    newPattern(4, 2, 15);
    dialogs.paletResults = {PaletteColor(4), PaletteColor(15)};
    prompter.expectRefusal(" Gekozen kleur zit niet in patroon");
    app.colourBoxes().AchterCol_Click();
    EXPECT_EQ(g.pattern.BackColor, PaletteColor(15));
    EXPECT_FALSE(prompter.busy);
}

} // namespace lorvan::test
