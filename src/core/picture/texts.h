#pragma once
// The exact texts of picture import: the question when an opened picture
// has colours outside the palette, the menu item, the chooser and the
// import window.
#include "common/text_marker.h"

namespace lorvan::texts {

// Asked by "&Openen" before the background colour (question, Yes default).
inline constexpr const char* kAskMapToPalette =
    LV_TEXT("Het patroon bevat kleuren die niet in het palet staan.\rOmzetten naar de dichtstbijzijnde "
            "paletkleuren?");

// The menu item of the "&Patroon" menu and the file chooser it opens.
inline constexpr const char* kImportMenuCaption = LV_TEXT("Afbeelding i&mporteren...");
inline constexpr const char* kImportChooserTitle = LV_TEXT("Open Afbeelding");
// The pictures the chooser lists: a list of wildcards separated by ';'.
inline constexpr const char* kImportFilter = "*.BMP;*.PNG;*.JPG;*.JPEG;*.GIF";
// After the file name: the file cannot be read as a picture.
inline constexpr const char* kNotAPicture = LV_TEXT(" is geen leesbare afbeelding");

// The import window.
inline constexpr const char* kImportCaption = LV_TEXT("Afbeelding importeren");
inline constexpr const char* kImportWidth = LV_TEXT("Breedte in steken:");
inline constexpr const char* kImportRows = LV_TEXT("Aantal toeren:");
inline constexpr const char* kImportRowsAuto = LV_TEXT("Automatisch");
// Beside the rows: their limit for the way of knitting ("max. 100"), and
// where the limit made the pattern narrower than chosen, its width
// ("max. 100, daarom 70 steken breed").
inline constexpr const char* kImportRowsMax = LV_TEXT("max.");
inline constexpr const char* kImportNarrowedPrefix = LV_TEXT(", daarom");
inline constexpr const char* kImportNarrowedSuffix = LV_TEXT(" steken breed");
inline constexpr const char* kImportToScale = LV_TEXT("In breiverhouding");
inline constexpr const char* kImportKind = LV_TEXT("Breiwijze:");
inline constexpr const char* kImportKindTwo = LV_TEXT("Twee kleuren");
inline constexpr const char* kImportKindChanger = LV_TEXT("Kleurwisselaar");
inline constexpr const char* kImportKindMulti = LV_TEXT("Meerkleurige toeren");
inline constexpr const char* kImportColours = LV_TEXT("Aantal kleuren:");
inline constexpr const char* kImportAutoYarns = LV_TEXT("Kleuren automatisch kiezen");
inline constexpr const char* kImportFixedYarns = LV_TEXT("Eigen garenkleuren");
inline constexpr const char* kImportYarnTip = LV_TEXT("Klik om de garenkleur te kiezen");
inline constexpr const char* kImportChooseYarn = LV_TEXT("Kies garenkleur");
inline constexpr const char* kImportDither = LV_TEXT("Rasteren:");
inline constexpr const char* kImportDitherNone = LV_TEXT("Geen");
inline constexpr const char* kImportDitherOrdered = LV_TEXT("Geordend");
inline constexpr const char* kImportDitherDiffusion = LV_TEXT("Foutverspreiding (Floyd-Steinberg)");
inline constexpr const char* kImportThreshold = LV_TEXT("Drempel:");
inline constexpr const char* kImportOk = LV_TEXT("OK");
inline constexpr const char* kImportCancel = LV_TEXT("Annuleer");

} // namespace lorvan::texts
