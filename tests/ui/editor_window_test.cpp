// The editor in the window, driven by real mouse events on the offscreen
// platform: the tool palette, drawing with the rubber band on the screen,
// the wheel, the text window with a real font, and the system clipboard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/app.h"
#include "common/text_format.h"
#include "editor/stitch_alphabets.h"
#include "editor/text_stamp.h"
#include "editor/texts.h"
#include "editor/tool_palette.h"
#include "editor/tool_table.h"
#include "modal_script.h"
#include "pattern/texts.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_text_rasteriser.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "ui/app/edit_pic.h"
#include "ui/app/main_window.h"
#include "ui/app/program.h"
#include "ui/app/qt_dialog_host.h"
#include "ui/app/translation.h"
#include "ui/editor/text_input_form.h"
#include "ui/editor/tools_palette.h"
#include "window_fixture.h"

namespace lorvan::test {
namespace {

using M = MenuId;
using namespace lorvan::editor;

// A font every test machine has (Debian's fonts-dejavu-core).
const char* const kTestFont = "DejaVu Sans";

// EditorWindow runs the whole window through WindowFixture and keeps pic, the editing view that
// every mouse and wheel event below is sent to.
class EditorWindow : public WindowFixture {
  protected:
    EditorWindow() { startFont = kTestFont; }
    ui::EditPic* pic = window.editPic();

    // Queues one answer for the new-pattern dialog and one for the palette dialog before the menu
    // item runs, since the item asks for both. markSaved afterwards makes the test's own strokes
    // the only unsaved change.
    void newPattern(int w, int h) {
        dialogs.newPatResults.push_back({false, w, h});
        dialogs.paletResults.push_back(PaletteColor(15));
        window.action(M::IDM_Pat_New)->trigger();
        g.pattern.markSaved();
    }
    // The widget point over the middle of cell (column, row) of the view
    // (the view's pixels start inside its 1-pixel frame).
    QPoint cell(int column, int row) const {
        // x lands in the middle of the cell; y lands one pixel below its top edge. With CellWidth
        // and CellHeight 8, cell(2, 3) gives (1 + 16 + 4, 1 + 24 + 1) = (21, 26).
        return {1 + column * g.view.CellWidth + g.view.CellWidth / 2, 1 + row * g.view.CellHeight + 1};
    }
    void clickTool(int tool, Qt::MouseButton button = Qt::LeftButton) {
        // The palette is two columns 33 pixels wide with rows 32 pixels high. Tools above 1 are
        // moved down by 4 to get their cell index, and the click goes 10 pixels into that cell.
        // For example, tool 7 gives index 3, which is the right column of row 1, so the click is
        // at (43, 42).
        const int index = tool > 1 ? tool - 4 : tool;
        QTest::mouseClick(window.tools(), button, {}, QPoint((index % 2) * 33 + 10, (index / 2) * 32 + 10));
    }
    // A move with buttons held, as the window system delivers it during a drag.
    void moveHeld(QPoint at, Qt::MouseButtons buttons = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
        // The button field is NoButton while the held-buttons field carries `buttons`, which is
        // how a drag move looks. The view then treats it as part of a stroke, not a hover.
        QMouseEvent e(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, buttons, mods);
        QApplication::sendEvent(pic, &e);
    }
    void wheel(int notches, Qt::KeyboardModifiers mods = {}, Qt::MouseButtons held = Qt::NoButton) {
        const QPoint at = cell(1, 1);
        // A vertical angle delta of 120 per notch is the standard step of one wheel click. Held
        // buttons and modifiers are passed as well, so the tests can check how they change what
        // the wheel does.
        QWheelEvent e(at, pic->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), held, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(pic, &e);
    }
    // True when the image drawn on screen is exactly the pattern image. A rubber band or a paste
    // preview drawn only on screen makes it false.
    bool screenShowsThePattern() const { return pic->screen() == pic->image(); }
};

TEST_F(EditorWindow, PaletteClicksChooseToolsAndMoveTheFrame) {
    clickTool(kToolLine);
    EXPECT_EQ(g.tool.CurrentTool, kToolLine);
    QTest::mouseClick(window.tools(), Qt::LeftButton, {}, QPoint(32, 40));
    // With columns 33 pixels wide, x = 32 is still inside column 0, so the click at (32, 40) lands
    // on the pencil's cell.
    EXPECT_EQ(g.tool.CurrentTool, kToolPencil) << "x = 32 is still the left column";
    const QImage shown = window.tools()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(1, 40)), QColor(128, 128, 128)) << "the pencil's frame pressed in";
    EXPECT_EQ(QColor(shown.pixel(33, 40)), QColor(255, 255, 255)) << "the line's cell raised";
}

