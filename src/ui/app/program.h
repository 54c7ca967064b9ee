#pragma once
// The whole desktop program put together: the main window, the application
// with its controllers, and the commands the window layer runs itself (the
// machine link). The program itself, the window tests and the benchmarks all
// build it this way.
//
// With the real message boxes and windows (the first constructor) the
// program makes them itself and centres them over its main window; a test
// hands in scripted ones.
#include <QIcon>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "editor/stitch_alphabets.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_settings.h"
#include "platform/qt_text_rasteriser.h"
#include "ports/chart_surface.h"
#include "ports/dialog_host.h"
#include "ports/file_system.h"
#include "ports/files.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"
#include "ports/system_info.h"
#include "state/globals.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_dialog_host.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/wiring.h"

namespace lorvan::ui {

// The language stored in the settings, with its catalogues loaded
// (installTranslators): the program's first step, before any window is
// built, since the windows take their texts as they are built.
UiLanguage loadLanguage(SettingsStore& settings);

class Program {
  public:
    // The real windows; the file chooser starts in `startDir`.
    Program(Globals& g, SettingsStore& settings, PictureFiles& pictures, ByteFiles& bytes, FileSystem& files,
            const std::string& startDir);
    // Scripted questions and windows.
    Program(Globals& g, SettingsStore& settings, PictureFiles& pictures, ByteFiles& bytes, Prompter& prompter,
            DialogHost& dialogs);
    ~Program();

    // Start-up on a screen of the given size: false when the program must
    // end at once. The window is shown when it goes on.
    bool start(int screenWidth, int screenHeight, const std::string& firstFont);
    // Start-up on the primary screen with the system's first font.
    bool start();

    // A file named on the command line, absolute or relative to the current
    // directory: opened as "&Openen" of the menu of its kind would, with the
    // same checks and messages (App::openFile).
    Outcome openFile(const QString& path);

    MainWindow& window() { return *m_window; }
    App& app() { return *m_app; }
    Prompter& prompter() { return m_prompter; }
    TextRasteriser& textRasteriser() { return m_text; }
    DialogHost& dialogs() { return m_dialogs; }
    // The real ones, or null when scripted ones were handed in.
    QtPrompter* qtPrompter() { return m_ownPrompter.get(); }
    QtDialogHost* qtDialogs() { return m_ownDialogs.get(); }

  private:
    void assemble(Globals& g, SettingsStore& settings, PictureFiles& pictures, ByteFiles& bytes);

    // The operating system's services: memory figures, the printer and PDF
    // files, and the manual (the scripted program opens no browser).
    std::unique_ptr<SystemInfo> m_system;
    std::unique_ptr<ChartOutputs> m_charts;
    std::unique_ptr<HelpViewer> m_help;
    // The system clipboard and the fonts (the system's, with the stitch
    // alphabets beside them), the same for every composition.
    QtClipboard m_clipboard;
    QtTextRasteriser m_systemText;
    editor::WithStitchAlphabets m_text{m_systemText};
    std::unique_ptr<QtPrompter> m_ownPrompter;
    std::unique_ptr<QtDialogHost> m_ownDialogs;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<App> m_app;
    std::unique_ptr<WindowCommands> m_windowCommands;
};

// What the desktop program starts from, once the application object exists.
struct DesktopStart {
    QSize screen;          // the display's size
    std::string firstFont; // the first of the system's fonts
    // The knitter's settings, opened only once the display has passed its
    // check.
    std::function<std::unique_ptr<QtSettingsStore>()> openSettings;
    QStringList files;    // named on the command line: the first is opened
    std::string startDir; // where the file chooser starts
};

// The desktop program from its start to its end, as main() runs it: the
// display is checked before anything is read or written, so a display too
// small gets its message and the program ends (status 1) leaving no trace;
// then the settings, the language they name, the main window where the
// knitter left it, the file named on the command line, the event loop, and
// the window's place kept for the next start. Returns the exit status.
int runDesktop(const DesktopStart& start);

// The program's icon in the sizes of the desktop's icon theme (16 to 256
// pixels), from the program's resources: PNG pictures, so no SVG plugin is
// needed at run time.
QIcon programIcon();

} // namespace lorvan::ui
