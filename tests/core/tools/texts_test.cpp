// Every text the knitter sees in the utilities, against the literal text, so
// that a typo in a constant cannot pass by being compared with itself.
#include <gtest/gtest.h>

#include <string>

#include "tools/texts.h"

namespace lorvan::texts {
namespace {

// Every constant is compared with its full literal, including the blanks and the '&' characters
// inside the calculator labels. The free-memory label must end in four blanks, because the about
// box relies on them for the gap before the figure.
TEST(ToolsTexts, ExactTexts) {
    struct Case {
        const char* constant;
        const char* literal;
    };
    // Array constants are checked entry by entry; the enlarge options differ in spacing ("2   x"
    // against "16 x").
    const Case cases[] = {
        {kGaugeStitchesZero, "Aantal steken mag niet 0 zijn!"},
        {kGaugeRowsZero, "Aantal toeren mag niet 0 zijn!"},
        {kGaugeCaption, "Stekenverhouding"},
        {kGaugeIntro, "Vul hier de opgemeten stekenverhouding in"},
        {kGaugeStitchesLabel, "Steken per 10cm:"},
        {kGaugeRowsLabel, "Toeren per 10cm:"},
        {kGaugeReset, "Herstel"},
        {kCalcCaption, "Rekenmachine"},
        {kCalcOff, "&Uit"},
        {kCalcClear, "&C"},
        {kCalcClearEntry, "C&E"},
        {kCalcStCM, "&steken naar cm"},
        {kCalcToCM, "&toeren naar cm"},
        {kCalcCMst, "c&m naar steken"},
        {kCalcCMto, "cm &naar toeren"},
        {kCalcTitle, "Calculator"},
        {kCalcDivisionByZero, "Division by zero error"},
        {kSettingsCaption, "Standaard instellingen"},
        {kSettingsPortFrame, "Comm poort"},
        {kSettingsEnlargeFrame, "Vergroting"},
        {kSettingsEnlargeOptions[0], "2   x"},
        {kSettingsEnlargeOptions[1], "4   x"},
        {kSettingsEnlargeOptions[2], "8   x"},
        {kSettingsEnlargeOptions[3], "16 x"},
        {kSettingsRasterFrame, "Raster soort"},
        {kRasterOptions[0], "Zwart"},
        {kRasterOptions[1], "Grijs"},
        {kRasterOptions[2], "Wit"},
        {kRasterOptions[3], "Geen"},
        {kSettingsForeLabel, "Voorgrond kleur"},
        {kSettingsBackLabel, "Achtergrond kleur"},
        {kSettingsCancel, "Annuleer"},
        {kSettingsChooseFore, "Kies TekenKleur"},
        {kSettingsChooseBack, "Kies achtergrondkleur"},
        {kSettingsForeIsBack, "Kleur al gekozen als achtergrond"},
        {kRasterCaption, "Raster instelling"},
        {kRasterFrame, "Kies Rastersoort"},
        {kAboutCaptionTail, " Informatie"},
        {kAboutTotalMemory, "Totaal geheugen"},
        {kAboutFreeMemory, "Vrij geheugen    "},
        {kAboutKb, " Kb"},
        {kHelpStartPage, "Lorvan Documentatie.html"},
    };
    // Both sides become std::string, so the characters are compared and not the pointers.
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.constant), std::string(c.literal));
}

} // namespace
} // namespace lorvan::texts
