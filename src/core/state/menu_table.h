/*
 * Gives each menu item one row of fixed facts: its name, the top-level menu it sits under, its
 * caption, shortcut, separator and whether it can be checked. `MenuId` is the only key. Its
 * numeric value is both the item's row in `kMenuTable` and its slot in the two flag arrays of
 * `MenuState`. A compile-time check keeps the rows in `MenuId` order, so `menuItem` can index the
 * table directly instead of searching it. `MenuState` holds the enabled and checked flags for one
 * moment, and `offers` joins an item's own flag with that of its top-level menu.
 */
#pragma once
// Every item of the main window's menu bar, in menu order: one table that the
// window builds its menus from. Which items are enabled and checked is not
// kept anywhere: `menuStateOf` (app/menu_enabling.h) works it out from the
// application state whenever a menu opens or a shortcut is pressed.
#include <array>
#include <cstddef>
#include <string_view>

#include "common/text_marker.h"
#include "picture/texts.h"

namespace lorvan {

// The order here is the order of the table rows and of the `MenuState` slots; each top-level menu
// comes first, followed by its items. A new item needs a new table row at the same position, or
// the static_assert below fails.
enum class MenuId {
    IDM_Pat,
    IDM_Pat_New,
    IDM_Pat_Open,
    IDM_Pat_Import,
    IDM_Pat_Save,
    IDM_Pat_SaveAs,
    IDM_Pat_FromVB,
    IDM_PAT_ToVB,
    IDM_Pat_Knipaf,
    IDM_Pat_Vergroot,
    IDM_Pat_Vouwin,
    IDM_Pat_Print,
    IDM_Pat_instel,
    IDM_Stop,
    IDM_VB,
    IDM_VB_New,
    IDM_VB_Open,
    IDM_VB_Save,
    IDM_VB_SaveAs,
    IDM_VB_ToKH,
    IDM_Vb_FromKH,
    IDM_VB_DiskRead,
    IDM_VB_DiskWrite,
    IDM_VB_Memo,
    IDM_VB_Verwijder,
    IDM_Edit,
    IDM_Herstel,
    IDM_Opnieuw,
    IDM_Afbeelding,
    IDM_Groter,
    IDM_Kleiner,
    IDM_raster,
    IDM_Schaal,
    IDM_Pos_ST,
    IDM_Pos_CM,
    IDM_Memo,
    IDM_Breiwerk,
    IDM_Draden,
    IDM_Breien,
    IDM_Knipsel,
    IDM_KN_Import,
    IDM_KN_Export,
    IDM_Knip_Pat,
    IDM_KN_ToPat,
    IDM_KN_Kantel,
    IDM_KN_SPH,
    IDM_KN_SPV,
    IDM_Help,
    IDM_Inhoud,
    IDM_Info,
    // Not an item: its value is the number of items before it (50 here), which sizes every array
    // keyed by `MenuId`.
    Count
};

// The row count of `kMenuTable` and the length of both `MenuState` arrays; it follows
// `MenuId::Count`, so adding an enumerator resizes them all.
inline constexpr std::size_t kMenuCount = static_cast<std::size_t>(MenuId::Count);

struct MenuItemDef {
    MenuId id;
    std::string_view name;     // the item's name, also the QAction's object name
    // For `IDM_Pat_New` this is `IDM_Pat`; a top-level menu names itself, which is the test
    // `isTopLevel` applies.
    MenuId menu;               // the top-level menu it belongs to (itself for a top-level menu)
    std::string_view caption;  // "&" marks the access key
    std::string_view shortcut; // "Ctrl+N", or empty
    // When true, a separator follows the item in its menu, as after "Ops&laan als" in both file
    // menus.
    bool separatorAfter;
    bool checkable; // carries a check mark when its mode is on
};

// Row i must describe `MenuId` i: `menuItem` finds a row by that position alone. The doubled
// braces are needed because `std::array` wraps a plain array.
inline constexpr std::array<MenuItemDef, kMenuCount> kMenuTable = {{
    {MenuId::IDM_Pat, "IDM_Pat", MenuId::IDM_Pat, LV_TEXT("&Patroon"), "", false, false},
    {MenuId::IDM_Pat_New, "IDM_Pat_New", MenuId::IDM_Pat, LV_TEXT("&Nieuw"), "Ctrl+N", false, false},
    {MenuId::IDM_Pat_Open, "IDM_Pat_Open", MenuId::IDM_Pat, LV_TEXT("&Openen"), "Ctrl+O", false, false},
    {MenuId::IDM_Pat_Import, "IDM_Pat_Import", MenuId::IDM_Pat, texts::kImportMenuCaption, "Ctrl+I", false,
     false},
    {MenuId::IDM_Pat_Save, "IDM_Pat_Save", MenuId::IDM_Pat, LV_TEXT("Op&slaan"), "Ctrl+S", false, false},
    {MenuId::IDM_Pat_SaveAs, "IDM_Pat_SaveAs", MenuId::IDM_Pat, LV_TEXT("Ops&laan als"), "", true, false},
    {MenuId::IDM_Pat_FromVB, "IDM_Pat_FromVB", MenuId::IDM_Pat, LV_TEXT("&Uit VerzendBestand"), "", false,
     false},
    {MenuId::IDM_PAT_ToVB, "IDM_PAT_ToVB", MenuId::IDM_Pat, LV_TEXT("&In  VerzendBestand"), "", true, false},
    {MenuId::IDM_Pat_Knipaf, "IDM_Pat_Knipaf", MenuId::IDM_Pat, LV_TEXT("Af&knippen"), "", false, false},
    {MenuId::IDM_Pat_Vergroot, "IDM_Pat_Vergroot", MenuId::IDM_Pat, LV_TEXT("&Verdubbelen"), "", false,
     false},
    {MenuId::IDM_Pat_Vouwin, "IDM_Pat_Vouwin", MenuId::IDM_Pat, LV_TEXT("Samenvoegen &toeren"), "", true,
     false},
    {MenuId::IDM_Pat_Print, "IDM_Pat_Print", MenuId::IDM_Pat, LV_TEXT("Af&drukken"), "", true, false},
    {MenuId::IDM_Pat_instel, "IDM_Pat_instel", MenuId::IDM_Pat, LV_TEXT("Standaard instellin&gen"), "", false,
     false},
    {MenuId::IDM_Stop, "IDM_Stop", MenuId::IDM_Pat, LV_TEXT("&Afsluiten"), "", false, false},
    {MenuId::IDM_VB, "IDM_VB", MenuId::IDM_VB, LV_TEXT("&Verzendbestand"), "", false, false},
    {MenuId::IDM_VB_New, "IDM_VB_New", MenuId::IDM_VB, LV_TEXT("&Nieuw"), "", false, false},
    {MenuId::IDM_VB_Open, "IDM_VB_Open", MenuId::IDM_VB, LV_TEXT("&Openen"), "", false, false},
    {MenuId::IDM_VB_Save, "IDM_VB_Save", MenuId::IDM_VB, LV_TEXT("Op&slaan"), "", false, false},
    {MenuId::IDM_VB_SaveAs, "IDM_VB_SaveAs", MenuId::IDM_VB, LV_TEXT("Ops&laan als"), "", true, false},
    {MenuId::IDM_VB_ToKH, "IDM_VB_ToKH", MenuId::IDM_VB, LV_TEXT("Naar &Breimachine"), "", false, false},
    {MenuId::IDM_Vb_FromKH, "IDM_Vb_FromKH", MenuId::IDM_VB, LV_TEXT("&Van  Breimachine"), "", true, false},
    {MenuId::IDM_VB_DiskRead, "IDM_VB_DiskRead", MenuId::IDM_VB, LV_TEXT("Diskette &lezen..."), "", false,
     false},
    {MenuId::IDM_VB_DiskWrite, "IDM_VB_DiskWrite", MenuId::IDM_VB, LV_TEXT("Diskette &schrijven..."), "",
     true, false},
    {MenuId::IDM_VB_Memo, "IDM_VB_Memo", MenuId::IDM_VB, LV_TEXT("Wijzigen &Memo"), "", true, true},
    {MenuId::IDM_VB_Verwijder, "IDM_VB_Verwijder", MenuId::IDM_VB, LV_TEXT("Ver&wijderen uit VerzendBestand"),
     "", false, false},
    {MenuId::IDM_Edit, "IDM_Edit", MenuId::IDM_Edit, LV_TEXT("&Bewerk"), "", false, false},
    {MenuId::IDM_Herstel, "IDM_Herstel", MenuId::IDM_Edit, LV_TEXT("&Herstel"), "Ctrl+Z", false, false},
    {MenuId::IDM_Opnieuw, "IDM_Opnieuw", MenuId::IDM_Edit, LV_TEXT("&Opnieuw"), "Ctrl+Y", false, false},
    {MenuId::IDM_Afbeelding, "IDM_Afbeelding", MenuId::IDM_Afbeelding, LV_TEXT("&Afbeelding"), "", false,
     false},
    {MenuId::IDM_Groter, "IDM_Groter", MenuId::IDM_Afbeelding, LV_TEXT("Ver&groten"), "Ctrl+G", false, false},
    {MenuId::IDM_Kleiner, "IDM_Kleiner", MenuId::IDM_Afbeelding, LV_TEXT("Ver&kleinen"), "Ctrl+K", false,
     false},
    {MenuId::IDM_raster, "IDM_raster", MenuId::IDM_Afbeelding, LV_TEXT("&Raster"), "", false, false},
    {MenuId::IDM_Schaal, "IDM_Schaal", MenuId::IDM_Afbeelding, LV_TEXT("&Op Schaal"), "", false, true},
    {MenuId::IDM_Pos_ST, "IDM_Pos_ST", MenuId::IDM_Afbeelding, LV_TEXT("&Steken,Toeren"), "", false, true},
    {MenuId::IDM_Pos_CM, "IDM_Pos_CM", MenuId::IDM_Afbeelding, LV_TEXT("&Millimeters"), "", false, true},
    {MenuId::IDM_Memo, "IDM_Memo", MenuId::IDM_Afbeelding, LV_TEXT("M&emo informatie"), "", true, true},
    {MenuId::IDM_Breiwerk, "IDM_Breiwerk", MenuId::IDM_Afbeelding, LV_TEXT("&Breiwerk bekijken"), "F5", false,
     false},
    {MenuId::IDM_Draden, "IDM_Draden", MenuId::IDM_Afbeelding, LV_TEXT("Lange &draden tonen"), "", false,
     true},
    {MenuId::IDM_Breien, "IDM_Breien", MenuId::IDM_Afbeelding, LV_TEXT("&Breien"), "F6", false, false},
    {MenuId::IDM_Knipsel, "IDM_Knipsel", MenuId::IDM_Knipsel, LV_TEXT("&Knipsel"), "", false, false},
    {MenuId::IDM_KN_Import, "IDM_KN_Import", MenuId::IDM_Knipsel, LV_TEXT("&Importeer"), "", false, false},
    {MenuId::IDM_KN_Export, "IDM_KN_Export", MenuId::IDM_Knipsel, LV_TEXT("&Exporteer"), "", true, false},
    {MenuId::IDM_Knip_Pat, "IDM_Knip_Pat", MenuId::IDM_Knipsel, LV_TEXT("&Patroon naar knipsel"), "", false,
     false},
    {MenuId::IDM_KN_ToPat, "IDM_KN_ToPat", MenuId::IDM_Knipsel, LV_TEXT("&Knipsel naar patroon"), "", true,
     false},
    {MenuId::IDM_KN_Kantel, "IDM_KN_Kantel", MenuId::IDM_Knipsel, LV_TEXT("&Draaien"), "", false, false},
    {MenuId::IDM_KN_SPH, "IDM_KN_SPH", MenuId::IDM_Knipsel, LV_TEXT("&Horizontaal spiegelen"), "", false,
     true},
    {MenuId::IDM_KN_SPV, "IDM_KN_SPV", MenuId::IDM_Knipsel, LV_TEXT("&Vertikaal spiegelen"), "", false, true},
    {MenuId::IDM_Help, "IDM_Help", MenuId::IDM_Help, LV_TEXT("Help"), "", false, false},
    {MenuId::IDM_Inhoud, "IDM_Inhoud", MenuId::IDM_Help, LV_TEXT("Inhoud"), "", false, false},
    {MenuId::IDM_Info, "IDM_Info", MenuId::IDM_Help, LV_TEXT("Over Lorvan-SE"), "", false, false},
}};

namespace menu_detail {
// Walks the rows and compares each row's id with its position. If the `IDM_Pat_Open` row were
// placed before `IDM_Pat_New`, row 1 would hold id 2 and the check would return false.
constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < kMenuTable.size(); ++i)
        if (static_cast<std::size_t>(kMenuTable[i].id) != i) return false;
    return true;
}
} // namespace menu_detail
// A row out of order stops the build, rather than letting `menuItem` return the wrong item at run
// time.
static_assert(menu_detail::tableInOrder(), "menu table rows must follow MenuId order");

