#pragma once
// The exact texts of the pattern editor: the clip, crop and double, placing
// text or the clip on the edit view, and the text window.
#include "common/text_marker.h"

namespace lorvan::texts {

// The clip.
inline constexpr const char* kClipTooLarge = LV_TEXT("Het Knipsel is te groot");
inline constexpr const char* kTurningClip = LV_TEXT("Knipsel draaien...");
inline constexpr const char* kClipTooLargeForView =
    LV_TEXT("Knipsel te groot voor (afgebeeld gedeelte van) patroon!");

// Crop and double.
inline constexpr const char* kCropping = LV_TEXT("Patroon wordt afgeknipt...");
inline constexpr const char* kCropTooSmall = LV_TEXT("Patroon wordt te klein bij afknippen");
inline constexpr const char* kDoubleTooLarge = LV_TEXT("Patroon zou te groot worden na verdubbelen");

// Text into the pattern, and the text window `TextInput`.
inline constexpr const char* kTextTooLargeForView =
    LV_TEXT("Tekst te groot voor (afgebeeld gedeelte van) patroon!");
inline constexpr const char* kTextInputCaption = LV_TEXT("Tekst invoer");
inline constexpr const char* kTextTypeHere = LV_TEXT("Typ hier de gewenste tekst:");
inline constexpr const char* kTextWidthLabel = LV_TEXT("Tekstbreedte in steken:");
inline constexpr const char* kTextHeightLabel = LV_TEXT("Teksthoogte in toeren:");
inline constexpr const char* kTextFontLabel = LV_TEXT("Lettertype:");
inline constexpr const char* kTextSizeLabel = LV_TEXT("Afmeting:");
inline constexpr const char* kTextPreviewLabel = LV_TEXT("Voorbeeld:");
inline constexpr const char* kTextPreviewSample = "abc";
inline constexpr const char* kTextOkButton = LV_TEXT("OK");
inline constexpr const char* kTextClearButton = LV_TEXT("Wissen");
// The alphabets drawn stitch by stitch, offered beside the system's fonts
// under these names.
inline constexpr const char* kStitchAlphabet5x7 = LV_TEXT("Steken 5x7");
inline constexpr const char* kStitchAlphabet3x5 = LV_TEXT("Steken 3x5");

} // namespace lorvan::texts