// The 10 x 5 clip is shown as a 28 x 14 thumbnail. Its last row is 176, so it spans 163 to 176,
// which is why row 178 no longer shows the clip colour.
TEST_F(EditorWindow, ThumbnailOfTheClipInThePasteCell) {
    static_cast<Clip&>(g.clip) = {PatternGrid(10, 5, PaletteColor(4)), PaletteColor(15), true, false};
    window.refresh();
    const QImage shown = window.tools()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(62, 163)), QColor(128, 0, 0)) << "28 x 14, from x 35 to 62";
    EXPECT_EQ(QColor(shown.pixel(35, 176)), QColor(128, 0, 0));
    EXPECT_NE(QColor(shown.pixel(35, 178)), QColor(128, 0, 0));
}

TEST_F(EditorWindow, PencilStrokeWithTheLeftAndTheRightButton) {
    newPattern(20, 10);
    // The left button draws colour 0 and the right button colour 15. Each press-to-release is one
    // stroke, and each Herstel takes back exactly one stroke.
    QTest::mousePress(pic, Qt::LeftButton, {}, cell(1, 1));
    moveHeld(cell(2, 1));
    moveHeld(cell(3, 2));
    QTest::mouseRelease(pic, Qt::LeftButton, {}, cell(3, 2));
    EXPECT_EQ(g.pattern.Pattern().at(1, 1), PaletteColor(0));
    EXPECT_EQ(g.pattern.Pattern().at(2, 1), PaletteColor(0));
    EXPECT_EQ(g.pattern.Pattern().at(3, 2), PaletteColor(0));
    EXPECT_EQ(QColor(pic->screen().pixel(cell(2, 1) - QPoint(1, 1))), QColor(Qt::black))
        << "the cell painted on the screen at once";
    EXPECT_TRUE(window.action(M::IDM_Herstel)->isEnabled());

    QTest::mousePress(pic, Qt::RightButton, {}, cell(2, 1));
    QTest::mouseRelease(pic, Qt::RightButton, {}, cell(2, 1));
    EXPECT_EQ(g.pattern.Pattern().at(2, 1), PaletteColor(15));

    // aboutToShow is emitted the way opening the Edit menu would emit it, before the item is
    // triggered.
    window.menu(M::IDM_Edit)->aboutToShow();
    window.action(M::IDM_Herstel)->trigger();
    EXPECT_EQ(g.pattern.Pattern().at(2, 1), PaletteColor(0)) << "the right button's stroke taken back";
    EXPECT_EQ(g.pattern.Pattern().at(1, 1), PaletteColor(0)) << "the left button's stroke stays";
    window.action(M::IDM_Herstel)->trigger();
    EXPECT_EQ(g.pattern.Pattern().at(1, 1), PaletteColor(15));
    EXPECT_EQ(g.pattern.Pattern().at(3, 2), PaletteColor(15));
}

// Ctrl+Z takes back stroke by stroke, Ctrl+Y draws them again; the menu
// item "&Herstel" carries Ctrl+Z, "&Opnieuw" Ctrl+Y.
TEST_F(EditorWindow, CtrlZAndCtrlYStepThroughTheStrokes) {
    EXPECT_EQ(window.action(M::IDM_Herstel)->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(window.action(M::IDM_Opnieuw)->shortcut(), QKeySequence("Ctrl+Y"));
    newPattern(20, 10);
    // Three single clicks make three separate strokes, so each Ctrl+Z or Ctrl+Y below moves
    // exactly one cell. The row string shows columns 1 to 3 as '0' (colour 0) or 'F'.
    for (int column : {1, 2, 3}) {
        QTest::mouseClick(pic, Qt::LeftButton, {}, cell(column, 1));
        EXPECT_EQ(g.pattern.Pattern().at(column, 1), PaletteColor(0));
    }
    const auto row = [&] {
        std::string out;
        for (int x = 1; x <= 3; ++x)
            out += g.pattern.Pattern().at(x, 1) == PaletteColor(0) ? '0' : 'F';
        return out;
    };
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row(), "00F");
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row(), "0FF");
    EXPECT_TRUE(screenShowsThePattern()) << "the view shows each step";
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(row(), "00F");
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    // The third Ctrl+Y finds nothing left to redo, so the row stays "000".
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier); // nothing more to draw again
    EXPECT_EQ(row(), "000");
    EXPECT_TRUE(screenShowsThePattern());
}

