// The composition root of the desktop program.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMenuBar>
#include <QScreen>

#include "app/app.h"
#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_dialog_host.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/wiring.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("KelmorData");
    QApplication::setApplicationName("Lorvan-SE");

    lorvan::Globals globals;
    lorvan::QtSettingsStore settings;
    lorvan::QtPictureFiles pictures;
    lorvan::QtByteFiles bytes;
    lorvan::QtFileSystem files;
    lorvan::ui::QtPrompter prompter;
    lorvan::ui::QtDialogHost dialogs(prompter, files, QDir::currentPath().toStdString());

    lorvan::ui::MainWindow window(globals);
    prompter.setOwner(&window);
    dialogs.setOwner(&window);
    lorvan::App app(globals, lorvan::AppPorts{prompter, dialogs, pictures, bytes, window, settings});
    window.attach(app);
    lorvan::ui::WindowCommands windowCommands(app, window, prompter, settings);

    const QSize screen =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(0, 0);
    const QStringList families = QFontDatabase::families();
    if (!app.Form_Load(screen.width(), screen.height(),
                       families.isEmpty() ? "" : families.first().toStdString()))
        return 1;
    window.show();
    return application.exec();
}
