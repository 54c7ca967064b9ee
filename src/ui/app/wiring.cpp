#include "ui/app/wiring.h"

#include "ui/app/main_window.h"
#include "ui/app/qt_prompter.h"

namespace lorvan::ui {

void wireWindowCommands(App& app, MainWindow& window, QtPrompter& prompter, SettingsStore& settings) {
    (void)app;
    (void)window;
    (void)prompter;
    (void)settings;
}

} // namespace lorvan::ui
