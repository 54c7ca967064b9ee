#pragma once
// The exact texts of the pattern document, the new-pattern checks and the
// file chooser.
#include "common/text_marker.h"

namespace lorvan::texts {

inline constexpr const char* kNoPattern = LV_TEXT("Geen Patroon");
inline constexpr const char* kUntitled = LV_TEXT("Naamloos");
inline constexpr const char* kAskSavePattern = LV_TEXT("Gewijzigd patroon bewaren?");
inline constexpr const char* kNotAPatternFile = LV_TEXT(" is geen patroonbestand");
// Our own: after the file name, a file that cannot be opened at all (it does
// not exist, say); the system's reason follows on a line of its own.
inline constexpr const char* kCannotReadFile = LV_TEXT(" kan niet gelezen worden");
// Our own: a picture too large to read into memory.
inline constexpr const char* kPictureTooLarge = LV_TEXT(" is te groot om te openen");
inline constexpr const char* kPatternTooLarge = LV_TEXT("Patroon is te groot en wordt dus afgeknipt");
inline constexpr const char* kCheckingPattern = LV_TEXT("Patroon wordt gekontroleerd...");
inline constexpr const char* kColourNotInPattern = LV_TEXT(" Gekozen kleur zit niet in patroon");
inline constexpr const char* kChooseBackground = LV_TEXT("Kies achtergrondkleur");
inline constexpr const char* kOpenPatternTitle = LV_TEXT("Open Patroon");
inline constexpr const char* kSavePatternAsTitle = LV_TEXT("Bewaar Patroon als...");
inline constexpr const char* kStitchesRange = LV_TEXT("Aantal steken tussen 2 en 200!");
inline constexpr const char* kRowsRange = LV_TEXT("Aantal toeren tussen 2 en 400!");
inline constexpr const char* kRowsEven = LV_TEXT("aantal toeren moet even zijn");
inline constexpr const char* kRatioTooLarge = LV_TEXT("Verhouding Steken:Toeren is groter dan 1:4");

// The file chooser, with the captions it is shown under.
inline constexpr const char* kChooserTitle = LV_TEXT("Bestanden");
inline constexpr const char* kDiskNotAvailable = LV_TEXT("Disk niet beschikbaar");
inline constexpr const char* kBadPath = LV_TEXT("Foutief pad: '");
inline constexpr const char* kNameTooLong = LV_TEXT("Naam te lang: '");
// The second line of that message, what is allowed: "Ten hoogste 8 tekens
// voor de punt, zoals 'received.bvb'."
inline constexpr const char* kNameLengthRulePrefix = LV_TEXT("Ten hoogste");
inline constexpr const char* kNameLengthRuleMiddle = LV_TEXT(" tekens voor de punt, zoals '");
inline constexpr const char* kReplaceExisting = LV_TEXT("Vervang bestaande ");
inline constexpr const char* kFileMissing = LV_TEXT("Bestand bestaat niet: ");
inline constexpr const char* kOpenSendFileTitle = LV_TEXT("Open Verzendbestand");
inline constexpr const char* kSaveSendFileAsTitle = LV_TEXT("Bewaar Verzendbestand als...");

// The file chooser's labels; the current directory's label starts as "---".
inline constexpr const char* kFileNameLabel = LV_TEXT("&Bestandsnaam:");
inline constexpr const char* kDirectoriesLabel = LV_TEXT("&Mappen:");
inline constexpr const char* kCurrentDirStart = "---";
inline constexpr const char* kDrivesLabel = LV_TEXT("&Drives:");

// The new-pattern dialog `NewPat`.
inline constexpr const char* kNewPatCaption = LV_TEXT("Nieuw patroon");
inline constexpr const char* kNewPatPrompt = LV_TEXT("Geef de gewenste afmetingen voor het nieuwe patroon:");
inline constexpr const char* kNewPatStitchesLabel = LV_TEXT("Aantal steken:");
inline constexpr const char* kNewPatStitchesTip = LV_TEXT("Aantal steken");
inline constexpr const char* kNewPatRowsLabel = LV_TEXT("Aantal toeren:");
inline constexpr const char* kNewPatRowsTip = LV_TEXT("Aantal toeren");
inline constexpr const char* kNewPatOkTip = LV_TEXT("Bevestigen");
inline constexpr const char* kNewPatCancelTip = LV_TEXT("Annuleer nieuw patroon");

// The colour chooser `Palet`: the caption it is designed with (every caller
// sets its own) and the label of the colour now chosen.
inline constexpr const char* kPaletCaption = LV_TEXT("Kies AchtergrondKleur");
inline constexpr const char* kPaletCurrentLabel = LV_TEXT("Huidige keuze:");

// Failures of our own when a pattern file cannot be written or holds no
// palette colour at all.
inline constexpr const char* kPatternNotSaved = LV_TEXT("Het patroon is niet bewaard: ");
inline constexpr const char* kNoPaletteColours =
    LV_TEXT(" bevat geen enkele kleur uit het palet van 16 kleuren");

} // namespace lorvan::texts
