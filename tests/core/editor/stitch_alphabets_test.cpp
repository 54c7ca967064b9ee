// The alphabets drawn stitch by stitch: every letter in its cell, one
// stitch between letters, a word stamped into a pattern exactly as drawn,
// and the system's fonts reached for every other family.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "editor/stitch_alphabets.h"
#include "editor/text_stamp.h"
#include "editor/texts.h"
#include "model/pattern_grid.h"
#include "support/unscripted.h"

namespace lorvan::test {

using namespace lorvan::editor;
namespace {

const StitchAlphabet& big() {
    return *findStitchAlphabet(texts::kStitchAlphabet5x7);
}
const StitchAlphabet& small() {
    return *findStitchAlphabet(texts::kStitchAlphabet3x5);
}

// The mask as rows of '#' and '.', top first.
std::vector<std::string> rowsOf(const GlyphMask& mask) {
    std::vector<std::string> out;
    for (int y = 0; y < mask.height; ++y) {
        std::string row;
        for (int x = 0; x < mask.width; ++x)
            row += mask.at(x, y) ? '#' : '.';
        out.push_back(row);
    }
    return out;
}

std::string characterName(char32_t c) {
    return c < 0x80 ? std::string("'") + static_cast<char>(c) + "'" : "U+" + std::to_string(c);
}

std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

TEST(StitchAlphabets, TwoAlphabetsUnderTheirNames) {
    EXPECT_EQ(stitchAlphabetNames(), (std::vector<std::string>{"Steken 5x7", "Steken 3x5"}));
    ASSERT_NE(findStitchAlphabet("Steken 5x7"), nullptr);
    ASSERT_NE(findStitchAlphabet("Steken 3x5"), nullptr);
    EXPECT_EQ(findStitchAlphabet("DejaVu Sans"), nullptr);
    EXPECT_EQ(findStitchAlphabet("steken 5x7"), nullptr) << "a name is a name";
    EXPECT_EQ(cellWidth(big()), 5);
    EXPECT_EQ(cellHeight(big()), 7);
    EXPECT_EQ(cellWidth(small()), 3);
    EXPECT_EQ(cellHeight(small()), 5);
}

struct AlphabetCase {
    const char* name;
    std::u32string mustDraw;
};

TEST(StitchAlphabets, EveryLetterFillsItsCellAndNoTwoAreAlike) {
    const std::u32string capitals = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::u32string digits = U"0123456789";
    const std::u32string punctuation = U" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    const std::vector<AlphabetCase> table = {
        {"Steken 5x7", capitals + digits + punctuation + U"abcdefghijklmnopqrstuvwxyz"},
        {"Steken 3x5", capitals + digits + punctuation},
    };
    for (const AlphabetCase& c : table) {
        SCOPED_TRACE(c.name);
        const StitchAlphabet& a = *findStitchAlphabet(c.name);
        const std::vector<char32_t> drawn = drawnCharacters(a);
        EXPECT_EQ(std::set<char32_t>(drawn.begin(), drawn.end()),
                  std::set<char32_t>(c.mustDraw.begin(), c.mustDraw.end()));
        std::set<std::vector<std::string>> seen;
        for (char32_t ch : drawn) {
            SCOPED_TRACE(characterName(ch));
            const auto rows = glyphRows(a, ch);
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(cellHeight(a)));
            int stitches = 0;
            for (const std::string& row : rows) {
                ASSERT_EQ(row.size(), static_cast<std::size_t>(cellWidth(a)));
                for (char s : row) {
                    EXPECT_TRUE(s == '#' || s == '.') << row;
                    stitches += s == '#';
                }
            }
            EXPECT_EQ(stitches == 0, ch == U' ') << "only the blank is empty";
            EXPECT_TRUE(seen.insert(rows).second) << "drawn like another character";
            // Drawn alone, the letter is its cell exactly.
            const GlyphMask mask = renderStitchText(a, utf8(ch));
            EXPECT_EQ(rowsOf(mask), rows);
        }
    }
}

