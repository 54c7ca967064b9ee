#include "app/knit_view_commands.h"

namespace lorvan {

void KnitViewCommands::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_Draden, [this] { IDM_Draden_Click(); });
}

void KnitViewCommands::IDM_Draden_Click() {
    m_state.knit.FloatMarks = !m_state.knit.FloatMarks;
    if (m_state.pattern.PatLoaded() && m_state.view.editVisible) m_view.PaintEditPic();
}

} // namespace lorvan