// Ctrl+S does what "Op&slaan" chosen from its menu does, the menu's opening
// included; a step back after the save leaves something to save, so that
// "&Afsluiten" asks.
TEST_F(EditorWindow, CtrlSIsOpslaanFromTheMenuAndAStepBackAfterItIsUnsaved) {
    newPattern(20, 10);
    // The rename gives the pattern the folder "/w" and the file "a.bpt". That is why Ctrl+S stores
    // it under "/w/a.bpt" in the in-memory pictures.
    g.pattern.rename({"a.bpt", CaptionForm::Plain, "a.bpt", "/w"});
    QTest::mouseClick(pic, Qt::LeftButton, {}, cell(1, 1));
    QTest::mouseClick(pic, Qt::LeftButton, {}, cell(2, 1));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(pictures.files.count("/w/a.bpt"), 1u);
    EXPECT_EQ(pictures.files.at("/w/a.bpt").at(2, 1), PaletteColor(0));
    EXPECT_FALSE(g.pattern.PatChanged());
    EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern()) << "as opening \"&Patroon\" does";

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.pattern.Pattern().at(2, 1), PaletteColor(15));
    EXPECT_TRUE(g.pattern.PatChanged());
    // Undoing after the save marks the pattern changed, so IDM_Stop must ask kAskSavePattern.
    // Answering Cancel has to keep the window open.
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    window.menu(M::IDM_Pat)->aboutToShow();
    window.action(M::IDM_Stop)->trigger();
    prompter.verifyDone();
    EXPECT_TRUE(window.isVisible()) << "\"Annuleren\" keeps the program running";

    // Redo brings the pattern back to what was saved, and PatChanged must follow that, not merely
    // count edits.
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(g.pattern.PatChanged()) << "the pattern as saved";
}

TEST_F(EditorWindow, RectangleRubberBandOnTheScreenOnlyWhileDragging) {
    newPattern(20, 10);
    clickTool(kToolRectangle);
    // Only the press point and the release point span the rectangle: the move to (6, 5) is drawn
    // on screen and then dropped. The result has corners (2,3) and (5,7), cell (3,7) on its bottom
    // edge set, and the inside cell (3,5) left white.
    QTest::mousePress(pic, Qt::LeftButton, {}, cell(2, 3));
    moveHeld(cell(6, 5));
    moveHeld(cell(5, 7));
    EXPECT_FALSE(screenShowsThePattern()) << "the rubber box is inverted on the screen";
    EXPECT_EQ(g.pattern.Pattern().at(2, 3), PaletteColor(15)) << "and not in the pattern";
    EXPECT_EQ(pic->cursor().shape(), Qt::CrossCursor);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, cell(5, 7));
    EXPECT_TRUE(screenShowsThePattern());
    for (auto [x, y] : {std::pair{2, 3}, {5, 3}, {2, 7}, {5, 7}, {3, 7}})
        EXPECT_EQ(g.pattern.Pattern().at(x, y), PaletteColor(0)) << x << "," << y;
    EXPECT_EQ(g.pattern.Pattern().at(3, 5), PaletteColor(15));
    EXPECT_EQ(pic->cursor().shape(), Qt::ArrowCursor);
}

