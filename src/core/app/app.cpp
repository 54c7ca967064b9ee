#include "app/app.h"

#include "app/open_file.h"
#include "app/texts.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "pattern/texts.h"
#include "sendfile/texts.h"
#include "tools/settings.h"

#include <algorithm>

namespace lorvan {
namespace {

// Stand-ins for a program without the operating system's services.
class NoSystemInfo : public SystemInfo {
  public:
    std::optional<MemoryFigures> memory() const override { return std::nullopt; }
};
class NoHelp : public HelpViewer {
  public:
    bool openHelp() override { return false; }
};
class NoCharts : public ChartOutputs {
  public:
    std::unique_ptr<ChartSurface> printer() override { return nullptr; }
    std::unique_ptr<ChartSurface> pdfFile(const std::string&) override { return nullptr; }
};

SystemInfo& systemOf(const AppPorts& ports) {
    static NoSystemInfo none;
    return ports.system ? *ports.system : none;
}
HelpViewer& helpOf(const AppPorts& ports) {
    static NoHelp none;
    return ports.help ? *ports.help : none;
}
ChartOutputs& chartsOf(const AppPorts& ports) {
    static NoCharts none;
    return ports.charts ? *ports.charts : none;
}

} // namespace

App::App(Globals& g, AppPorts ports)
    : m_g(g), m_ports(ports), m_c(g, ports.prompter, ports.dialogs, ports.pictures, ports.bytes, ports.view),
      m_tools({g.settings, g.gauge, g.view}, ports.prompter, ports.dialogs, ports.settings, ports.facts,
              systemOf(ports), helpOf(ports), m_c.editView),
      m_print({g.pattern, g.sendFile, g.print, g.gauge, g.view}, ports.prompter, ports.dialogs,
              chartsOf(ports), ports.facts, m_c.editView),
      m_palette({g.tool, g.text, g.draw, g.clip, g.pattern, g.sendFile}, ports.prompter, ports.dialogs,
                ports.view, m_c.document, m_c.editView),
      m_editPicMouse({g.view, g.pattern, g.tool, g.draw, g.clip, g.text, g.gauge}, ports.prompter,
                     ports.dialogs, ports.view, ports.text, m_c.memo, m_c.editView, m_palette),
      m_clip({g.clip, g.pattern, g.dialog, g.sendFile}, ports.prompter, ports.clipboard, ports.view,
             m_c.document, m_c.editView, m_palette),
      m_cropDouble({g.pattern, g.sendFile}, ports.prompter, ports.view, m_c.document, m_c.editView),
      m_import({g.pattern, g.chooser, g.sendFile, g.gauge, g.view}, ports.prompter, ports.dialogs,
               ports.pictures, ports.view, m_c.document, m_c.editView),
      m_knitView({g.knit, g.pattern, g.view}, ports.view, ports.settings, ports.prompter),
      m_menus({g.sendFile, g.clip}, m_c.document, ports.clipboard) {
    m_c.registerCommands(m_commands);
    m_tools.registerCommands(m_commands);
    m_print.registerCommands(m_commands);
    m_editPicMouse.registerCommands(m_commands);
    m_clip.registerCommands(m_commands);
    m_cropDouble.registerCommands(m_commands);
    m_import.registerCommands(m_commands);
    m_knitView.registerCommands(m_commands);
    m_c.storedPatterns.beforePlacing = [this] { return m_knitView.confirmTechniqueWarnings(); };
    // The palette's first row: the gauge window and the calculator.
    m_palette.setGauge([this] { m_tools.showGauge(); });
    m_palette.setCalculator([this] { m_tools.showCalculator(); });
    // A send file nobody has used yet follows the machine the knitter sets.
    m_tools.setSettingsChanged([this] { m_c.sendFile.followMachineSetting(); });
    m_commands.add(MenuId::IDM_Stop, [this] { m_quit = IDM_Stop_Click(); });
}

bool CheckDisplay(Prompter& prompter, int screenWidth, int screenHeight) {
    if (screenWidth >= 640 && screenHeight >= 480) return true;
    prompter.ask({Icon::Stop, Buttons::Ok, Answer::Ok, texts::kVgaNeeded, kAppTitle});
    return false;
}

bool App::Form_Load(int screenWidth, int screenHeight, const std::string& firstFont) {
    auto& prompter = m_ports.prompter;
    if (!CheckDisplay(prompter, screenWidth, screenHeight)) return false;
    prompter.setBusy(true);
    m_g.chooser.PatFilter = "*.BPT";
    m_g.sendFile.SendFileFilter = "*.BVB";
    m_g.pattern.close(); // no pattern, nothing to save, "Geen Patroon" above the picture
    m_g.sendFile.saved(SendFileOrigin::none()); // nothing to save, no directory chosen

    m_g.settings = LoadSettings(m_ports.settings);
    const auto& s = m_g.settings;

    m_g.clip.ClipPic = PatternGrid(1, 1);
    m_g.view.Zoom = static_cast<std::int16_t>(1 << (s.Enlarge + 1));
    m_g.tool.CurrentTool = 0;

    auto& text = m_g.text;
    text.TextFontSize = 12;
    text.TextSizeIndex = 0;
    text.TextFontName = firstFont;
    text.TextFontIndex = 0;
    text.TextReady = false;

    m_g.view.posLabelText.clear();
    m_g.sendFile.memoLabelText.clear();

    m_g.view.RasterType = s.Raster;
    m_g.view.RasterColor = EditView::rasterColorFor(s.Raster);
    m_g.pattern.DrawColor = PaletteColor(s.ForeCol);
    m_g.pattern.BackColor = PaletteColor(s.BackCol);

    // A press on the pencil, the left tool of the palette's second row,
    // makes it the tool in use.
    m_palette.Tools_MouseDown(1, 0, 10, 40);

    m_g.tool.CellInset = 1;
    m_g.view.RowFactor = 1;
    m_g.tool.Dragging = false;

    m_c.sendFile.IDM_VB_New_Click();

    prompter.setBusy(false);
    m_ports.view.refresh();
    return true;
}

void App::Form_Unload(bool& Cancel) {
    // The pattern's question first, then the send file's; a cancelled or
    // failed save keeps the program running.
    Cancel = m_c.document.AskSavePattern() || m_c.sendFile.AskSaveSendFile();
}

bool App::IDM_Stop_Click() {
    bool cancel = false;
    Form_Unload(cancel);
    return !cancel;
}

void App::run(MenuId id) {
    m_commands.run(id);
    m_ports.view.refresh();
}

Outcome App::openFile(const std::string& path) {
    const auto [dir, name] = splitDirAndName(path);
    Outcome outcome = Outcome::Refused;
    // A picture goes by its name; anything else whose content is a send
    // file or a disk opens as "&Openen" of the send-file menu opens it,
    // whatever its name (a disk folder, a disk file called .dat).
    FileKind kind = fileKindOf(name);
    if (kind != FileKind::Pattern && m_c.sendFile.holdsSendFileOrDisk(path)) kind = FileKind::SendFile;
    switch (kind) {
    case FileKind::Pattern:
        outcome = m_c.document.openPatternFile(dir, name);
        break;
    case FileKind::SendFile:
        outcome = m_c.sendFile.openSendFile(dir, name);
        break;
    case FileKind::Unknown:
        refuse(m_ports.prompter, name + tr(texts::kUnknownFileKind));
        break;
    }
    m_ports.view.refresh();
    return outcome;
}

bool App::shortcut(MenuId id) {
    // A shortcut does what choosing its item does, the opening of its menu
    // included: Ctrl+S leaves the drawing as "Op&slaan" from the menu does.
    const MenuId menu = menuItem(id).menu;
    if (menuState().isEnabled(menu)) menuOpened(menu);
    if (!menuState().offers(id)) return false;
    run(id);
    return true;
}

} // namespace lorvan
