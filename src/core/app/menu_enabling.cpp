#include "app/menu_enabling.h"

namespace lorvan {

namespace {

using M = MenuId;

// What the items depend on, worked out once.
struct Facts {
    bool loaded;      // a pattern is open
    bool stored;      // the memory image holds a pattern (slot 0 is in use)
    bool editing;     // memo editing: the editor's menus rest meanwhile
    bool fromImage;   // the open pattern belongs to a place in the memory image
    bool multiColour; // the patterns were placed with multi-colour rows
    bool clip;        // there is a clip
    bool clipboardImage;
    bool undo; // there is a stroke to take back
    bool redo; // and one taken back to draw again
    int zoom;
};

Facts factsOf(const Globals& g) {
    return {
        g.pattern.PatLoaded(),       g.sendFile.PatDirectory()[0].Stitches > 0,
        g.sendFile.memoEditing(),    g.pattern.SourcePatNo() > 0,
        g.sendFile.MultiColourRows,  g.clip.exists(),
        g.clip.clipboardOffersImage, g.pattern.canUndo(),
        g.pattern.canRedo(),         g.view.Zoom,
    };
}

// Every item is listed: a new item without a rule does not compile quietly.
bool enabled(M id, const Facts& f) {
    switch (id) {
    case M::IDM_Pat:
    case M::IDM_Afbeelding:
    case M::IDM_Knipsel:
        return !f.editing;
    case M::IDM_VB:
    case M::IDM_Edit:
    case M::IDM_Help:
        return true;

    case M::IDM_Pat_New:
    case M::IDM_Pat_Open:
    case M::IDM_Pat_Import:
    case M::IDM_Pat_instel:
    case M::IDM_Stop:
        return true;
    case M::IDM_Pat_Save:
    case M::IDM_Pat_SaveAs:
    case M::IDM_PAT_ToVB:
    case M::IDM_Pat_Knipaf:
    case M::IDM_Pat_Vergroot:
    case M::IDM_Pat_Print:
        return f.loaded;
    case M::IDM_Pat_FromVB:
        return f.stored;
    case M::IDM_Pat_Vouwin:
        return f.stored && !f.multiColour;

    case M::IDM_VB_New:
    case M::IDM_VB_Open:
    case M::IDM_Vb_FromKH:
    case M::IDM_VB_DiskRead:
    case M::IDM_VB_DiskWrite:
        return !f.editing;
    case M::IDM_VB_Save:
    case M::IDM_VB_SaveAs:
    case M::IDM_VB_ToKH:
        return f.stored && !f.editing;
    case M::IDM_VB_Memo:
        return f.fromImage;
    case M::IDM_VB_Verwijder:
        return f.stored;

    case M::IDM_Herstel:
        return f.undo;
    case M::IDM_Opnieuw:
        return f.redo;

    case M::IDM_Groter:
        return f.loaded && f.zoom != 16;
    case M::IDM_Kleiner:
        return f.loaded && f.zoom != 1;
    case M::IDM_raster:
    case M::IDM_Schaal:
    case M::IDM_Pos_ST:
    case M::IDM_Pos_CM:
    case M::IDM_Memo:
    case M::IDM_Breiwerk:
    case M::IDM_Draden:
    case M::IDM_Breien:
        return f.loaded;

    case M::IDM_KN_Import:
        return f.clipboardImage;
    case M::IDM_Knip_Pat:
        return f.loaded;
    case M::IDM_KN_Export:
    case M::IDM_KN_ToPat:
    case M::IDM_KN_Kantel:
    case M::IDM_KN_SPH:
    case M::IDM_KN_SPV:
        return f.clip;

    case M::IDM_Inhoud:
    case M::IDM_Info:
        return true;

    case M::Count:
        break;
    }
    return false;
}

// The check marks show the modes.
bool checked(M id, const Globals& g) {
    switch (id) {
    case M::IDM_VB_Memo:
        return g.sendFile.memoEditing();
    case M::IDM_Memo:
        return g.sendFile.memoInfo;
    case M::IDM_Schaal:
        return g.view.toScale;
    case M::IDM_Pos_ST:
        return g.view.posUnit == PositionUnit::StitchesRows;
    case M::IDM_Pos_CM:
        return g.view.posUnit == PositionUnit::Millimetres;
    case M::IDM_Draden:
        return g.knit.showFloats;
    case M::IDM_KN_SPH:
        return g.clip.ClipMirrorH;
    case M::IDM_KN_SPV:
        return g.clip.ClipMirrorV;
    default:
        return false;
    }
}

} // namespace

MenuState menuStateOf(const Globals& g) {
    const Facts facts = factsOf(g);
    MenuState state;
    for (const auto& item : kMenuTable) {
        const auto i = static_cast<std::size_t>(item.id);
        state.enabled[i] = enabled(item.id, facts);
        state.checked[i] = item.checkable && checked(item.id, g);
    }
    return state;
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
}

void MenuOpening::IDM_Afbeelding_Click() {
    // While memo digits are edited the pattern is not being drawn on: the
    // undo copy stays as it is.
    if (!m_state.sendFile.memoEditing()) m_document.SaveUndo();
}

void MenuOpening::IDM_VB_Click() {
    m_document.SaveUndo();
}

void MenuOpening::IDM_Knipsel_Click() {
    m_document.SaveUndo();
    m_state.clip.clipboardOffersImage = m_clipboard.hasImage();
}

} // namespace lorvan