// In a cell of three by five stitches two letters that differ in a single
// stitch are read as one another, and a letter that is another upside down
// is read as that one from the other side of the fabric.
TEST(StitchAlphabets, TheSmallLettersAreToldApart) {
    const StitchAlphabet& a = small();
    const auto difference = [](const std::vector<std::string>& x, const std::vector<std::string>& y) {
        int n = 0;
        for (std::size_t r = 0; r < x.size(); ++r)
            for (std::size_t c = 0; c < x[r].size(); ++c)
                n += x[r][c] != y[r][c];
        return n;
    };
    // Signs that are another sign with one stitch added, as in print.
    const std::set<std::pair<char32_t, char32_t>> addedStitch = {{U' ', U'.'}, {U':', U';'}};
    const std::vector<char32_t> drawn = drawnCharacters(a);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const char32_t x = drawn[i], y = drawn[j];
            if (addedStitch.count({x, y}) || addedStitch.count({y, x})) continue;
            EXPECT_GE(difference(glyphRows(a, x), glyphRows(a, y)), 2)
                << characterName(x) << " and " << characterName(y) << " differ in one stitch";
        }

    for (char32_t x = U'A'; x <= U'Z'; ++x)
        for (char32_t y = U'A'; y <= U'Z'; ++y) {
            if (x == y) continue;
            auto turned = glyphRows(a, y);
            std::reverse(turned.begin(), turned.end());
            EXPECT_NE(glyphRows(a, x), turned)
                << characterName(x) << " is " << characterName(y) << " upside down";
        }

    // A knitter reads the 3 x 5 shape of a lower-case e where none is meant.
    const std::vector<std::string> smallE = {".#.", "#.#", "###", "#..", ".##"};
    for (char32_t x : drawn)
        EXPECT_GE(difference(glyphRows(a, x), smallE), 2) << characterName(x) << " reads as e";

    // The ampersand and the dollar: a loop above a loop with a tail, and an
    // S on a bar; neither is the other's zigzag with a stitch moved.
    const auto amp = glyphRows(a, U'&');
    const auto dollar = glyphRows(a, U'$');
    EXPECT_EQ(amp[0], ".#.") << "the ampersand's upper loop is closed at the top";
    EXPECT_EQ(amp[2], ".#.") << "and its waist is narrow, as an 8's";
    EXPECT_EQ(std::count_if(dollar.begin(), dollar.end(), [](const std::string& r) { return r[1] == '#'; }),
              5)
        << "the dollar's bar runs the whole height";
}

TEST(StitchAlphabets, OneStitchBetweenLettersAndTheCellsHeight) {
    struct Case {
        const StitchAlphabet* alphabet;
        const char* text;
        TextExtent extent;
    };
    const std::vector<Case> table = {
        {&big(), "", {0, 7}},        {&big(), "A", {5, 7}},         {&big(), "AB", {11, 7}},
        {&big(), "Lorvan", {35, 7}}, {&small(), "", {0, 5}},        {&small(), "A", {3, 5}},
        {&small(), "AB", {7, 5}},    {&small(), "Lorvan", {23, 5}}, {&small(), "a b", {11, 5}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(measureStitchText(*c.alphabet, c.text), c.extent);
        const GlyphMask mask = renderStitchText(*c.alphabet, c.text);
        EXPECT_EQ(mask.width, c.extent.width);
        EXPECT_EQ(mask.height, c.extent.height);
    }
    // Every gap column of every letter set side by side stays empty.
    for (const StitchAlphabet* a : {&big(), &small()}) {
        std::string all;
        for (char32_t ch : drawnCharacters(*a))
            all += utf8(ch);
        const GlyphMask mask = renderStitchText(*a, all);
        for (int x = cellWidth(*a); x < mask.width; x += cellWidth(*a) + 1)
            for (int y = 0; y < mask.height; ++y)
                EXPECT_FALSE(mask.at(x, y)) << "gap column " << x;
    }
}

TEST(StitchAlphabets, AWordStampedIntoThePatternExactlyAsDrawn) {
    // "Hi!" in 5 x 7 and "OK1" in 3 x 5, stamped into a white pattern with
    // the top-left of the text at stitch (1, 1).
    struct Case {
        const StitchAlphabet* alphabet;
        const char* text;
        std::vector<std::string> expected; // 0 a stitch of the letters, F the background
    };
    const std::vector<Case> table = {
        {&big(),
         "Hi!",
         {
             "FFFFFFFFFFFFFFFFFFFF",
             "F0FFF0FFF0FFFFF0FFFF",
             "F0FFF0FFFFFFFFF0FFFF",
             "F0FFF0FF00FFFFF0FFFF",
             "F00000FFF0FFFFF0FFFF",
             "F0FFF0FFF0FFFFF0FFFF",
             "F0FFF0FFF0FFFFFFFFFF",
             "F0FFF0FF000FFFF0FFFF",
             "FFFFFFFFFFFFFFFFFFFF",
         }},
        {&small(),
         "OK1",
         {
             "FFFFFFFFFFFFF",
             "FF0FF0F0FF0FF",
             "F0F0F00FF00FF",
             "F0F0F0FFFF0FF",
             "F0F0F00FFF0FF",
             "FF0FF0F0F000F",
             "FFFFFFFFFFFFF",
         }},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.text);
        const int w = static_cast<int>(c.expected[0].size());
        const int h = static_cast<int>(c.expected.size());
        PatternGrid pattern(w, h, PaletteColor(15));
        const GlyphMask mask = renderStitchText(*c.alphabet, c.text);
        stampText(pattern, mask, 1, 1, PaletteColor(0));
        EXPECT_EQ(pattern.toAscii(), c.expected);
    }
}

