#pragma once
// The exact texts of the application shell and the colour boxes.
#include "common/text_marker.h"

namespace lorvan::texts {

inline constexpr const char* kVgaNeeded = "Lorvan-SE heeft minimaal een VGA display nodig";

// The colour boxes of the tool palette.
inline constexpr const char* kChooseDrawColour = "Kies TekenKleur";
inline constexpr const char* kAlreadyBackground = "Kleur al gekozen als achtergrond";
inline constexpr const char* kMemoEditingFirstOff = "Zet eerst Wijzigen Memo uit";

// The buttons the forms share.
inline constexpr const char* kButtonOk = "OK";
inline constexpr const char* kButtonCancel = "Annuleer";
inline constexpr const char* kButtonReset = "Herstel";

// The message window `Msg` shown while a long operation runs.
inline constexpr const char* kMsgCaption = "Lorvan";

// A file named when the program starts that is neither a picture nor a send
// file: after its name.
inline constexpr const char* kUnknownFileKind =
    LV_TEXT(" kan niet geopend worden: Lorvan-SE opent patronen (*.BPT, of een BMP-, PNG-, GIF- of "
            "JPEG-plaatje) en verzendbestanden (*.BVB)");

} // namespace lorvan::texts
