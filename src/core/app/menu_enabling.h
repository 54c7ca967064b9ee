#pragma once
// The menu bar as a function of the state. `menuStateOf` says for every item
// whether it is enabled and whether it carries a check mark; nothing else in
// the program enables or checks an item. The window shows its result when a
// menu opens and asks it again before it lets a shortcut run, so a shortcut
// does exactly what the menu would offer at that moment.
//
// `MenuOpening` is what else happens when a top-level menu opens: the undo
// copy is taken (opening a menu leaves the drawing, so "&Herstel" goes back
// to the pattern as it is now), and the clip menu asks the clipboard whether
// it holds a picture. A shortcut does the same for its item's menu before
// its handler runs: a shortcut does exactly what choosing the item does.
#include "app/pattern_document.h"
#include "ports/clipboard.h"
#include "state/globals.h"
#include "state/menu_table.h"

namespace lorvan {

MenuState menuStateOf(const Globals& g);

class MenuOpening {
  public:
    struct Slices {
        const SendFileState& sendFile;
        ClipState& clip;
    };
    MenuOpening(Slices state, PatternDocument& document, ClipboardPort& clipboard)
        : m_state(state), m_document(document), m_clipboard(clipboard) {}

    // A top-level menu is opening.
    void menuOpened(MenuId menu);
    void IDM_Pat_Click();
    void IDM_Afbeelding_Click();
    void IDM_VB_Click();
    void IDM_Knipsel_Click();

  private:
    Slices m_state;
    PatternDocument& m_document;
    ClipboardPort& m_clipboard;
};

} // namespace lorvan
