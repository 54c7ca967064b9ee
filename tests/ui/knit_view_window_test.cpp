// The knitted view's window on Qt's offscreen platform: opened from the menu
// beside the main window, following every change of the pattern, its float
// limit and count, its needle boxes, zoom and scroll by the wheel, and the
// float marks in the edit view.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "knit/texts.h"
#include "sendfile/pattern_check.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "ui/app/edit_pic.h"
#include "ui/app/main_window.h"
#include "ui/app/program.h"
#include "ui/knit/knit_view_window.h"
#include "window_fixture.h"

namespace lorvan::test {
namespace {

using M = MenuId;

class KnitViewWindowTest : public WindowFixture {
  protected:
    // A pattern drawn from hex rows (top row first), white the main yarn,
    // as "&Nieuw" leaves it and the pencil would fill it.
    void newPattern(const std::vector<std::string>& rows) {
        const PatternGrid picture = PatternGrid::fromAscii(rows);
        dialogs.newPatResults.push_back({false, picture.width(), picture.height()});
        dialogs.paletResults.push_back(PaletteColor(15));
        choose(M::IDM_Pat, M::IDM_Pat_New);
        g.pattern.replace(picture, g.pattern.name(), lorvan::OpenPattern::Changed::AsBefore);
        window.refresh();
    }
    void choose(M menu, M item) {
        Q_EMIT window.menu(menu)->aboutToShow();
        ASSERT_TRUE(window.action(item)->isEnabled()) << menuItem(item).name;
        window.action(item)->trigger();
    }
    ui::KnitViewWindow* openView() {
        choose(M::IDM_Afbeelding, M::IDM_Breiwerk);
        auto* w = window.findChild<ui::KnitViewWindow*>("Breiwerk");
        EXPECT_TRUE(w);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }
    static QString text(const ui::KnitViewWindow* w, const char* label) {
        return w->findChild<QLabel*>(label)->text();
    }
    static void wheel(ui::KnitViewWindow* w, int notches, Qt::KeyboardModifiers mods, QPoint at) {
        QWidget* canvas = w->canvas();
        QWheelEvent e(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &e);
    }
};

TEST(KnitViewPlace, BesideTheMainWindowAndOnTheScreen) {
    struct Case {
        const char* name;
        QRect main;
        QSize size;
        QRect screen;
        ui::KnitViewPlace expected;
    };
    const auto beside = [](QRect main, QRect view) { return ui::KnitViewPlace{false, main.topLeft(), view}; };
    const auto moved = [](QPoint main, QRect view) { return ui::KnitViewPlace{false, main, view}; };
    const auto docked = [](QRect main) { return ui::KnitViewPlace{true, main.topLeft(), {}}; };
    const Case cases[] = {
        {"room at the right",
         {0, 0, 670, 420},
         {900, 560},
         {0, 0, 1920, 1080},
         beside({0, 0, 670, 420}, {670, 0, 900, 560})},
        {"too little room at the right: narrowed there",
         {100, 50, 670, 420},
         {900, 560},
         {0, 0, 1280, 1024},
         beside({100, 50, 670, 420}, {770, 50, 510, 560})},
        {"room at the left only",
         {1000, 50, 670, 420},
         {900, 560},
         {0, 0, 1920, 1080},
         beside({1000, 50, 670, 420}, {100, 50, 900, 560})},
        {"more room at the left: narrowed there",
         {600, 50, 670, 420},
         {900, 560},
         {0, 0, 1400, 900},
         beside({600, 50, 670, 420}, {0, 50, 600, 560})},
        // A window manager that centres the main window leaves too little
        // on either side: the main window goes aside to make room.
        {"1366 x 768, centred: moved to the left edge",
         {348, 149, 670, 470},
         {900, 560},
         {0, 0, 1366, 768},
         moved({0, 149}, {670, 149, 696, 560})},
        {"1280 x 1024, centred: moved to the left edge",
         {305, 277, 670, 470},
         {900, 560},
         {0, 0, 1280, 1024},
         moved({0, 277}, {670, 277, 610, 560})},
        {"more room at the left: moved to the right edge",
         {306, 0, 670, 420},
         {900, 560},
         {0, 0, 1280, 1024},
         moved({610, 0}, {0, 0, 610, 560})},
        {"1024 x 768: docked",
         {177, 149, 670, 470},
         {900, 560},
         {0, 0, 1024, 768},
         docked({177, 149, 670, 470})},
        {"a small screen: docked", {0, 0, 670, 420}, {900, 560}, {0, 0, 800, 500}, docked({0, 0, 670, 420})},
        {"a second screen to the right",
         {1920, 0, 670, 420},
         {900, 560},
         {1920, 0, 1920, 1080},
         beside({1920, 0, 670, 420}, {2590, 0, 900, 560})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::KnitViewPlace got = ui::placeBeside(c.main, c.size, c.screen);
        EXPECT_EQ(got.docked, c.expected.docked);
        EXPECT_EQ(got.mainAt, c.expected.mainAt);
        EXPECT_EQ(got.rect, c.expected.rect);
        if (!got.docked) {
            EXPECT_FALSE(got.rect.intersects(QRect(got.mainAt, c.main.size()))) << "covers the main window";
            EXPECT_TRUE(c.screen.contains(got.rect)) << "off the screen";
            EXPECT_TRUE(c.screen.contains(QRect(got.mainAt, c.main.size()))) << "main window off the screen";
        }
    }
}

TEST_F(KnitViewWindowTest, F5OpensTheWindowOnTheFabric) {
    newPattern({"0FFF", "FF0F"});
    EXPECT_EQ(window.action(M::IDM_Breiwerk)->shortcut(), QKeySequence(Qt::Key_F5));
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    // The test platform's screen (800 x 600) has no room beside the main
    // window: a panel docked in it.
    ASSERT_TRUE(w->dock());
    EXPECT_EQ(w->window(), &window);
    EXPECT_EQ(w->dock()->windowTitle(), "Breiwerk");
    ASSERT_TRUE(w->view());
    // The whole bed, two repeats: 200 needles, 4 rows; square without a gauge.
    EXPECT_EQ(w->view()->fabric().columns, 200);
    EXPECT_EQ(w->view()->fabric().rows, 4);
    EXPECT_TRUE(w->view()->square());
    EXPECT_EQ(text(w, "Opmerking").toStdString(), texts::kKnitSquareNote);
    EXPECT_EQ(w->findChild<QSpinBox*>("NaaldenVan")->text(), "L100");
    EXPECT_EQ(w->findChild<QSpinBox*>("NaaldenTot")->text(), "R100");

    // What the canvas shows: the fabric, row 1 on the needle numbers.
    ui::KnitFabricCanvas* canvas = w->canvas();
    canvas->render();
    const QImage& shown = canvas->shown();
    const int bottom = canvas->fabricViewHeight() - 1;
    bool black = false;
    for (int x = knit::kRowRulerWidth; x < shown.width(); ++x)
        black = black || shown.pixel(x, bottom) == qRgb(0, 0, 0);
    EXPECT_TRUE(black) << "row 1 has black stitches";
    EXPECT_EQ(shown.pixel(knit::kRowRulerWidth + 1, 0), knit::kOutsidePixel) << "above the fabric";

    // Chosen again, it comes forward where it is.
    const QRect where = w->geometry();
    choose(M::IDM_Afbeelding, M::IDM_Breiwerk);
    EXPECT_EQ(w->geometry(), where);
}

TEST_F(KnitViewWindowTest, FollowsThePatternAndTheGauge) {
    newPattern({"FFFF", "FFFF"});
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->view()->fabric().anyContrast);
    // The pencil draws a stitch: the view has it at once.
    QTest::mouseClick(window.editPic(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(g.pattern.Pattern().at(0, 0), g.pattern.DrawColor);
    EXPECT_TRUE(w->view()->fabric().anyContrast);
    // A gauge entered: stitches in its proportions, and the note goes.
    g.gauge.StitchesPer10cm = 28;
    g.gauge.RowsPer10cm = 40;
    window.refresh();
    EXPECT_FALSE(w->view()->square());
    EXPECT_TRUE(text(w, "Opmerking").isEmpty());
}

TEST_F(KnitViewWindowTest, TheFloatLimitAndTheCount) {
    // Row 1 has a run of six white stitches in the middle of the drawing, and
    // across the whole bed its black ends join into runs of two.
    newPattern({"F0F0F0F0", "0FFFFFF0"});
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    auto* limit = w->findChild<QSpinBox*>("LangeDraden");
    EXPECT_EQ(limit->value(), 5);
    // 25 repeats, 2 rows of the drawing's row 1.
    EXPECT_EQ(text(w, "AantalDraden"), "50");
    limit->setValue(6);
    EXPECT_EQ(g.knit.floatLimit, 6);
    EXPECT_EQ(text(w, "AantalDraden").toStdString(), texts::kKnitFloatsNone);
    limit->setValue(1);
    EXPECT_EQ(text(w, "AantalDraden"), "98") << "the 24 runs of two black stitches a row too";
}

TEST_F(KnitViewWindowTest, TheNeedlesInWork) {
    newPattern({"0FFF", "FF0F"});
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    auto* from = w->findChild<QSpinBox*>("NaaldenVan");
    auto* to = w->findChild<QSpinBox*>("NaaldenTot");
    // Typed as the knitter types them, into the boxes' own line edits.
    const auto type = [](QSpinBox* box, const char* text) {
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Enter);
    };
    type(from, "l20");
    type(to, "R40");
    EXPECT_EQ(g.knit.needles, (knit::NeedleRange{-20, 40}));
    EXPECT_EQ(w->view()->fabric().columns, 60);
    EXPECT_EQ(from->text(), "L20");
    // Stepping up from L1 goes to R1; the left end pushed past the right
    // end takes it along.
    from->setValue(knit::needleIndex(-1));
    from->stepBy(1);
    EXPECT_EQ(from->text(), "R1");
    from->setValue(knit::needleIndex(60));
    EXPECT_EQ(to->text(), "R60");
    EXPECT_EQ(g.knit.needles, (knit::NeedleRange{60, 60}));
}

TEST_F(KnitViewWindowTest, CtrlWheelZoomsAboutThePointerAndTheWheelScrolls) {
    PatternGrid big(40, 200, PaletteColor(15));
    for (int y = 0; y < 200; ++y)
        big.set(y % 40, y, PaletteColor(0));
    dialogs.newPatResults.push_back({false, 40, 200});
    dialogs.paletResults.push_back(PaletteColor(15));
    choose(M::IDM_Pat, M::IDM_Pat_New);
    g.pattern.replace(big, g.pattern.name(), lorvan::OpenPattern::Changed::AsBefore);
    window.refresh();
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->view()->rowPixels(), knit::kDefaultRowPixels);
    EXPECT_EQ(w->vScroll()->value(), w->vScroll()->maximum()) << "it opens on row 1";

    // Right of the middle of the bed, near its bottom.
    const QPoint at(knit::kRowRulerWidth + w->canvas()->fabricViewWidth() / 2 + 37,
                    w->canvas()->fabricViewHeight() - 50);
    const auto fabricPoint = [&] {
        return QPoint(w->view()->columnAt(at.x() - knit::kRowRulerWidth + w->originX()),
                      w->view()->rowAt(at.y() + w->originY()));
    };
    const QPoint before = fabricPoint();
    wheel(w, 2, Qt::ControlModifier, at);
    EXPECT_EQ(g.knit.rowPixels, 5);
    EXPECT_EQ(w->view()->rowPixels(), 5);
    const QPoint after = fabricPoint();
    EXPECT_LE(std::abs(after.x() - before.x()), 1) << "the same needle under the pointer";
    EXPECT_LE(std::abs(after.y() - before.y()), 1) << "the same row under the pointer";

    const int v = w->vScroll()->value();
    wheel(w, 1, {}, at);
    EXPECT_LT(w->vScroll()->value(), v) << "away from the knitter: up the fabric";
    const int h = w->hScroll()->value();
    wheel(w, -1, Qt::ShiftModifier, at);
    EXPECT_GT(w->hScroll()->value(), h);
}

TEST_F(KnitViewWindowTest, TheEditViewMarksTheFloatsWhenAsked) {
    newPattern({"F0F0F0F0", "0FFFFFF0"});
    const auto redCells = [&] {
        const QImage& img = window.editPic()->image();
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                red += knit::isFloatMark(img.pixel(x, y));
        return red;
    };
    EXPECT_EQ(redCells(), 0);
    choose(M::IDM_Afbeelding, M::IDM_Draden);
    EXPECT_TRUE(window.action(M::IDM_Draden)->isChecked());
    const int marked = redCells();
    EXPECT_GT(marked, 0);
    // Only the six white stitches of the bottom row are marked: the middle
    // of each cell of that row, none of the row above.
    const int cw = g.view.CellWidth, ch = g.view.CellHeight;
    const QImage& img = window.editPic()->image();
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(knit::isFloatMark(img.pixel(x * cw + cw / 2, ch + ch / 2)), x >= 1 && x <= 6) << x;
        EXPECT_FALSE(knit::isFloatMark(img.pixel(x * cw + cw / 2, ch / 2))) << x;
    }
    // The knitted view's limit moves the marks too.
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    w->findChild<QSpinBox*>("LangeDraden")->setValue(6);
    EXPECT_EQ(redCells(), 0);
    w->findChild<QSpinBox*>("LangeDraden")->setValue(5);
    EXPECT_EQ(redCells(), marked);
    choose(M::IDM_Afbeelding, M::IDM_Draden);
    EXPECT_EQ(redCells(), 0);
}

TEST_F(KnitViewWindowTest, TheMachineSideIsMirrored) {
    newPattern({"0FFF", "FF0F"});
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->view()->fabric().needleOfColumn.front(), 100) << "the right side: R100 at the left";
    w->findChild<QCheckBox*>("Machinekant")->setChecked(true);
    EXPECT_TRUE(g.knit.machineSide);
    EXPECT_EQ(w->view()->fabric().needleOfColumn.front(), -100);
}

