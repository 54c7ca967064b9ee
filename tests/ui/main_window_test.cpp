#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <optional>

#include "app/app.h"
#include "pattern/texts.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "ui/app/edit_pic.h"
#include "ui/app/main_window.h"
#include "ui/app/program.h"
#include "window_fixture.h"

namespace lorvan::test {

using M = MenuId;

TEST_F(WindowFixture, OpensWithTheStartLayout) {
    EXPECT_EQ(window.windowTitle(), "Lorvan-SE");
    EXPECT_EQ(window.innerWidth(), 669);
    EXPECT_EQ(window.innerHeight(), 373);
    EXPECT_EQ(window.patternLabel()->text(), "Geen Patroon");
    EXPECT_EQ(window.patternPicture()->geometry(), QRect(64, 18, 102, 102));
    EXPECT_EQ(window.tools()->geometry(), QRect(0, 0, 65, 225));
    EXPECT_FALSE(window.editPic()->isVisible());
}

TEST_F(WindowFixture, MenuBarFollowsTheTable) {
    QStringList tops;
    for (QAction* a : window.menuBar()->actions())
        tops << a->text();
    EXPECT_EQ(tops,
              QStringList({"&Patroon", "&Verzendbestand", "&Bewerk", "&Afbeelding", "&Knipsel", "Help"}));

    QMenu* pat = window.menu(M::IDM_Pat);
    QStringList items;
    for (QAction* a : pat->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, QStringList({"&Nieuw", "&Openen", "Afbeelding i&mporteren...", "Op&slaan",
                                  "Ops&laan als", "-", "&Uit VerzendBestand", "&In  VerzendBestand", "-",
                                  "Af&knippen", "&Verdubbelen", "Samenvoegen &toeren", "-", "Af&drukken", "-",
                                  "Standaard instellin&gen", "&Afsluiten"}));
    items.clear();
    for (QAction* a : window.menu(M::IDM_VB)->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, QStringList({"&Nieuw", "&Openen", "Op&slaan", "Ops&laan als", "-", "Naar &Breimachine",
                                  "&Van  Breimachine", "-", "Diskette &lezen...", "Diskette &schrijven...",
                                  "-", "Wijzigen &Memo", "-", "Ver&wijderen uit VerzendBestand"}));
    items.clear();
    for (QAction* a : window.menu(M::IDM_Knipsel)->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items,
              QStringList({"&Importeer", "&Exporteer", "-", "&Patroon naar knipsel", "&Knipsel naar patroon",
                           "-", "&Draaien", "&Horizontaal spiegelen", "&Vertikaal spiegelen"}));

    EXPECT_EQ(window.action(M::IDM_Pat_New)->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(window.action(M::IDM_Pat_Open)->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(window.action(M::IDM_Pat_Import)->shortcut(), QKeySequence("Ctrl+I"));
    EXPECT_EQ(window.action(M::IDM_Pat_Save)->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(window.action(M::IDM_Groter)->shortcut(), QKeySequence("Ctrl+G"));
    EXPECT_EQ(window.action(M::IDM_Kleiner)->shortcut(), QKeySequence("Ctrl+K"));
    EXPECT_TRUE(window.action(M::IDM_Pos_ST)->isChecked());
    EXPECT_FALSE(window.action(M::IDM_Pos_CM)->isChecked());
    for (M id :
         {M::IDM_Pat_Save, M::IDM_Pat_SaveAs, M::IDM_Pat_Knipaf, M::IDM_Pat_Vouwin, M::IDM_Pat_Print,
          M::IDM_VB_ToKH, M::IDM_VB_Memo, M::IDM_Herstel, M::IDM_KN_Kantel, M::IDM_KN_SPH, M::IDM_KN_SPV})
        EXPECT_FALSE(window.action(id)->isEnabled()) << menuItem(id).name;
    EXPECT_EQ(window.findChild<QAction*>("IDM_Pat_Open"), window.action(M::IDM_Pat_Open));
}

TEST_F(WindowFixture, OpeningThePatroonMenuEnablesByTheState) {
    newPattern(20, 20);
    Q_EMIT window.menu(M::IDM_Pat)->aboutToShow();
    EXPECT_TRUE(window.action(M::IDM_Pat_Save)->isEnabled());
    EXPECT_TRUE(window.action(M::IDM_PAT_ToVB)->isEnabled());
    EXPECT_FALSE(window.action(M::IDM_Pat_FromVB)->isEnabled());
}

TEST_F(WindowFixture, ANewPatternShowsTheEditViewWithScrollBars) {
    newPattern(60, 80, 14);
    EXPECT_EQ(window.patternLabel()->text(), "Naamloos ( 60 x 80 )");
    EXPECT_EQ(window.patternPicture()->size(), QSize(62, 82));
    EXPECT_TRUE(window.editPic()->isVisible());
    EXPECT_EQ(window.editPic()->geometry(), QRect(267, 18, 378, 330));
    EXPECT_TRUE(window.hScroll()->isVisible());
    EXPECT_TRUE(window.vScroll()->isVisible());
    EXPECT_TRUE(window.filler()->isVisible());
    EXPECT_EQ(window.hScroll()->maximum(), 13);
    EXPECT_EQ(window.hScroll()->pageStep(), 24);
    EXPECT_EQ(window.vScroll()->maximum(), 39);
    EXPECT_EQ(window.vScroll()->value(), 39);
    EXPECT_EQ(window.hScroll()->geometry().top(), 18 + 330);
    EXPECT_EQ(window.vScroll()->geometry().left(), 267 + 378);
}

TEST_F(WindowFixture, ScrollingByTheUserRepaintsTheView) {
    newPattern(60, 80);
    g.pattern.editableGrid().set(5, 0, PaletteColor(4)); // top row, stitch 6
    window.vScroll()->setValue(0);
    window.hScroll()->setValue(5);
    const QImage& img = window.editPic()->image();
    EXPECT_EQ(img.pixelColor(3, 3), QColor(128, 0, 0)); // first cell now shows stitch 6 of the top row
}

// A scroll value the program sets (here by zooming in, without the menu)
// runs no change handler, so it takes no undo snapshot; the knitter's
// scroll does.
TEST_F(WindowFixture, OnlyTheUsersScrollTakesTheUndoSnapshot) {
    newPattern(60, 80);
    const int before = window.vScroll()->value();
    g.pattern.editableGrid().set(0, 0, PaletteColor(4)); // as during a drawing
    g.pattern.markEdited();
    app.run(M::IDM_Groter);
    window.refresh();
    ASSERT_NE(window.vScroll()->value(), before);
    EXPECT_NE(g.pattern.EditBak(), g.pattern.Pattern());
    window.hScroll()->setValue(window.hScroll()->value() + 1);
    EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern());
}

TEST_F(WindowFixture, ZoomShortcutsFollowTheEnabledState) {
    newPattern(10, 10);
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(g.view.Zoom, 16);
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(g.view.Zoom, 16);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(g.view.Zoom, 8);
}

// A shortcut does what the menu would offer at that moment: the window asks
// the state before the key reaches the item, so the menu need not have been
// opened since the state changed.
TEST_F(WindowFixture, AShortcutRunsWhenTheStateOffersItsItem) {
    newPattern(10, 10);
    dialogs.fileResults.push_back({"", ""}); // the chooser, cancelled
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u) << "Ctrl+S after \"&Nieuw\" saves as";
    EXPECT_EQ(dialogs.fileRequests[0].title, texts::kSavePatternAsTitle);
    EXPECT_EQ(dialogs.fileRequests[0].mode, ChooserMode::Save);

    QTest::keyClick(&window, Qt::Key_F5);
    auto* knitted = window.findChild<QWidget*>("Breiwerk");
    ASSERT_TRUE(knitted);
    EXPECT_TRUE(knitted->isVisible()) << "F5 opens the knitted view";
    knitted->close();

    // The window last showed "Ver&groten" disabled at zoom 16; the state has
    // since gone back to zoom 8 without being shown.
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(g.view.Zoom, 16);
    ASSERT_FALSE(window.action(M::IDM_Groter)->isEnabled());
    g.view.Zoom = 8;
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(g.view.Zoom, 16);
}

// The shortcut of an item the state does not offer does nothing: a chooser
// or the size window would fail the test at once.
TEST_F(WindowFixture, AShortcutOfAnItemNotOfferedDoesNothing) {
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); // no pattern
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    auto* knitted = window.findChild<QWidget*>("Breiwerk");
    ASSERT_TRUE(knitted);
    EXPECT_FALSE(knitted->isVisible());

    // While memo digits are edited the pattern menu rests, "&Nieuw" with it.
    newPattern(10, 10);
    g.sendFile.memoLabel = MemoLabelMode::Editing;
    window.refresh();
    EXPECT_FALSE(window.action(M::IDM_Pat)->isEnabled());
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    g.sendFile.memoLabel = MemoLabelMode::Hidden;
}

TEST_F(WindowFixture, EditViewShowsCellsAndGrid) {
    newPattern(10, 10, 15);
    g.pattern.editableGrid().set(0, 9, PaletteColor(4)); // bottom-left stitch red
    window.PaintEditPic();
    const QImage& img = window.editPic()->image();
    EXPECT_EQ(img.size(), QSize(80, 80));
    EXPECT_EQ(img.pixelColor(4, 76), QColor(128, 0, 0));
    EXPECT_EQ(img.pixelColor(12, 76), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(8, 76), QColor(0, 0, 0)); // grid line on the cell's left edge
    // At zoom 2 no grid is drawn.
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(g.view.Zoom, 2);
    EXPECT_EQ(window.editPic()->image().pixelColor(2, 0), QColor(255, 255, 255));
}

// The grid is drawn only over cells of at least 4 x 4 pixels and not for grid
// type 3, in the colour of the grid type. The pixel looked at lies on the
// left edge of the second cell of the second row, where a grid line runs.
TEST_F(WindowFixture, TheGridIsDrawnOnlyFromCellSizeFour) {
    newPattern(10, 10, 4); // red cells: every grid colour differs from them
    const QColor red(128, 0, 0);
    struct Case {
        int zoom;
        int raster;
        std::optional<QColor> line; // none: no grid
    };
    const Case cases[] = {
        {2, 0, std::nullopt},          {4, 0, QColor(0, 0, 0)},       {16, 3, std::nullopt},
        {8, 2, QColor(255, 255, 255)}, {8, 1, QColor(128, 128, 128)},
    };
    for (const auto& c : cases) {
        dialogs.rasterResults.push_back(c.raster);
        trigger(M::IDM_raster);
        g.view.Zoom = static_cast<std::int16_t>(c.zoom);
        app.editView().LayoutEditView(false);
        const QImage& img = window.editPic()->image();
        ASSERT_FALSE(img.isNull());
        const QPoint onLine(c.zoom, c.zoom + c.zoom / 2);
        EXPECT_EQ(img.pixelColor(onLine), c.line.value_or(red)) << "zoom " << c.zoom << ", grid " << c.raster;
        EXPECT_EQ(img.pixelColor(onLine + QPoint(c.zoom / 2, 0)), red) << "zoom " << c.zoom;
    }

    // To scale, cells of 4 x 2 pixels: too low for a grid.
    g.view.Zoom = 4;
    g.gauge = {20, 30};
    trigger(M::IDM_Schaal);
    ASSERT_EQ(g.view.CellWidth, 4);
    ASSERT_EQ(g.view.CellHeight, 2);
    EXPECT_EQ(window.editPic()->image().pixelColor(4, 3), red);
}

TEST_F(WindowFixture, ClickInThePatternPictureCentresTheView) {
    newPattern(60, 80);
    QTest::mouseClick(window.patternPicture(), Qt::LeftButton, {}, QPoint(31, 41));
    EXPECT_EQ(window.hScroll()->value(), 6);
    EXPECT_EQ(window.vScroll()->value(), 20);
}

TEST_F(WindowFixture, ClosingAsksTheSaveQuestionAndCancelKeepsTheWindow) {
    newPattern(10, 10);
    g.pattern.markEdited();
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    EXPECT_TRUE(window.close());
}

// A 200 x 400 pattern opens in the window at its first size with the view
// and its scroll bars; a shorter window and the first size again show them
// again. Only a window with no room for the view hides it.
TEST_F(WindowFixture, TheViewComesBackWhenTheWindowIsMadeSmallerAndLargerAgain) {
    newPattern(200, 400);
    const QSize first = window.size();
    const auto shown = [&] {
        QApplication::processEvents();
        return window.editPic()->isVisible() && window.vScroll()->isVisible() &&
               window.hScroll()->isVisible();
    };
    EXPECT_TRUE(shown());
    window.resize(first.width(), first.height() - 120);
    EXPECT_TRUE(shown()) << "shorter";
    window.resize(first);
    EXPECT_TRUE(shown()) << "back to the first size";
    window.resize(first.width(), first.height() - window.innerHeight() + 60); // inner height 60
    QApplication::processEvents();
    EXPECT_FALSE(window.editPic()->isVisible());
    window.resize(first);
    EXPECT_TRUE(shown()) << "after a window too small for it";
}

} // namespace lorvan::test

