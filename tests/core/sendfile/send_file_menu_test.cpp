// The "&Verzendbestand" menu: enabling when it opens, a new image, opening
// and saving the send file (and never losing it), and the save question
// that guards every command replacing the image.
#include <gtest/gtest.h>

#include "app/menu_enabling.h"
#include "common/paths.h"
#include "core/sendfile/sendfile_testing.h"
#include "sendfile/patterns_list.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

// Copies the image's bytes into a vector, so they can be compared directly with the bytes the
// in-memory file store kept for a written path.
std::vector<std::uint8_t> bytesOf(const MemImage& image) {
    return {image.bytes().begin(), image.bytes().end()};
}

// An image with one pattern, 901, placed from the pattern on screen.
void withOnePattern(Harness& h) {
    // A grid of 4 stitches by 2 rows, opened as if from a pattern file. Placing it from the screen
    // links the screen pattern to the new entry.
    h.loadPattern(PatternGrid::fromAscii({"0FF0", "F00F"}));
    h.stored.IDM_PAT_ToVB_Click();
    // The first directory entry counts 4 stitches, the width of each row, which shows the pattern
    // landed in slot 0 of the empty image.
    ASSERT_EQ(h.dir()[0].Stitches, 4);
}

TEST(SendFileMenu, EnablingFollowsStoredPatternsAndMemoEditing) {
    struct Case {
        bool stored;
        bool editing;
        bool fromImage; // SourcePatNo above 0
    };
    // Four states: an empty image; a stored pattern with the screen pattern cut loose; one still
    // linked to it; and the linked one while its memo is being edited.
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{true, false, true},
                         Case{true, true, true}}) {
        Harness h;
        if (c.stored) withOnePattern(h);
        // Renumbering to 0 cuts the screen pattern's link to the image, so the Memo entry must be
        // disabled even though a pattern is still stored.
        if (!c.fromImage) h.g.pattern.renumber(0);
        h.g.sendFile.memoLabel = c.editing ? MemoLabelMode::Editing : MemoLabelMode::Hidden;
        // One changed cell makes the pattern differ from its undo copy, so the next check passes
        // only if opening the menu copies the pattern again.
        h.g.pattern.editableGrid().set(0, 0, PaletteColor(4)); // the undo copy now differs
        h.menus.IDM_VB_Click();
        EXPECT_EQ(h.g.pattern.EditBak(), h.g.pattern.Pattern()) << "opening the menu takes the undo copy";
        const MenuState m = menuStateOf(h.g);
        // New, Open and taking from the machine depend only on memo editing, not on whether
        // anything is stored.
        EXPECT_EQ(m.isEnabled(MenuId::IDM_VB_New), !c.editing);
        EXPECT_EQ(m.isEnabled(MenuId::IDM_VB_Open), !c.editing);
        EXPECT_EQ(m.isEnabled(MenuId::IDM_Vb_FromKH), !c.editing);
        // Saving and sending need a stored pattern and are also blocked while the memo is being
        // edited.
        for (MenuId id : {MenuId::IDM_VB_Save, MenuId::IDM_VB_SaveAs, MenuId::IDM_VB_ToKH})
            EXPECT_EQ(m.isEnabled(id), c.stored && !c.editing) << c.stored << c.editing;
        // The Memo entry follows only the link to the image, whether or not the memo is being
        // edited.
        EXPECT_EQ(m.isEnabled(MenuId::IDM_VB_Memo), c.fromImage);
        // Removing is offered exactly when taking out is.
        h.menus.IDM_Pat_Click();
        // Both checks read the state taken after the send-file menu opened; removing follows only
        // whether a pattern is stored.
        EXPECT_EQ(m.isEnabled(MenuId::IDM_VB_Verwijder), c.stored);
        EXPECT_EQ(m.isEnabled(MenuId::IDM_VB_Verwijder), m.isEnabled(MenuId::IDM_Pat_FromVB));
    }
}

