#include "app/knit_view_commands.h"

namespace lorvan {

void KnitViewCommands::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_Draden, [this] { IDM_Draden_Click(); });
}

void KnitViewCommands::IDM_Draden_Click() {
    m_g.knit.FloatMarks = !m_g.knit.FloatMarks;
    m_g.menu.check(MenuId::IDM_Draden, m_g.knit.FloatMarks);
    if (m_g.pattern.PatLoaded() && m_g.view.editVisible) m_view.PaintEditPic();
}

} // namespace lorvan
