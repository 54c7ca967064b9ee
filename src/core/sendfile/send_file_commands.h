#pragma once
// The commands that work on the memory image: the "&Verzendbestand" menu,
// placing the pattern on screen into the image and taking one out, and the
// memo digits. Each handler takes plain values and reaches the user only
// through the Prompter and the DialogHost.
#include "app/globals.h"
#include "app/shell_services.h"
#include "ports/dialog_host.h"
#include "ports/files.h"
#include "ports/prompter.h"

namespace lorvan {

class SendFileCommands {
public:
    SendFileCommands(Globals& g, Prompter& prompter, DialogHost& dialogs, ByteFiles& files, ShellServices& shell)
        : m_g(g), m_prompter(prompter), m_dialogs(dialogs), m_files(files), m_shell(shell) {}

    // Shared steps of every command that replaces the image.
    // The save question for a changed image; returns true (and sets
    // `Cancelled`) when the caller must stop.
    bool AskSaveSendFile();
    // The pattern on screen no longer belongs to the image.
    void DetachPattern();

    // "&Verzendbestand" menu.
    void IDM_VB_Click(); // enabling on opening
    void IDM_VB_New_Click();
    void IDM_VB_Open_Click();
    void IDM_VB_Save_Click();
    void IDM_VB_SaveAs_Click();
    void IDM_VB_Memo_Click();

    // "&Patroon" menu.
    void IDM_PAT_ToVB_Click();
    void IDM_Pat_FromVB_Click();
    void IDM_Pat_Vouwin_Click();

    // "&Afbeelding" menu.
    void IDM_Memo_Click();

private:
    Globals& m_g;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    ByteFiles& m_files;
    ShellServices& m_shell;
};

} // namespace lorvan
