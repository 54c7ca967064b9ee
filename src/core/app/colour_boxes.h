#pragma once
// The two colour boxes at the foot of the tool palette: `VoorCol`, the
// drawing colour, and `AchterCol`, the background colour (the main yarn).
// Both refuse while memo digits are being edited.
#include "app/pattern_document.h"
#include "ports/dialog_host.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

class ColourBoxes {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        PatternState& pattern;
        const SendFileState& sendFile;
    };

    ColourBoxes(Slices state, Prompter& prompter, DialogHost& dialogs, MainView& view,
                PatternDocument& document)
        : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_view(view), m_document(document) {}

    // Chooses the drawing colour; it always ends different from `BackColor`.
    void VoorCol_Click();
    // Chooses the background colour: one that occurs in the pattern.
    void AchterCol_Click();

  private:
    bool refusedWhileEditingMemo();

    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    MainView& m_view;
    PatternDocument& m_document;
};

} // namespace lorvan