// One notch up lowers the vertical value by 3 rows. Shift with one notch down moves 3 columns to
// the right. Each Ctrl notch doubles or halves the zoom: 8 to 16, then two notches down give 8 and
// then 4.
TEST_F(EditorWindow, WheelScrollsShiftWheelAcrossCtrlWheelZooms) {
    newPattern(100, 100); // larger than the view at zoom 8: both bars
    ASSERT_TRUE(window.vScroll()->isVisible());
    const int top = window.vScroll()->value();
    // Writing straight into the grid bypasses the undo copy. The EditBak check below therefore
    // shows that the scroll itself takes that copy.
    g.pattern.editableGrid().set(0, 0, PaletteColor(4));
    wheel(1);
    EXPECT_EQ(window.vScroll()->value(), top - 3);
    EXPECT_EQ(g.view.vValue, top - 3);
    EXPECT_EQ(g.pattern.EditBak().at(0, 0), PaletteColor(4)) << "a scroll takes the undo copy";
    wheel(-1, Qt::ShiftModifier);
    EXPECT_EQ(window.hScroll()->value(), 3);
    wheel(1, Qt::ControlModifier);
    EXPECT_EQ(g.view.Zoom, 16);
    wheel(-2, Qt::ControlModifier);
    EXPECT_EQ(g.view.Zoom, 4);
}

// While a button is held, both the plain wheel and Ctrl+wheel are ignored, so the view neither
// scrolls nor zooms mid-stroke. The line then lands at pattern row top + 2, because view row 0 is
// pattern row top.
TEST_F(EditorWindow, WheelIsIgnoredWhileAButtonIsHeld) {
    newPattern(100, 100);
    clickTool(kToolLine);
    const int top = window.vScroll()->value();
    QTest::mousePress(pic, Qt::LeftButton, {}, cell(2, 2));
    moveHeld(cell(5, 4));
    wheel(1, {}, Qt::LeftButton);
    wheel(1, Qt::ControlModifier, Qt::LeftButton);
    EXPECT_EQ(window.vScroll()->value(), top);
    EXPECT_EQ(g.view.Zoom, 8);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, cell(5, 4));
    EXPECT_TRUE(screenShowsThePattern());
    EXPECT_EQ(g.pattern.Pattern().at(2, top + 2), PaletteColor(0));
}

TEST_F(EditorWindow, PasteFollowsThePointerAndLandsAtTheRelease) {
    newPattern(20, 10);
    // The clip is 2 x 2 of colour 4. Released over cell (8, 6), it covers columns 8 to 9 and rows
    // 4 to 5, so it stands just above the pointer's row. The press point (3, 5) leaves no trace.
    static_cast<Clip&>(g.clip) = {PatternGrid::fromAscii({"44", "44"}), PaletteColor(15), false, false};
    clickTool(kToolPaste);
    ASSERT_EQ(g.tool.CurrentTool, kToolPaste);
    QTest::mousePress(pic, Qt::LeftButton, {}, cell(3, 5));
    moveHeld(cell(8, 6));
    EXPECT_FALSE(screenShowsThePattern());
    QTest::mouseRelease(pic, Qt::LeftButton, {}, cell(8, 6));
    EXPECT_TRUE(screenShowsThePattern());
    EXPECT_EQ(g.pattern.Pattern().at(8, 4), PaletteColor(4))
        << "the box stands on the cell under the pointer";
    EXPECT_EQ(g.pattern.Pattern().at(9, 5), PaletteColor(4));
    EXPECT_EQ(g.pattern.Pattern().at(3, 4), PaletteColor(15));
}

// --- The text window, with a real font ---

class TextWindow : public ::testing::Test {
  protected:
    QtTextRasteriser font;
    // The form offers two real families, and its sizes are measured by the real rasteriser. The
    // request gives a 60 x 80 pattern, so a long text becomes too wide.
    ui::TextInputForm form{font, QStringList{kTestFont, "DejaVu Serif"}};
    TextInputRequest request() const {
        TextInputRequest r;
        r.TextFontName = kTestFont;
        r.TextContent = "Lorvan";
        r.PatWidth = 60;
        r.PatHeight = 80;
        return r;
    }
};

TEST_F(TextWindow, ShowsTheSizeTheTextToolStamps) {
    form.Form_Load(request());
    // Measuring at 12 points matches the labels only if the form first shows the size 12.
    const TextExtent e = font.measure(kTestFont, 12, "Lorvan");
    EXPECT_GT(e.width, 20);
    EXPECT_EQ(form.widthLabel()->text(), QString::fromStdString(Str(e.width)));
    EXPECT_EQ(form.heightLabel()->text(), QString::fromStdString(Str(e.height)));
    // These letters stay inside their box: the ink lies within what the
    // window shows.
    const GlyphMask mask = font.render(kTestFont, 12, "Lorvan");
    EXPECT_GE(mask.originX, 0);
    EXPECT_GE(mask.originY, 0);
    EXPECT_LE(mask.originX + mask.width, e.width);
    EXPECT_LE(mask.originY + mask.height, e.height);
    int ink = 0;
    for (auto b : mask.bits)
        ink += b;
    EXPECT_GT(ink, 20) << "the letters are drawn";
}