// Three patterns placed from the screen, 901 to 903; the pattern on screen
// is 903.
void withThreePatterns(Harness& h) {
    // Widths 4, 6 and 8 stitches make each entry distinct, so slot order can be read back from the
    // directory.
    for (const auto& rows :
         {std::vector<std::string>{"0FF0", "F00F"}, std::vector<std::string>{"0F0F0F", "0F0F0F"},
          std::vector<std::string>{"00FF00FF", "F0F0F0F0", "0000FFFF", "FFFF0000"}}) {
        h.loadPattern(PatternGrid::fromAscii(rows));
        // Each placement must succeed, because the numbers 901 to 903 depend on all three being
        // stored in turn.
        ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
    }
    ASSERT_EQ(h.dir()[2].Number, 903);
    // Marking the image saved clears its changed flag, so a test can tell whether removing set it
    // again.
    h.g.sendFile.saved(h.g.sendFile.origin());
}

TEST(SendFileMenu, RemoveAsksForThePatternAndItsRemoval) {
    struct Case {
        const char* name;
        bool cancelList;
        Answer answer;
        Outcome outcome;
    };
    for (const Case& c : {Case{"removed", false, Answer::Yes, Outcome::Done},
                          Case{"not agreed", false, Answer::No, Outcome::Cancelled},
                          Case{"list cancelled", true, Answer::No, Outcome::Cancelled}}) {
        Harness h;
        withThreePatterns(h);
        const MemImage before = h.image();
        // The expected list is built from the directory before removal, to compare with what the
        // list dialog was shown.
        const PatternsRequest list = makePatternsRequest(h.dir());
        // The list answers index 1, the second entry, which is pattern 902.
        h.dialogs.patternsResults.push_back({c.cancelList, 1});
        if (!c.cancelList) h.prompter.expectYesNo("Patroon 902 verwijderen?", c.answer, Answer::No);
        EXPECT_EQ(h.stored.IDM_VB_Verwijder_Click(), c.outcome) << c.name;
        h.prompter.verifyDone();
        ASSERT_EQ(h.dialogs.patternsRequests.size(), 1u);
        EXPECT_EQ(h.dialogs.patternsRequests[0].lines, list.lines) << "the list of \"&Uit VerzendBestand\"";
        // The flag comes back only on a completed removal, because the set-up cleared it.
        EXPECT_EQ(h.g.sendFile.SendFileChanged(), c.outcome == Outcome::Done) << c.name;
        if (c.outcome != Outcome::Done) {
            // A refusal or a cancelled list leaves every byte as it was.
            EXPECT_TRUE(sameImage(before, h.image())) << c.name;
            continue;
        }
        // Removal compacts the directory: 901 stays in slot 0, 903 moves down to slot 1, and the
        // last slot is emptied to 0 stitches.
        EXPECT_EQ(h.dir()[0].Number, 901);
        EXPECT_EQ(h.dir()[1].Number, 903);
        EXPECT_EQ(h.dir()[2].Stitches, 0);
        // The pattern on screen, 903, moved to slot 1 and stays linked to it.
        EXPECT_EQ(h.g.pattern.SourcePatNo(), 902) << "slot 1 is addressed as 901 + 1";
        // The memo base follows the moved block to slot 1.
        EXPECT_EQ(h.g.sendFile.MemoBase, memoBaseOfSlot(h.image(), 1));
        // The title keeps the pattern's own number, 903, while its link now reads 902.
        EXPECT_EQ(h.g.pattern.PatTitle(), "Patroon 903");
        // A new pattern takes the freed number.
        h.loadPattern(PatternGrid::fromAscii({"0F", "F0"}));
        ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
        // The new pattern goes in slot 2 under the lowest free number, 902, rather than 904.
        EXPECT_EQ(h.dir()[2].Number, 902);
        EXPECT_EQ(h.g.pattern.PatTitle(), "Patroon 902");
    }
}

// Index 2 picks 903, the pattern linked to the screen.
TEST(SendFileMenu, RemovingThePatternOnScreenDetachesIt) {
    Harness h;
    withThreePatterns(h);
    h.dialogs.patternsResults.push_back({false, 2});
    h.prompter.expectYesNo("Patroon 903 verwijderen?", Answer::Yes, Answer::No);
    EXPECT_EQ(h.stored.IDM_VB_Verwijder_Click(), Outcome::Done);
    h.prompter.verifyDone();
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 0);
    EXPECT_TRUE(h.g.pattern.PatLoaded()) << "the pattern stays on screen";
    EXPECT_EQ(h.dir()[2].Stitches, 0);
    EXPECT_TRUE(h.g.sendFile.SendFileChanged());
}