// Only real items may be passed. `Count` would index one past the last row.
constexpr const MenuItemDef& menuItem(MenuId id) {
    return kMenuTable[static_cast<std::size_t>(id)];
}
// True for exactly six items: `IDM_Pat`, `IDM_VB`, `IDM_Edit`, `IDM_Afbeelding`, `IDM_Knipsel` and
// `IDM_Help`.
constexpr bool isTopLevel(MenuId id) {
    return menuItem(id).menu == id;
}

// The enabled and checked state of every item at one moment.
struct MenuState {
    // The empty braces start every flag at false, so an item counts as disabled and unchecked
    // until whoever fills the state sets it.
    std::array<bool, kMenuCount> enabled{};
    // Read through `isChecked`. It means something only for rows whose `checkable` is true; for
    // the others it stays as set, normally false.
    std::array<bool, kMenuCount> checked{};

    // Looks only at the item's own flag. An item under a disabled top-level menu can still report
    // true here, which is why `offers` also checks the menu.
    bool isEnabled(MenuId id) const { return enabled[static_cast<std::size_t>(id)]; }
    bool isChecked(MenuId id) const { return checked[static_cast<std::size_t>(id)]; }
    // The item can be chosen: it is enabled and so is its top-level menu.
    bool offers(MenuId id) const { return isEnabled(id) && isEnabled(menuItem(id).menu); }
};

} // namespace lorvan
