#pragma once
// The exact texts of the application shell and the colour boxes.
#include "common/text_marker.h"

namespace lorvan::texts {

inline constexpr const char* kVgaNeeded = LV_TEXT("Lorvan-SE heeft minimaal een VGA display nodig");

// The colour boxes of the tool palette.
inline constexpr const char* kChooseDrawColour = LV_TEXT("Kies TekenKleur");
inline constexpr const char* kAlreadyBackground = LV_TEXT("Kleur al gekozen als achtergrond");
inline constexpr const char* kMemoEditingFirstOff = LV_TEXT("Zet eerst Wijzigen Memo uit");

// The buttons the forms share.
inline constexpr const char* kButtonOk = LV_TEXT("OK");
inline constexpr const char* kButtonCancel = LV_TEXT("Annuleer");
inline constexpr const char* kButtonReset = LV_TEXT("Herstel");

// The unit after the mouse position in the edit view's read-out.
inline constexpr const char* kPosUnitStitchesRows = LV_TEXT("(St,Tr)");
inline constexpr const char* kPosUnitMillimetres = LV_TEXT("(mm)");

// The message window `Msg` shown while a long operation runs.
inline constexpr const char* kMsgCaption = LV_TEXT("Lorvan");

// A file named when the program starts that is neither a picture nor a send
// file: after its name.
inline constexpr const char* kUnknownFileKind =
    LV_TEXT(" kan niet geopend worden: Lorvan-SE opent patronen (*.BPT, of een BMP-, PNG-, GIF- of "
            "JPEG-plaatje) en verzendbestanden (*.BVB)");

// Before "In  VerzendBestand", for a pattern whose technique has warnings:
// "%1" is their number, "%2" the technique.
inline constexpr const char* kAskPlaceDespiteWarnings =
    LV_TEXT("Dit patroon heeft %1 waarschuwingen voor %2. Toch plaatsen?");

// The knitting guide: the question when a pattern was left part-way,
// "Verder bij toer 137?".
inline constexpr const char* kResumeAtRow = LV_TEXT("Verder bij toer ");
inline constexpr const char* kResumeAtRowEnd = LV_TEXT("?");
// The knitting window: its title, the row typed to jump to, the button that
// prints the row sheet, and what the large read-outs say.
inline constexpr const char* kGuideTitle = LV_TEXT("Breien");
inline constexpr const char* kGuideJumpTo = LV_TEXT("Naar toer: ");
inline constexpr const char* kGuidePrint = LV_TEXT("&Afdrukken");
inline constexpr const char* kGuideRepeat = LV_TEXT("Herhaling ");
inline constexpr const char* kGuideRepeatStarts = LV_TEXT("Het patroon begint opnieuw");
inline constexpr const char* kGuideYarnChange = LV_TEXT("Garen wisselen");

} // namespace lorvan::texts
