// Each text the editor shows, against the literal text, so that a typo in a
// constant cannot pass by being compared with itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/texts.h"

namespace lorvan::texts {
namespace {

// Every shown text is checked through one table, so a new text needs one more row here; the two
// alphabet names at its end are also the names that findStitchAlphabet is looked up by.
TEST(EditorTexts, ExactlyAsShown) {
    const std::vector<std::pair<const char*, std::string>> table = {
        {kClipTooLarge, "Het Knipsel is te groot"},
        {kTurningClip, "Knipsel draaien..."},
        {kClipTooLargeForView, "Knipsel te groot voor (afgebeeld gedeelte van) patroon!"},
        {kCropping, "Patroon wordt afgeknipt..."},
        {kCropTooSmall, "Patroon wordt te klein bij afknippen"},
        {kDoubleTooLarge, "Patroon zou te groot worden na verdubbelen"},
        {kTextTooLargeForView, "Tekst te groot voor (afgebeeld gedeelte van) patroon!"},
        {kTextInputCaption, "Tekst invoer"},
        {kTextTypeHere, "Typ hier de gewenste tekst:"},
        {kTextWidthLabel, "Tekstbreedte in steken:"},
        {kTextHeightLabel, "Teksthoogte in toeren:"},
        {kTextFontLabel, "Lettertype:"},
        {kTextSizeLabel, "Afmeting:"},
        {kTextPreviewLabel, "Voorbeeld:"},
        {kTextPreviewSample, "abc"},
        {kTextOkButton, "OK"},
        {kTextClearButton, "Wissen"},
        {kStitchAlphabet5x7, "Steken 5x7"},
        {kStitchAlphabet3x5, "Steken 3x5"},
    };
    // Converting the constant to std::string makes both sides strings, so the check compares
    // characters rather than addresses and a failure prints both texts in full.
    for (const auto& [constant, literal] : table)
        EXPECT_EQ(std::string(constant), literal);
}

} // namespace
} // namespace lorvan::texts
