#pragma once
// The exact texts of the utilities: the gauge window, the calculator, the
// settings and grid windows, the about box and the help.
namespace lorvan::texts {

// The gauge window `XYFact`.
inline constexpr const char* kGaugeStitchesZero = "Aantal steken mag niet 0 zijn!";
inline constexpr const char* kGaugeRowsZero = "Aantal toeren mag niet 0 zijn!";
inline constexpr const char* kGaugeCaption = "Stekenverhouding";
inline constexpr const char* kGaugeIntro = "Vul hier de opgemeten stekenverhouding in";
inline constexpr const char* kGaugeStitchesLabel = "Steken per 10cm:";
inline constexpr const char* kGaugeRowsLabel = "Toeren per 10cm:";
inline constexpr const char* kGaugeOk = "OK";
inline constexpr const char* kGaugeReset = "Herstel";

// The calculator `Rekenmachine`.
inline constexpr const char* kCalcCaption = "Rekenmachine";
inline constexpr const char* kCalcOff = "&Uit";
inline constexpr const char* kCalcClear = "&C";
inline constexpr const char* kCalcClearEntry = "C&E";
inline constexpr const char* kCalcDot = ".";
inline constexpr const char* kCalcOps[] = {"/", "X", "-", "+", "="}; // the group `Func` by index
inline constexpr const char* kCalcStCM = "&steken naar cm";
inline constexpr const char* kCalcToCM = "&toeren naar cm";
inline constexpr const char* kCalcCMst = "c&m naar steken";
inline constexpr const char* kCalcCMto = "cm &naar toeren";
// Its one message, under a title of its own.
inline constexpr const char* kCalcTitle = "Calculator";
inline constexpr const char* kCalcDivisionByZero = "Division by zero error";
// A result beyond the range of numbers (the calculator's own addition).
inline constexpr const char* kCalcOverflow = "Overflow error";

// The settings window `Settings`.
inline constexpr const char* kSettingsCaption = "Standaard instellingen";
inline constexpr const char* kSettingsPortFrame = "Comm poort";
inline constexpr const char* kSettingsPortOptions[] = {"1", "2", "3", "4"};
inline constexpr const char* kSettingsEnlargeFrame = "Vergroting";
inline constexpr const char* kSettingsEnlargeOptions[] = {"2   x", "4   x", "8   x", "16 x"};
inline constexpr const char* kSettingsRasterFrame = "Raster soort";
inline constexpr const char* kRasterOptions[] = {"Zwart", "Grijs", "Wit", "Geen"}; // also the grid window's
inline constexpr const char* kSettingsForeLabel = "Voorgrond kleur";
inline constexpr const char* kSettingsBackLabel = "Achtergrond kleur";
inline constexpr const char* kSettingsOk = "OK";
inline constexpr const char* kSettingsCancel = "Annuleer";
inline constexpr const char* kSettingsChooseFore = "Kies TekenKleur";
inline constexpr const char* kSettingsChooseBack = "Kies achtergrondkleur";
inline constexpr const char* kSettingsForeIsBack = "Kleur al gekozen als achtergrond";
// Our own addition where serial devices have paths: the device of each port.
inline constexpr const char* kSettingsDevicesFrame = "Apparaat per poort";

// The grid window `RasterInst`.
inline constexpr const char* kRasterCaption = "Raster instelling";
inline constexpr const char* kRasterFrame = "Kies Rastersoort";
inline constexpr const char* kRasterOk = "OK";

// The about box `InfoForm` ("Lorvan-SE" comes first in its caption and label).
inline constexpr const char* kAboutCaptionTail = " Informatie";
inline constexpr const char* kAboutTotalMemory = "Totaal geheugen";
inline constexpr const char* kAboutFreeMemory = "Vrij geheugen    ";
inline constexpr const char* kAboutKb = " Kb";
inline constexpr const char* kAboutOk = "OK";

// The manual: its start page, and the folder it is installed in below
// <prefix>/share.
inline constexpr const char* kHelpStartPage = "Lorvan Documentatie.html";
inline constexpr const char* kHelpFolder = "lorvan-se/help";

} // namespace lorvan::texts