TEST(SendFileMenu, NewAsksAboutAChangedImageFirst) {
    struct Case {
        Answer answer;
        bool replaced;
    };
    // No discards the changes and lets New go on; Cancel stops it. Yes, which saves first, is
    // covered in the failed-write and save-question tests.
    for (const Case c : {Case{Answer::No, true}, Case{Answer::Cancel, false}}) {
        Harness h;
        withOnePattern(h);
        // Gives the image a file name and keeps the changed flag left by the placement, so New has
        // a named, changed image to ask about.
        h.g.sendFile.replace(h.g.sendFile.memImage(),
                             SendFileOrigin::file(h.g.sendFile.SendFileDir(), "oud.bvb"),
                             h.g.sendFile.SendFileChanged());
        const MemImage before = h.image();
        h.prompter.expectYesNoCancel(texts::kAskSaveSendFile, c.answer);
        h.doc.IDM_VB_New_Click();
        h.prompter.verifyDone();
        // Neither answer writes anything: No skips saving and Cancel stops before it.
        EXPECT_TRUE(h.files.written.empty());
        // The Cancel is recorded in the shared dialog state.
        EXPECT_EQ(h.g.dialog.Cancelled, !c.replaced);
        if (c.replaced) {
            MemImage empty;
            makeEmptyImage(empty);
            EXPECT_TRUE(sameImage(empty, h.image()));
            EXPECT_EQ(h.dir(), PatDirectoryT{});
            EXPECT_FALSE(h.g.sendFile.SendFileChanged());
            EXPECT_EQ(h.g.sendFile.SendFileName(), "");
            EXPECT_EQ(h.g.pattern.PatTitle(), "Naamloos");
        } else {
            EXPECT_TRUE(sameImage(before, h.image()));
            EXPECT_TRUE(h.g.sendFile.SendFileChanged());
            EXPECT_EQ(h.g.sendFile.SendFileName(), "oud.bvb");
            EXPECT_EQ(h.g.pattern.PatTitle(), "Patroon 901");
        }
    }
}

TEST(SendFileMenu, NewDetachesOnlyAPatternTakenFromTheImage) {
    Harness h;
    h.loadPattern(PatternGrid(26, 35, PaletteColor(15)));
    // Named as a file, then linked to 901 by renumbering, so it counts as taken from the image.
    h.g.pattern.rename(PatternName{"TEST.BPT", CaptionForm::Plain, "test.bpt", "/patronen"});
    h.g.pattern.renumber(901);
    // Whatever the memo mode, New must hide the label and uncheck the Memo entry.
    h.g.sendFile.memoLabel = MemoLabelMode::Reading;
    h.g.sendFile.memoLabel = MemoLabelMode::Editing;
    h.doc.IDM_VB_New_Click();
    EXPECT_EQ(h.g.pattern.PatTitle(), "Naamloos");
    EXPECT_EQ(h.g.pattern.label(), "Naamloos ( 26 x 35 )");
    EXPECT_EQ(h.g.pattern.PatFileName(), "");
    EXPECT_EQ(h.g.pattern.PatDir(), "");
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 0);
    EXPECT_FALSE(h.g.sendFile.memoLabelShown());
    EXPECT_FALSE(menuStateOf(h.g).isChecked(MenuId::IDM_VB_Memo));

    // A second harness whose pattern is never renumbered: New must leave its title and file name
    // alone.
    Harness fromFile;
    fromFile.loadPattern(PatternGrid(26, 35, PaletteColor(15)));
    fromFile.doc.IDM_VB_New_Click();
    EXPECT_EQ(fromFile.g.pattern.PatTitle(), "TEST.BPT");
    EXPECT_EQ(fromFile.g.pattern.label(), "TEST.BPT ( 26 x 35 )");
    EXPECT_EQ(fromFile.g.pattern.PatFileName(), "test.bpt");
}

