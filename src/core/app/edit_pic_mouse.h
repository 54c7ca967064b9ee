#pragma once
// The mouse on the edit view (x, y in view pixels): the position and memo
// read-outs on a move, and memo digits stepped on a press while memo editing
// is on.
#include "app/send_file_commands.h"
#include "ports/dialog_host.h"
#include "state/globals.h"

namespace lorvan {

class EditPicMouse {
  public:
    EditPicMouse(Globals& g, DialogHost& dialogs, SendFileCommands& sendFile)
        : m_g(g), m_dialogs(dialogs), m_sendFile(sendFile) {}

    void EditPic_MouseMove(int buttons, int x, int y);
    void EditPic_MouseDown(int button, int x, int y);
    void EditPic_MouseUp(int button, int x, int y);

  private:
    Globals& m_g;
    DialogHost& m_dialogs;
    SendFileCommands& m_sendFile;
};

} // namespace lorvan
