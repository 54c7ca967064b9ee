/*
 * Handles presses on the tool palette. A press saves undo and may open the text window. It then
 * either runs the callback set for the gauge or calculator cell, or makes a drawing tool current
 * and repaints the palette.
 */
#include "app/tool_palette.h"

#include "app/texts.h"
#include "editor/tool_palette.h"
#include "editor/tool_table.h"

namespace lorvan {

void ToolPalette::Tools_MouseDown(int button, int /*shift*/, int x, int y) {
    // While the send file's memo is being edited no tool may change: the knitter hears a beep and
    // is told to end that first, and no undo is saved.
    if (m_state.sendFile.memoEditing()) {
        m_prompter.beep();
        inform(m_prompter, texts::kMemoEditingFirstOff);
        return;
    }
    m_document.SaveUndo();
    const int tool = editor::toolAt(x, y);
    // This check comes before the same-tool and button-0 returns, so the text cell opens its
    // window even when the text tool is already current or the press selects nothing.
    if (tool == editor::kToolText && (button == 2 || !m_state.text.TextReady)) showTextInput();
    if (tool == m_state.tool.CurrentTool || button == 0) return;

    if (tool == editor::kToolGauge) {
        if (m_openGauge) m_openGauge();
        return;
    }
    if (tool == editor::kToolCalculator) {
        if (m_openCalculator) m_openCalculator();
        return;
    }
    if (!editor::drawingTool(tool)) return; // the margins of the colour boxes
    // The paste cell cannot be chosen while the clip is empty.
    if (tool == editor::kToolPaste && !m_state.clip.exists()) return;
    m_state.tool.CurrentTool = static_cast<std::int16_t>(tool);
    m_state.draw.ToolFrameX = editor::ToolFrameX(tool);
    m_state.draw.ToolFrameY = editor::ToolFrameY(tool);
    Tools_Paint();
}

void ToolPalette::Tools_Paint() {
    m_view.Tools_Paint();
}

void ToolPalette::showTextInput() {
    auto& text = m_state.text;
    TextInputRequest request;
    request.TextContent = text.TextContent;
    request.TextFontName = text.TextFontName;
    request.TextFontIndex = text.TextFontIndex;
    request.TextSizeIndex = text.TextSizeIndex;
    // Without a loaded pattern the window is given a size of 0 by 0.
    request.PatWidth = m_state.pattern.PatLoaded() ? m_state.pattern.PatWidth() : 0;
    request.PatHeight = m_state.pattern.PatLoaded() ? m_state.pattern.PatHeight() : 0;
    const TextInputResult r = m_dialogs.TextInput(request);
    if (r.Cancelled) return;
    text.TextContent = r.TextContent;
    text.TextReady = r.TextReady;
    text.TextFontName = r.TextFontName;
    text.TextFontIndex = static_cast<std::int16_t>(r.TextFontIndex);
    text.TextSizeIndex = static_cast<std::int16_t>(r.TextSizeIndex);
    text.TextFontSize = static_cast<std::int16_t>(r.TextFontSize);
}

} // namespace lorvan
