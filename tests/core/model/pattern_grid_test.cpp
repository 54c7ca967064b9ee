/*
 * Checks that PatternGrid::fromAscii reads each string as one row of hex palette indices, top row
 * first, and that toAscii writes them back. Bad fixtures must throw std::invalid_argument naming
 * the 1-based row and stitch.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/pattern_grid.h"

namespace lorvan::test {

TEST(PatternGridFromAscii, HexDigitsAreIndicesTopRowFirst) {
    // Letter case is ignored: 'a' and 'A' are both 10. at takes column then row, so at(1, 1) is
    // the 'B' of row two, 11.
    const PatternGrid g = PatternGrid::fromAscii({"0aF", "9B4"});
    ASSERT_EQ(g.width(), 3);
    ASSERT_EQ(g.height(), 2);
    EXPECT_EQ(g.at(0, 0), PaletteColor(0));
    EXPECT_EQ(g.at(1, 0), PaletteColor(10));
    EXPECT_EQ(g.at(2, 0), PaletteColor(15));
    EXPECT_EQ(g.at(0, 1), PaletteColor(9));
    EXPECT_EQ(g.at(1, 1), PaletteColor(11));
    EXPECT_EQ(g.at(2, 1), PaletteColor(4));
    // toAscii writes upper case, so "0aF" comes back as "0AF".
    EXPECT_EQ(g.toAscii(), (std::vector<std::string>{"0AF", "9B4"}));
    // No rows gives an empty grid, while one empty row throws.
    EXPECT_TRUE(PatternGrid::fromAscii({}).empty());
}

// A fixture with a typing mistake is refused with the place of the mistake,
// never read as some other picture.
TEST(PatternGridFromAscii, RejectsUnknownCharactersAndRowsOfAnotherLength) {
    struct Case {
        std::vector<std::string> rows;
        const char* message;
    };
    // Row 1 sets the width that each later row is measured against.
    const Case cases[] = {
        {{"0F", "F"}, "pattern row 2 has 1 stitches, row 1 has 2"},
        {{"0F", "F00"}, "pattern row 2 has 3 stitches, row 1 has 2"},
        {{"0F", ""}, "pattern row 2 is empty"},
        {{""}, "pattern row 1 is empty"},
        {{"0F", "FG"}, "pattern row 2, stitch 2: 'G' is not a palette index (0-9, A-F)"},
        {{"0 F"}, "pattern row 1, stitch 2: ' ' is not a palette index (0-9, A-F)"},
        {{"0?"}, "pattern row 1, stitch 2: '?' is not a palette index (0-9, A-F)"},
        {{".0"}, "pattern row 1, stitch 1: '.' is not a palette index (0-9, A-F)"},
    };
    for (const auto& c : cases) {
        try {
            PatternGrid::fromAscii(c.rows);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& e) {
            // The message must match exactly, so rewording it in fromAscii breaks these cases.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace lorvan::test
