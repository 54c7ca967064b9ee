#pragma once
// The tool palette `Tools`: a press chooses the drawing tool the edit view
// uses, or opens the gauge window or the calculator; a press on the text
// cell opens the text window when there is no text yet, or always with the
// right button. The palette is drawn from the state (`CurrentTool`, the clip
// and its mirror flags); `Tools_Paint` asks the window to draw it again.
#include <functional>

#include "app/edit_view.h"
#include "app/pattern_document.h"
#include "ports/dialog_host.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

class ToolPalette {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        ToolState& tool;
        TextToolState& text;
        DrawState& draw;
        const ClipState& clip;
        const PatternState& pattern;
        const SendFileState& sendFile;
    };

    ToolPalette(Slices state, Prompter& prompter, DialogHost& dialogs, MainView& view,
                PatternDocument& document, EditView& editView)
        : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_view(view), m_document(document),
          m_editView(editView) {}

    // Button 1 left, 2 right (0 for a press that selects nothing); x, y in
    // palette pixels.
    void Tools_MouseDown(int button, int shift, int x, int y);
    void Tools_Paint();
    // Shows the text window modally and keeps what it hands back.
    void showTextInput();
    // The calculator cell opens this (the calculator's window, modeless);
    // without it the cell does nothing.
    void setCalculator(std::function<void()> open) { m_openCalculator = std::move(open); }
    // The gauge cell opens this (the gauge window, which lays the edit view
    // out again); without it the cell does nothing.
    void setGauge(std::function<void()> open) { m_openGauge = std::move(open); }

  private:
    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    MainView& m_view;
    PatternDocument& m_document;
    EditView& m_editView;
    std::function<void()> m_openCalculator;
    std::function<void()> m_openGauge;
};

} // namespace lorvan