namespace lorvan::test {

// A file dropped on the window from the file manager opens as "&Openen"
// would: a changed pattern gets the save question first (Annuleren keeps
// it), and the colour question follows. A file of no known kind is not
// taken.
TEST_F(WindowFixture, AFileDroppedOnTheWindowOpensAsOpenenWould) {
    newPattern(10, 10);
    g.pattern.markEdited();
    pictures.files["/patronen/Golf.bpt"] = PatternGrid::fromAscii({"0F4", "F40"});
    const auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(300, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        QApplication::processEvents();
        return true;
    };
    EXPECT_FALSE(drop("/patronen/notities.txt"));

    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    ASSERT_TRUE(drop("/patronen/Golf.bpt"));
    EXPECT_TRUE(prompter.done());
    EXPECT_EQ(g.pattern.PatWidth(), 10);

    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    dialogs.paletResults.push_back(PaletteColor(15));
    ASSERT_TRUE(drop("/patronen/Golf.bpt"));
    EXPECT_TRUE(prompter.done());
    EXPECT_EQ(g.pattern.label(), "Golf.bpt ( 3 x 2 )");
    EXPECT_EQ(window.patternLabel()->text(), "Golf.bpt ( 3 x 2 )");
}

TEST_F(WindowFixture, PaletteFirstRowOpensTheGaugeAndTheCalculator) {
    dialogs.gaugeResults.push_back({28, 40});
    QTest::mouseClick(window.tools(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(g.gauge.StitchesPer10cm, 28);
    EXPECT_EQ(dialogs.gaugeOwners, (std::vector<DialogOwner>{DialogOwner::Main}));
    QTest::mouseClick(window.tools(), Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(dialogs.calculatorShown, 1);
    // The line between the cells still belongs to the left column (32 \ 33 = 0).
    dialogs.gaugeResults.push_back({28, 40});
    QTest::mouseClick(window.tools(), Qt::LeftButton, {}, QPoint(32, 10));
    EXPECT_EQ(dialogs.calculatorShown, 1);
    EXPECT_EQ(dialogs.gaugeOwners, (std::vector<DialogOwner>{DialogOwner::Main, DialogOwner::Main}));
}

TEST_F(WindowFixture, UtilityItemsOfTheMenus) {
    for (M id : {M::IDM_Pat_instel, M::IDM_Info, M::IDM_Inhoud})
        EXPECT_TRUE(window.action(id)->isEnabled()) << menuItem(id).name;
    dialogs.infoResults.push_back(false);
    trigger(M::IDM_Info);
    ASSERT_EQ(dialogs.infoRequests.size(), 1u);
    EXPECT_EQ(dialogs.infoRequests[0].Label1, "Lorvan-SE 3.1.14");
    EXPECT_EQ(dialogs.infoRequests[0].PhysMem.rfind("Totaal geheugen ", 0), 0u) << "the system's figures";
    EXPECT_NE(dialogs.infoRequests[0].PhysMem, "Totaal geheugen 0 Kb");
}

} // namespace lorvan::test
