// The desktop program's start on a display too small for it: the message,
// the end, and nothing read or written on the way: no settings file made.
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/qt_files.h"
#include "ui/pattern/palet_dialog.h"

#include "app/texts.h"
#include "modal_script.h"
#include "platform/qt_settings.h"
#include "ui/app/program.h"

namespace lorvan::test {
namespace {

TEST(DesktopStart, ADisplayTooSmallEndsBeforeAnySettingIsTouched) {
    for (const QSize screen : {QSize(639, 1024), QSize(800, 479)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        QTemporaryDir home;
        const QString file = home.filePath("settings/Lorvan-SE.conf");
        int opened = 0;
        ui::DesktopStart start;
        start.screen = screen;
        start.firstFont = "DejaVu Sans";
        start.startDir = home.path().toStdString();
        start.openSettings = [&] {
            ++opened;
            return std::make_unique<QtSettingsStore>(file.toStdString());
        };
        QString message;
        ModalScript script;
        script.then([&message](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(ui::runDesktop(start), 1);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(message, texts::kVgaNeeded);
        EXPECT_EQ(opened, 0) << "the settings are not even opened";
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(QDir(home.path()).isEmpty());
    }
}

// A window manager that takes its time: the main window's first expose is
// held back, and the window is put in the middle of the screen before it
// comes, as a window manager that centres windows puts it.
class SlowWindowManager : public QObject {
  public:
    SlowWindowManager() { qApp->installEventFilter(this); }
    ~SlowWindowManager() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_held || event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        QWidget* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Main" && w->windowHandle() == window) main = w;
        if (!main) return false;
        m_held = true;
        QTimer::singleShot(300, main, [main, window] {
            main->move(200, 150);
            QExposeEvent expose(QRegion(QRect(QPoint(0, 0), window->size())));
            QCoreApplication::sendEvent(window, &expose);
        });
        return true;
    }

  private:
    bool m_held = false;
};

// A file named on the command line opens once the main window is on the
// screen: the colour question comes up centred over the main window where
// the window manager has put it, not at the screen's corner.
TEST(DesktopStart, AFileNamedOnTheCommandLineAsksCentredOverTheShownWindow) {
    const SlowWindowManager windowManager;
    QTemporaryDir home;
    const QString file = home.filePath("Golf.bpt");
    QtPictureFiles pictures;
    std::string error;
    ASSERT_TRUE(pictures.save(file.toStdString(), PatternGrid::fromAscii({"0F4", "F40"}), error)) << error;
    ui::DesktopStart start;
    start.screen = QSize(1024, 768);
    start.firstFont = "DejaVu Sans";
    start.startDir = home.path().toStdString();
    start.files = {file};
    start.openSettings = [&] {
        return std::make_unique<QtSettingsStore>(home.filePath("s.conf").toStdString());
    };
    bool exposed = false;
    QRect main, dialog;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* palet = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(palet);
        QWidget* owner = palet->parentWidget() ? palet->parentWidget()->window() : nullptr;
        ASSERT_TRUE(owner);
        QTest::qWait(400); // the window manager has done its work
        exposed = owner->windowHandle() && owner->windowHandle()->isExposed();
        main = owner->frameGeometry();
        dialog = palet->frameGeometry();
        palet->Col_Click(15);
        palet->OKBut_Click();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
    EXPECT_EQ(ui::runDesktop(start), 0);
    ASSERT_TRUE(script.done());
    EXPECT_TRUE(exposed) << "asked before the main window was on the screen";
    EXPECT_LE((main.center() - dialog.center()).manhattanLength(), 4)
        << "main " << main.x() << "," << main.y() << " dialog " << dialog.x() << "," << dialog.y();
}

} // namespace
} // namespace lorvan::test
