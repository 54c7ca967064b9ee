#include "ui/app/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "platform/system/host_facts.h"
#include "platform/system/qt_system_info.h"
#include "tools/settings.h"
#include "ui/app/translation.h"
#include "ui/app/window_placement.h"
#include "ui/print/qt_chart_outputs.h"

namespace lorvan::ui {

UiLanguage loadLanguage(SettingsStore& settings) {
    const UiLanguage language = LoadSettings(settings).Language;
    installTranslators(language);
    return language;
}

Program::Program(Globals& g, SettingsStore& settings, PictureFiles& pictures, ByteFiles& bytes,
                 FileSystem& files, const std::string& startDir)
    : m_ownPrompter(std::make_unique<QtPrompter>()),
      m_ownDialogs(std::make_unique<QtDialogHost>(*m_ownPrompter, files, startDir)),
      m_prompter(*m_ownPrompter), m_dialogs(*m_ownDialogs) {
    // The manual in the language the program speaks since it started.
    m_help = std::make_unique<platform::QtHelpViewer>(platform::chosenLanguage(settings));
    assemble(g, settings, pictures, bytes);
    m_ownPrompter->setOwner(m_window.get());
    m_ownDialogs->setOwner(m_window.get());
    m_ownDialogs->setTextRasteriser(m_text);
}

Program::Program(Globals& g, SettingsStore& settings, PictureFiles& pictures, ByteFiles& bytes,
                 Prompter& prompter, DialogHost& dialogs)
    : m_prompter(prompter), m_dialogs(dialogs) {
    assemble(g, settings, pictures, bytes);
}

Program::~Program() = default;

void Program::assemble(Globals& g, SettingsStore& settings, PictureFiles& pictures, ByteFiles& bytes) {
    m_system = std::make_unique<platform::QtSystemInfo>();
    m_charts = std::make_unique<QtChartOutputs>();
    m_window = std::make_unique<MainWindow>(g);
    m_app = std::make_unique<App>(g, AppPorts{m_prompter, m_dialogs, pictures, bytes, *m_window, settings,
                                              m_clipboard, m_text, platform::hostFacts(), m_system.get(),
                                              m_help.get(), m_charts.get()});
    m_window->attach(*m_app);
    m_windowCommands = std::make_unique<WindowCommands>(*m_app, *m_window, m_prompter, settings);
}

bool Program::start(int screenWidth, int screenHeight, const std::string& firstFont) {
    if (!m_app->Form_Load(screenWidth, screenHeight, firstFont)) return false;
    m_window->show();
    return true;
}

bool Program::start() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(0, 0);
    const QStringList families = QFontDatabase::families();
    return start(size.width(), size.height(), families.isEmpty() ? "" : families.first().toStdString());
}

Outcome Program::openFile(const QString& path) {
    return m_app->openFile(QFileInfo(path).absoluteFilePath().toStdString());
}

int runDesktop(const DesktopStart& start) {
    {
        // Nothing is known yet of the knitter's language: the message is
        // the program's own.
        QtPrompter early;
        if (!CheckDisplay(early, start.screen.width(), start.screen.height())) return 1;
    }
    const std::unique_ptr<QtSettingsStore> settings = start.openSettings();
    Globals globals;
    QtPictureFiles pictures;
    QtByteFiles bytes;
    QtFileSystem files;
    loadLanguage(*settings);
    Program program(globals, *settings, pictures, bytes, files, start.startDir);
    // The window comes back where the knitter left it.
    restoreWindowPlacement(program.window(), settings->qsettings());
    if (!program.start(start.screen.width(), start.screen.height(), start.firstFont)) return 1;
    // Opened once the window is up, as if chosen from its menu.
    if (!start.files.isEmpty()) {
        const QString first = start.files.first();
        QTimer::singleShot(0, &program.window(), [&program, first] { program.openFile(first); });
    }
    const int code = QApplication::exec();
    storeWindowPlacement(program.window(), settings->qsettings());
    return code;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/nl.kelmordata.LorvanSE-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace lorvan::ui
