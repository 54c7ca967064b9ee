/*
 * Pins two text helpers: Str puts a blank before a number that is not negative, and roundHalfEven
 * sends an exact half to its even neighbour.
 */
#include <gtest/gtest.h>

#include "common/text_format.h"

namespace lorvan {

TEST(TextFormat, NumbersGetALeadingBlankUnlessNegative) {
    EXPECT_EQ(Str(60), " 60");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-3), "-3");
}

TEST(TextFormat, HalvesRoundToEven) {
    struct Case {
        double in;
        long long out;
    };
    for (auto c : {Case{23.5, 24}, Case{20.5, 20}, Case{0.5, 0}, Case{4.5, 4}, Case{1.5, 2}, Case{2.4, 2}})
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

} // namespace lorvan