TEST_F(TextWindow, TheFourthSizeIs30PointsAndTheSampleStaysAt18) {
    form.Form_Load(request());
    const int sample = form.sample()->font().pixelSize();
    // Row 3 of the size list gives 30 points. The sample keeps pointsToPixels(18) whatever size is
    // chosen.
    form.sizeList()->setCurrentRow(3);
    form.okButton()->click();
    EXPECT_EQ(form.result().TextFontSize, 30);
    EXPECT_EQ(form.result().TextSizeIndex, 3);
    EXPECT_EQ(form.sample()->font().pixelSize(), sample);
    EXPECT_EQ(sample, pointsToPixels(18));
}

TEST_F(TextWindow, TooWideShowsLightRedAndShorterBlackAgain) {
    form.Form_Load(request());
    // With the longer text the width goes over PatWidth 60, and the width label's style sheet
    // turns to #ff0000. Going back to "L" restores #000000.
    QTest::keyClicks(form.textEdit(), " en nog veel meer tekst");
    EXPECT_NE(form.widthLabel()->styleSheet().indexOf("#ff0000"), -1)
        << form.widthLabel()->styleSheet().toStdString();
    form.textEdit()->setText("L");
    EXPECT_NE(form.widthLabel()->styleSheet().indexOf("#000000"), -1);
}

TEST_F(TextWindow, WissenThenOkLeavesNoText) {
    form.Form_Load(request());
    form.show();
    // Wissen only empties the text field. OK afterwards is a real OK, not a cancel: Cancelled and
    // TextReady are both false and the content is empty.
    form.clearButton()->click();
    EXPECT_TRUE(form.isVisible()) << "the window stays open";
    EXPECT_TRUE(form.textEdit()->text().isEmpty());
    form.okButton()->click();
    EXPECT_FALSE(form.result().Cancelled);
    EXPECT_FALSE(form.result().TextReady);
    EXPECT_TRUE(form.result().TextContent.empty());
}

