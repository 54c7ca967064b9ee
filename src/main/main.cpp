// The desktop program.
#include <QApplication>
#include <QDir>

#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "platform/qt_settings.h"
#include "ui/app/program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("KelmorData");
    QApplication::setApplicationName("Lorvan-SE");

    lorvan::Globals globals;
    lorvan::QtSettingsStore settings;
    lorvan::QtPictureFiles pictures;
    lorvan::QtByteFiles bytes;
    lorvan::QtFileSystem files;
    lorvan::ui::loadLanguage(settings);
    lorvan::ui::Program program(globals, settings, pictures, bytes, files, QDir::currentPath().toStdString());
    if (!program.start()) return 1;
    return application.exec();
}
