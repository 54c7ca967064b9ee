/*
 * Implements the settings window's session and the utility commands. SettingsSession edits a copy
 * of the settings and of each port's device path, which comes from the store or from the platform
 * default. Only Settings_OKButt_Click writes them back, and it writes only the devices that
 * changed. ToolsCommands opens the session, copies its values into the shared state on OK, or
 * reloads the stored ones on cancel. It also shows the about box, the help, the gauge window and
 * the calculator.
 */
#include "app/tools_commands.h"

#include "app/gauge.h"
#include "common/translate.h"
#include "link/comm_port.h"
#include "tools/about.h"
#include "tools/settings.h"
#include "tools/texts.h"

using namespace lorvan::link;

namespace lorvan {
namespace {

// m_devices is indexed from kFirstPort, so every port passed in is checked against this range
// before it is used.
bool validPort(int port) {
    return port >= kFirstPort && port <= kLastPort;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // The length runs from the first to the last non-blank character inclusive. Empty or all-blank
    // input gives an empty string, which setDevice ignores.
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

SettingsSession::SettingsSession(const SettingsValues& values, SettingsStore& store, Prompter& prompter,
                                 DialogHost& dialogs, const PlatformFacts& system)
    : m_values(values), m_store(store), m_prompter(prompter), m_dialogs(dialogs), m_system(system) {
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        const auto stored = store.readText(portDeviceKey(port));
        // A missing or empty stored path falls back to the platform's default device for that
        // port.
        m_devices[static_cast<std::size_t>(port - kFirstPort)] =
            stored && !stored->empty() ? *stored : defaultPortDevice(m_system, port);
    }
}

void SettingsSession::Settings_Com_Port_Click(int index) {
    // A click outside the valid range leaves the value as it was, here and in the Enlarge and
    // Raster handlers.
    if (validPort(index)) m_values.ComPort = static_cast<std::int16_t>(index);
}

void SettingsSession::Settings_Enlarge_Click(int index) {
    if (index >= 0 && index <= 3) m_values.Enlarge = static_cast<std::int16_t>(index);
}

void SettingsSession::Settings_Raster_Click(int index) {
    if (index >= 0 && index <= 3) m_values.Raster = static_cast<std::int16_t>(index);
}

void SettingsSession::Settings_VoorCol_Click() {
    const Rgb start = PaletteColor(m_values.ForeCol);
    // Until a colour other than the background is chosen; the palette opens
    // again on the old drawing colour.
    for (;;) {
        // Every round opens the palette on the colour held before the click, since start is taken
        // once. Refusals repeat until foreColChosen accepts a choice.
        const Rgb choice = m_dialogs.Palet({texts::kSettingsChooseFore, start, start, start});
        const tools::ForeColChoice r = tools::foreColChosen(m_values, choice);
        if (!r.refused) {
            m_values = r.values;
            return;
        }
        refuse(m_prompter, texts::kSettingsForeIsBack);
    }
}

void SettingsSession::Settings_AchterCol_Click() {
    const Rgb start = PaletteColor(m_values.BackCol);
    const Rgb choice = m_dialogs.Palet({texts::kSettingsChooseBack, start, start, start});
    m_values = tools::backColChosen(m_values, choice);
}

void SettingsSession::Settings_Language_Click(UiLanguage language) {
    m_values.Language = language;
}

void SettingsSession::Settings_Machine_Click(std::int16_t family) {
    int count = 0;
    const tools::MachineOption* options = tools::machineOptions(count);
    // Only a family listed among the machine options is kept; an unknown one leaves KnitMachine
    // unchanged.
    for (int i = 0; i < count; ++i)
        if (options[i].family == family) m_values.KnitMachine = family;
}

bool SettingsSession::devicesShown() const {
    return m_system.portDevicesChosen;
}

std::string SettingsSession::device(int port) const {
    return validPort(port) ? m_devices[static_cast<std::size_t>(port - kFirstPort)] : std::string();
}

void SettingsSession::setDevice(int port, const std::string& device) {
    const std::string path = trimmed(device);
    // An emptied box keeps the device the port had.
    if (!validPort(port) || path.empty()) return;
    const auto i = static_cast<std::size_t>(port - kFirstPort);
    // A path equal to the current one is not marked, so OK writes only devices that really
    // changed.
    if (path == m_devices[i]) return;
    m_devices[i] = path;
    m_deviceChanged[i] = true;
}

void SettingsSession::Settings_OKButt_Click() {
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        const auto i = static_cast<std::size_t>(port - kFirstPort);
        if (m_deviceChanged[i]) m_store.writeText(portDeviceKey(port), m_devices[i]);
    }
    SaveSettings(m_store, m_values);
}

ToolsCommands::ToolsCommands(Slices state, Prompter& prompter, DialogHost& dialogs, SettingsStore& settings,
                             const PlatformFacts& facts, SystemInfo& system, HelpViewer& help,
                             EditView& editView)
    : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_settings(settings), m_facts(facts),
      m_system(system), m_help(help), m_editView(editView) {}

void ToolsCommands::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_Pat_instel, [this] { IDM_Pat_instel_Click(); });
    commands.add(MenuId::IDM_Info, [this] { IDM_Info_Click(); });
    commands.add(MenuId::IDM_Inhoud, [this] { IDM_Inhoud_Click(); });
}

