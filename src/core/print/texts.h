#pragma once
// The exact texts of the chart printout and its options window `PrintQry`.
namespace lorvan::texts {

// The options window.
inline constexpr const char* kPrintCaption = "Patroon Afdrukken";
inline constexpr const char* kPrintOptionsFrame = "Kies afdruk opties";
inline constexpr const char* kPrintRaster = "&Raster";
inline constexpr const char* kPrintOpSchaal = "&Op Schaal";
inline constexpr const char* kPrintArceer = "&Arcering";
inline constexpr const char* kPrintDataFrame = "Patroon gegevens";
inline constexpr const char* kPrintTextFrame = "Eventuele extra &tekst";
inline constexpr const char* kPrintOk = "OK";
inline constexpr const char* kPrintCancel = "Annuleer";

// Our own additions: the chart written to a PDF file instead of printed.
inline constexpr const char* kPrintPdf = "Naar &PDF...";
inline constexpr const char* kPrintPdfTitle = "Bewaar afdruk als..";
inline constexpr const char* kPrintPdfFilter = "*.PDF";
inline constexpr const char* kPdfNotWritten = "De afdruk is niet bewaard: ";

// While printing, and when the printer cannot be used.
inline constexpr const char* kPrinting = "Patroon wordt afgedrukt ...";
inline constexpr const char* kPrinterProblem = "Printer probleem";

// The text block of the first sheet: each label keeps its trailing blanks.
inline constexpr const char* kPrintPatternLabel = "Patroon:    ";
inline constexpr const char* kPrintSourceLabel = "Bron:       ";
inline constexpr const char* kPrintSizeLabel = "Afmeting:  ";
inline constexpr const char* kPrintDateLabel = "Afgedrukt: ";

// `Print_Patsize` and the sheet label ("26 Steken x 35 Toeren", "Bladzijde 2 van 8").
inline constexpr const char* kPrintStitches = " Steken x";
inline constexpr const char* kPrintRows = " Toeren";
inline constexpr const char* kSheetLabel = "Bladzijde";
inline constexpr const char* kSheetOf = " van";

} // namespace lorvan::texts
