// The knitted view on the screens knitters have (1366 x 768, 1280 x 1024,
// 1024 x 768), with the main window centred as many window managers place
// it: the view never covers the edit view, so that the fabric can be
// watched while drawing. Where the screen has room it stands beside the main
// window (which may be moved aside for it); else it is a panel docked in the
// main window.
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ui/app/edit_pic.h"
#include "ui/knit/knit_view_window.h"
#include "ui/window_fixture.h"

namespace lorvan::test {
namespace {

QRect globalRect(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

class KnitViewOnTheScreen : public WindowFixture {
  protected:
    void SetUp() override {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        ASSERT_TRUE(program.start(screen.width(), screen.height(), startFont));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Centred, as the window manager puts a window that names no place.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QRect frame = window.frameGeometry();
        frame.moveCenter(area.center());
        window.move(frame.topLeft());
        QApplication::processEvents();
    }
};

TEST_F(KnitViewOnTheScreen, NeverCoversTheEditView) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE(QString("screen %1 x %2").arg(area.width()).arg(area.height()).toStdString());
    newPattern(60, 80);
    ASSERT_TRUE(window.editPic()->isVisible());
    const QSize editSize = window.editPic()->size();
    trigger(MenuId::IDM_Breiwerk);
    auto* view = window.findChild<ui::KnitViewWindow*>("Breiwerk");
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 2000));
    QApplication::processEvents();

    EXPECT_TRUE(window.editPic()->isVisible());
    EXPECT_FALSE(globalRect(view).intersects(globalRect(window.editPic())))
        << "view " << globalRect(view).x() << "," << globalRect(view).y() << " " << view->width() << " x "
        << view->height();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << "main window off the screen";
    if (area.width() >= 1280) {
        // Beside it, a window of its own with a useful width, on the screen.
        EXPECT_FALSE(view->dock());
        EXPECT_TRUE(view->isWindow());
        EXPECT_FALSE(view->frameGeometry().intersects(window.frameGeometry()));
        EXPECT_TRUE(area.contains(view->frameGeometry()));
        EXPECT_GE(view->width(), 400);
        EXPECT_EQ(window.editPic()->size(), editSize);

        // With the view the active window, the main window's shortcuts work
        // as they do in the main window (Ctrl+G: "Ver&groten").
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        const int zoom = g.view.Zoom;
        QTest::keyClick(view->findChild<QWidget*>("NaaldenVan"), Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(g.view.Zoom, zoom * 2) << "Ctrl+G in the knitted view";
    } else {
        // Docked: a panel in the main window, which the knitter may float.
        ASSERT_TRUE(view->dock());
        EXPECT_EQ(view->window(), &window);
        EXPECT_TRUE(view->dock()->features() & QDockWidget::DockWidgetFloatable);
        EXPECT_EQ(window.editPic()->size(), editSize) << "the main window grew by the panel";
        EXPECT_GE(view->canvas()->fabricViewHeight(), 100);
    }
}

} // namespace
} // namespace lorvan::test