Outcome ToolsCommands::IDM_Pat_instel_Click() {
    SettingsSession session(m_state.settings, m_settings, m_prompter, m_dialogs, m_facts);
    if (m_dialogs.Settings(session)) {
        // The session stores its values and devices before the shared state takes them and the
        // listener is told.
        session.Settings_OKButt_Click();
        m_state.settings = session.values();
        if (m_settingsChanged) m_settingsChanged();
        return Outcome::Done;
    }
    // `Settings_StopButt_Click`
    m_state.settings = LoadSettings(m_settings);
    return Outcome::Cancelled;
}

void ToolsCommands::IDM_Info_Click() {
    if (!m_infoLoaded) {
        // `InfoForm_Form_Load`
        const tools::AboutTexts t = tools::aboutTexts(m_system.memory().value_or(MemoryFigures{}));
        m_info = {t.caption, t.Label1, t.PhysMem, t.Memcap};
        m_infoLoaded = true;
    }
    // A true return from InfoForm clears the cache, so the next open rebuilds the texts and the
    // memory figures.
    if (m_dialogs.InfoForm(m_info)) m_infoLoaded = false;
}

void ToolsCommands::IDM_Inhoud_Click() {
    if (m_help.openHelp()) return;
    // No browser, or no manual: the knitter learns where it is.
    const std::string place = m_help.manualPlace();
    // With an empty place only the first message is shown; otherwise the three parts are joined
    // with "\r".
    if (place.empty())
        warn(m_prompter, tr(texts::kHelpNotOpened));
    else
        warn(m_prompter, tr(texts::kHelpNotOpened) + "\r" + tr(texts::kHelpOpenByHand) + "\r" + place);
}

void ToolsCommands::showGauge() {
    XYFact({m_state.gauge, m_state.view}, m_dialogs, DialogOwner::Main);
    m_editView.LayoutEditView(false);
}

void ToolsCommands::showCalculator() {
    // The callback returns stitches and rows per 10 cm. When ask is true, ensureGauge may request
    // the gauge through a window owned by the calculator; otherwise the stored gauge is read.
    m_dialogs.Rekenmachine([this](bool ask) {
        const tools::Gauge gauge =
            ask ? ensureGauge({m_state.gauge, m_state.view}, m_dialogs, DialogOwner::Calculator)
                : gaugeOf(m_state.gauge);
        return GaugeResult{gauge.StitchesPer10cm, gauge.RowsPer10cm};
    });
}

} // namespace lorvan
