// The knitting window on Qt's offscreen platform: opened by F6 for the
// pattern on show, stepped with the keys and the mouse, a row typed to jump
// to, and the place offered again when it opens for the same drawing.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/texts.h"
#include "knit/resume_store.h"
#include "ui/knit/knitting_window.h"
#include "window_fixture.h"

namespace lorvan::test {
namespace {

using M = MenuId;

class KnittingWindowTest : public WindowFixture {
  protected:
    void drawPattern(const PatternGrid& picture) {
        newPattern(picture.width(), picture.height());
        g.pattern.replace(picture, g.pattern.name(), lorvan::OpenPattern::Changed::AsBefore);
        window.refresh();
    }
    ui::KnittingWindow* open() {
        Q_EMIT window.menu(M::IDM_Afbeelding)->aboutToShow();
        EXPECT_TRUE(window.action(M::IDM_Breien)->isEnabled());
        window.action(M::IDM_Breien)->trigger();
        auto* w = window.findChild<ui::KnittingWindow*>("Breien");
        EXPECT_TRUE(w);
        if (w) EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
};

PatternGrid stripes(int height) {
    PatternGrid p(8, height, PaletteColor(15));
    for (int y = 0; y < height; y += 2)
        p.set(y % 8, y, PaletteColor(0));
    return p;
}

TEST_F(KnittingWindowTest, F6OpensItInTheImageMenu) {
    EXPECT_EQ(window.action(M::IDM_Breien)->shortcut(), QKeySequence(Qt::Key_F6));
    // "B" is the access key of "&Breiwerk bekijken" already.
    EXPECT_EQ(window.action(M::IDM_Breien)->text().toStdString(), "&Breien");
    Q_EMIT window.menu(M::IDM_Afbeelding)->aboutToShow();
    EXPECT_FALSE(window.action(M::IDM_Breien)->isEnabled()) << "no pattern yet";
}

TEST_F(KnittingWindowTest, KeysAndClicksStepAndJump) {
    drawPattern(stripes(40));
    g.knit.repeats = 2;
    ui::KnittingWindow* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->guide().row(), 1);
    struct Case {
        std::vector<Qt::Key> keys;
        int row;
    };
    const Case cases[] = {
        {{Qt::Key_Space}, 2},
        {{Qt::Key_Return, Qt::Key_PageDown}, 4},
        {{Qt::Key_Backspace}, 3},
        {{Qt::Key_PageUp, Qt::Key_PageUp}, 1},
        {{Qt::Key_PageUp}, 1}, // at the start: a beep
        {{Qt::Key_7, Qt::Key_5, Qt::Key_Return}, 75},
        {{Qt::Key_1, Qt::Key_2, Qt::Key_Backspace, Qt::Key_3, Qt::Key_Enter}, 13},
        {{Qt::Key_9, Qt::Key_9, Qt::Key_Return}, 13}, // no row 99: a beep
    };
    for (const Case& c : cases) {
        for (Qt::Key k : c.keys)
            QTest::keyClick(w, k);
        EXPECT_EQ(w->guide().row(), c.row);
        EXPECT_TRUE(w->typedRow().isEmpty());
    }
    EXPECT_EQ(prompter.beeps, 2);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(100, 300));
    EXPECT_EQ(w->guide().row(), 14);
    w->grab(); // paints without fault
}

TEST_F(KnittingWindowTest, OpensAgainWhereTheKnitterStopped) {
    const PatternGrid pattern = stripes(200);
    drawPattern(pattern);
    ui::KnittingWindow* w = open();
    ASSERT_TRUE(w);
    for (int i = 0; i < 136; ++i)
        QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(w->guide().row(), 137);
    w->close();
    prompter.expectYesNo(std::string(texts::kResumeAtRow) + "137" + texts::kResumeAtRowEnd, Answer::Yes,
                         Answer::Yes);
    w = open();
    EXPECT_EQ(w->guide().row(), 137);
    prompter.verifyDone();
    EXPECT_TRUE(knit::loadPlace(settings, pattern));
}

} // namespace
} // namespace lorvan::test
