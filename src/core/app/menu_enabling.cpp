#include "app/menu_enabling.h"

namespace lorvan {

namespace {

using M = MenuId;

bool memoEditing(const Globals& g) {
    return g.menu.isChecked(M::IDM_VB_Memo);
}
bool patternsStored(const Globals& g) {
    return g.sendFile.PatDirectory[0].Stitches > 0;
}

void patMenu(const Globals& g, MenuState& out) {
    const bool loaded = g.pattern.PatLoaded();
    const bool stored = patternsStored(g);
    out.enable(M::IDM_Pat_FromVB, stored);
    for (M id : {M::IDM_Pat_Save, M::IDM_Pat_SaveAs, M::IDM_Pat_Print, M::IDM_PAT_ToVB, M::IDM_Pat_Knipaf,
                 M::IDM_Pat_Vergroot})
        out.enable(id, loaded);
    out.enable(M::IDM_Pat_Vouwin, stored && !g.sendFile.MultiColourRows);
}

void afbeeldingMenu(const Globals& g, MenuState& out) {
    const bool loaded = g.pattern.PatLoaded();
    out.enable(M::IDM_Groter, loaded && g.view.Zoom != 16);
    out.enable(M::IDM_Kleiner, loaded && g.view.Zoom != 1);
    for (M id : {M::IDM_Schaal, M::IDM_Memo, M::IDM_raster, M::IDM_Pos_ST, M::IDM_Pos_CM, M::IDM_Breiwerk,
                 M::IDM_Draden})
        out.enable(id, loaded);
    out.check(M::IDM_Draden, g.knit.FloatMarks);
}

void vbMenu(const Globals& g, MenuState& out) {
    const bool editing = memoEditing(g);
    const bool stored = patternsStored(g);
    out.enable(M::IDM_VB_New, !editing);
    out.enable(M::IDM_VB_Open, !editing);
    out.enable(M::IDM_VB_Save, stored && !editing);
    out.enable(M::IDM_VB_SaveAs, stored && !editing);
    out.enable(M::IDM_VB_ToKH, stored && !editing);
    out.enable(M::IDM_Vb_FromKH, !editing);
    out.enable(M::IDM_VB_Memo, g.pattern.SourcePatNo > 0);
    // Offered whenever a pattern can be taken out.
    out.enable(M::IDM_VB_Verwijder, stored);
}

void knipselMenu(const Globals& g, MenuState& out) {
    const bool clip = g.clip.exists();
    out.enable(M::IDM_KN_Import, g.clip.clipboardOffersImage);
    for (M id : {M::IDM_KN_Export, M::IDM_KN_ToPat, M::IDM_KN_Kantel, M::IDM_KN_SPH, M::IDM_KN_SPV})
        out.enable(id, clip);
    out.enable(M::IDM_Knip_Pat, g.pattern.PatLoaded());
    out.check(M::IDM_KN_SPH, g.clip.ClipMirrorH);
    out.check(M::IDM_KN_SPV, g.clip.ClipMirrorV);
}

} // namespace

void enableMenuItems(MenuId menu, const Globals& g, MenuState& out) {
    switch (menu) {
    case M::IDM_Pat:
        patMenu(g, out);
        break;
    case M::IDM_Afbeelding:
        afbeeldingMenu(g, out);
        break;
    case M::IDM_VB:
        vbMenu(g, out);
        break;
    case M::IDM_Knipsel:
        knipselMenu(g, out);
        break;
    default:
        break; // the other menus keep what their commands set
    }
}

void MenuOpening::menuOpened(MenuId menu) {
    switch (menu) {
    case M::IDM_Pat:
        IDM_Pat_Click();
        break;
    case M::IDM_Afbeelding:
        IDM_Afbeelding_Click();
        break;
    case M::IDM_VB:
        IDM_VB_Click();
        break;
    case M::IDM_Knipsel:
        IDM_Knipsel_Click();
        break;
    default:
        break;
    }
}

void MenuOpening::IDM_Pat_Click() {
    m_document.SaveUndo();
    enableMenuItems(M::IDM_Pat, m_g, m_g.menu);
}

void MenuOpening::IDM_Afbeelding_Click() {
    // While memo digits are edited the pattern is not being drawn on: the
    // undo copy stays as it is.
    if (!memoEditing(m_g)) m_document.SaveUndo();
    enableMenuItems(M::IDM_Afbeelding, m_g, m_g.menu);
}

void MenuOpening::IDM_VB_Click() {
    m_document.SaveUndo();
    enableMenuItems(M::IDM_VB, m_g, m_g.menu);
}

void MenuOpening::IDM_Knipsel_Click() {
    m_document.SaveUndo();
    m_g.clip.clipboardOffersImage = m_clipboard.hasImage();
    enableMenuItems(M::IDM_Knipsel, m_g, m_g.menu);
}

} // namespace lorvan