TEST(SendFileMenu, SavingANewImageAsksForANameOnceThenSavesUnderIt) {
    Harness h;
    withOnePattern(h);
    // The chooser's scripted answer, a name and a directory, both of which become the send file's
    // origin.
    h.dialogs.fileResults.push_back({"breien.bvb", "/werk"});
    EXPECT_EQ(h.doc.IDM_VB_Save_Click(), Outcome::Done);
    ASSERT_EQ(h.dialogs.fileRequests.size(), 1u);
    const FileFormRequest& r = h.dialogs.fileRequests[0];
    EXPECT_EQ(r.title, "Bewaar Verzendbestand als...");
    EXPECT_EQ(r.mode, ChooserMode::Save) << "an existing file gets the replace question";
    // The list shows the disk files as well; a name typed without a dot is
    // still a send file.
    EXPECT_EQ(r.fileFilter, "*.BVB;*.IMG;*.PDD1");
    EXPECT_EQ(r.ChooserFilter, "*.BVB");
    EXPECT_EQ(r.nameBox, "");
    EXPECT_FALSE(r.fileListEnabled);
    EXPECT_EQ(h.g.chooser.ChooserFilter, "*.BVB");

    ASSERT_EQ(h.files.files.count("/werk/breien.bvb"), 1u);
    EXPECT_EQ(h.files.files["/werk/breien.bvb"], bytesOf(h.image()));
    // The file is exactly 32768 bytes, the one length that opening accepts.
    EXPECT_EQ(h.files.files["/werk/breien.bvb"].size(), 32768u);
    EXPECT_EQ(h.g.sendFile.SendFileName(), "breien.bvb");
    EXPECT_EQ(h.g.sendFile.SendFileDir(), "/werk");
    // A successful write clears the changed flag.
    EXPECT_FALSE(h.g.sendFile.SendFileChanged());

    // The second save writes the same file without asking.
    h.poke([&](sendfile::MemImage& m) { m.SetMemByte(32479, 0x05); });
    // poke keeps the changed flag as it was; the empty edit goes through the document's own edit
    // path.
    h.g.sendFile.edit([](sendfile::MemImage&) {});
    EXPECT_EQ(h.doc.IDM_VB_Save_Click(), Outcome::Done);
    // No second chooser: the stored name and directory are reused.
    EXPECT_EQ(h.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(h.files.written, (std::vector<std::string>{"/werk/breien.bvb", "/werk/breien.bvb"}));
    // Byte 32479, set by the poke, reached the file, so the second write used the current image.
    EXPECT_EQ(h.files.files["/werk/breien.bvb"][32479], 0x05);

    // Save as offers the current name, in the current directory.
    h.dialogs.fileResults.push_back({"", ""});
    // An empty name and directory are how the scripted chooser cancels.
    EXPECT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Cancelled);
    EXPECT_EQ(h.dialogs.fileRequests[1].nameBox, "breien.bvb");
    EXPECT_EQ(h.dialogs.fileRequests[1].dir, "/werk");
    // A cancelled Save as leaves the chosen file empty and writes nothing beyond the two earlier
    // saves.
    EXPECT_TRUE(h.g.chooser.ChosenFile.empty());
    EXPECT_EQ(h.files.written.size(), 2u);
}

TEST(SendFileMenu, SavedFileOpensToTheSameImageAndDirectory) {
    Harness h;
    withOnePattern(h);
    // A second, three-colour pattern of 3 stitches by 4 rows, so the saved image holds two
    // entries.
    h.loadPattern(PatternGrid::fromAscii({"F1F", "F1F", "4FF", "4FF"}));
    h.stored.IDM_PAT_ToVB_Click();
    const MemImage saved = h.image();
    const PatDirectoryT dir = h.dir();
    h.dialogs.fileResults.push_back({"twee.bvb", "/werk"});
    ASSERT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Done);

    // A separate state: a different screen pattern linked to 901, no file name and a current
    // directory of /elders. The copied file map gives it the saved file.
    Harness other;
    other.loadPattern(PatternGrid(4, 4, PaletteColor(15)));
    other.g.pattern.renumber(901);
    other.files.files = h.files.files;
    other.g.sendFile.replace(other.g.sendFile.memImage(), SendFileOrigin::none("/elders"),
                             other.g.sendFile.SendFileChanged());
    other.dialogs.fileResults.push_back({"twee.bvb", "/werk"});
    other.doc.IDM_VB_Open_Click();
    ASSERT_EQ(other.dialogs.fileRequests.size(), 1u);
    const FileFormRequest& r = other.dialogs.fileRequests[0];
    EXPECT_EQ(r.title, "Open Verzendbestand");
    EXPECT_EQ(r.mode, ChooserMode::Open) << "a name that does not exist is refused";
    // The Open chooser starts in the image's current directory, not where the file was saved.
    EXPECT_EQ(r.dir, "/elders");
    EXPECT_EQ(r.fileFilter, "*.BVB;*.IMG;*.PDD1");
    EXPECT_TRUE(r.fileListEnabled);
    // The opened image and directory match what was saved.
    EXPECT_TRUE(sameImage(saved, other.image()));
    EXPECT_EQ(other.dir(), dir);
    EXPECT_EQ(other.g.sendFile.SendFileName(), "twee.bvb");
    EXPECT_EQ(other.g.sendFile.SendFileDir(), "/werk");
    EXPECT_FALSE(other.g.sendFile.SendFileChanged());
    EXPECT_EQ(other.g.pattern.PatTitle(), "Naamloos") << "the pattern on screen is cut loose";
    EXPECT_FALSE(other.prompter.busy);
}

