// Memo digits: the read-out characters, editing with the mouse (cycling
// through 0..11 without touching the other digit of the byte), the two
// memo menu items, and how an edited digit changes the pattern read back.
#include <gtest/gtest.h>

#include "app/menu_enabling.h"
#include "core/sendfile/sendfile_testing.h"
#include "pattern/texts.h"
#include "sendfile/memo.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

// Button codes for the stepping calls: kLeft steps a digit down and kRight steps it up, as the
// cases below show (5 left gives 4, 3 right gives 4).
constexpr int kLeft = 1;
constexpr int kRight = 2;

// Digit 0 reads as '-', 1 to 9 as themselves, 10 as 'F', 11 as 'N', and the damaged values 12 to
// 15 as '?'; the label puts "Memo: " before the character.
TEST(MemoDigits, ShownThroughTheCharacterTable) {
    const std::string expected = "-123456789FN????";
    for (int d = 0; d < 16; ++d)
        EXPECT_EQ(memoChar(d), expected[static_cast<std::size_t>(d)]) << d;
    EXPECT_EQ(memoLabelText(11), "Memo: N");
    EXPECT_EQ(memoLabelText(0), "Memo: -");
}

// Row 1 is the low nibble of the byte at the memo base and row 2 its high nibble; rows 3 and 4 are
// the nibbles of the byte one below. So 0x21 at 500 gives rows 1 and 2 the digits 1 and 2, and
// 0x43 at 499 gives rows 3 and 4 the digits 3 and 4.
TEST(MemoDigits, RowsMapToNibblesDownFromTheMemoBase) {
    MemImage image;
    image.SetMemByte(500, 0x21);
    image.SetMemByte(499, 0x43);
    const int expected[] = {1, 2, 3, 4};
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(memoDigit(image, 500, row), expected[row - 1]) << row;
}

// The valid cycle is 0..11: left on 0 wraps to 11 and right on 11 wraps to 0. A damaged digit
// stepped up goes to 0 (15 to 0), and stepped down drops by one (13 to 12, 12 to 11).
TEST(MemoDigits, AStepChangesOneDigitAndLeavesTheOtherAlone) {
    struct Case {
        int row; // 1: low nibble, 2: high nibble
        int before;
        int button;
        int after;
    };
    const Case cases[] = {
        {1, 0, kLeft, 11},
        {1, 5, kLeft, 4},
        {1, 11, kRight, 0},
        {1, 3, kRight, 4},
        {2, 0, kLeft, 11},
        {2, 11, kRight, 0},
        {2, 9, kRight, 10},
        // Digits 12..15 only come from a damaged image.
        {1, 15, kRight, 0},
        {2, 15, kRight, 0},
        {1, 12, kLeft, 11},
        {2, 13, kLeft, 12},
        {1, 4, 4, 5}, // the middle button steps up like the right one
    };
    for (const auto& c : cases) {
        // Each case is run under three different values of the untouched nibble, so that keeping
        // it cannot pass by chance.
        for (const int other : {0x0, 0xA, 0xF}) {
            MemImage image;
            // Row 1 puts the digit in the low nibble and `other` in the high one; for example,
            // before 5 with other 0xA stores 0xA5.
            const int byte = c.row == 1 ? (other << 4) | c.before : (c.before << 4) | other;
            image.SetMemByte(300, byte);
            EXPECT_EQ(stepMemoDigit(image, 300, c.row, c.button), c.after) << c.row << " " << c.before;
            EXPECT_EQ(c.row == 1 ? image.HighNibble(300) : image.LowNibble(300), other);
            // The bytes on either side stay zero, so the step writes byte 300 alone.
            EXPECT_EQ(image.GetMemByte(299), 0);
            EXPECT_EQ(image.GetMemByte(301), 0);
        }
    }
}

