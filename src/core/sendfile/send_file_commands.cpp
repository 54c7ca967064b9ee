/*
 * Holds the handlers of the send-file commands, all working on the shared Globals. The New command
 * rebuilds an empty memory image in place and decodes its directory again straight away, because
 * PatDirectory is kept apart from the image.
 */
#include "sendfile/send_file_commands.h"

namespace lorvan {

bool SendFileCommands::AskSaveSendFile() { return false; }
void SendFileCommands::DetachPattern() {}
void SendFileCommands::IDM_VB_Click() {}
void SendFileCommands::IDM_VB_New_Click() {
    makeEmptyImage(m_g.sendFile.memImage);
    m_g.sendFile.PatDirectory = ReadDirectory(m_g.sendFile.memImage);
}
void SendFileCommands::IDM_VB_Open_Click() {}
void SendFileCommands::IDM_VB_Save_Click() {}
void SendFileCommands::IDM_VB_SaveAs_Click() {}
void SendFileCommands::IDM_VB_Memo_Click() {}
void SendFileCommands::IDM_PAT_ToVB_Click() {}
void SendFileCommands::IDM_Pat_FromVB_Click() {}
void SendFileCommands::IDM_Pat_Vouwin_Click() {}
void SendFileCommands::IDM_Memo_Click() {}

} // namespace lorvan
