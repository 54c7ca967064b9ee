#pragma once
// The window side of the commands for a real floppy drive: each step with
// the drive runs on the port chosen for the machine link, with a small
// window that shows the progress and offers a stop button, while the
// program stays responsive (the serial port's events on a local event loop).
#include <QDialog>
#include <QPointer>
#include <functional>

#include "app/drive_commands.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"
#include "state/globals.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace lorvan::ui {

// The drive's window: what the drive is doing, how far, and "Stop".
class DriveForm : public QDialog {
    Q_OBJECT
  public:
    explicit DriveForm(QWidget* mainWindow);
    void setStopHandler(std::function<void()> handler) { m_stop = std::move(handler); }
    void showProgress(const link::DriveProgress& p);
    void showCentred();
    QLabel* label() const { return m_label; }
    QProgressBar* bar() const { return m_bar; }
    QPushButton* stopButton() const { return m_stopButton; }

  protected:
    void reject() override; // Escape and the close box stop too

  private:
    QWidget* m_main;
    QLabel* m_label;
    QProgressBar* m_bar;
    QPushButton* m_stopButton;
    std::function<void()> m_stop;
};

class DriveController : public DriveStepRunner {
  public:
    DriveController(const Globals& g, Prompter& prompter, SettingsStore& settings, QWidget* mainWindow);
    Result run(link::DriveClient client) override;

    bool running() const { return m_running; }
    // Called when a step's window has been made, before it is shown.
    std::function<void(DriveForm&)> onFormCreated;
    // Called when a step begins (true) and ends (false): the computer is
    // kept awake in between.
    std::function<void(bool)> onBusy;

  private:
    const Globals& m_g;
    Prompter& m_prompter;
    SettingsStore& m_settings;
    QPointer<QWidget> m_main;
    bool m_running = false;
};

} // namespace lorvan::ui