TEST(MemoDigits, TwelvePressesGoRoundTheWholeCycle) {
    for (const int button : {kLeft, kRight}) {
        MemImage image;
        image.SetMemByte(300, 0x73);
        std::vector<int> seen;
        for (int i = 0; i < 12; ++i)
            seen.push_back(stepMemoDigit(image, 300, 2, button));
        EXPECT_EQ(image.GetMemByte(300), 0x73);
        // The sort makes the up and down orders compare equal.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    }
}

// A stored two-colour pattern of 4 x 6 on screen, as placed.
void storedPattern(Harness& h) {
    // Each row holds a single contrast stitch on white. After storing it into an empty image, the
    // pattern is linked to number 901.
    h.loadPattern(PatternGrid::fromAscii({"0FFF", "F0FF", "FF0F", "FFF0", "0F0F", "F0F0"}));
    h.stored.IDM_PAT_ToVB_Click();
    ASSERT_EQ(h.g.pattern.SourcePatNo(), 901);
}

// Three cases: a pattern that was never stored, a stored multi-colour pattern, and a stored
// pattern with single-colour rows. Only the last turns the read-out on.
TEST(MemoMenu, ReadOutOnlyForAStoredPatternOfSingleColourRows) {
    {
        Harness h;
        h.loadPattern(PatternGrid::fromAscii({"0F", "F0"}));
        h.prompter.expectInfo(texts::kMemoOnlyStored);
        h.memo.IDM_Memo_Click();
        EXPECT_FALSE(menuStateOf(h.g).isChecked(MenuId::IDM_Memo));
        EXPECT_FALSE(h.g.sendFile.memoLabelShown());
    }
    {
        Harness h;
        // These rows hold two contrast colours. The multi-colour question is answered OK so that
        // the pattern is stored as colour passes, and then the read-out is refused.
        h.loadPattern(PatternGrid::fromAscii({"F14F", "F14F"}));
        h.prompter.expect({Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle});
        h.stored.IDM_PAT_ToVB_Click();
        h.prompter.expectInfo(texts::kMemoMultiColour);
        h.memo.IDM_Memo_Click();
        EXPECT_FALSE(menuStateOf(h.g).isChecked(MenuId::IDM_Memo));
        h.menus.IDM_VB_Click();
        EXPECT_TRUE(menuStateOf(h.g).isEnabled(MenuId::IDM_VB_Memo)) << "editing stays available";
    }
    Harness h;
    storedPattern(h);
    h.memo.IDM_Memo_Click();
    EXPECT_TRUE(menuStateOf(h.g).isChecked(MenuId::IDM_Memo));
    EXPECT_TRUE(h.g.sendFile.memoLabelShown());
    // A freshly stored pattern has digit 0 in row 3, which shows as '-'.
    h.memo.showMemoDigit(3);
    EXPECT_EQ(h.g.sendFile.memoLabelText, "Memo: -");
    // Moving over the label clears both the memo read-out and the position label.
    h.g.view.posLabelText = " 1, 3";
    h.memo.MemoLabel_MouseMove();
    EXPECT_EQ(h.g.sendFile.memoLabelText, "");
    EXPECT_EQ(h.g.view.posLabelText, "");
    // A second click toggles the read-out off again.
    h.memo.IDM_Memo_Click();
    EXPECT_FALSE(menuStateOf(h.g).isChecked(MenuId::IDM_Memo));
    EXPECT_FALSE(h.g.sendFile.memoLabelShown());
}

TEST(MemoMenu, EditingLocksTheEditorAndRaisesASmallZoom) {
    Harness h;
    storedPattern(h);
    h.g.view.Zoom = 2;
    // Drawing a stitch makes the undo copy differ from the picture, so the equality checked after
    // the click proves that a new copy was taken.
    h.g.pattern.editableGrid().set(0, 0, PaletteColor(4)); // the undo copy now differs
    h.prompter.expectInfo(texts::kMemoEditHelp);
    h.memo.IDM_VB_Memo_Click();
    h.prompter.verifyDone();
    // A zoom of 2 is raised to 8, and the cell width follows it.
    EXPECT_EQ(h.g.view.Zoom, 8);
    EXPECT_EQ(h.g.pattern.EditBak(), h.g.pattern.Pattern()) << "the undo copy is taken";
    EXPECT_EQ(h.g.view.CellWidth, 8) << "the edit view is laid out at the new zoom";
    EXPECT_TRUE(h.memo.memoEditing());
    EXPECT_TRUE(h.g.sendFile.memoLabelShown());
    // While editing, the label colour is 9; it goes back to 12 when editing ends.
    EXPECT_EQ(h.g.sendFile.memoLabelColour(), 9);
    for (MenuId m : {MenuId::IDM_Pat, MenuId::IDM_Afbeelding, MenuId::IDM_Knipsel})
        EXPECT_FALSE(menuStateOf(h.g).isEnabled(m));
    h.menus.IDM_VB_Click();
    for (MenuId m : {MenuId::IDM_VB_New, MenuId::IDM_VB_Open, MenuId::IDM_VB_Save, MenuId::IDM_VB_SaveAs,
                     MenuId::IDM_VB_ToKH, MenuId::IDM_Vb_FromKH})
        EXPECT_FALSE(menuStateOf(h.g).isEnabled(m));
    EXPECT_TRUE(menuStateOf(h.g).isEnabled(MenuId::IDM_VB_Memo));

    // Presses step the digit of the row under the pointer.
    h.g.sendFile.saved(h.g.sendFile.origin());
    // Row 3 is the low nibble of the byte one below the memo base. A left press from 0 wraps it to
    // 11, shown as 'N' and stored as 0x0B.
    h.memo.EditMemoDigit(kLeft, 3);
    EXPECT_EQ(h.g.sendFile.memoLabelText, "Memo: N");
    EXPECT_EQ(h.image().GetMemByte(32478), 0x0B);
    EXPECT_TRUE(h.g.sendFile.SendFileChanged());
    // Rows outside the pattern have no digit to change.
    const MemImage before = h.image();
    // The pattern has 6 rows. Row 0, a negative row and rows above 6 change nothing.
    for (int row : {0, -1, 7, 400})
        h.memo.EditMemoDigit(kRight, row);
    EXPECT_TRUE(sameImage(before, h.image()));

    // A second click ends editing. The zoom is not restored, and the label hides because the
    // read-out item was never checked.
    h.memo.IDM_VB_Memo_Click(); // editing ends
    EXPECT_FALSE(h.memo.memoEditing());
    EXPECT_EQ(h.g.view.Zoom, 8) << "the zoom stays";
    EXPECT_EQ(h.g.sendFile.memoLabelColour(), 12);
    EXPECT_FALSE(h.g.sendFile.memoLabelShown()) << "the read-out was not asked for";
    for (MenuId m : {MenuId::IDM_Pat, MenuId::IDM_Afbeelding, MenuId::IDM_Knipsel})
        EXPECT_TRUE(menuStateOf(h.g).isEnabled(m));
}

TEST(MemoMenu, EditingNeedsAStoredPattern) {
    Harness h;
    // The undo copy is the picture as loaded; one stitch drawn since.
    const PatternGrid undoCopy = PatternGrid::fromAscii({"0F", "FF"});
    h.loadPattern(undoCopy);
    // One stitch changed after loading, so that taking an undo copy would show.
    h.g.pattern.editableGrid().set(1, 1, PaletteColor(0));
    // The pattern was loaded but never stored, so editing does not start.
    h.memo.IDM_VB_Memo_Click();
    EXPECT_FALSE(h.memo.memoEditing());
    EXPECT_EQ(h.g.pattern.EditBak(), undoCopy) << "no undo copy taken";
}

TEST(MemoMenu, AnEditedDigitChangesHowThePatternComesBack) {
    const Rgb white = PaletteColor(15);
    const Rgb green = PaletteColor(2);
    const Rgb black = PaletteColor(0);
    {
        // Row 3 set to 5: yarn 5 is asked; rows 1-2 keep the drawing colour
        // the decoding starts with, rows 3 and up take yarn 5's colour.
        Harness h;
        storedPattern(h);
        for (int i = 0; i < 5; ++i)
            h.memo.EditMemoDigit(kRight, 3);
        h.dialogs.patternsResults.push_back({false, 0});
        h.answerPalet({white, green});
        h.g.pattern.DrawColor = black;
        h.stored.IDM_Pat_FromVB_Click();
        h.prompter.verifyDone();
        // The palette dialog asks for the background first and then for yarn 5.
        EXPECT_EQ(h.paletCaptions(), (std::vector<std::string>{texts::kChooseBackground, "Kies Kleur 5"}));
        // The grid lists the top row first, so its last two lines are rows 1 and 2, still in black
        // (the drawing colour). The four rows above take green, the colour answered for yarn 5.
        EXPECT_EQ(h.g.pattern.Pattern().toAscii(),
                  (std::vector<std::string>{"2FFF", "F2FF", "FF2F", "FFF2", "0F0F", "F0F0"}));
    }
    {
        // Row 4 set to 5 breaks the memo: read with the drawing colour only.
        Harness h;
        storedPattern(h);
        for (int i = 0; i < 5; ++i)
            h.memo.EditMemoDigit(kRight, 4);
        h.dialogs.patternsResults.push_back({false, 0});
        h.answerPalet({white, green});
        h.prompter.expectRefusal(texts::kMemoEvenOdd);
        h.stored.IDM_Pat_FromVB_Click();
        h.prompter.verifyDone();
        // With the memo refused, every contrast stitch comes back in one colour, including rows 1
        // and 2, which were black in the first case.
        EXPECT_EQ(h.g.pattern.Pattern().toAscii(),
                  (std::vector<std::string>{"2FFF", "F2FF", "FF2F", "FFF2", "2F2F", "F2F2"}));
    }
}

} // namespace
} // namespace lorvan::test
