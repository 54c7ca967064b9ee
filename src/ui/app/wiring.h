#pragma once
// Commands that the window layer runs itself, added to the application's
// handler table: the transfers to and from the knitting machine, which run
// with their own window and the serial port's events, the steps with a real
// floppy drive, and the knitted view.
#include <memory>

#include "app/app.h"
#include "app/drive_commands.h"
#include "disk/std_disk_folder.h"
#include "platform/qt_files.h"
#include "platform/system/qt_keep_awake.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"

namespace lorvan::ui {

class KnitViewWindow;
class KnittingWindow;
class MainWindow;
class TransferController;
class DriveController;

class WindowCommands {
  public:
    WindowCommands(App& app, MainWindow& window, Prompter& prompter, SettingsStore& settings);
    ~WindowCommands();

    TransferController& link() { return *m_link; }
    KnitViewWindow& knitView() { return *m_knitView; }
    DriveController& driveSteps() { return *m_driveSteps; }
    DriveCommands& drive() { return *m_drive; }
    KnittingWindow& knitting() { return *m_knitting; }

  private:
    QtKeepAwake m_keepAwake;
    std::unique_ptr<TransferController> m_link;
    QtByteFiles m_files;
    disk::StdDiskFolders m_folders;
    std::unique_ptr<DriveController> m_driveSteps;
    std::unique_ptr<DriveCommands> m_drive;
    KnitViewWindow* m_knitView; // a child of the main window
    KnittingWindow* m_knitting; // likewise
};

} // namespace lorvan::ui
