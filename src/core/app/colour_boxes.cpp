/*
 * Handles the two colour boxes. Each first refuses with a beep and a message while memo digits are
 * being edited, then saves an undo copy of the pattern and ends by refreshing the main view.
 */
#include "app/colour_boxes.h"

#include "app/texts.h"

namespace lorvan {

bool ColourBoxes::refusedWhileEditingMemo() {
    if (!m_state.sendFile.memoEditing()) return false;
    m_prompter.beep();
    inform(m_prompter, texts::kMemoEditingFirstOff);
    return true;
}

void ColourBoxes::VoorCol_Click() {
    if (refusedWhileEditingMemo()) return;
    auto& p = m_state.pattern;
    m_document.SaveUndo();
    p.PaletteStart = p.DrawColor;
    // Asks again until the palette answer differs from BackColor, telling the knitter each time it
    // is refused, so DrawColor is never set to the background colour.
    for (;;) {
        PaletRequest request;
        request.caption = texts::kChooseDrawColour;
        request.PaletteChoice = p.DrawColor;
        request.PaletteStart = p.PaletteStart;
        request.currentFill = p.DrawColor;
        p.PaletteChoice = m_dialogs.Palet(request);
        if (p.PaletteChoice != p.BackColor) break;
        refuse(m_prompter, texts::kAlreadyBackground);
    }
    p.DrawColor = p.PaletteChoice;
    m_view.refresh();
}

void ColourBoxes::AchterCol_Click() {
    if (refusedWhileEditingMemo()) return;
    m_document.SaveUndo();
    m_document.CheckPattern();
    m_prompter.setBusy(false);
    m_view.refresh();
}

} // namespace lorvan
