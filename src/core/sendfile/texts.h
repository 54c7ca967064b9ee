#pragma once
// The exact texts of the send-file commands: the memory image, placing a
// pattern into it, taking one out, merging colour passes and the memo.
// A line break inside a message is a carriage return.
#include "common/text_marker.h"

namespace lorvan::texts {

// The send file on disk.
// The chooser's captions "Open Verzendbestand" and "Bewaar Verzendbestand
// als..." are kept with the chooser's texts (pattern/texts.h).
inline constexpr const char* kAskSaveSendFile = LV_TEXT("Gewijzigd Verzendbestand bewaren?");
inline constexpr const char* kNotASendFile = LV_TEXT(" is geen geldig verzendbestand");
// A file that cannot be read or written: the name, this text, then the
// system's reason on a line of its own.
inline constexpr const char* kCannotReadSendFile = LV_TEXT(" kan niet gelezen worden");
inline constexpr const char* kCannotWriteSendFile = LV_TEXT(" kan niet bewaard worden");

// The send file's line on the main window: "Verzendbestand: TRUI.BVB
// (KH-930, 1738 bytes vrij)"; a send file without a name is "Naamloos".
inline constexpr const char* kSendFileLinePrefix = LV_TEXT("Verzendbestand: ");
inline constexpr const char* kSendFileLineBytesFree = LV_TEXT(" bytes vrij)");

// Placing a pattern ("&In  VerzendBestand").
inline constexpr const char* kCheckingForSendFile = LV_TEXT("Patroon wordt gekontroleerd...");
inline constexpr const char* kPlacingPattern = LV_TEXT("Patroon wordt in verzendbestand geplaatst...");
inline constexpr const char* kOddRows = LV_TEXT("aantal toeren is oneven!");
inline constexpr const char* kNoBackground =
    LV_TEXT("Patroon bevat geen achtergrondkleur\r(geen hoofddraad)");
inline constexpr const char* kNoContrast = LV_TEXT("Patroon bevat geen voorgrondkleur\r(geen kontrastdraad)");
// "Even Toer 6 heeft niet dezelfde\rkleur als oneven toer 5."
inline constexpr const char* kEvenRowPrefix = LV_TEXT("Even Toer");
inline constexpr const char* kEvenRowMiddle = LV_TEXT(" heeft niet dezelfde\rkleur als oneven toer");
// "Toeren zijn meerkleurig en even Toer 6\ris niet gelijk aan oneven toer 5."
inline constexpr const char* kMultiPairPrefix = LV_TEXT("Toeren zijn meerkleurig en even Toer");
inline constexpr const char* kMultiPairMiddle = LV_TEXT("\ris niet gelijk aan oneven toer");
inline constexpr const char* kMultiMoreThan4 =
    LV_TEXT("Toeren zijn meerkleurig, en aantal\rkleuren is groter dan 4.");
inline constexpr const char* kMultiOver400 =
    LV_TEXT("Toeren zijn meerkleurig, maar er kan geen\rmeerkleurige toeren patroon gemaakt worden\r"
            "omdat het aantal toeren dan boven de 400 komt.");
inline constexpr const char* kAskMultiColour =
    LV_TEXT("Patroon heeft meerdere kleuren per toer. Meerkleurige toeren patroon maken?");
inline constexpr const char* kMoreThan8 = LV_TEXT("Aantal kleuren is groter dan 8");
// "Patroon 903 in verzendbestand vervangen?\r(Ja = vervang patroon, Nee = Nieuw patroon)"
inline constexpr const char* kAskReplacePrefix = LV_TEXT("Patroon ");
inline constexpr const char* kAskReplaceSuffix =
    LV_TEXT(" in verzendbestand vervangen?\r(Ja = vervang patroon, Nee = Nieuw patroon)");
inline constexpr const char* kAskSingleColour =
    LV_TEXT("Om een meerkleurige toeren patroon te maken\rmoeten de toeren eerst samengevoegd worden\r"
            "Wilt u een ENKELkleurig patroon maken?");
// A new pattern that leaves the KH-930's memory nearly full: Ja places it,
// Nee (the default) does not.
inline constexpr const char* kAskNearlyFull =
    LV_TEXT("Met dit patroon is het geheugen van de breimachine bijna vol;\r"
            "een KH-930 kan dan vastlopen als hij het geheugen bewaart.\r"
            "Wilt u het patroon toch in het VerzendBestand zetten?");
inline constexpr const char* kMergeBeforeReplace = LV_TEXT("Patroon eerst samenvoegen voor terugplaatsen.");
inline constexpr const char* kSendFileFull = LV_TEXT("Het Verzendbestand is vol");
// The number follows the blank directly: "Patroon 905".
inline constexpr const char* kPatternTitlePrefix = LV_TEXT("Patroon ");

// Taking a pattern out ("&Uit VerzendBestand") and the `Patterns` form.
inline constexpr const char* kPatternsCaption = LV_TEXT("Kies Patroonnummer");
inline constexpr const char* kPatternsHeading = LV_TEXT("Patroon      Steken      Toeren");
inline constexpr const char* kTooManyRows = LV_TEXT("Aantal toeren te groot");
inline constexpr const char* kReadingPattern = LV_TEXT("Patroon wordt gelezen...");
inline constexpr const char* kMemoEvenOdd =
    LV_TEXT("Problemen met informatie in memoveld  (Verschil in even/oneven toer)");
inline constexpr const char* kMemoYarnOneSingle = LV_TEXT("Memo nummer 1 in enkelkleurige toer");
inline constexpr const char* kChooseYarnColour = LV_TEXT("Kies Kleur");
inline constexpr const char* kColourIsBackground = LV_TEXT("Kleur is al Achtergrond");
inline constexpr const char* kColourInUse = LV_TEXT("Kleur is al in gebruik");
inline constexpr const char* kAskMerge = LV_TEXT("Moeten toeren worden samengevoegd?");
// A damaged image: an entry whose block does not lie inside the image, or
// that is wider than a pattern can be. "Patroon 905" comes first.
inline constexpr const char* kBlockOutsideImage =
    LV_TEXT(" ligt (deels) buiten het verzendbestand\ren kan niet gelezen worden.\rHet verzendbestand is "
            "beschadigd.");
inline constexpr const char* kTooManyStitches =
    LV_TEXT(" is breder dan 200 steken\ren kan niet gelezen worden.\rHet verzendbestand is beschadigd.");
// Writing into a damaged image: the pointer to the free memory or the
// block of the pattern to be replaced lies where no pattern may be.
inline constexpr const char* kImageDamaged =
    LV_TEXT("Het verzendbestand is beschadigd;\rer kan geen patroon in geplaatst worden.");

// Removing a pattern ("Ver&wijderen uit VerzendBestand"): "%1" stands for
// the pattern's number, "Patroon 902 verwijderen?".
inline constexpr const char* kAskRemove = LV_TEXT("Patroon %1 verwijderen?");
inline constexpr const char* kNoSuchPattern = LV_TEXT("Dit patroon staat niet in het verzendbestand.");
inline constexpr const char* kCannotRemove =
    LV_TEXT("Het verzendbestand is beschadigd;\rer kan geen patroon uit verwijderd worden.");

// "Naar &Breimachine" with a send file made for the other family than the
// machine set under "Breimachine": "%1" is the send file's machine, "%2" the
// one set ("KH-940", "KH-930").
inline constexpr const char* kAskSendOtherMachine =
    LV_TEXT("Het VerzendBestand is een geheugen van de %1,\rmaar als Breimachine is de %2 "
            "ingesteld.\rToch naar de breimachine verzenden?");

// Merging colour passes ("Samenvoegen &toeren").
inline constexpr const char* kCheckingMerge = LV_TEXT("Patroon wordt gecontroleerd...");
inline constexpr const char* kMerging = LV_TEXT("Patroon wordt samengevoegd...");
inline constexpr const char* kMemoRowsPrefix = LV_TEXT("Memoinformatie voor toeren");
inline constexpr const char* kMemoRowsAnd = LV_TEXT("\r en");
inline constexpr const char* kMemoRowsMissing = LV_TEXT(" ontbreekt");
inline constexpr const char* kMemoRowsDiffer = LV_TEXT(" komt niet overeen");
inline constexpr const char* kMergeNoBackground = LV_TEXT("Patroon bevat geen achtergrondkleur");
inline constexpr const char* kMergeNoContrast = LV_TEXT("Patroon bevat geen voorgrondkleur");
inline constexpr const char* kRowPrefix = LV_TEXT("Toer");
inline constexpr const char* kRowMultiColour = LV_TEXT(" is meerkleurig");
// "Even Toer 6 is niet\rgelijk aan oneven toer 5."
inline constexpr const char* kMergePairMiddle = LV_TEXT(" is niet\rgelijk aan oneven toer");
inline constexpr const char* kMergeMoreThan4 = LV_TEXT("Aantal Kleuren is groter dan 4\r");

// Memo information.
inline constexpr const char* kMemoDigitChars = "-123456789FN????";
inline constexpr const char* kMemoLabelPrefix = LV_TEXT("Memo: ");
inline constexpr const char* kMemoMultiColour =
    LV_TEXT("Bij meerkleurige toeren patronen komt memo\rinformatie niet overeen met patroon.\r"
            "Patroon eerst uit verzendbestand halen\ren niet samenvoegen om memo af te beelden.");
inline constexpr const char* kMemoOnlyStored =
    LV_TEXT("Memo informatie is alleen zichtbaar als patroon\rook opgeslagen is in verzendbestand.");
inline constexpr const char* kMemoEditHelp =
    LV_TEXT("Wijzig de Memo informatie op de gewenste toer met de muisknoppen, en "
            "kies daarna weer wijzigen memo om deze funktie uit te zetten.");

} // namespace lorvan::texts