// A short pattern is shown as large as the view's height allows, not as a
// thin strip at the bottom of an empty grey view; the whole of it in view.
TEST_F(KnitViewWindowTest, AShortPatternOpensFittedToTheView) {
    newPattern({"0FFF", "FF0F"});
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    const int h = w->canvas()->fabricViewHeight();
    ASSERT_GT(h, 0);
    EXPECT_GT(g.knit.rowPixels, knit::kDefaultRowPixels);
    EXPECT_LE(w->view()->fabricHeight(), h) << "the whole of it in view";
    const int rows = w->view()->fabric().rows;
    EXPECT_TRUE(w->view()->fabricHeight() + rows > h / 2 || g.knit.rowPixels == 32)
        << "fabric " << w->view()->fabricHeight() << " of " << h;
    EXPECT_EQ(w->originY(), w->view()->fabricHeight() - h) << "row 1 on the needle numbers";
}

// What "In  VerzendBestand" would refuse the knitted view says, in its own
// words: a colour changer's even row with another contrast yarn than its
// odd row. A pattern it takes shows nothing of the kind.
TEST_F(KnitViewWindowTest, TheSendFilesRefusalIsShown) {
    newPattern({"4FF4", "0FF0"});
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    const auto* check = w->findChild<QLabel*>("VerzendControle");
    ASSERT_TRUE(check);
    const sendfile::SendFileCheck expected =
        sendfile::analyseForSendFile(g.pattern.Pattern(), g.pattern.BackColor);
    ASSERT_TRUE(expected.refusal);
    EXPECT_TRUE(check->isVisible());
    QString reason = QString::fromStdString(expected.refusal->text);
    reason.replace('\r', ' ');
    EXPECT_TRUE(check->text().startsWith(QString::fromUtf8(texts::kKnitSendFileRefuses)))
        << check->text().toStdString();
    EXPECT_TRUE(check->text().endsWith(reason)) << check->text().toStdString();

    // The same rows in one contrast yarn: taken, and the line goes.
    g.pattern.replace(PatternGrid::fromAscii({"0FF0", "0FF0"}), g.pattern.name(),
                      lorvan::OpenPattern::Changed::AsBefore);
    window.refresh();
    EXPECT_FALSE(check->isVisible());
}

