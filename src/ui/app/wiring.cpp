/*
 * Builds the window-layer controllers for the machine transfers, the floppy drive steps, the
 * knitted view and the knitting window, and adds their menu commands to the application's handler
 * table. The transfer and drive controllers share one keep-awake hold. The transfer controller
 * gets a pointer to it, and the drive controller's busy callback holds or releases it. The
 * controllers are owned here through unique_ptr, while the two windows are children of the main
 * window.
 */
#include "ui/app/wiring.h"

#include "common/translate.h"
#include "link/texts.h"

#include "ui/app/main_window.h"
#include "ui/knit/knit_view_window.h"
#include "ui/knit/knitting_window.h"
#include "ui/link/drive_controller.h"
#include "ui/link/transfer_controller.h"

namespace lorvan::ui {

WindowCommands::WindowCommands(App& app, MainWindow& window, Prompter& prompter, SettingsStore& settings)
    : m_link(std::make_unique<TransferController>(app.state(), prompter, settings, app.sendFile(), &window)) {
    m_link->setKeepAwake(&m_keepAwake);
    app.commands().add(MenuId::IDM_VB_ToKH, [this] { m_link->IDM_VB_ToKH_Click(); });
    app.commands().add(MenuId::IDM_Vb_FromKH, [this] { m_link->IDM_Vb_FromKH_Click(); });

    m_driveSteps = std::make_unique<DriveController>(app.state(), prompter, settings, &window);
    m_driveSteps->onBusy = [this](bool busy) {
        if (busy)
            m_keepAwake.hold(tr(texts::kTransferRunning));
        else
            m_keepAwake.release();
    };
    // m_files and m_folders are declared before m_driveSteps and m_drive, so they are already
    // built when DriveCommands takes them by reference.
    m_drive = std::make_unique<DriveCommands>(app.state().sendFile, prompter, app.dialogs(), m_files,
                                              m_folders, app.sendFile(), *m_driveSteps);
    app.commands().add(MenuId::IDM_VB_DiskRead, [this] { m_drive->IDM_VB_DiskRead_Click(); });
    app.commands().add(MenuId::IDM_VB_DiskWrite, [this] { m_drive->IDM_VB_DiskWrite_Click(); });

    m_knitView = new KnitViewWindow(app.state(), &window);
    m_knitView->setCommands(&app.knitView());
    window.shareShortcutsWith(m_knitView);
    app.commands().add(MenuId::IDM_Breiwerk, [this] { m_knitView->showBeside(); });
    m_knitting = new KnittingWindow(app.state(), prompter, settings, &window);
    app.commands().add(MenuId::IDM_Breien, [this] { m_knitting->openForPattern(); });
    QObject::connect(&window, &MainWindow::stateShown, m_knitView, [this] { m_knitView->follow(); });
    const Globals& g = app.state();
    // The edit picture is repainted only when floats are shown and the editor is visible; g and
    // window are captured by reference, so both must outlive this connection.
    QObject::connect(m_knitView, &KnitViewWindow::floatSettingsChanged, &window, [&window, &g] {
        if (g.knit.showFloats && g.view.editVisible) window.PaintEditPic();
    });
    m_knitView->onGauge = [&app, &window] {
        app.tools().showGauge();
        window.refresh();
    };
}

WindowCommands::~WindowCommands() = default;

} // namespace lorvan::ui
