#pragma once
// The exact texts of the chart printout and its options window `PrintQry`.
#include "common/text_marker.h"

namespace lorvan::texts {

// The options window.
inline constexpr const char* kPrintCaption = LV_TEXT("Patroon Afdrukken");
inline constexpr const char* kPrintOptionsFrame = LV_TEXT("Kies afdruk opties");
inline constexpr const char* kPrintRaster = LV_TEXT("&Raster");
inline constexpr const char* kPrintOpSchaal = LV_TEXT("&Op Schaal");
inline constexpr const char* kPrintArceer = LV_TEXT("&Arcering");
// Our own additions: row and stitch numbers beside the chart, and a key of
// the yarns above it.
inline constexpr const char* kPrintNumbers = LV_TEXT("&Nummers");
inline constexpr const char* kPrintKey = LV_TEXT("&Kleurensleutel");
inline constexpr const char* kPrintDataFrame = LV_TEXT("Patroon gegevens");
inline constexpr const char* kPrintTextFrame = LV_TEXT("Eventuele extra &tekst");
inline constexpr const char* kPrintOk = LV_TEXT("OK");
inline constexpr const char* kPrintCancel = LV_TEXT("Annuleer");

// Our own additions: the chart written to a PDF file instead of printed.
inline constexpr const char* kPrintPdf = LV_TEXT("Naar &PDF...");
inline constexpr const char* kPrintPdfTitle = LV_TEXT("Bewaar afdruk als...");
inline constexpr const char* kPrintPdfFilter = "*.PDF";
// Whose last four characters a PDF name typed without an extension gets: in
// lower case, as the chooser's other new names are.
inline constexpr const char* kPrintPdfNewName = "*.pdf";
inline constexpr const char* kPdfNotWritten = LV_TEXT("De afdruk is niet bewaard: ");

// While printing, and when the printer cannot be used.
inline constexpr const char* kPrinting = LV_TEXT("Patroon wordt afgedrukt ...");
inline constexpr const char* kPrinterProblem = LV_TEXT("Printer probleem");

// The text block of the first sheet: each label keeps its trailing blanks.
inline constexpr const char* kPrintPatternLabel = LV_TEXT("Patroon:    ");
inline constexpr const char* kPrintSourceLabel = LV_TEXT("Bron:       ");
inline constexpr const char* kPrintSizeLabel = LV_TEXT("Afmeting:  ");
inline constexpr const char* kPrintDateLabel = LV_TEXT("Afgedrukt: ");

// `Print_Patsize` and the sheet label ("26 Steken x 35 Toeren", "Bladzijde 2 van 8").
inline constexpr const char* kPrintStitches = LV_TEXT(" Steken x");
inline constexpr const char* kPrintRows = LV_TEXT(" Toeren");
inline constexpr const char* kSheetLabel = LV_TEXT("Bladzijde");
inline constexpr const char* kSheetOf = LV_TEXT(" van");

// The row sheet: a table of the carriage's passes to tick off at the machine.
inline constexpr const char* kRowSheetTitle = LV_TEXT("Toerenlijst");
inline constexpr const char* kRowSheetRow = LV_TEXT("Toer");
inline constexpr const char* kRowSheetPatternRow = LV_TEXT("Patroontoer");
inline constexpr const char* kRowSheetPass = LV_TEXT("Gang");
inline constexpr const char* kRowSheetCounter = LV_TEXT("Teller");
inline constexpr const char* kRowSheetFeederA = LV_TEXT("Voerder A");
inline constexpr const char* kRowSheetFeederB = LV_TEXT("Voerder B");
inline constexpr const char* kRowSheetDirection = LV_TEXT("Richting");
inline constexpr const char* kRowSheetDone = LV_TEXT("Klaar");
inline constexpr const char* kRowSheetToRight = LV_TEXT("naar rechts");
inline constexpr const char* kRowSheetToLeft = LV_TEXT("naar links");
inline constexpr const char* kRowSheetLaceCarriage = LV_TEXT("kantslede ");
inline constexpr const char* kRowSheetPlain = LV_TEXT("vlak");
inline constexpr const char* kRowSheetRepeat = LV_TEXT("herhaling");

} // namespace lorvan::texts
