// Every text the knitter reads is a named constant, and the tests compare
// what the program shows with the same constants. This table holds each
// constant against its literal text, written out here a second time, so that
// a typing mistake in a constant (a blank too few, a "c" for a "k") cannot
// pass by being compared with itself. A line break inside a message is a
// carriage return.
#include <gtest/gtest.h>

#include <string>

#include "app/texts.h"
#include "link/texts.h"
#include "pattern/texts.h"
#include "ports/prompter.h"
#include "sendfile/texts.h"
#include "tools/texts.h"

namespace lorvan::test {
namespace {

// One row of a table: name is the constant's spelling and is streamed with a mismatch, constant is
// what the program shows, and literal is the same text typed a second time.
struct Text {
    const char* name;
    const char* constant;
    const char* literal;
};

// Builds a row from its three pointers. LORVAN_TEXT calls it with #k, so the name is the
// argument's own spelling: LORVAN_TEXT(kRasterOptions[0], ...) names the row "kRasterOptions[0]"
// and reads texts::kRasterOptions[0]. Each constant must convert to const char*, since that is
// what the row keeps.
constexpr Text makeText(const char* name, const char* constant, const char* literal) {
    return {name, constant, literal};
}
// The constant and its name from one mention.
#define LORVAN_TEXT(k, literal) makeText(#k, texts::k, literal)

// kAppTitle is written out by hand because the macro always puts texts:: before its argument, and
// the title is reached here without that prefix. The compiler joins adjacent literals, so the two
// pieces of kVgaNeeded make one text whose blank opens the second piece.
const Text kShellTexts[] = {
    makeText("kAppTitle", kAppTitle, "Lorvan-SE"),
    LORVAN_TEXT(kVgaNeeded, "Lorvan-SE"
                            " heeft minimaal een VGA display nodig"),
    LORVAN_TEXT(kChooseDrawColour, "Kies TekenKleur"),
    LORVAN_TEXT(kAlreadyBackground, "Kleur al gekozen als achtergrond"),
    LORVAN_TEXT(kMemoEditingFirstOff, "Zet eerst Wijzigen Memo uit"),
    LORVAN_TEXT(kButtonOk, "OK"),
    LORVAN_TEXT(kButtonCancel, "Annuleer"),
    LORVAN_TEXT(kButtonReset, "Herstel"),
    LORVAN_TEXT(kMsgCaption, "Lorvan"),
};

// Blanks and marks at either end count as part of the text: kNotAPatternFile and
// kColourNotInPattern begin with a blank, kBadPath and kNameTooLong end on an apostrophe, and
// kReplaceExisting ends on a blank. A constant missing any of these fails its row.
const Text kPatternTexts[] = {
    LORVAN_TEXT(kNoPattern, "Geen Patroon"),
    LORVAN_TEXT(kUntitled, "Naamloos"),
    LORVAN_TEXT(kAskSavePattern, "Gewijzigd patroon bewaren?"),
    LORVAN_TEXT(kNotAPatternFile, " is geen patroonbestand"),
    LORVAN_TEXT(kPatternTooLarge, "Patroon is te groot en wordt dus afgeknipt"),
    LORVAN_TEXT(kCheckingPattern, "Patroon wordt gekontroleerd..."),
    LORVAN_TEXT(kColourNotInPattern, " Gekozen kleur zit niet in patroon"),
    LORVAN_TEXT(kChooseBackground, "Kies achtergrondkleur"),
    LORVAN_TEXT(kOpenPatternTitle, "Open Patroon"),
    LORVAN_TEXT(kSavePatternAsTitle, "Bewaar Patroon als..."),
    LORVAN_TEXT(kStitchesRange, "Aantal steken tussen 2 en 200!"),
    LORVAN_TEXT(kRowsRange, "Aantal toeren tussen 2 en 400!"),
    LORVAN_TEXT(kRowsEven, "aantal toeren moet even zijn"),
    LORVAN_TEXT(kRatioTooLarge, "Verhouding Steken:Toeren is groter dan 1:4"),
    LORVAN_TEXT(kChooserTitle, "Bestanden"),
    LORVAN_TEXT(kDiskNotAvailable, "Disk niet beschikbaar"),
    LORVAN_TEXT(kBadPath, "Foutief pad: '"),
    LORVAN_TEXT(kNameTooLong, "Naam te lang: '"),
    LORVAN_TEXT(kReplaceExisting, "Vervang bestaande "),
    LORVAN_TEXT(kFileMissing, "Bestand bestaat niet: "),
    LORVAN_TEXT(kOpenSendFileTitle, "Open Verzendbestand"),
    LORVAN_TEXT(kSaveSendFileAsTitle, "Bewaar Verzendbestand als..."),
    LORVAN_TEXT(kFileNameLabel, "&Bestandsnaam:"),
    LORVAN_TEXT(kDirectoriesLabel, "&Mappen:"),
    LORVAN_TEXT(kCurrentDirStart, "---"),
    LORVAN_TEXT(kDrivesLabel, "&Drives:"),
    LORVAN_TEXT(kNewPatCaption, "Nieuw patroon"),
    LORVAN_TEXT(kNewPatPrompt, "Geef de gewenste afmetingen voor het nieuwe patroon:"),
    LORVAN_TEXT(kNewPatStitchesLabel, "Aantal steken:"),
    LORVAN_TEXT(kNewPatStitchesTip, "Aantal steken"),
    LORVAN_TEXT(kNewPatRowsLabel, "Aantal toeren:"),
    LORVAN_TEXT(kNewPatRowsTip, "Aantal toeren"),
    LORVAN_TEXT(kNewPatOkTip, "Bevestigen"),
    LORVAN_TEXT(kNewPatCancelTip, "Annuleer nieuw patroon"),
    LORVAN_TEXT(kPaletCaption, "Kies AchtergrondKleur"),
    LORVAN_TEXT(kPaletCurrentLabel, "Huidige keuze:"),
};

// Each line break is a "\r" literal of its own between the pieces, so it can be seen in the
// source. Near-twins are held apart: kCheckingForSendFile and kCheckingMerge differ in one letter,
// kMergeNoBackground is kNoBackground without its second line, kMergeMoreThan4 ends on a break,
// and kMemoEvenOdd keeps its two blanks.
const Text kSendFileTexts[] = {
    LORVAN_TEXT(kAskSaveSendFile, "Gewijzigd Verzendbestand bewaren?"),
    LORVAN_TEXT(kNotASendFile, " is geen geldig verzendbestand"),
    LORVAN_TEXT(kCheckingForSendFile, "Patroon wordt gekontroleerd..."),
    LORVAN_TEXT(kPlacingPattern, "Patroon wordt in verzendbestand geplaatst..."),
    LORVAN_TEXT(kOddRows, "aantal toeren is oneven!"),
    LORVAN_TEXT(kNoBackground, "Patroon bevat geen achtergrondkleur"
                               "\r"
                               "(geen hoofddraad)"),
    LORVAN_TEXT(kNoContrast, "Patroon bevat geen voorgrondkleur"
                             "\r"
                             "(geen kontrastdraad)"),
    LORVAN_TEXT(kEvenRowPrefix, "Even Toer"),
    LORVAN_TEXT(kEvenRowMiddle, " heeft niet dezelfde"
                                "\r"
                                "kleur als oneven toer"),
    LORVAN_TEXT(kMultiPairPrefix, "Toeren zijn meerkleurig en even Toer"),
    LORVAN_TEXT(kMultiPairMiddle, "\r"
                                  "is niet gelijk aan oneven toer"),
    LORVAN_TEXT(kMultiMoreThan4, "Toeren zijn meerkleurig, en aantal"
                                 "\r"
                                 "kleuren is groter dan 4."),
    LORVAN_TEXT(kMultiOver400, "Toeren zijn meerkleurig, maar er kan geen"
                               "\r"
                               "meerkleurige toeren patroon gemaakt worden"
                               "\r"
                               "omdat het aantal toeren dan boven de 400 komt."),
    LORVAN_TEXT(kAskMultiColour,
                "Patroon heeft meerdere kleuren per toer. Meerkleurige toeren patroon maken?"),
    LORVAN_TEXT(kMoreThan8, "Aantal kleuren is groter dan 8"),
    LORVAN_TEXT(kAskReplacePrefix, "Patroon "),
    LORVAN_TEXT(kAskReplaceSuffix, " in verzendbestand vervangen?"
                                   "\r"
                                   "(Ja = vervang patroon, Nee = Nieuw patroon)"),
    LORVAN_TEXT(kAskSingleColour, "Om een meerkleurige toeren patroon te maken"
                                  "\r"
                                  "moeten de toeren eerst samengevoegd worden"
                                  "\r"
                                  "Wilt u een ENKELkleurig patroon maken?"),
    LORVAN_TEXT(kMergeBeforeReplace, "Patroon eerst samenvoegen voor terugplaatsen."),
    LORVAN_TEXT(kSendFileFull, "Het Verzendbestand is vol"),
    LORVAN_TEXT(kPatternTitlePrefix, "Patroon "),
    LORVAN_TEXT(kPatternsCaption, "Kies Patroonnummer"),
    LORVAN_TEXT(kPatternsHeading, "Patroon      Steken      Toeren"),
    LORVAN_TEXT(kTooManyRows, "Aantal toeren te groot"),
    LORVAN_TEXT(kReadingPattern, "Patroon wordt gelezen..."),
    LORVAN_TEXT(kMemoEvenOdd, "Problemen met informatie in memoveld  (Verschil in even/oneven toer)"),
    LORVAN_TEXT(kMemoYarnOneSingle, "Memo nummer 1 in enkelkleurige toer"),
    LORVAN_TEXT(kChooseYarnColour, "Kies Kleur"),
    LORVAN_TEXT(kColourIsBackground, "Kleur is al Achtergrond"),
    LORVAN_TEXT(kColourInUse, "Kleur is al in gebruik"),
    LORVAN_TEXT(kAskMerge, "Moeten toeren worden samengevoegd?"),
    LORVAN_TEXT(kCheckingMerge, "Patroon wordt gecontroleerd..."),
    LORVAN_TEXT(kMerging, "Patroon wordt samengevoegd..."),
    LORVAN_TEXT(kMemoRowsPrefix, "Memoinformatie voor toeren"),
    LORVAN_TEXT(kMemoRowsAnd, "\r"
                              " en"),
    LORVAN_TEXT(kMemoRowsMissing, " ontbreekt"),
    LORVAN_TEXT(kMemoRowsDiffer, " komt niet overeen"),
    LORVAN_TEXT(kMergeNoBackground, "Patroon bevat geen achtergrondkleur"),
    LORVAN_TEXT(kMergeNoContrast, "Patroon bevat geen voorgrondkleur"),
    LORVAN_TEXT(kRowPrefix, "Toer"),
    LORVAN_TEXT(kRowMultiColour, " is meerkleurig"),
    LORVAN_TEXT(kMergePairMiddle, " is niet"
                                  "\r"
                                  "gelijk aan oneven toer"),
    LORVAN_TEXT(kMergeMoreThan4, "Aantal Kleuren is groter dan 4"
                                 "\r"),
    LORVAN_TEXT(kMemoDigitChars, "-123456789FN????"),
    LORVAN_TEXT(kMemoLabelPrefix, "Memo: "),
    LORVAN_TEXT(kMemoMultiColour, "Bij meerkleurige toeren patronen komt memo"
                                  "\r"
                                  "informatie niet overeen met patroon."
                                  "\r"
                                  "Patroon eerst uit verzendbestand halen"
                                  "\r"
                                  "en niet samenvoegen om memo af te beelden."),
    LORVAN_TEXT(kMemoOnlyStored, "Memo informatie is alleen zichtbaar als patroon"
                                 "\r"
                                 "ook opgeslagen is in verzendbestand."),
    LORVAN_TEXT(kMemoEditHelp, "Wijzig de Memo informatie op de gewenste toer met de muisknoppen, en "
                               "kies daarna weer wijzigen memo om deze funktie uit te zetten."),
};

// The %1 and %2 markers are compared as typed, before anything fills them in. The kOp rows end on
// a blank except kOpReadFile and kOpWriteFile, and the two port-unavailable texts differ only in
// the case of their first letter.
const Text kLinkTexts[] = {
    LORVAN_TEXT(kConnectCable, "Maak de kabel vast tussen breimachine en computer. Zet de breimachine aan."),
    LORVAN_TEXT(kPortUnavailableReceive, "communicatiepoort niet beschikbaar"),
    LORVAN_TEXT(kPortUnavailableSend, "Communicatiepoort niet beschikbaar"),
    LORVAN_TEXT(kCommunicationError, "Er is een Communicatiefout opgetreden!"),
    LORVAN_TEXT(kSwitchMachineOffAndOn, "Was de breimachine gekoppeld, zet deze dan uit en weer aan"),
    LORVAN_TEXT(kRecFormCaption, "Overdracht VerzendBestand"),
    LORVAN_TEXT(kRecFormStatus, "Overdracht status:"),
    LORVAN_TEXT(kReceivedInto, "Ontvangen in "),
    LORVAN_TEXT(kRecFormStop, "Stop Overdracht"),
    LORVAN_TEXT(kChooseFunction552OnTrack,
                "Kies funktie 552 op de breimachine: toets op de %2 CE 552 STEP %1 STEP (spoor %1)"),
    LORVAN_TEXT(kChooseFunction551OnTrack,
                "Kies funktie 551 op de breimachine: toets op de %2 CE 551 STEP %1 STEP (spoor %1)"),
    LORVAN_TEXT(kTrackAskedOneOnDisk, "De breimachine vroeg spoor %1; de schijf heeft spoor %2."),
    LORVAN_TEXT(kTrackAskedSomeOnDisk, "De breimachine vroeg spoor %1; de schijf heeft de sporen %2."),
    LORVAN_TEXT(kTrackAskedNoneOnDisk,
                "De breimachine vroeg spoor %1; de schijf heeft geen spoor van de %2."),
    LORVAN_TEXT(kPressStep, "Druk op Step op de breimachine"),
    LORVAN_TEXT(kTransferRunning, "Overdracht loopt"),
    LORVAN_TEXT(kTransferSent, "Verzonden"),
    LORVAN_TEXT(kTransferReceived, "Ontvangen"),
    LORVAN_TEXT(kPortCannotOpen, "De communicatiepoort kon niet geopend worden."),
    LORVAN_TEXT(kPortCannotSetUp, "De communicatiepoort kon niet ingesteld worden."),
    LORVAN_TEXT(kLineBroken, "De verbinding met de breimachine is weggevallen: is de kabel losgeraakt?"),
    LORVAN_TEXT(kMachineLostItsPlace,
                "De breimachine stuurde iets wat een diskdrive niet kent (storing op de lijn?)."),
    LORVAN_TEXT(kOpCreateFile, "CreateFile "),
    LORVAN_TEXT(kOpSetupComm, "SetupComm "),
    LORVAN_TEXT(kOpSetCommTimeouts, "SetCommTimeouts "),
    LORVAN_TEXT(kOpBuildCommDCB1, "BuildCommDCB1 "),
    LORVAN_TEXT(kOpSetCommState, "SetCommState "),
    LORVAN_TEXT(kOpPurgeComm1, "PurgeComm1 "),
    LORVAN_TEXT(kOpBuildCommDCB2, "BuildCommDCB2 "),
    LORVAN_TEXT(kOpGetCommModemStatus, "GetCommModemStatus "),
    LORVAN_TEXT(kOpReadFile, "ReadFile"),
    LORVAN_TEXT(kOpWriteFile, "WriteFile"),
};

// The four kRasterOptions entries are checked by index, one row each; nothing here checks how long
// that array is.
const Text kToolTexts[] = {
    LORVAN_TEXT(kGaugeCaption, "Stekenverhouding"),
    LORVAN_TEXT(kGaugeIntro, "Vul hier de opgemeten stekenverhouding in"),
    LORVAN_TEXT(kGaugeStitchesLabel, "Steken per 10cm:"),
    LORVAN_TEXT(kGaugeRowsLabel, "Toeren per 10cm:"),
    LORVAN_TEXT(kGaugeStitchesZero, "Aantal steken mag niet 0 zijn!"),
    LORVAN_TEXT(kGaugeRowsZero, "Aantal toeren mag niet 0 zijn!"),
    LORVAN_TEXT(kRasterCaption, "Raster instelling"),
    LORVAN_TEXT(kRasterFrame, "Kies Rastersoort"),
    LORVAN_TEXT(kRasterOptions[0], "Zwart"),
    LORVAN_TEXT(kRasterOptions[1], "Grijs"),
    LORVAN_TEXT(kRasterOptions[2], "Wit"),
    LORVAN_TEXT(kRasterOptions[3], "Geen"),
    LORVAN_TEXT(kCalcCaption, "Rekenmachine"),
    LORVAN_TEXT(kCalcDivisionByZero, "Division by zero error"),
    LORVAN_TEXT(kSettingsCaption, "Standaard instellingen"),
    LORVAN_TEXT(kSettingsPortFrame, "Comm poort"),
    LORVAN_TEXT(kSettingsEnlargeFrame, "Vergroting"),
    LORVAN_TEXT(kSettingsRasterFrame, "Raster soort"),
    LORVAN_TEXT(kSettingsForeLabel, "Voorgrond kleur"),
    LORVAN_TEXT(kSettingsBackLabel, "Achtergrond kleur"),
    LORVAN_TEXT(kAboutTotalMemory, "Totaal geheugen"),
    LORVAN_TEXT(kHelpStartPage, "Lorvan Documentatie.html"),
};

#undef LORVAN_TEXT

// Shows blanks and line breaks, so that a difference in them can be seen.
std::string visible(const std::string& s) {
    // Wraps the text in quotes, so blanks at either end show against them, and writes each
    // carriage return as a backslash followed by r, so a break is visible in a failure message.
    // For example, a, a carriage return, b and a blank come out as quote, a, backslash, r, b,
    // blank, quote.
    std::string out = "\"";
    for (char c : s)
        out += c == '\r' ? std::string("\\r") : std::string(1, c);
    return out + "\"";
}

// N is deduced from the array, so a row added to a table is checked with no count to update.
// EXPECT_EQ lets the loop go on after a mismatch, so every wrong row in a table is reported, each
// one with its name.
template <std::size_t N> void expectLiterals(const Text (&table)[N]) {
    // Comparing two const char* directly with EXPECT_EQ would compare addresses; turning both into
    // std::string through visible compares the characters and prints both texts readably.
    for (const Text& t : table)
        EXPECT_EQ(visible(t.constant), visible(t.literal)) << t.name;
}

} // namespace

// One test per table, so a failure's test name tells which group of texts the constant belongs to.
TEST(Texts, ShellTextsAreTheLiteralTexts) {
    expectLiterals(kShellTexts);
}
TEST(Texts, PatternTextsAreTheLiteralTexts) {
    expectLiterals(kPatternTexts);
}
TEST(Texts, SendFileTextsAreTheLiteralTexts) {
    expectLiterals(kSendFileTexts);
}
TEST(Texts, LinkTextsAreTheLiteralTexts) {
    expectLiterals(kLinkTexts);
}
TEST(Texts, ToolTextsAreTheLiteralTexts) {
    expectLiterals(kToolTexts);
}

} // namespace lorvan::test