// The needle and row under a pointer that stands still follow a scroll by
// the wheel.
TEST_F(KnitViewWindowTest, TheReadOutFollowsAWheelScroll) {
    PatternGrid big(40, 200, PaletteColor(15));
    for (int y = 0; y < 200; ++y)
        big.set(y % 40, y, PaletteColor(0));
    dialogs.newPatResults.push_back({false, 40, 200});
    dialogs.paletResults.push_back(PaletteColor(15));
    choose(M::IDM_Pat, M::IDM_Pat_New);
    g.pattern.replace(big, g.pattern.name(), lorvan::OpenPattern::Changed::AsBefore);
    window.refresh();
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    QWidget* canvas = w->canvas();
    const QPoint at(knit::kRowRulerWidth + 40, w->canvas()->fabricViewHeight() / 2);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(canvas->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    const QString before = text(w, "Positie");
    ASSERT_FALSE(before.isEmpty());
    wheel(w, 1, {}, at);
    const QString after = text(w, "Positie");
    EXPECT_NE(after, before) << "a row higher up the fabric under the pointer now";
    const int row = w->view()->fabric().rowNumber(w->view()->rowAt(at.y() + w->originY()));
    EXPECT_TRUE(after.endsWith(QString::number(row))) << after.toStdString() << " row " << row;
}

} // namespace
} // namespace lorvan::test
