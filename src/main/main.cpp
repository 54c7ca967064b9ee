// The desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QScreen>
#include <cstring>
#include <memory>

#include "platform/qt_settings.h"
#include "platform/system/catalogue.h"
#include "platform/system/picture_messages.h"
#include "tools/version.h"
#include "ui/app/program.h"
#include "ui/app/translation.h"

namespace {

void nameProgram() {
    QCoreApplication::setOrganizationName("KelmorData");
    QCoreApplication::setApplicationName("Lorvan-SE");
    QCoreApplication::setApplicationVersion(lorvan::kProgramVersion);
}

// The file manager starts the program with the file to open.
void describeArguments(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("lorvan", "bestand"),
        QCoreApplication::translate("lorvan", "Patroonbestand (.BPT) of verzendbestand (.BVB) om te openen"),
        QCoreApplication::translate("lorvan", "[bestand]"));
}

// The texts in the language the knitter chose in "Standaard instellingen"
// (read only: asking for the help writes nothing).
void speakChosenLanguage() {
    const lorvan::QtSettingsStore settings;
    lorvan::ui::installTranslators(lorvan::platform::chosenLanguage(settings));
}

// Whether the arguments ask only for the help or the version: those are
// answered without a display (over a remote shell, from a package's tests).
bool onlyAsksForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0) return false; // the rest are file names
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(a, option) == 0) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    lorvan::platform::dropPictureReaderMessages();
    nameProgram();
    if (onlyAsksForText(argc, argv)) {
        QCoreApplication application(argc, argv);
        speakChosenLanguage();
        QCommandLineParser parser;
        describeArguments(parser);
        parser.process(application); // prints the text and ends the program
        return 0;
    }

    QApplication application(argc, argv);
    // The menu entry and the file types are installed under this name.
    QGuiApplication::setDesktopFileName("nl.kelmordata.LorvanSE");
    QApplication::setWindowIcon(lorvan::ui::programIcon());
    speakChosenLanguage();
    QCommandLineParser parser;
    describeArguments(parser);
    parser.process(application);

    lorvan::ui::DesktopStart start;
    const QScreen* screen = QGuiApplication::primaryScreen();
    start.screen = screen ? screen->size() : QSize(0, 0);
    const QStringList families = QFontDatabase::families();
    start.firstFont = families.isEmpty() ? "" : families.first().toStdString();
    start.openSettings = [] { return std::make_unique<lorvan::QtSettingsStore>(); };
    start.files = parser.positionalArguments();
    start.startDir = QDir::currentPath().toStdString();
    return lorvan::ui::runDesktop(start);
}