// Escape, the close box and "Annuleer" leave the window without a change,
// also after something was typed; "OK" after them hands back the text.
TEST_F(TextWindow, EscapeTheCloseBoxAndAnnuleerCancel) {
    struct Case {
        const char* name;
        std::function<void(ui::TextInputForm&)> leave;
    };
    const Case cases[] = {
        {"Escape", [](ui::TextInputForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"the close box", [](ui::TextInputForm& f) { f.close(); }},
        {"Annuleer", [](ui::TextInputForm& f) { f.cancelButton()->click(); }},
    };
    // The same form is reused, and Form_Load resets it from the request before each case. Typing
    // "xyz" first shows that a cancel hands back nothing typed. The final OK gets "Lorvan" back
    // because Form_Load fills the field again.
    for (const Case& c : cases) {
        form.Form_Load(request());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::keyClicks(form.textEdit(), "xyz");
        c.leave(form);
        EXPECT_FALSE(form.isVisible()) << c.name;
        EXPECT_TRUE(form.result().Cancelled) << c.name;
        EXPECT_EQ(form.result().TextContent, "") << c.name << ": nothing handed back";
    }
    form.Form_Load(request());
    form.show();
    form.okButton()->click();
    EXPECT_FALSE(form.result().Cancelled);
    EXPECT_EQ(form.result().TextContent, "Lorvan");
}

TEST_F(TextWindow, OpensAgainOnWhatOkKept) {
    auto r = request();
    r.TextFontName = "DejaVu Serif";
    r.TextFontIndex = 1;
    r.TextSizeIndex = 2;
    // The font and size indexes in the request choose the rows the lists open on.
    form.Form_Load(r);
    EXPECT_EQ(form.fontList()->currentRow(), 1);
    EXPECT_EQ(form.sizeList()->currentRow(), 2);
    EXPECT_EQ(form.textEdit()->text(), "Lorvan");
}

// --- The stitch alphabets in the text window ---

class StitchAlphabetWindow : public ::testing::Test {
  protected:
    // Removes the translators that the English test installs, so the next tests see the Dutch
    // names again.
    void TearDown() override { ui::removeTranslators(); }
    QtTextRasteriser system;
    // WithStitchAlphabets wraps the system rasteriser. Its two stitch alphabets are measured in
    // stitches, and other families go to the system fonts.
    WithStitchAlphabets fonts{system};
    ui::TextInputForm form{fonts, QStringList{"Steken 5x7", "Steken 3x5", kTestFont}};
    TextInputRequest request(const std::string& family) const {
        TextInputRequest r;
        r.TextFontName = family;
        r.TextContent = "Lorvan";
        r.PatWidth = 30;
        r.PatHeight = 80;
        return r;
    }
};

TEST_F(StitchAlphabetWindow, OfferedBesideTheSystemsFontsAndMeasuredInStitches) {
    form.Form_Load(request("Steken 3x5"));
    ASSERT_EQ(form.fontList()->count(), 3);
    EXPECT_EQ(form.fontList()->item(0)->text(), "Steken 5x7");
    EXPECT_EQ(form.fontList()->item(2)->text(), kTestFont);
    EXPECT_EQ(form.fontList()->currentRow(), 1);
    // Width is 6 letters times 3 stitches plus 5 one-stitch gaps, which makes 23. The same sum for
    // 5x7 is 6 × 5 + 5 = 35, and that is wider than PatWidth 30, hence red. The labels carry a
    // leading space.
    EXPECT_EQ(form.widthLabel()->text(), " 23") << "6 letters of 3 and 5 stitches between";
    EXPECT_EQ(form.heightLabel()->text(), " 5");
    EXPECT_NE(form.widthLabel()->styleSheet().indexOf("#000000"), -1) << "fits 30 stitches";
    form.sizeList()->setCurrentRow(10);
    EXPECT_EQ(form.widthLabel()->text(), " 23") << "the size does not scale the stitches";

    form.fontList()->setCurrentRow(0);
    form.textEdit()->setText("Lorvan");
    EXPECT_EQ(form.widthLabel()->text(), " 35");
    EXPECT_EQ(form.heightLabel()->text(), " 7");
    EXPECT_NE(form.widthLabel()->styleSheet().indexOf("#ff0000"), -1) << "wider than 30 stitches";
    // The sample shows the alphabet's stitches: "abc" is 17 x 7 of them.
    EXPECT_EQ(form.sample()->pixmap().size(), QSize(17 * 3, 7 * 3));
    form.okButton()->click();
    EXPECT_EQ(form.result().TextFontName, "Steken 5x7");
    EXPECT_EQ(form.result().TextFontIndex, 0);

    form.Form_Load(request(kTestFont));
    EXPECT_EQ(form.fontList()->currentRow(), 2);
    EXPECT_TRUE(form.sample()->pixmap().isNull()) << "a system font shows its letters";
    EXPECT_EQ(form.sample()->text(), "abc");
}

TEST_F(StitchAlphabetWindow, TheNamesInEnglishChooseTheSameAlphabet) {
    // In English the list shows "Stitches ..." names, but the result still gives the Dutch family
    // name.
    ASSERT_TRUE(ui::installTranslators(UiLanguage::English).program);
    form.Form_Load(request("Steken 3x5"));
    EXPECT_EQ(form.fontList()->item(0)->text(), "Stitches 5x7");
    EXPECT_EQ(form.fontList()->item(1)->text(), "Stitches 3x5");
    EXPECT_EQ(form.fontList()->currentRow(), 1);
    form.okButton()->click();
    EXPECT_EQ(form.result().TextFontName, "Steken 3x5");
}

TEST(StitchAlphabetFamilies, FirstInTheListThenTheSystemsFonts) {
    const QStringList families = ui::textFamilies();
    ASSERT_GT(families.size(), 2);
    EXPECT_EQ(families.at(0), "Steken 5x7");
    EXPECT_EQ(families.at(1), "Steken 3x5");
    EXPECT_TRUE(families.contains(kTestFont));
}

// The program with the real text window and scripted dialogs for the rest;
// an 80 x 40 pattern open at zoom 4, the whole pattern in the view.
class TextRoad : public ::testing::Test {
  protected:
    Globals g;
    MemorySettings settings;
    MemoryPictures pictures;
    MemoryBytes bytes;
    ScriptedPrompter prompter;
    // Host answers the text dialog with the real form: it loads the request, runs the form modally
    // and returns its result. Every other dialog is scripted, so dialogs.form must be set before
    // the text tool is clicked.
    struct Host : ScriptedDialogs {
        ui::TextInputForm* form = nullptr;
        TextInputResult TextInput(const TextInputRequest& request) override {
            form->Form_Load(request);
            form->exec();
            return form->result();
        }
    } dialogs;
    ui::Program program{g, settings, pictures, bytes, prompter, dialogs};
    std::unique_ptr<ui::TextInputForm> form;

    // The text window offers `families` and measures with `rasteriser`.
    void start(TextRasteriser& rasteriser, const QStringList& families) {
        form = std::make_unique<ui::TextInputForm>(rasteriser, families);
        dialogs.form = form.get();
        // This is a void helper that uses ASSERT, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop when it fails. IDM_Kleiner then zooms out to the zoom 4 at which the whole 80 x 40
        // pattern is in view.
        ASSERT_TRUE(program.start(1024, 768, kTestFont));
        dialogs.newPatResults.push_back({false, 80, 40});
        dialogs.paletResults.push_back(PaletteColor(15));
        program.window().action(M::IDM_Pat_New)->trigger();
        program.app().run(M::IDM_Kleiner);
    }
    // markSaved comes before close, so closing finds no unsaved pattern to ask about.
    void TearDown() override {
        g.pattern.markSaved();
        program.window().close();
    }
};

// The whole road with a stitch alphabet: chosen in the real window, the
// text stamped where the knitter clicks, each letter exactly as drawn.
TEST_F(TextRoad, AStitchAlphabetIsStampedAsDrawn) {
    ASSERT_NO_FATAL_FAILURE(start(program.textRasteriser(), {"Steken 5x7", "Steken 3x5", kTestFont}));

    ModalScript script;
    script.then([](QWidget* w) {
        auto* f = qobject_cast<ui::TextInputForm*>(w);
        ASSERT_NE(f, nullptr);
        f->fontList()->setCurrentRow(1);
        QTest::keyClicks(f->textEdit(), "Ok");
        f->okButton()->click();
    });
    // (10, 170) is the left column's sixth palette cell, index 5 in clickTool's layout. That cell
    // opens the text window, and afterwards the current tool is kToolText.
    QTest::mouseClick(program.window().tools(), Qt::LeftButton, {}, QPoint(10, 170));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(g.text.TextFontName, "Steken 3x5");

    ui::EditPic* pic = program.window().editPic();
    // At zoom 4 each cell is 4 pixels, inside the 1-pixel frame. x = 10 falls in column 2 (pixels
    // 9 to 12), and y = 122 falls in row 30.
    const QPoint at(1 + 2 * 4 + 1, 1 + 30 * 4 + 1);
    QTest::mousePress(pic, Qt::LeftButton, {}, at);
    // "Ok" in 3x5 is 2 × 3 + 1 = 7 stitches wide and 5 high, and the placing box is 4 pixels per
    // stitch.
    EXPECT_EQ(g.draw.TextPlaceWidth, 7 * 4);
    EXPECT_EQ(g.draw.TextPlaceHeight, 5 * 4);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, at);
    // "OK" in 3 x 5 with its bottom row on row 29, from stitch 2.
    const std::vector<std::string> expected = {
        "FFF0FF0F0F", // row 25
        "FF0F0F00FF", // row 26
        "FF0F0F0FFF", // row 27
        "FF0F0F00FF", // row 28
        "FFF0FF0F0F", // row 29
    };
    std::vector<std::string> got;
    for (int y = 25; y < 30; ++y) {
        std::string row;
        for (int x = 0; x < 10; ++x)
            row += g.pattern.Pattern().at(x, y) == PaletteColor(0) ? '0' : 'F';
        got.push_back(row);
    }
    EXPECT_EQ(got, expected);
    // The 17 set stitches must all belong to the two letters, so nothing else in the 80 x 40
    // pattern is drawn.
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            ink += g.pattern.Pattern().at(x, y) == PaletteColor(0);
    EXPECT_EQ(ink, 17) << "nothing beside the letters";
}

