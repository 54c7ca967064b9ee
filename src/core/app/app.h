#pragma once
// The application: builds the controllers of the subsystems, lets each
// register its menu commands, and runs start-up and shutdown. The window
// reaches the controllers through it.
#include <string>

#include "app/clip_commands.h"
#include "app/command_registry.h"
#include "app/controllers.h"
#include "app/crop_double_commands.h"
#include "app/edit_pic_mouse.h"
#include "app/edit_view.h"
#include "app/knit_view_commands.h"
#include "app/menu_enabling.h"
#include "app/outcome.h"
#include "app/pattern_document.h"
#include "app/picture_import.h"
#include "app/print_commands.h"
#include "app/tool_palette.h"
#include "app/tools_commands.h"
#include "ports/chart_surface.h"
#include "ports/clipboard.h"
#include "ports/dialog_host.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/platform_facts.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"
#include "ports/system_info.h"
#include "ports/text_rasteriser.h"
#include "state/globals.h"

namespace lorvan {

struct AppPorts {
    Prompter& prompter;
    DialogHost& dialogs;
    PictureFiles& pictures;
    ByteFiles& bytes;
    MainView& view;
    SettingsStore& settings;
    ClipboardPort& clipboard;
    TextRasteriser& text;
    // What differs between the systems the program runs on.
    const PlatformFacts& facts;
    // The operating system's figures, the manual and the printer: a program
    // without them shows no memory figures, no help, and no printer.
    SystemInfo* system = nullptr;
    HelpViewer* help = nullptr;
    ChartOutputs* charts = nullptr;
};

// The check that opens start-up, before anything is read or written: false,
// after the message that says so, on a display narrower than 640 or lower
// than 480 pixels, where the program must end at once.
bool CheckDisplay(Prompter& prompter, int screenWidth, int screenHeight);

class App {
  public:
    App(Globals& g, AppPorts ports);

    // Start-up. Returns false when the program must end at once (a display
    // below 640 x 480). `firstFont` is the first screen font of the system.
    bool Form_Load(int screenWidth, int screenHeight, const std::string& firstFont);
    // Shutdown: sets `Cancel` to keep the program running.
    void Form_Unload(bool& Cancel);
    // "&Afsluiten": true when the program is to end.
    bool IDM_Stop_Click();

    // A top-level menu is opening: what opening it does besides showing the
    // items (the undo copy, the clipboard probe); the window then shows
    // `menuState()`.
    void menuOpened(MenuId menu) { m_menus.menuOpened(menu); }
    // The enabled and checked state of every menu item, from the state now.
    MenuState menuState() const { return menuStateOf(m_g); }
    // Runs the handler of a menu item chosen from its menu, then shows the
    // state again.
    void run(MenuId id);
    // A file named when the program starts (the file manager's "open with"):
    // opens it as "&Openen" of the menu of its kind would, skipping only the
    // chooser: pattern files and other pictures through the pattern menu,
    // send files through the send-file menu. A file of another kind is
    // refused with a message. `path` is as the chooser would return it,
    // directory and name; then shows the state again.
    Outcome openFile(const std::string& path);
    // A shortcut key, or an item chosen in an open menu: first what opening
    // the item's menu does (the undo copy), then the handler, only when the
    // state now offers the item (it and its menu enabled).
    bool shortcut(MenuId id);
    // Set once "&Afsluiten" has ended the shutdown without a cancel.
    bool quitRequested() const { return m_quit; }

    Globals& state() { return m_g; }
    CommandRegistry& commands() { return m_commands; }
    EditView& editView() { return m_c.editView; }
    EditPicMouse& editPicMouse() { return m_editPicMouse; }
    ToolPalette& toolPalette() { return m_palette; }
    ClipCommands& clipCommands() { return m_clip; }
    PictureImport& pictureImport() { return m_import; }
    PatternDocument& document() { return m_c.document; }
    ColourBoxes& colourBoxes() { return m_c.colours; }
    SendFileDocument& sendFile() { return m_c.sendFile; }
    StoredPatternCommands& storedPatterns() { return m_c.storedPatterns; }
    MemoCommands& memo() { return m_c.memo; }
    ToolsCommands& tools() { return m_tools; }
    PrintCommands& print() { return m_print; }
    KnitViewCommands& knitView() { return m_knitView; }
    Prompter& prompter() { return m_ports.prompter; }
    DialogHost& dialogs() { return m_ports.dialogs; }

  private:
    Globals& m_g;
    AppPorts m_ports;
    Controllers m_c;
    ToolsCommands m_tools;
    PrintCommands m_print;
    ToolPalette m_palette;
    EditPicMouse m_editPicMouse;
    ClipCommands m_clip;
    CropDoubleCommands m_cropDouble;
    PictureImport m_import;
    KnitViewCommands m_knitView;
    MenuOpening m_menus;
    CommandRegistry m_commands;
    bool m_quit = false;
};

} // namespace lorvan
