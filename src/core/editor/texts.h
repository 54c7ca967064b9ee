#pragma once
// The exact texts of the pattern editor: the clip, crop and double, placing
// text or the clip on the edit view, and the text window.
namespace lorvan::texts {

// The clip.
inline constexpr const char* kClipTooLarge = "Het Knipsel is te groot";
inline constexpr const char* kTurningClip = "Knipsel draaien...";
inline constexpr const char* kClipTooLargeForView = "Knipsel te groot voor (afgebeeld gedeelte van) patroon!";

// Crop and double.
inline constexpr const char* kCropping = "Patroon wordt afgeknipt...";
inline constexpr const char* kCropTooSmall = "Patroon wordt te klein bij afknippen";
inline constexpr const char* kDoubleTooLarge = "Patroon zou te groot worden na verdubbelen";

// Text into the pattern, and the text window `TextInput`.
inline constexpr const char* kTextTooLargeForView = "Tekst te groot voor (afgebeeld gedeelte van) patroon!";
inline constexpr const char* kTextInputCaption = "Tekst invoer";
inline constexpr const char* kTextTypeHere = "Typ hier de gewenste tekst:";
inline constexpr const char* kTextWidthLabel = "Tekstbreedte in steken:";
inline constexpr const char* kTextHeightLabel = "Teksthoogte in toeren:";
inline constexpr const char* kTextFontLabel = "Lettertype:";
inline constexpr const char* kTextSizeLabel = "Afmeting:";
inline constexpr const char* kTextPreviewLabel = "Voorbeeld:";
inline constexpr const char* kTextPreviewSample = "abc";
inline constexpr const char* kTextOkButton = "OK";
inline constexpr const char* kTextClearButton = "Wissen";

} // namespace lorvan::texts
