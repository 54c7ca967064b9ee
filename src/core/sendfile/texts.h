#pragma once
// The exact texts of the send-file commands: the memory image, placing a
// pattern into it, taking one out, merging colour passes and the memo.
// A line break inside a message is a carriage return.
namespace lorvan::texts {

// The send file on disk.
// The chooser's captions "Open Verzendbestand" and "Bewaar Verzendbestand
// als.." are kept with the chooser's texts (pattern/texts.h).
inline constexpr const char* kAskSaveSendFile = "Gewijzigd Verzendbestand bewaren?";
inline constexpr const char* kNotASendFile = " is geen geldig verzendbestand";
// A file that cannot be read or written: the name, this text, then the
// system's reason on a line of its own.
inline constexpr const char* kCannotReadSendFile = " kan niet gelezen worden";
inline constexpr const char* kCannotWriteSendFile = " kan niet bewaard worden";

// Placing a pattern ("&In  VerzendBestand").
inline constexpr const char* kCheckingForSendFile = "Patroon wordt gekontroleerd...";
inline constexpr const char* kPlacingPattern = "Patroon wordt in verzendbestand geplaatst...";
inline constexpr const char* kOddRows = "aantal toeren is oneven!";
inline constexpr const char* kNoBackground = "Patroon bevat geen achtergrondkleur\r(geen hoofddraad)";
inline constexpr const char* kNoContrast = "Patroon bevat geen voorgrondkleur\r(geen kontrastdraad)";
// "Even Toer 6 heeft niet dezelfde\rkleur als oneven toer 5."
inline constexpr const char* kEvenRowPrefix = "Even Toer";
inline constexpr const char* kEvenRowMiddle = " heeft niet dezelfde\rkleur als oneven toer";
// "Toeren zijn meerkleurig en even Toer 6\ris niet gelijk aan oneven toer 5."
inline constexpr const char* kMultiPairPrefix = "Toeren zijn meerkleurig en even Toer";
inline constexpr const char* kMultiPairMiddle = "\ris niet gelijk aan oneven toer";
inline constexpr const char* kMultiMoreThan4 = "Toeren zijn meerkleurig, en aantal\rkleuren is groter dan 4.";
inline constexpr const char* kMultiOver400 =
    "Toeren zijn meerkleurig, maar er kan geen\rmeerkleurige toeren patroon gemaakt worden\r"
    "omdat het aantal toeren dan boven de 400 komt.";
inline constexpr const char* kAskMultiColour =
    "Patroon heeft meerdere kleuren per toer. Meerkleurige toeren patroon maken?";
inline constexpr const char* kMoreThan8 = "Aantal kleuren is groter dan 8";
// "Patroon  903 in verzendbestand vervangen?\r(Ja = vervang patroon, Nee = Nieuw patroon)"
inline constexpr const char* kAskReplacePrefix = "Patroon ";
inline constexpr const char* kAskReplaceSuffix =
    " in verzendbestand vervangen?\r(Ja = vervang patroon, Nee = Nieuw patroon)";
inline constexpr const char* kAskSingleColour =
    "Om een meerkleurige toeren patroon te maken\rmoeten de toeren eerst samengevoegd worden\r"
    "Wilt u een ENKELkleurig patroon maken?";
inline constexpr const char* kMergeBeforeReplace = "Patroon eerst samenvoegen voor terugplaatsen.";
inline constexpr const char* kSendFileFull = "Het Verzendbestand is vol";
inline constexpr const char* kPatternTitlePrefix = "Patroon ";

// Taking a pattern out ("&Uit VerzendBestand") and the `Patterns` form.
inline constexpr const char* kPatternsCaption = "Kies Patroonnummer";
inline constexpr const char* kPatternsHeading = "Patroon      Steken      Toeren";
inline constexpr const char* kTooManyRows = "Aantal toeren te groot";
inline constexpr const char* kReadingPattern = "Patroon wordt gelezen...";
inline constexpr const char* kMemoEvenOdd =
    "Problemen met informatie in memoveld  (Verschil in even/oneven toer)";
inline constexpr const char* kMemoYarnOneSingle = "Memo nummer 1 in enkelkleurige toer";
inline constexpr const char* kChooseYarnColour = "Kies Kleur";
inline constexpr const char* kColourIsBackground = "Kleur is al Achtergrond";
inline constexpr const char* kColourInUse = "Kleur is al in gebruik";
inline constexpr const char* kAskMerge = "Moeten toeren worden samengevoegd?";
// A damaged image: an entry whose block does not lie inside the image, or
// that is wider than a pattern can be. "Patroon  905" comes first.
inline constexpr const char* kBlockOutsideImage =
    " ligt (deels) buiten het verzendbestand\ren kan niet gelezen worden.\rHet verzendbestand is beschadigd.";
inline constexpr const char* kTooManyStitches =
    " is breder dan 200 steken\ren kan niet gelezen worden.\rHet verzendbestand is beschadigd.";
// Writing into a damaged image: the pointer to the free memory or the
// block of the pattern to be replaced lies where no pattern may be.
inline constexpr const char* kImageDamaged =
    "Het verzendbestand is beschadigd;\rer kan geen patroon in geplaatst worden.";

// Merging colour passes ("Samenvoegen &toeren").
inline constexpr const char* kCheckingMerge = "Patroon wordt gecontroleerd...";
inline constexpr const char* kMerging = "Patroon wordt samengevoegd...";
inline constexpr const char* kMemoRowsPrefix = "Memoinformatie voor toeren";
inline constexpr const char* kMemoRowsAnd = "\r en";
inline constexpr const char* kMemoRowsMissing = " ontbreekt";
inline constexpr const char* kMemoRowsDiffer = " komt niet overeen";
inline constexpr const char* kMergeNoBackground = "Patroon bevat geen achtergrondkleur";
inline constexpr const char* kMergeNoContrast = "Patroon bevat geen voorgrondkleur";
inline constexpr const char* kRowPrefix = "Toer";
inline constexpr const char* kRowMultiColour = " is meerkleurig";
// "Even Toer 6 is niet\rgelijk aan oneven toer 5."
inline constexpr const char* kMergePairMiddle = " is niet\rgelijk aan oneven toer";
inline constexpr const char* kMergeMoreThan4 = "Aantal Kleuren is groter dan 4\r";

// Memo information.
inline constexpr const char* kMemoDigitChars = "-123456789FN????";
inline constexpr const char* kMemoLabelPrefix = "Memo: ";
inline constexpr const char* kMemoMultiColour =
    "Bij meerkleurige toeren patronen komt memo\rinformatie niet overeen met patroon.\r"
    "Patroon eerst uit verzendbestand halen\ren niet samenvoegen om memo af te beelden.";
inline constexpr const char* kMemoOnlyStored =
    "Memo informatie is alleen zichtbaar als patroon\rook opgeslagen is in verzendbestand.";
inline constexpr const char* kMemoEditHelp =
    "Wijzig de Memo informatie op de gewenste toer met de muisknoppen, en "
    "kies daarna weer wijzigen memo om deze funktie uit te zetten.";

} // namespace lorvan::texts
