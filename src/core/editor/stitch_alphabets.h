#pragma once
// Alphabets drawn stitch by stitch, for small letters in a pattern: every
// letter is a fixed cell of stitches (5 x 7 or 3 x 5), placed exactly as it
// is drawn, with one stitch between two letters. The size in points does
// not change them: a stitch is a stitch.
//
// Both alphabets hold the capitals, the digits and the punctuation of the
// keyboard; the 5 x 7 alphabet has its own lower case, the 3 x 5 alphabet
// writes lower case as capitals. A letter with an accent (of the Latin-1
// letters) is written as the same letter without it; any other character is
// a box, so that nothing typed disappears unseen.
//
// The text window offers them beside the system's fonts, under their own
// names; the text tool measures and draws them through the same port as
// any font.
#include <string>
#include <vector>

#include "model/glyph_mask.h"
#include "ports/text_rasteriser.h"

namespace lorvan::editor {

struct StitchAlphabet;

// The alphabet a family name stands for, or null for a system font.
const StitchAlphabet* findStitchAlphabet(const std::string& family);
// The families of the alphabets, in the order the text window offers them:
// the names, which the window shows in the knitter's language.
std::vector<std::string> stitchAlphabetNames();

// The cell of every letter.
int cellWidth(const StitchAlphabet& alphabet);
int cellHeight(const StitchAlphabet& alphabet);

// The text's width (its letters' cells and one stitch between each two)
// and the cell's height, whatever the text.
TextExtent measureStitchText(const StitchAlphabet& alphabet, const std::string& text);
// The letters of a line of UTF-8 text, in a mask of the measured size.
GlyphMask renderStitchText(const StitchAlphabet& alphabet, const std::string& text);

// The characters the alphabet draws as themselves (not folded, not a box).
std::vector<char32_t> drawnCharacters(const StitchAlphabet& alphabet);
// The cell a character is drawn with, row by row from the top, '#' for a
// stitch of the letter and '.' for the background.
std::vector<std::string> glyphRows(const StitchAlphabet& alphabet, char32_t c);

// The system's fonts with the alphabets beside them: a family that names an
// alphabet is measured and drawn from its table, every other family by the
// system's font machinery.
class WithStitchAlphabets : public TextRasteriser {
  public:
    explicit WithStitchAlphabets(TextRasteriser& system) : m_system(system) {}
    TextExtent measure(const std::string& family, int points, const std::string& text) override;
    GlyphMask render(const std::string& family, int points, const std::string& text) override;

  private:
    TextRasteriser& m_system;
};

} // namespace lorvan::editor
