#pragma once
// "Lange &draden tonen" of the "&Afbeelding" menu: the edit view marks the
// stitches that lie in a long float when the pattern is knitted over the
// needles of the knitted view. The knitted view's own window is the window
// layer's; its settings live in the state, where the marks read them.
//
// The technique of the pattern shown: chosen in the knitted view and kept
// per pattern by its content in the settings store (the pattern file stays
// as it is). While the knitter edits a pattern the technique goes with it;
// a pattern opened from elsewhere without a choice of its own is Fair Isle.
#include "app/command_registry.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"
#include "state/globals.h"

namespace lorvan {

class KnitViewCommands {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        KnitViewState& knit;
        const PatternState& pattern;
        const ViewState& view;
    };

    KnitViewCommands(Slices state, MainView& view, SettingsStore& settings, Prompter& prompter)
        : m_state(state), m_view(view), m_settings(settings), m_prompter(prompter) {}

    void registerCommands(CommandRegistry& commands);

    // Turns the float marks on or off and repaints the edit view.
    void IDM_Draden_Click();

    // The pattern may have changed: the technique follows it.
    void followPattern();
    // The knitter chose a technique or changed its settings in the knitted
    // view: kept for the pattern shown.
    void chooseTechnique(const knit::TechniqueSettings& technique);
    // Before "In  VerzendBestand": true to go on placing the pattern.
    bool confirmTechniqueWarnings();

  private:
    Slices m_state;
    MainView& m_view;
    SettingsStore& m_settings;
    Prompter& m_prompter;
};

} // namespace lorvan