// The whole road: the text cell opens the real window, the text typed there
// is stamped into the pattern in the size the window showed.
TEST_F(TextRoad, TypedMeasuredAndStampedWithTheSameFont) {
    // Here the form measures with its own QtTextRasteriser while the program stamps with its own.
    // The test requires both to agree on the box size shown in the labels.
    QtTextRasteriser font;
    ASSERT_NO_FATAL_FAILURE(start(font, {kTestFont}));

    ModalScript script;
    script.then([](QWidget* w) {
        auto* f = qobject_cast<ui::TextInputForm*>(w);
        ASSERT_NE(f, nullptr);
        QTest::keyClicks(f->textEdit(), "Hi");
        f->okButton()->click();
    });
    QTest::mouseClick(program.window().tools(), Qt::LeftButton, {}, QPoint(10, 170));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(g.tool.CurrentTool, kToolText);
    EXPECT_EQ(g.text.TextContent, "Hi");
    const TextExtent shown{form->widthLabel()->text().trimmed().toInt(),
                           form->heightLabel()->text().trimmed().toInt()};

    ui::EditPic* pic = program.window().editPic();
    const QPoint at(1 + 2 * 4 + 1, 1 + 30 * 4 + 1);
    QTest::mousePress(pic, Qt::LeftButton, {}, at);
    EXPECT_EQ(g.draw.TextPlaceWidth, shown.width * 4);
    EXPECT_EQ(g.draw.TextPlaceHeight, shown.height * 4);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, at);
    // Every letter pixel inside the box the window measured, some set.
    int ink = 0;
    // The text stands on the clicked row: every ink cell lies in columns 2 to 2 + width - 1 and
    // rows 30 - height to 29.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (g.pattern.Pattern().at(x, y) == PaletteColor(0)) {
                ++ink;
                EXPECT_GE(x, 2);
                EXPECT_LT(x, 2 + shown.width);
                EXPECT_GE(y, 30 - shown.height);
                EXPECT_LT(y, 30);
            }
    EXPECT_GT(ink, 10);
}

