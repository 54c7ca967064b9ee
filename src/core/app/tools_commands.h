#pragma once
// The utilities: the default-settings window, the about box, the help, and
// the two palette cells that open the gauge window and the calculator.
#include <array>
#include <functional>
#include <string>

#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "ports/dialog_host.h"
#include "ports/platform_facts.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"
#include "ports/system_info.h"
#include "state/globals.h"

namespace lorvan {

// The handlers of the settings window `Settings` while it is open: every
// choice changes the values at once; the command stores them on "OK".
class SettingsSession : public SettingsForm {
  public:
    SettingsSession(const SettingsValues& values, SettingsStore& store, Prompter& prompter,
                    DialogHost& dialogs, const PlatformFacts& system);

    const SettingsValues& values() const override { return m_values; }
    void Settings_Com_Port_Click(int index) override;
    void Settings_Enlarge_Click(int index) override;
    void Settings_Raster_Click(int index) override;
    void Settings_VoorCol_Click() override;
    void Settings_AchterCol_Click() override;
    void Settings_Language_Click(UiLanguage language) override;
    void Settings_Machine_Click(std::int16_t family) override;
    bool devicesShown() const override;
    std::string device(int port) const override;
    void setDevice(int port, const std::string& device) override;

    // "OK": stores the five values and the devices that were changed.
    void Settings_OKButt_Click();

  private:
    SettingsValues m_values;
    SettingsStore& m_store;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    PlatformFacts m_system;
    std::array<std::string, 4> m_devices;
    std::array<bool, 4> m_deviceChanged{};
};

class ToolsCommands {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        SettingsValues& settings;
        GaugeState& gauge;
        ViewState& view;
    };

    ToolsCommands(Slices state, Prompter& prompter, DialogHost& dialogs, SettingsStore& settings,
                  const PlatformFacts& facts, SystemInfo& system, HelpViewer& help, EditView& editView);

    void registerCommands(CommandRegistry& commands);

    // "Standaard instellin&gen": "OK" stores the values, and the port number
    // and its device count from the next transfer on; "Annuleer" reads the
    // stored values back, undoing every change made in the window (the
    // command is then cancelled).
    Outcome IDM_Pat_instel_Click();
    // "Over Lorvan-SE": the about box. Its texts, memory figures included,
    // are those of the moment it was first shown, until its close box
    // unloads it.
    void IDM_Info_Click();
    // "Inhoud": the manual in the system's browser. Nothing is said when it
    // cannot be shown.
    void IDM_Inhoud_Click();

    // The palette's gauge cell: the gauge window, always, then the edit view
    // laid out for the gauge entered.
    void showGauge();
    // The palette's calculator cell.
    void showCalculator();
    // Told after "OK" of the settings window stored new values.
    void setSettingsChanged(std::function<void()> changed) { m_settingsChanged = std::move(changed); }

  private:
    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    SettingsStore& m_settings;
    PlatformFacts m_facts;
    SystemInfo& m_system;
    HelpViewer& m_help;
    EditView& m_editView;
    bool m_infoLoaded = false;
    InfoFormRequest m_info;
    std::function<void()> m_settingsChanged;
};

} // namespace lorvan
