#include "app/tool_palette.h"

#include "app/texts.h"
#include "editor/tool_palette.h"
#include "editor/tool_table.h"

namespace lorvan {

void ToolPalette::Tools_MouseDown(int button, int /*shift*/, int x, int y) {
    if (m_g.menu.isChecked(MenuId::IDM_VB_Memo)) {
        m_prompter.beep();
        inform(m_prompter, texts::kMemoEditingFirstOff);
        return;
    }
    m_document.SaveUndo();
    const int tool = editor::toolAt(x, y);
    auto& shell = m_g.shell;
    if (tool == editor::kToolText && (button == 2 || !shell.TextReady)) showTextInput();
    if (tool == shell.CurrentTool || button == 0) return;

    if (tool == editor::kToolGauge) {
        if (m_openGauge) m_openGauge();
        return;
    }
    if (tool == editor::kToolCalculator) {
        if (m_openCalculator) m_openCalculator();
        return;
    }
    if (!editor::drawingTool(tool)) return; // the margins of the colour boxes
    if (tool == editor::kToolPaste && !m_g.clip.exists()) return;
    shell.CurrentTool = static_cast<std::int16_t>(tool);
    m_g.draw.ToolFrameX = editor::ToolFrameX(tool);
    m_g.draw.ToolFrameY = editor::ToolFrameY(tool);
    Tools_Paint();
}

void ToolPalette::Tools_Paint() {
    m_view.Tools_Paint();
}

void ToolPalette::showTextInput() {
    auto& shell = m_g.shell;
    TextInputRequest request;
    request.TextContent = shell.TextContent;
    request.TextFontName = shell.TextFontName;
    request.TextFontIndex = shell.TextFontIndex;
    request.TextSizeIndex = shell.TextSizeIndex;
    request.PatWidth = m_g.pattern.PatLoaded() ? m_g.pattern.PatWidth() : 0;
    request.PatHeight = m_g.pattern.PatLoaded() ? m_g.pattern.PatHeight() : 0;
    const TextInputResult r = m_dialogs.TextInput(request);
    shell.TextContent = r.TextContent;
    shell.TextReady = r.TextReady;
    shell.TextFontName = r.TextFontName;
    shell.TextFontIndex = static_cast<std::int16_t>(r.TextFontIndex);
    shell.TextSizeIndex = static_cast<std::int16_t>(r.TextSizeIndex);
    shell.TextFontSize = static_cast<std::int16_t>(r.TextFontSize);
}

} // namespace lorvan
