#pragma once
// The enabling of the menu bar's items. Each menu recomputes its items from
// the state when it opens (`enableMenuItems`, a function of the state only);
// `MenuOpening` is what happens when a top-level menu opens: the undo copy
// is taken (opening a menu leaves the drawing) and the items are enabled.
#include "app/pattern_document.h"
#include "ports/clipboard.h"
#include "state/globals.h"

namespace lorvan {

// Sets the enabled state of the items of top-level `menu` from `g`.
void enableMenuItems(MenuId menu, const Globals& g, MenuState& out);

class MenuOpening {
  public:
    MenuOpening(Globals& g, PatternDocument& document, ClipboardPort& clipboard)
        : m_g(g), m_document(document), m_clipboard(clipboard) {}

    // A top-level menu is opening.
    void menuOpened(MenuId menu);
    void IDM_Pat_Click();
    void IDM_Afbeelding_Click();
    void IDM_VB_Click();
    void IDM_Knipsel_Click();

  private:
    Globals& m_g;
    PatternDocument& m_document;
    ClipboardPort& m_clipboard;
};

} // namespace lorvan
