#pragma once
// The exact texts of the application shell and the pattern document.
namespace lorvan::texts {

inline constexpr const char* kVgaNeeded = "Lorvan-SE heeft minimaal een VGA display nodig";
inline constexpr const char* kNoPattern = "Geen Patroon";
inline constexpr const char* kUntitled = "Naamloos";
inline constexpr const char* kAskSavePattern = "Gewijzigd patroon bewaren?";
inline constexpr const char* kAskSaveSendFile = "Gewijzigd Verzendbestand bewaren?";
inline constexpr const char* kNotAPatternFile = " is geen patroonbestand";
inline constexpr const char* kPatternTooLarge = "Patroon is te groot en wordt dus afgeknipt";
inline constexpr const char* kCheckingPattern = "Patroon wordt gekontroleerd...";
inline constexpr const char* kColourNotInPattern = " Gekozen kleur zit niet in patroon";
inline constexpr const char* kChooseBackground = "Kies achtergrondkleur";
inline constexpr const char* kOpenPatternTitle = "Open Patroon";
inline constexpr const char* kSavePatternAsTitle = "Bewaar Patroon als..";
inline constexpr const char* kStitchesRange = "Aantal steken tussen 2 en 200!";
inline constexpr const char* kRowsRange = "Aantal toeren tussen 2 en 400!";
inline constexpr const char* kRowsEven = "aantal toeren moet even zijn";
inline constexpr const char* kRatioTooLarge = "Verhouding Steken:Toeren is groter dan 1:4";

} // namespace lorvan::texts
