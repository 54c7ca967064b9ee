#pragma once
// "Lange &draden tonen" of the "&Afbeelding" menu: the edit view marks the
// stitches that lie in a long float when the pattern is knitted over the
// needles of the knitted view. The knitted view's own window is the window
// layer's; its settings live in the state, where the marks read them.
#include "app/command_registry.h"
#include "ports/main_view.h"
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

    KnitViewCommands(Slices state, MainView& view) : m_state(state), m_view(view) {}

    void registerCommands(CommandRegistry& commands);

    // Turns the float marks on or off and repaints the edit view.
    void IDM_Draden_Click();

  private:
    Slices m_state;
    MainView& m_view;
};

} // namespace lorvan
