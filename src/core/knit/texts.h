/*
 * Holds the knitted view's Dutch interface texts as constants, each passed through LV_TEXT. They
 * are grouped by where they appear: the view's controls, the pattern kinds, the chart's yarn key,
 * the colour names, the techniques and their settings, and the rule check's titles and reasons.
 */
#pragma once
// The exact texts of the knitted view, the float marks and the yarn key.
#include "common/text_marker.h"

namespace lorvan::texts {

// The knitted view's window.
inline constexpr const char* kKnitViewCaption = LV_TEXT("Breiwerk");
// Together with kKnitNeedlesTo, the two parts of the label around the needle range's two ends.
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
// Texts for how a pattern is knitted; the colour-changer kind is the one whose rows selectionOf
// pairs for their yarn.
inline constexpr const char* kKindColourChanger =
    LV_TEXT("Kleurenwisselaar: een kontrastdraad per twee toeren");
inline constexpr const char* kKindMultiColourRows = LV_TEXT("Meerkleurige toeren");

// The yarn key of the chart: "wit (hoofddraad, garen 1)".
inline constexpr const char* kKeyHeading = LV_TEXT("Kleuren:");
// Words of a yarn key entry, put after the colour name as in the example above: the yarn's role,
// then kKeyYarnNumber and its number.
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

// The techniques, by the name knitters use for them.
inline constexpr const char* kTechFairIsle = LV_TEXT("Fair Isle");
// One name per Technique; kTechThreadLace is the name techniqueName's own example gives for thread
// lace.
inline constexpr const char* kTechTuck = LV_TEXT("tuck");
inline constexpr const char* kTechSlip = LV_TEXT("slip");
inline constexpr const char* kTechThreadLace = LV_TEXT("draadkant");
inline constexpr const char* kTechLace = LV_TEXT("overhaalkant");
inline constexpr const char* kTechWeaving = LV_TEXT("weven");

// The knitted view's technique and its settings.
inline constexpr const char* kKnitTechnique = LV_TEXT("&Techniek");
// Labels of the TechniqueSettings fields bothDirections, kc1, reversed and lacePlainRows, in that
// order.
inline constexpr const char* kKnitBothDirections = LV_TEXT("&Beide richtingen");
inline constexpr const char* kKnitKc1 = LV_TEXT("KC &I (eindnaalden)");
inline constexpr const char* kKnitReversed = LV_TEXT("&Omgekeerd");
inline constexpr const char* kKnitReversedNote = LV_TEXT(
    "Tuck- en slippatronen worden meestal omgekeerd getekend: de getekende steken tucken of slippen.");
inline constexpr const char* kKnitPlainRows = LV_TEXT("Gladde toeren na elke reeks");
inline constexpr const char* kKnitWarnings = LV_TEXT("Waarschuwingen:");

// A warning in a list: "Toer 3, naald L12: Lange draad: …".
inline constexpr const char* kWarnRow = LV_TEXT("Toer ");
inline constexpr const char* kWarnNeedle = LV_TEXT(", naald ");

// The rules the check warns about.
inline constexpr const char* kRuleFloat = LV_TEXT("Lange draad");
inline constexpr const char* kRuleTuckRows = LV_TEXT("Te veel tucktoeren");
inline constexpr const char* kRuleTuckNeighbours = LV_TEXT("Tuckende buren");
inline constexpr const char* kRuleTuckEdge = LV_TEXT("Tuck op de eindnaald");
inline constexpr const char* kRuleSlipRows = LV_TEXT("Te veel sliptoeren");
inline constexpr const char* kRuleSlipWidth = LV_TEXT("Te brede slip");
inline constexpr const char* kRuleLaceAdjacent = LV_TEXT("Naast elkaar gekozen");
inline constexpr const char* kRuleLaceBlankRows = LV_TEXT("Te weinig lege toeren");
inline constexpr const char* kRuleLaceEndNeedle = LV_TEXT("Overhalen op de eindnaald");

// Why: "%1" and "%2" stand for the number found and the limit.
inline constexpr const char* kReasonFloat =
    LV_TEXT("Een draad ligt achter %1 steken; meer dan %2 blijft haken en trekt het breiwerk samen.");
inline constexpr const char* kReasonTuckRows =
    LV_TEXT("Een naald tuckt %1 toeren achter elkaar; meer dan %2 houdt de steek niet.");
inline constexpr const char* kReasonTuckNeighbours =
    LV_TEXT("%1 naalden naast elkaar tucken meer dan een toer; meer dan %2 houdt niet: elke tuck wil een "
            "breiende naald ernaast.");
// Only %1, the number of rows the end needle tucks.
inline constexpr const char* kReasonTuckEdge =
    LV_TEXT("De eindnaald tuckt %1 toeren; een tuck op de eindnaald houdt niet (KC I breit hem).");
inline constexpr const char* kReasonSlipRows =
    LV_TEXT("Een naald slipt %1 toeren achter elkaar; meer dan %2 trekt de steek te lang.");
inline constexpr const char* kReasonSlipWidth =
    LV_TEXT("%1 naalden naast elkaar slippen; meer dan %2 geeft een te lange draad achter het werk.");
// Only %1, the number of adjacent selected needles.
inline constexpr const char* kReasonLaceAdjacent =
    LV_TEXT("%1 naalden naast elkaar zijn gekozen; de kantslede loopt vast op de volgende toer.");
inline constexpr const char* kReasonLaceBlankRows =
    LV_TEXT("Na een reeks overhaaltoeren volgen %1 lege toeren; nodig zijn er %2.");
// No placeholder: the finding is that the end needle is selected at all.
inline constexpr const char* kReasonLaceEndNeedle = LV_TEXT(
    "De eindnaald is gekozen; de kantslede kiest hem niet, of de steek valt van een naald buiten werk.");

} // namespace lorvan::texts