TEST(SendFileMenu, AFileOfAnyOtherLengthIsNoSendFile) {
    // Empty, one byte, one byte short, one byte over and double the length. None of them is
    // exactly 32768 bytes.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{32767}, std::size_t{32769}, std::size_t{65536}}) {
        Harness h;
        withOnePattern(h);
        // Clearing the changed flag means no save question comes before the chooser, so only the
        // refusal is scripted.
        h.g.sendFile.saved(h.g.sendFile.origin());
        h.g.sendFile.replace(h.g.sendFile.memImage(),
                             SendFileOrigin::file(h.g.sendFile.SendFileDir(), "oud.bvb"),
                             h.g.sendFile.SendFileChanged());
        const MemImage before = h.image();
        // Every case is filled with 0x11; only the length varies.
        h.files.files["/d/fout.bvb"] = std::vector<std::uint8_t>(size, 0x11);
        h.dialogs.fileResults.push_back({"fout.bvb", "/d"});
        h.prompter.expectRefusal("fout.bvb is geen geldig verzendbestand");
        h.doc.IDM_VB_Open_Click();
        h.prompter.verifyDone();
        EXPECT_TRUE(sameImage(before, h.image())) << size;
        EXPECT_EQ(h.g.sendFile.SendFileName(), "oud.bvb");
        // A refused file also keeps the screen pattern's link to 901.
        EXPECT_EQ(h.g.pattern.SourcePatNo(), 901) << "the pattern stays linked";
    }
}

TEST(SendFileMenu, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    Harness h;
    withOnePattern(h);
    // Saved first, so no save question comes before the chooser.
    h.g.sendFile.saved(h.g.sendFile.origin());
    const MemImage before = h.image();
    h.dialogs.fileResults.push_back({"weg.bvb", "/d"});
    // The missing file makes the store report "bestand niet gevonden". The message shows it after
    // the name, the cannot-read text and a carriage return.
    h.prompter.expectRefusal(std::string("weg.bvb") + texts::kCannotReadSendFile + "\rbestand niet gevonden");
    h.doc.IDM_VB_Open_Click();
    h.prompter.verifyDone();
    EXPECT_TRUE(sameImage(before, h.image()));

    // Cancelling the chooser ends the command silently.
    h.dialogs.fileResults.push_back({"", ""});
    // No prompt is scripted for a cancelled chooser.
    h.doc.IDM_VB_Open_Click();
    EXPECT_TRUE(sameImage(before, h.image()));
}