// --- The system clipboard ---

TEST(SystemClipboard, ClipOutAndInAndTransparencyOverWhite) {
    QtClipboard clipboard;
    const PatternGrid clip = PatternGrid::fromAscii({"0F4", "9C1"});
    // A grid written to the system clipboard must read back equal to itself.
    clipboard.setImage(clip);
    ASSERT_TRUE(clipboard.hasImage());
    EXPECT_EQ(clipboard.image(), clip);

    QImage see(2, 1, QImage::Format_ARGB32);
    see.setPixel(0, 0, qRgba(0, 0, 0, 0));
    see.setPixel(1, 0, qRgba(255, 0, 0, 255));
    // A picture put on the clipboard by other means is turned into palette colours. Full
    // transparency reads as white (15), and opaque red reads as colour 12.
    QGuiApplication::clipboard()->setImage(see);
    const auto got = clipboard.image();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->at(0, 0), PaletteColor(15)) << "a transparent pixel is white";
    EXPECT_EQ(got->at(1, 0), PaletteColor(12));
}

TEST_F(EditorWindow, ImportIsEnabledByAPictureOnTheClipboard) {
    QGuiApplication::clipboard()->clear();
    // Each aboutToShow sets Import's enabled state from what is on the clipboard at that moment:
    // disabled when it is empty, enabled when it holds a picture. After Import, the clip is 3 wide
    // and Export becomes enabled.
    window.menu(M::IDM_Knipsel)->aboutToShow();
    EXPECT_FALSE(window.action(M::IDM_KN_Import)->isEnabled());
    QGuiApplication::clipboard()->setImage(QImage(3, 2, QImage::Format_RGB32));
    window.menu(M::IDM_Knipsel)->aboutToShow();
    ASSERT_TRUE(window.action(M::IDM_KN_Import)->isEnabled());
    window.action(M::IDM_KN_Import)->trigger();
    EXPECT_EQ(g.clip.ClipPic.width(), 3);
    window.menu(M::IDM_Knipsel)->aboutToShow();
    EXPECT_TRUE(window.action(M::IDM_KN_Export)->isEnabled());
}

} // namespace
} // namespace lorvan::test
