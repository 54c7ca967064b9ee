#pragma once
// The exact texts of the knitted view, the float marks and the yarn key.
#include "common/text_marker.h"

namespace lorvan::texts {

// The knitted view's window.
inline constexpr const char* kKnitViewCaption = LV_TEXT("Breiwerk");
inline constexpr const char* kKnitNeedlesFrom = LV_TEXT("&Naalden van");
inline constexpr const char* kKnitNeedlesTo = LV_TEXT("tot");
inline constexpr const char* kKnitRepeats = LV_TEXT("&Herhalingen");
inline constexpr const char* kKnitMachineSide = LV_TEXT("&Machinekant (gespiegeld)");
inline constexpr const char* kKnitFloats = LV_TEXT("&Lange draden");
inline constexpr const char* kKnitFloatsLonger = LV_TEXT("langer dan");
inline constexpr const char* kKnitFloatsStitches = LV_TEXT("steken:");
inline constexpr const char* kKnitFloatsNone = LV_TEXT("geen");
inline constexpr const char* kKnitFloatsNotCounted = LV_TEXT("alleen bij twee kleuren per toer");
inline constexpr const char* kKnitSquareNote =
    LV_TEXT("Zonder stekenverhouding zijn de steken vierkant; de stekenverhouding geeft de ware verhouding.");
// Before the reason "In  VerzendBestand" will give for refusing the pattern.
inline constexpr const char* kKnitSendFileRefuses = LV_TEXT("Niet in VerzendBestand te plaatsen:");
inline constexpr const char* kKnitGaugeButton = LV_TEXT("&Stekenverhouding...");
// The read-out under the pointer: "Naald L12, toer 34".
inline constexpr const char* kKnitNeedle = LV_TEXT("Naald ");
inline constexpr const char* kKnitRow = LV_TEXT(", toer");

// How the pattern is knitted.
inline constexpr const char* kKindTwoColours = LV_TEXT("Twee kleuren");
inline constexpr const char* kKindColourChanger =
    LV_TEXT("Kleurenwisselaar: een kontrastdraad per twee toeren");
inline constexpr const char* kKindMultiColourRows = LV_TEXT("Meerkleurige toeren");

// The yarn key of the chart: "wit (hoofddraad, garen 1)".
inline constexpr const char* kKeyHeading = LV_TEXT("Kleuren:");
inline constexpr const char* kKeyMainYarn = LV_TEXT("hoofddraad");
inline constexpr const char* kKeyContrastYarn = LV_TEXT("kontrastdraad");
inline constexpr const char* kKeyYarnNumber = LV_TEXT("garen");

// The 16 palette colours by index.
inline constexpr const char* kColourNames[] = {
    LV_TEXT("zwart"),       LV_TEXT("blauw"),      LV_TEXT("groen"),      LV_TEXT("cyaan"),
    LV_TEXT("rood"),        LV_TEXT("paars"),      LV_TEXT("bruin"),      LV_TEXT("lichtgrijs"),
    LV_TEXT("donkergrijs"), LV_TEXT("lichtblauw"), LV_TEXT("lichtgroen"), LV_TEXT("lichtcyaan"),
    LV_TEXT("lichtrood"),   LV_TEXT("lichtpaars"), LV_TEXT("geel"),       LV_TEXT("wit"),
};

} // namespace lorvan::texts
