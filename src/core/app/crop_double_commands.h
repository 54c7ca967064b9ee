#pragma once
// "Af&knippen" and "&Verdubbelen" of the pattern menu: the pattern cropped to
// what is not background, or doubled in both directions. Either ends with a
// new undo copy, so neither can be undone with "&Herstel", and the pattern
// no longer belongs to its place in the send file.
#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "app/pattern_document.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

class CropDoubleCommands {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        PatternState& pattern;
        SendFileState& sendFile;
    };

    CropDoubleCommands(Slices state, Prompter& prompter, MainView& view, PatternDocument& document,
                       EditView& editView)
        : m_state(state), m_prompter(prompter), m_view(view), m_document(document), m_editView(editView) {}

    void registerCommands(CommandRegistry& commands);

    Outcome IDM_Pat_Knipaf_Click();
    Outcome IDM_Pat_Vergroot_Click();

  private:
    void finish(PatternGrid pattern);

    Slices m_state;
    Prompter& m_prompter;
    MainView& m_view;
    PatternDocument& m_document;
    EditView& m_editView;
};

} // namespace lorvan
