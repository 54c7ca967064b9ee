// The technique of a pattern as a value: its usual settings, and the short
// text it is kept as, read back the same or refused when it is damaged.
#include <gtest/gtest.h>

#include "knit/technique.h"

namespace lorvan::knit {
namespace {

// Tuck and Slip are expected to default to both kc1 and reversed, Weaving to kc1 alone, and
// FairIsle, ThreadLace and Lace to neither.
TEST(Technique, UsualSettings) {
    struct Case {
        Technique technique;
        bool kc1;
        bool reversed;
    };
    const Case cases[] = {
        {Technique::FairIsle, false, false}, {Technique::Tuck, true, true},
        {Technique::Slip, true, true},       {Technique::ThreadLace, false, false},
        {Technique::Lace, false, false},     {Technique::Weaving, true, false},
    };
    for (const Case& c : cases) {
        const TechniqueSettings s = defaultSettings(c.technique);
        EXPECT_EQ(s.technique, c.technique) << techniqueKey(c.technique);
        EXPECT_EQ(s.kc1, c.kc1) << techniqueKey(c.technique);
        EXPECT_EQ(s.reversed, c.reversed) << techniqueKey(c.technique);
        // Whatever the technique, the defaults knit in both directions and use
        // kDefaultLacePlainRows plain rows.
        EXPECT_TRUE(s.bothDirections);
        EXPECT_EQ(s.lacePlainRows, kDefaultLacePlainRows);
        // The key text must read back to the same technique for each of the six.
        EXPECT_EQ(techniqueOfKey(techniqueKey(c.technique)), c.technique);
    }
}

TEST(Technique, KeptAsTextAndReadBack) {
    for (const Technique t : kAllTechniques)
        for (const bool kc1 : {false, true})
            for (const bool reversed : {false, true})
                for (const bool both : {false, true}) {
                    // The braces follow the field order technique, bothDirections, kc1, reversed,
                    // lacePlainRows. The expected text below shows this: {Tuck, false, true, true,
                    // 2} gives "one" for the false second field.
                    TechniqueSettings s{t, both, kc1, reversed, 3};
                    EXPECT_EQ(settingsOfText(settingsText(s)), s) << settingsText(s);
                }
    EXPECT_EQ(settingsText({Technique::Tuck, false, true, true, 2}), "tuck kc1 reversed one plain=2");
    // A technique word it does not know, a flag it does not know, zero plain rows, a plain count
    // that is not a number and a count of 21 are all refused, as is empty text.
    for (const char* damaged : {"", "knitting", "tuck kc3", "lace plain=0", "lace plain=x", "lace plain=21"})
        EXPECT_FALSE(settingsOfText(damaged)) << damaged;
}

} // namespace
} // namespace lorvan::knit
