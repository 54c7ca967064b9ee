// The desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "tools/version.h"
#include "ui/app/program.h"
#include "ui/app/window_placement.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("KelmorData");
    QApplication::setApplicationName("Lorvan-SE");
    QApplication::setApplicationVersion(lorvan::kProgramVersion);
    // The menu entry and the file types are installed under this name.
    QGuiApplication::setDesktopFileName("nl.kelmordata.LorvanSE");
    QApplication::setWindowIcon(lorvan::ui::programIcon());

    // The file manager starts the program with the file to open.
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        "bestand",
        QCoreApplication::translate("lorvan", "Patroonbestand (.BPT) of verzendbestand (.BVB) om te openen"),
        "[bestand]");
    parser.process(application);
    const QStringList named = parser.positionalArguments();

    lorvan::Globals globals;
    lorvan::QtSettingsStore settings;
    lorvan::QtPictureFiles pictures;
    lorvan::QtByteFiles bytes;
    lorvan::QtFileSystem files;
    lorvan::ui::loadLanguage(settings);
    lorvan::ui::Program program(globals, settings, pictures, bytes, files, QDir::currentPath().toStdString());
    // The window comes back where the knitter left it.
    lorvan::ui::restoreWindowPlacement(program.window(), settings.qsettings());
    if (!program.start()) return 1;
    // Opened once the window is up, as if chosen from its menu.
    if (!named.isEmpty())
        QTimer::singleShot(0, &program.window(), [&program, &named] { program.openFile(named.first()); });
    const int code = application.exec();
    lorvan::ui::storeWindowPlacement(program.window(), settings.qsettings());
    return code;
}
