#pragma once
// Commands that the window layer runs itself, added to the application's
// handler table: the transfers to and from the knitting machine, which run
// with their own window and the serial port's events, and the knitted view.
#include <memory>

#include "app/app.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"

namespace lorvan::ui {

class KnitViewWindow;
class KnittingWindow;
class MainWindow;
class TransferController;

class WindowCommands {
  public:
    WindowCommands(App& app, MainWindow& window, Prompter& prompter, SettingsStore& settings);
    ~WindowCommands();

    TransferController& link() { return *m_link; }
    KnitViewWindow& knitView() { return *m_knitView; }
    KnittingWindow& knitting() { return *m_knitting; }

  private:
    std::unique_ptr<TransferController> m_link;
    KnitViewWindow* m_knitView; // a child of the main window
    KnittingWindow* m_knitting; // likewise
};

} // namespace lorvan::ui
