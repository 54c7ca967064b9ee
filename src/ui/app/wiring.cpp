#include "ui/app/wiring.h"

#include "ui/app/main_window.h"
#include "ui/link/transfer_controller.h"

namespace lorvan::ui {

WindowCommands::WindowCommands(App& app, MainWindow& window, Prompter& prompter, SettingsStore& settings)
    : m_link(std::make_unique<TransferController>(app.state(), prompter, settings, app.sendFile(), &window)) {
    app.commands().add(MenuId::IDM_VB_ToKH, [this] { m_link->IDM_VB_ToKH_Click(); });
    app.commands().add(MenuId::IDM_Vb_FromKH, [this] { m_link->IDM_Vb_FromKH_Click(); });
}

WindowCommands::~WindowCommands() = default;

} // namespace lorvan::ui