TEST(SendFileMenu, AFailedWriteKeepsTheOldFileAndTheChangedFlag) {
    Harness h;
    withOnePattern(h);
    h.g.sendFile.replace(h.g.sendFile.memImage(), SendFileOrigin::file("/d", "oud.bvb"),
                         h.g.sendFile.SendFileChanged());
    // An existing file of 0x42 bytes. The store replaces it only on a successful write, so the
    // failed save must leave it whole.
    h.files.files["/d/oud.bvb"] = std::vector<std::uint8_t>(32768, 0x42);
    // Every write now fails with "schijf vol".
    h.files.failWrites = true;
    h.prompter.expectRefusal(std::string("oud.bvb") + texts::kCannotWriteSendFile + "\rschijf vol");
    // A write failure returns Failed, which is distinct from Cancelled.
    EXPECT_EQ(h.doc.IDM_VB_Save_Click(), Outcome::Failed);
    h.prompter.verifyDone();
    EXPECT_TRUE(h.g.sendFile.SendFileChanged());
    EXPECT_EQ(h.files.files["/d/oud.bvb"], std::vector<std::uint8_t>(32768, 0x42));

    // Save as under a new name: the name stays the old one.
    h.dialogs.fileResults.push_back({"nieuw.bvb", "/e"});
    h.prompter.expectRefusal(std::string("nieuw.bvb") + texts::kCannotWriteSendFile + "\rschijf vol");
    EXPECT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Failed);
    // A failed Save as keeps the old name and directory.
    EXPECT_EQ(h.g.sendFile.SendFileName(), "oud.bvb");
    EXPECT_EQ(h.g.sendFile.SendFileDir(), "/d");

    // The save question takes the failed save as cancelled: the image is
    // not thrown away.
    const MemImage before = h.image();
    // Yes tries to save under the old name. That write fails and is reported, and the question
    // then counts as cancelled.
    h.prompter.expectYesNoCancel(texts::kAskSaveSendFile, Answer::Yes);
    h.prompter.expectRefusal(std::string("oud.bvb") + texts::kCannotWriteSendFile + "\rschijf vol");
    h.doc.IDM_VB_New_Click();
    h.prompter.verifyDone();
    EXPECT_TRUE(h.g.dialog.Cancelled);
    EXPECT_TRUE(sameImage(before, h.image()));
    EXPECT_TRUE(h.g.sendFile.SendFileChanged());
}

TEST(SendFileMenu, SaveQuestionAnsweredYes) {
    {
        // A named image is saved; an earlier cancelled chooser does not make
        // the question count as cancelled.
        Harness h;
        withOnePattern(h);
        h.g.sendFile.replace(h.g.sendFile.memImage(),
                             SendFileOrigin::file(h.g.sendFile.SendFileDir(), "a.bvb"),
                             h.g.sendFile.SendFileChanged());
        // A cleared chosen file stands for an earlier cancelled chooser.
        h.g.chooser.ChosenFile.clear();
        h.prompter.expectYesNoCancel(texts::kAskSaveSendFile, Answer::Yes);
        // False means the caller may go on: the image was saved.
        EXPECT_FALSE(h.doc.AskSaveSendFile());
        // The written path is the bare name, as joinPath gives for an empty directory.
        EXPECT_EQ(h.files.written, std::vector<std::string>{"a.bvb"});
        EXPECT_FALSE(h.g.sendFile.SendFileChanged());
    }
    {
        // An unnamed image whose chooser is cancelled: nothing written, cancelled.
        Harness h;
        withOnePattern(h);
        h.prompter.expectYesNoCancel(texts::kAskSaveSendFile, Answer::Yes);
        // The image has no name yet, so Yes opens the chooser, which is answered with a cancel.
        h.dialogs.fileResults.push_back({"", ""});
        // True means the calling command must stop.
        EXPECT_TRUE(h.doc.AskSaveSendFile());
        EXPECT_TRUE(h.g.dialog.Cancelled);
        EXPECT_TRUE(h.files.written.empty());
    }
    {
        Harness h;
        // A fresh harness holds an unchanged empty image, so no prompt is scripted.
        EXPECT_FALSE(h.doc.AskSaveSendFile()) << "an unchanged image asks nothing";
    }
}

TEST(JoinPath, ChosenFileInsideItsDirectory) {
    // An empty directory gives the name alone.
    EXPECT_EQ(joinPath("", "a.bvb"), "a.bvb");
    EXPECT_EQ(joinPath("/werk", "a.bvb"), "/werk/a.bvb");
    // A directory ending in a slash gets no second slash.
    EXPECT_EQ(joinPath("/werk/", "a.bvb"), "/werk/a.bvb");
    // A directory ending in a backslash is joined as it stands, without a slash.
    EXPECT_EQ(joinPath("C:\\werk\\", "a.bvb"), "C:\\werk\\a.bvb");
}

} // namespace
} // namespace lorvan::test
