#pragma once
// The application: start-up, shutdown, the enabling of the menus when they
// open, and the one table that runs each menu item's handler. It owns the
// controllers of the subsystems and gives them what they share.
#include <array>
#include <functional>
#include <string>

#include "app/edit_view.h"
#include "app/pattern_document.h"
#include "app/send_file_commands.h"
#include "app/shell_services.h"
#include "ports/dialog_host.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"
#include "state/globals.h"

namespace lorvan {

struct AppPorts {
    Prompter& prompter;
    DialogHost& dialogs;
    PictureFiles& pictures;
    ByteFiles& bytes;
    MainView& view;
    SettingsStore& settings;
};

class App : public ShellServices {
  public:
    App(Globals& g, AppPorts ports);

    // Start-up. Returns false when the program must end at once (a display
    // below 640 x 480). `firstFont` is the first screen font of the system.
    bool Form_Load(int screenWidth, int screenHeight, const std::string& firstFont);
    // Shutdown: sets `Cancel` to keep the program running.
    void Form_Unload(bool& Cancel);
    // "&Afsluiten": true when the program is to end.
    bool IDM_Stop_Click();

    // A top-level menu is opening: enable its items from the state.
    void menuOpened(MenuId menu);
    void IDM_Pat_Click();
    void IDM_Afbeelding_Click();

    // The mouse on the edit view (x, y in view pixels): the position and memo
    // read-outs on a move, and memo digits stepped on a press while memo
    // editing is on. Drawing with the tools comes with the tool palette.
    void EditPic_MouseMove(int buttons, int x, int y);
    void EditPic_MouseDown(int button, int x, int y);
    void EditPic_MouseUp(int button, int x, int y);

    // Runs the handler of a menu item chosen from its menu.
    void run(MenuId id);
    // A shortcut key: runs the handler only while the item is enabled.
    bool shortcut(MenuId id);
    // The window layer adds the handlers of commands it runs itself (the
    // machine link, windows of its own).
    void setHandler(MenuId id, std::function<void()> handler);
    bool hasHandler(MenuId id) const;
    // Set once "&Afsluiten" has ended the shutdown without a cancel.
    bool quitRequested() const { return m_quit; }

    // ShellServices
    void SaveUndo() override { m_document.SaveUndo(); }
    bool AskSavePattern() override { return m_document.AskSavePattern(); }
    void GetContrastColor() override { m_document.GetContrastColor(); }
    // The colour boxes at the foot of the tool palette.
    void VoorCol_Click() override;
    void AchterCol_Click() override;
    void LayoutEditView(bool resetScroll) override { m_editView.LayoutEditView(resetScroll); }
    void PaintEditPic() override { m_editView.PaintEditPic(); }
    void showPattern() override { m_ports.view.refresh(); }

    Globals& state() { return m_g; }
    EditView& editView() { return m_editView; }
    PatternDocument& document() { return m_document; }
    SendFileCommands& sendFile() { return m_sendFile; }
    Prompter& prompter() { return m_ports.prompter; }

  private:
    Globals& m_g;
    AppPorts m_ports;
    EditView m_editView;
    PatternDocument m_document;
    SendFileCommands m_sendFile;
    std::array<std::function<void()>, kMenuCount> m_handlers{};
    bool m_quit = false;
};

} // namespace lorvan
