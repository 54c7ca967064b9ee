#pragma once
// Commands that the window layer runs itself (the machine link's transfer
// window, windows of later subsystems) are added to the application's
// handler table here.
#include "app/app.h"
#include "ports/settings_store.h"

namespace lorvan::ui {

class MainWindow;
class QtPrompter;

void wireWindowCommands(App& app, MainWindow& window, QtPrompter& prompter, SettingsStore& settings);

} // namespace lorvan::ui
