#pragma once
// The menu "&Knipsel": the clip in from and out to the system clipboard,
// the whole pattern as the clip, the clip as the pattern, turning it and its
// two mirror flags. Every change of the clip or its flags repaints the tool
// palette, whose paste cell shows the clip.
#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "app/pattern_document.h"
#include "app/tool_palette.h"
#include "ports/clipboard.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

class ClipCommands {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        ClipState& clip;
        PatternState& pattern;
        DialogState& dialog;
        SendFileState& sendFile;
    };

    ClipCommands(Slices state, Prompter& prompter, ClipboardPort& clipboard, MainView& view,
                 PatternDocument& document, EditView& editView, ToolPalette& tools)
        : m_state(state), m_prompter(prompter), m_clipboard(clipboard), m_view(view), m_document(document),
          m_editView(editView), m_tools(tools) {}

    void registerCommands(CommandRegistry& commands);

    // Refused when the clipboard holds no picture any more, or one larger
    // than a pattern may be (the clip is then emptied).
    Outcome IDM_KN_Import_Click();
    void IDM_KN_Export_Click();
    void IDM_Knip_Pat_Click();
    // Refused (and nothing changes) when the clip is larger than a pattern
    // may be; cancelled at the save question.
    Outcome IDM_KN_ToPat_Click();
    void IDM_KN_Kantel_Click();
    void IDM_KN_SPH_Click();
    void IDM_KN_SPV_Click();

  private:
    Slices m_state;
    Prompter& m_prompter;
    ClipboardPort& m_clipboard;
    MainView& m_view;
    PatternDocument& m_document;
    EditView& m_editView;
    ToolPalette& m_tools;
};

} // namespace lorvan
