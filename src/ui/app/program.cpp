#include "ui/app/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "platform/system/host_facts.h"
#include "platform/system/qt_system_info.h"
#include "tools/settings.h"
#include "ui/app/translation.h"
#include "ui/app/window_placement.h"
#include "ui/print/qt_chart_outputs.h"

namespace lorvan::ui {
namespace {

// Runs `then` once `window` is on the screen (exposed), and not before: the
// window manager has placed it by then, so that a window centred over it is
// centred where it stands (not where it was before it was placed).
class WhenExposed : public QObject {
  public:
    WhenExposed(QWindow* window, std::function<void()> then) : QObject(window), m_then(std::move(then)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && m_then) {
            // After the window has handled its first expose itself.
            QTimer::singleShot(0, watched, std::move(m_then));
            m_then = nullptr;
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_then;
};

void whenExposed(QWidget& window, std::function<void()> then) {
    QWindow* handle = window.windowHandle();
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, &window, std::move(then));
        return;
    }
    new WhenExposed(handle, std::move(then));
}

} // namespace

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
    // The window comes back where the knitter left it; a program started
    // while another runs (a second file opened from the file manager) comes
    // beside it, not exactly over it. Only the first keeps its place.
    const RunningProgramSlot running(runningProgramsFolder());
    const bool stored = readWindowPlacement(settings->qsettings()).has_value();
    restoreWindowPlacement(program.window(), settings->qsettings());
    placeBesideRunning(program.window(), running.number(), stored);
    if (!program.start(start.screen.width(), start.screen.height(), start.firstFont)) return 1;
    // Opened once the window is on the screen, as if chosen from its menu.
    if (!start.files.isEmpty()) {
        const QString first = start.files.first();
        whenExposed(program.window(), [&program, first] { program.openFile(first); });
    }
    const int code = QApplication::exec();
    if (running.number() == 0) storeWindowPlacement(program.window(), settings->qsettings());
    return code;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/nl.kelmordata.LorvanSE-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace lorvan::ui
