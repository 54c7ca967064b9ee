#pragma once
// The exact texts of the utilities: the gauge window, the calculator, the
// settings and grid windows, the about box and the help.
#include "common/text_marker.h"

namespace lorvan::texts {

// The gauge window `XYFact`.
inline constexpr const char* kGaugeStitchesZero = LV_TEXT("Aantal steken mag niet 0 zijn!");
inline constexpr const char* kGaugeRowsZero = LV_TEXT("Aantal toeren mag niet 0 zijn!");
inline constexpr const char* kGaugeCaption = LV_TEXT("Stekenverhouding");
inline constexpr const char* kGaugeIntro = LV_TEXT("Vul hier de opgemeten stekenverhouding in");
inline constexpr const char* kGaugeStitchesLabel = LV_TEXT("Steken per 10cm:");
inline constexpr const char* kGaugeRowsLabel = LV_TEXT("Toeren per 10cm:");
inline constexpr const char* kGaugeOk = LV_TEXT("OK");
inline constexpr const char* kGaugeReset = LV_TEXT("Herstel");

// The calculator `Rekenmachine`.
inline constexpr const char* kCalcCaption = LV_TEXT("Rekenmachine");
inline constexpr const char* kCalcOff = LV_TEXT("&Uit");
inline constexpr const char* kCalcClear = "&C";
inline constexpr const char* kCalcClearEntry = "C&E";
inline constexpr const char* kCalcDot = ".";
inline constexpr const char* kCalcOps[] = {"/", "X", "-", "+", "="}; // the group `Func` by index
inline constexpr const char* kCalcStCM = LV_TEXT("&steken naar cm");
inline constexpr const char* kCalcToCM = LV_TEXT("&toeren naar cm");
inline constexpr const char* kCalcCMst = LV_TEXT("c&m naar steken");
inline constexpr const char* kCalcCMto = LV_TEXT("cm &naar toeren");
// Its one message, under a title of its own.
inline constexpr const char* kCalcTitle = LV_TEXT("Calculator");
inline constexpr const char* kCalcDivisionByZero = LV_TEXT("Division by zero error");
// A result beyond the range of numbers (the calculator's own addition).
inline constexpr const char* kCalcOverflow = LV_TEXT("Overflow error");

// The settings window `Settings`.
inline constexpr const char* kSettingsCaption = LV_TEXT("Standaard instellingen");
inline constexpr const char* kSettingsPortFrame = LV_TEXT("Comm poort");
inline constexpr const char* kSettingsPortOptions[] = {"1", "2", "3", "4"};
inline constexpr const char* kSettingsEnlargeFrame = LV_TEXT("Vergroting");
inline constexpr const char* kSettingsEnlargeOptions[] = {"2   x", "4   x", "8   x", "16 x"};
inline constexpr const char* kSettingsRasterFrame = LV_TEXT("Raster soort");
inline constexpr const char* kRasterOptions[] = {LV_TEXT("Zwart"), LV_TEXT("Grijs"), LV_TEXT("Wit"),
                                                 LV_TEXT("Geen")}; // also the grid window's
inline constexpr const char* kSettingsForeLabel = LV_TEXT("Voorgrond kleur");
inline constexpr const char* kSettingsBackLabel = LV_TEXT("Achtergrond kleur");
inline constexpr const char* kSettingsOk = LV_TEXT("OK");
inline constexpr const char* kSettingsCancel = LV_TEXT("Annuleer");
inline constexpr const char* kSettingsChooseFore = LV_TEXT("Kies TekenKleur");
inline constexpr const char* kSettingsChooseBack = LV_TEXT("Kies achtergrondkleur");
inline constexpr const char* kSettingsForeIsBack = LV_TEXT("Kleur al gekozen als achtergrond");
// Our own additions: the language of the texts (the languages keep their own
// names), and where serial devices have paths, the device of each port.
inline constexpr const char* kSettingsLanguageFrame = LV_TEXT("Taal");
inline constexpr const char* kSettingsLanguageNote =
    LV_TEXT("Een andere taal geldt vanaf de volgende start.");
inline constexpr const char* kSettingsDevicesFrame = LV_TEXT("Apparaat per poort");
// The machine a new send file is made for; the options are its numbers.
inline constexpr const char* kSettingsMachineFrame = LV_TEXT("Breimachine");

// The grid window `RasterInst`.
inline constexpr const char* kRasterCaption = LV_TEXT("Raster instelling");
inline constexpr const char* kRasterFrame = LV_TEXT("Kies Rastersoort");
inline constexpr const char* kRasterOk = LV_TEXT("OK");

// The about box `InfoForm` ("Lorvan-SE" comes first in its caption and label).
inline constexpr const char* kAboutCaptionTail = LV_TEXT(" Informatie");
inline constexpr const char* kAboutTotalMemory = LV_TEXT("Totaal geheugen");
inline constexpr const char* kAboutFreeMemory = LV_TEXT("Vrij geheugen    ");
inline constexpr const char* kAboutKb = LV_TEXT(" Kb");
inline constexpr const char* kAboutOk = LV_TEXT("OK");

// The manual: its start page in Dutch and in English, kept in step section by
// section, and the folder both are installed in below <prefix>/share.
inline constexpr const char* kHelpStartPage = "Lorvan Documentatie.html";
inline constexpr const char* kHelpStartPageEnglish = "Lorvan Documentation.html";
inline constexpr const char* kHelpFolder = "lorvan-se/help";
// When no browser opens the manual.
inline constexpr const char* kHelpNotOpened = LV_TEXT("De handleiding kon niet worden geopend.");
inline constexpr const char* kHelpOpenByHand = LV_TEXT("Open dit bestand met een webbrowser:");

} // namespace lorvan::texts
