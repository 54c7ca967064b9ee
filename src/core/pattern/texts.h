#pragma once
// The exact texts of the pattern document, the new-pattern checks and the
// file chooser.
namespace lorvan::texts {

inline constexpr const char* kNoPattern = "Geen Patroon";
inline constexpr const char* kUntitled = "Naamloos";
inline constexpr const char* kAskSavePattern = "Gewijzigd patroon bewaren?";
inline constexpr const char* kNotAPatternFile = " is geen patroonbestand";
// Our own: a picture too large to read into memory.
inline constexpr const char* kPictureTooLarge = " is te groot om te openen";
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

// The file chooser, with the captions it is shown under.
inline constexpr const char* kChooserTitle = "Bestanden";
inline constexpr const char* kDiskNotAvailable = "Disk niet beschikbaar";
inline constexpr const char* kBadPath = "Foutief pad: '";
inline constexpr const char* kNameTooLong = "Naam te lang: '";
inline constexpr const char* kReplaceExisting = "Vervang bestaande ";
inline constexpr const char* kFileMissing = "Bestand bestaat niet: ";
inline constexpr const char* kOpenSendFileTitle = "Open Verzendbestand";
inline constexpr const char* kSaveSendFileAsTitle = "Bewaar Verzendbestand als..";

// The file chooser's labels; the current directory's label starts as "---".
inline constexpr const char* kFileNameLabel = "&Bestandsnaam:";
inline constexpr const char* kDirectoriesLabel = "&Mappen:";
inline constexpr const char* kCurrentDirStart = "---";
inline constexpr const char* kDrivesLabel = "&Drives:";

// The new-pattern dialog `NewPat`.
inline constexpr const char* kNewPatCaption = "Nieuw patroon";
inline constexpr const char* kNewPatPrompt = "Geef de gewenste afmetingen voor het nieuwe patroon:";
inline constexpr const char* kNewPatStitchesLabel = "Aantal steken:";
inline constexpr const char* kNewPatStitchesTip = "Aantal steken";
inline constexpr const char* kNewPatRowsLabel = "Aantal toeren:";
inline constexpr const char* kNewPatRowsTip = "Aantal toeren";
inline constexpr const char* kNewPatOkTip = "Bevestigen";
inline constexpr const char* kNewPatCancelTip = "Annuleer nieuw patroon";

// The colour chooser `Palet`: the caption it is designed with (every caller
// sets its own) and the label of the colour now chosen.
inline constexpr const char* kPaletCaption = "Kies AchtergrondKleur";
inline constexpr const char* kPaletCurrentLabel = "Huidige keuze:";

// Failures of our own when a pattern file cannot be written or holds no
// palette colour at all.
inline constexpr const char* kPatternNotSaved = "Het patroon is niet bewaard: ";
inline constexpr const char* kNoPaletteColours = " bevat geen enkele kleur uit het palet van 16 kleuren";

} // namespace lorvan::texts
