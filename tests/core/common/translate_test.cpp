// The core's lookup of the texts it glues together: the texts themselves
// until a lookup is installed, and again once it is taken away.
#include <gtest/gtest.h>

#include "common/translate.h"
#include "support/scripted_lookup.h"

namespace lorvan::test {

TEST(Translate, TextsStayAsWrittenWithoutALookup) {
    EXPECT_EQ(tr("Bladzijde"), "Bladzijde");
    EXPECT_EQ(tr(" van"), " van") << "blanks are kept";
    EXPECT_EQ(tr(nullptr), "");
    {
        ScriptedLookup english({{"Bladzijde", "Page"}});
        EXPECT_EQ(tr("Bladzijde"), "Page");
    }
    EXPECT_EQ(tr("Bladzijde"), "Bladzijde") << "the lookup went with its owner";
}

} // namespace lorvan::test
