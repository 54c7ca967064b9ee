// The desktop program's start on a display too small for it: the message,
// the end, and nothing read or written on the way: no settings file made.
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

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

} // namespace
} // namespace lorvan::test