TEST(StitchAlphabets, LowerCaseAccentsAndTheUnknown) {
    // The 3 x 5 alphabet writes lower case as capitals; accents are left
    // off; a character without a letter is a box, one cell wide, and so is
    // a byte that is no UTF-8.
    EXPECT_EQ(rowsOf(renderStitchText(small(), "k")), glyphRows(small(), U'K'));
    EXPECT_NE(glyphRows(big(), U'k'), glyphRows(big(), U'K'));
    struct Case {
        const StitchAlphabet* alphabet;
        std::string text;
        std::string drawnAs;
    };
    const std::vector<Case> table = {
        {&big(), "caf\xC3\xA9", "cafe"},
        {&big(), "\xC3\x84\xC3\xA7", "Ac"},
        {&small(), "\xC3\xA9\xC3\xAF", "EI"},
        {&big(), "\xC3\xB1", "n"},
        {&big(), "\xE2\x82\xAC", "\x01"},
        {&small(), "\xE2\x82\xAC", "\x01"},
        {&big(), "a\xFFz", "a\x01z"},
        {&big(), "\xC3", "\x01"},
        {&big(), "\xC3\xA9\xE2\x82", "e\x01\x01"},
        {&big(), "\xC3\x9F", "\x01"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.drawnAs);
        EXPECT_EQ(rowsOf(renderStitchText(*c.alphabet, c.text)),
                  rowsOf(renderStitchText(*c.alphabet, c.drawnAs)));
    }
    const auto box = glyphRows(big(), 0x20AC);
    EXPECT_EQ(box, (std::vector<std::string>{"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"}));
    EXPECT_EQ(glyphRows(small(), 0x20AC), (std::vector<std::string>{"###", "###", "###", "###", "###"}));
}

// The system's fonts, answering only the calls a test scripts.
class ScriptedSystemFonts : public TextRasteriser {
  public:
    struct Call {
        std::string family;
        int points;
        std::string text;
        TextExtent extent;
    };
    std::deque<Call> expected;

    TextExtent measure(const std::string& family, int points, const std::string& text) override {
        return take("measure", family, points, text).extent;
    }
    GlyphMask render(const std::string& family, int points, const std::string& text) override {
        const Call c = take("render", family, points, text);
        GlyphMask mask(c.extent.width, c.extent.height);
        mask.set(0, 0);
        return mask;
    }

  private:
    Call take(const char* what, const std::string& family, int points, const std::string& text) {
        if (expected.empty() || expected.front().family != family || expected.front().points != points ||
            expected.front().text != text)
            failUnscripted(std::string(what) + "(" + family + ", " + std::to_string(points) + ", " + text +
                           ")");
        Call c = expected.front();
        expected.pop_front();
        return c;
    }
};

TEST(WithStitchAlphabets, TheAlphabetsAtAnySizeAndTheSystemForTheRest) {
    ScriptedSystemFonts system;
    WithStitchAlphabets fonts(system);
    for (int points : {12, 30, 72}) {
        EXPECT_EQ(fonts.measure("Steken 5x7", points, "Hi"), (TextExtent{11, 7}));
        EXPECT_EQ(rowsOf(fonts.render("Steken 3x5", points, "Hi")), rowsOf(renderStitchText(small(), "Hi")));
    }
    system.expected = {{"DejaVu Sans", 18, "Hi", {14, 21}}, {"DejaVu Sans", 18, "Hi", {14, 21}}};
    EXPECT_EQ(fonts.measure("DejaVu Sans", 18, "Hi"), (TextExtent{14, 21}));
    const GlyphMask mask = fonts.render("DejaVu Sans", 18, "Hi");
    EXPECT_EQ(mask.width, 14);
    EXPECT_TRUE(mask.at(0, 0));
    EXPECT_TRUE(system.expected.empty());
}

} // namespace
} // namespace lorvan::test
