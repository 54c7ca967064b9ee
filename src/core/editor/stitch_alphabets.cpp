/*
 * Turns a line of UTF-8 text into a mask of stitches from two built-in fixed-cell alphabets, and
 * sets them beside the system's fonts. nextCharacter decodes the text one character at a time.
 * StitchAlphabet::rowsOf then folds Latin-1 accented letters and, where the alphabet has no lower
 * case of its own, small letters. It looks the result up in a 128-entry table built from the
 * alphabet's glyph list, or falls back to the alphabet's own cell for missing characters. Both
 * alphabets live in one function-local static array, built on first use. findStitchAlphabet
 * searches it by name, and WithStitchAlphabets consults it before handing a family to the system
 * rasteriser.
 */
#include "editor/stitch_alphabets.h"

#include <array>
#include <cstdint>

#include "editor/texts.h"

namespace lorvan::editor {
namespace {

// The taller cell's row count, and the size of every Rows array. A 3 x 5 glyph's initialiser lists
// only five rows, so its last two pointers are left null. Code here reads only the first `height`
// rows of a cell, and glyphRows turns a null row into an empty string.
constexpr int kMostRows = 7;
using Rows = std::array<const char*, kMostRows>;

// One letter: its character and its cell, row by row from the top, '#' for
// a stitch of the letter. A 3 x 5 cell leaves the last two rows out.
struct Glyph {
    // The character this cell stands for. The StitchAlphabet constructor puts it in its lookup
    // table only when it is below 128.
    char32_t code;
    Rows rows;
};

// clang-format off
constexpr Glyph kGlyphs5x7[] = {
    {U' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {U'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {U'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {U'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {U'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {U'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {U'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {U'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {U'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {U'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {U'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {U'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {U'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {U'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {U'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {U'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {U'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {U'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {U'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {U'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {U'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {U'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {U'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {U'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {U'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {U'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {U'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {U'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {U'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {U'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {U'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {U'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {U'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {U'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {U'b', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."}},
    {U'c', {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
    {U'd', {"....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"}},
    {U'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {U'f', {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."}},
    {U'g', {".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    {U'h', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {U'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {U'j', {"...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."}},
    {U'k', {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."}},
    {U'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'm', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"}},
    {U'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {U'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {U'p', {".....", "####.", "#...#", "#...#", "####.", "#....", "#...."}},
    {U'q', {".....", ".####", "#...#", "#...#", ".####", "....#", "....#"}},
    {U'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {U's', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {U't', {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {U'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {U'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {U'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {U'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {U'y', {".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {U'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"}},
    {U'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {U'"', {".#.#.", ".#.#.", ".#.#.", ".....", ".....", ".....", "....."}},
    {U'#', {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
    {U'$', {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."}},
    {U'%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},
    {U'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
    {U'\'', {"..#..", "..#..", "..#..", ".....", ".....", ".....", "....."}},
    {U'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {U')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {U'*', {".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."}},
    {U'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {U',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {U'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {U'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {U'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
    {U':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {U';', {".....", ".##..", ".##..", ".....", ".##..", "..#..", ".#..."}},
    {U'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {U'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {U'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
    {U'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {U'@', {".###.", "#...#", "....#", ".##.#", "#.#.#", "#.#.#", ".###."}},
    {U'[', {".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."}},
    {U'\\', {".....", "#....", ".#...", "..#..", "...#.", "....#", "....."}},
    {U']', {".###.", "...#.", "...#.", "...#.", "...#.", "...#.", ".###."}},
    {U'^', {"..#..", ".#.#.", "#...#", ".....", ".....", ".....", "....."}},
    {U'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {U'`', {".#...", "..#..", "...#.", ".....", ".....", ".....", "....."}},
    {U'{', {"...#.", "..#..", "..#..", ".#...", "..#..", "..#..", "...#."}},
    {U'|', {"..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {U'}', {".#...", "..#..", "..#..", "...#.", "..#..", "..#..", ".#..."}},
    {U'~', {".....", ".....", ".#...", "#.#.#", "...#.", ".....", "....."}},
};

// Three stitches leave little room: a letter is told from its neighbours by
// at least two stitches (M's joint at the top, W's low, H's in the middle;
// K's arms, a zero with its corners cut), and no letter is another turned
// upside down. Only the period and the semicolon are their blank and colon
// with one stitch added.
constexpr Glyph kGlyphs3x5[] = {
    {U' ', {"...", "...", "...", "...", "..."}},
    {U'0', {".##", "#.#", "#.#", "#.#", "##."}},
    {U'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {U'2', {".#.", "#.#", "..#", ".#.", "###"}},
    {U'3', {"##.", "..#", ".#.", "..#", "##."}},
    {U'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {U'5', {"###", "#..", "##.", "..#", "##."}},
    {U'6', {".##", "#..", "###", "#.#", "###"}},
    {U'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {U'8', {"###", "#.#", ".#.", "#.#", "###"}},
    {U'9', {"###", "#.#", "###", "..#", "##."}},
    {U'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {U'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {U'C', {".##", "#..", "#..", "#..", ".##"}},
    {U'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {U'E', {"###", "#..", "##.", "#..", "###"}},
    {U'F', {"###", "#..", "##.", "#..", "#.."}},
    {U'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {U'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {U'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {U'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {U'K', {"#.#", "##.", "#..", "##.", "#.#"}},
    {U'L', {"#..", "#..", "#..", "#..", "###"}},
    {U'M', {"###", "###", "#.#", "#.#", "#.#"}},
    {U'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {U'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {U'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {U'Q', {".#.", "#.#", "#.#", "##.", ".##"}},
    {U'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {U'S', {".##", "#..", ".#.", "..#", "##."}},
    {U'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {U'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {U'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {U'W', {"#.#", "#.#", "#.#", "###", "#.#"}},
    {U'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {U'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {U'Z', {"###", "..#", ".#.", "#..", "###"}},
    {U'!', {".#.", ".#.", ".#.", "...", ".#."}},
    {U'"', {"#.#", "#.#", "...", "...", "..."}},
    {U'#', {"#.#", "###", "...", "###", "#.#"}},
    {U'$', {".##", "##.", ".#.", ".##", "##."}},
    {U'%', {"#.#", "..#", ".#.", "#..", "#.#"}},
    {U'&', {".#.", "#.#", ".#.", "#.#", ".##"}},
    {U'\'', {".#.", ".#.", "...", "...", "..."}},
    {U'(', {"..#", ".#.", ".#.", ".#.", "..#"}},
    {U')', {"#..", ".#.", ".#.", ".#.", "#.."}},
    {U'*', {"...", "#.#", ".#.", "#.#", "..."}},
    {U'+', {"...", ".#.", "###", ".#.", "..."}},
    {U',', {"...", "...", ".#.", ".#.", "#.."}},
    {U'-', {"...", "...", "###", "...", "..."}},
    {U'.', {"...", "...", "...", "...", ".#."}},
    {U'/', {"..#", "..#", ".#.", "#..", "#.."}},
    {U':', {"...", ".#.", "...", ".#.", "..."}},
    {U';', {"...", ".#.", "...", ".#.", "#.."}},
    {U'<', {"..#", ".#.", "#..", ".#.", "..#"}},
    {U'=', {"...", "###", "...", "###", "..."}},
    {U'>', {"#..", ".#.", "..#", ".#.", "#.."}},
    {U'?', {"##.", "..#", ".#.", "...", ".#."}},
    {U'@', {"###", "#.#", "#.#", "#..", ".##"}},
    {U'[', {"##.", "#..", "#..", "#..", "##."}},
    {U'\\', {"#..", "#..", ".#.", "..#", "..#"}},
    {U']', {".##", "..#", "..#", "..#", ".##"}},
    {U'^', {".#.", "#.#", "...", "...", "..."}},
    {U'_', {"...", "...", "...", "...", "###"}},
    {U'`', {"#..", ".#.", "...", "...", "..."}},
    {U'{', {".##", ".#.", "##.", ".#.", ".##"}},
    {U'|', {".#.", ".#.", "...", ".#.", ".#."}},
    {U'}', {"##.", ".#.", ".##", ".#.", "##."}},
    {U'~', {"...", ".##", "##.", "...", "..."}},
};
// clang-format on

// What a character without a letter of its own is drawn as.
constexpr Rows kBox5x7 = {"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"};
// Takes the place kBox5x7 has in the 5 x 7 alphabet, with every stitch of the cell set.
constexpr Rows kBlock3x5 = {"###", "###", "###", "###", "###"};

// The letter each character of U+00C0 to U+00FF is written as, 0 where it
// has none (AE, the eth's thorn, sharp s, times and divide).
constexpr char kLatin1Letters[] = "AAAAAA\0CEEEEIIIIDNOOOOO\0OUUUUY\0\0"
                                  "aaaaaa\0ceeeeiiiidnooooo\0ouuuuy\0y";
// One entry for each code point from 0xC0 to 0xFF, plus the terminating null, so kLatin1Letters[c
// - 0xC0] is in range for every c that rowsOf lets through. The embedded zero entries mean the
// character is not folded.
static_assert(sizeof kLatin1Letters == 64 + 1);

// The Unicode replacement character, returned for bytes that start no valid sequence. It lies
// outside both the ASCII table and the 0xC0..0xFF fold range, so rowsOf always draws it with the
// alphabet's missing cell.
constexpr char32_t kNotDrawn = 0xFFFD;

// The next character of UTF-8 text at `i`, moving `i` past it; a byte that
// starts no valid sequence counts as one character that is not drawn.
char32_t nextCharacter(const std::string& text, std::size_t& i) {
    // Bytes are read as unsigned so that the lead-byte tests compare values 0x80..0xFF rather than
    // negative chars.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The caller must keep i below text.size(); characters() loops only while that holds.
    const unsigned char lead = byte(i);
    int more = 0;
    char32_t c = 0;
    // A byte below 0x80 is a whole character by itself and is returned as its own code.
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        // Continuation bytes (10xxxxxx) and bytes from 0xF8 up land here, and each is consumed
        // alone.
        ++i;
        return kNotDrawn;
    }
    // The last continuation byte sits at i + more and must be below text.size(). A lone 0xC3 in a
    // one-byte text gives 0 + 1 >= 1, so it is one undrawn character.
    if (i + static_cast<std::size_t>(more) >= text.size()) {
        ++i;
        return kNotDrawn;
    }
    // Each continuation byte adds six bits. For example, 0xC3 0xA9 starts c at 0x03, then (0x03 <<
    // 6) | 0x29 gives 0xE9.
    for (int k = 1; k <= more; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed here. The byte that broke the sequence is read again
            // as a lead byte on the next call, so it can still start a character of its own.
            ++i;
            return kNotDrawn;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // On success the lead byte and all its continuation bytes are consumed together.
    i += static_cast<std::size_t>(more) + 1;
    return c;
}

// Yields one entry per character, with each undrawn byte counted as one. Its size is therefore the
// letter count that both measuring and rendering rely on.
std::vector<char32_t> characters(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();)
        out.push_back(nextCharacter(text, i));
    return out;
}

} // namespace

// Defined in the editor namespace rather than the anonymous one, because the header
// forward-declares it and hands out pointers to it. Outside this file it is reachable only through
// the functions below.
struct StitchAlphabet {
    const char* name;
    int width;
    int height;
    bool lowerCase; // has a lower case of its own
    // glyphs, count and missing point into the static tables above, so an alphabet refers to them
    // and never owns or copies them.
    const Glyph* glyphs;
    std::size_t count;
    const Rows* missing;
    // Value-initialised to null. The constructor fills an entry only for codes that have a glyph,
    // and rowsOf turns every null entry into `missing`.
    std::array<const Rows*, 128> ascii{}; // the cell of each ASCII character drawn

    StitchAlphabet(const char* n, int w, int h, bool lower, const Glyph* g, std::size_t c, const Rows* m)
        : name(n), width(w), height(h), lowerCase(lower), glyphs(g), count(c), missing(m) {
        // A later glyph with the same code would overwrite an earlier one. Codes of 128 and up
        // never enter the table, so they could only ever be drawn with the missing cell.
        for (std::size_t k = 0; k < count; ++k)
            if (glyphs[k].code < ascii.size()) ascii[glyphs[k].code] = &glyphs[k].rows;
    }

    // The cell `c` is drawn with.
    const Rows& rowsOf(char32_t c) const {
        // Latin-1 folding runs first, so its result can still be turned into a capital on the next
        // line in an alphabet without lower case. A zero entry leaves c unchanged, and such a code
        // then falls past the ASCII table to the missing cell.
        if (c >= 0xC0 && c <= 0xFF) {
            const char letter = kLatin1Letters[c - 0xC0];
            if (letter != 0) c = static_cast<unsigned char>(letter);
        }
        // A small letter is moved to its capital by its distance from 'a'. This applies only when
        // the alphabet has no lower case of its own.
        if (!lowerCase && c >= U'a' && c <= U'z') c = c - U'a' + U'A';
        // The bound check comes before the index. Anything beyond 127, or any ASCII code without a
        // glyph, gets the fallback cell.
        if (c < ascii.size() && ascii[c]) return *ascii[c];
        return *missing;
    }
};

namespace {

// A function-local static, built on the first call and kept for the life of the program. This
// keeps the pointers from findStitchAlphabet valid, and its order is the order stitchAlphabetNames
// reports.
const std::array<StitchAlphabet, 2>& alphabets() {
    static const std::array<StitchAlphabet, 2> all = {
        StitchAlphabet{texts::kStitchAlphabet5x7, 5, 7, true, kGlyphs5x7, std::size(kGlyphs5x7), &kBox5x7},
        StitchAlphabet{texts::kStitchAlphabet3x5, 3, 5, false, kGlyphs3x5, std::size(kGlyphs3x5), &kBlock3x5},
    };
    return all;
}

} // namespace

// Compares the family with each alphabet's name exactly, case included. A family matching no name
// gives null, which sends callers to the system fonts.
const StitchAlphabet* findStitchAlphabet(const std::string& family) {
    for (const StitchAlphabet& a : alphabets())
        if (family == a.name) return &a;
    return nullptr;
}

std::vector<std::string> stitchAlphabetNames() {
    std::vector<std::string> out;
    for (const StitchAlphabet& a : alphabets())
        out.emplace_back(a.name);
    return out;
}

// These accessors exist because the header sees StitchAlphabet only as an incomplete type.
int cellWidth(const StitchAlphabet& alphabet) {
    return alphabet.width;
}

int cellHeight(const StitchAlphabet& alphabet) {
    return alphabet.height;
}

TextExtent measureStitchText(const StitchAlphabet& alphabet, const std::string& text) {
    const auto n = static_cast<int>(characters(text).size());
    // Each letter takes its cell width plus one gap column, and the gap after the last letter is
    // dropped. For example, three letters in 5 x 7 give 3 x 6 - 1 = 17 columns. Empty text gives
    // width 0 but still the full cell height.
    return {n == 0 ? 0 : n * (alphabet.width + 1) - 1, alphabet.height};
}

// The text is decoded twice, here and inside measureStitchText. Both passes give the same
// character count, so the mask is wide enough for every letter.
GlyphMask renderStitchText(const StitchAlphabet& alphabet, const std::string& text) {
    const std::vector<char32_t> letters = characters(text);
    const TextExtent size = measureStitchText(alphabet, text);
    GlyphMask mask(size.width, size.height);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Rows& rows = alphabet.rowsOf(letters[i]);
        // Letter i starts at column i x (width + 1), and the gap column after each letter is never
        // set.
        const int left = static_cast<int>(i) * (alphabet.width + 1);
        // Rows are read only up to the alphabet's height, so the null trailing rows of a 3 x 5
        // cell are never touched.
        for (int y = 0; y < alphabet.height; ++y)
            for (int x = 0; x < alphabet.width; ++x)
                if (rows[static_cast<std::size_t>(y)][x] == '#') mask.set(left + x, y);
    }
    return mask;
}

// Lists the glyph table's codes in table order. Characters reached only by folding, or drawn as
// the fallback cell, are not included.
std::vector<char32_t> drawnCharacters(const StitchAlphabet& alphabet) {
    std::vector<char32_t> out;
    for (std::size_t k = 0; k < alphabet.count; ++k)
        out.push_back(alphabet.glyphs[k].code);
    return out;
}

// Goes through rowsOf, so a folded character yields its base letter's cell and an unknown one
// yields the fallback cell. The result always has exactly height entries.
std::vector<std::string> glyphRows(const StitchAlphabet& alphabet, char32_t c) {
    const Rows& rows = alphabet.rowsOf(c);
    std::vector<std::string> out;
    for (int y = 0; y < alphabet.height; ++y)
        out.emplace_back(rows[static_cast<std::size_t>(y)] ? rows[static_cast<std::size_t>(y)] : "");
    return out;
}

// The point size reaches only the system rasteriser, and an alphabet ignores it.
TextExtent WithStitchAlphabets::measure(const std::string& family, int points, const std::string& text) {
    if (const StitchAlphabet* a = findStitchAlphabet(family)) return measureStitchText(*a, text);
    return m_system.measure(family, points, text);
}

// Uses the same dispatch as measure, so a family's width and its drawing always come from the same
// source.
GlyphMask WithStitchAlphabets::render(const std::string& family, int points, const std::string& text) {
    if (const StitchAlphabet* a = findStitchAlphabet(family)) return renderStitchText(*a, text);
    return m_system.render(family, points, text);
}

} // namespace lorvan::editor
