#pragma once
// The two menu commands of the machine link, "Naar &Breimachine" and "&Van
// Breimachine", for the main window. Each runs its transfer from start to
// end: it returns when the transfer has completed, been stopped or failed,
// while the program stays responsive all the time (the transfer is driven by
// the serial port's events on a local event loop).
#include <QPointer>
#include <functional>
#include <memory>

#include "app/send_file_document.h"
#include "ports/keep_awake.h"
#include "ports/prompter.h"
#include "ports/serial_line.h"
#include "ports/settings_store.h"
#include "state/globals.h"

class QWidget;

namespace lorvan::ui {

class RecForm;

class TransferController {
  public:
    TransferController(Globals& g, Prompter& prompter, SettingsStore& settings, SendFileDocument& sendFile,
                       QWidget* mainWindow);
    ~TransferController();

    void IDM_VB_ToKH_Click();
    void IDM_Vb_FromKH_Click();

    // The transfer window while a transfer runs, else null.
    RecForm* recForm() const { return m_form; }
    bool transferRunning() const { return m_running; }
    // Called when a transfer's window has been made, before it is shown
    // (tests watch it through this).
    std::function<void(RecForm&)> onFormCreated;
    // What keeps the computer awake while a transfer runs (none: nothing).
    void setKeepAwake(KeepAwake* keepAwake) { m_keepAwake = keepAwake; }

  private:
    void transfer(bool receive);

    Globals& m_g;
    Prompter& m_prompter;
    SettingsStore& m_settings;
    SendFileDocument& m_sendFile;
    QPointer<QWidget> m_main;
    RecForm* m_form = nullptr;
    bool m_running = false;
    KeepAwake* m_keepAwake = nullptr;
};

} // namespace lorvan::ui
