// The about box's texts and where the manual is looked for.
#include <gtest/gtest.h>

#include "tools/about.h"

namespace lorvan::tools {
namespace {

// aboutTexts takes the byte totals of total and then free memory and divides each by 1024. So
// 1073741824 bytes gives 1048576 Kb and 268435456 gives 262144 Kb. The free line's wider gap comes
// from the label's trailing blanks followed by the number's own leading blank.
TEST(AboutBox, CaptionVersionAndMemory) {
    const AboutTexts t = aboutTexts({1024ull * 1024 * 1024, 256ull * 1024 * 1024});
    EXPECT_EQ(t.caption, "Lorvan-SE Informatie");
    EXPECT_EQ(t.Label1, "Lorvan-SE 3.1.14");
    EXPECT_EQ(t.PhysMem, "Totaal geheugen 1048576 Kb");
    EXPECT_EQ(t.Memcap, "Vrij geheugen     262144 Kb");
}

// kilobytes truncates, so 1023 bytes reads " 0", and every result carries a leading blank. The
// last case, 8796093022208 / 1024 = 8589934592, lies past the 32-bit range and must still come out
// whole.
TEST(AboutBox, FiguresBeyondThirtyTwoBitsInFull) {
    struct Case {
        std::uint64_t bytes;
        const char* kb;
    };
    for (const Case& c : {Case{0, " 0"}, Case{1023, " 0"}, Case{4294967296ull, " 4194304"},
                          Case{68719476736ull, " 67108864"}, Case{8796093022208ull, " 8589934592"}})
        EXPECT_EQ(kilobytes(c.bytes), c.kb) << c.bytes;
    // 34359738368 / 1024 = 33554432, shown after the label's blanks and the number's own leading
    // blank.
    EXPECT_EQ(aboutTexts({68719476736ull, 34359738368ull}).Memcap, "Vrij geheugen     33554432 Kb");
}

TEST(Help, StartPageBesideTheProgramThenInTheShareFolder) {
    const std::vector<std::string> expected = {
        "/opt/lorvan/bin/help/Lorvan Documentatie.html",
        "/opt/lorvan/bin/../share/lorvan-se/help/Lorvan Documentatie.html",
        "/usr/local/share/lorvan-se/help/Lorvan Documentatie.html",
    };
    // The order is: the program folder's help, then help under the program folder's
    // "../share/lorvan-se", then help under the prefix's share folder. An empty program folder
    // drops the first two and leaves only the prefix path.
    EXPECT_EQ(helpPageCandidates(unixFacts(), "/opt/lorvan/bin", "/usr/local"), expected);
    EXPECT_EQ(helpPageCandidates(unixFacts(), "", "/usr"),
              (std::vector<std::string>{"/usr/share/lorvan-se/help/Lorvan Documentatie.html"}));
}

// With English chosen the English manual is looked for first, everywhere;
// the Dutch one, which every installation has, after it.
TEST(Help, TheManualInTheChosenLanguageFirst) {
    // Each of the three places is listed for the English page before any Dutch one, so the Dutch
    // manual is found only when no English one exists anywhere.
    EXPECT_EQ(helpPageCandidates(unixFacts(), "/opt/lorvan/bin", "/usr", UiLanguage::English),
              (std::vector<std::string>{
                  "/opt/lorvan/bin/help/Lorvan Documentation.html",
                  "/opt/lorvan/bin/../share/lorvan-se/help/Lorvan Documentation.html",
                  "/usr/share/lorvan-se/help/Lorvan Documentation.html",
                  "/opt/lorvan/bin/help/Lorvan Documentatie.html",
                  "/opt/lorvan/bin/../share/lorvan-se/help/Lorvan Documentatie.html",
                  "/usr/share/lorvan-se/help/Lorvan Documentatie.html",
              }));
    // Choosing Dutch adds no English candidates; with an empty program folder only the prefix path
    // remains.
    EXPECT_EQ(helpPageCandidates(unixFacts(), "", "/usr", UiLanguage::Dutch),
              (std::vector<std::string>{"/usr/share/lorvan-se/help/Lorvan Documentatie.html"}));
}

// A system without share folders keeps the manual beside the program alone.
TEST(Help, StartPageOnlyBesideTheProgramWhereThereIsNoShareFolder) {
    // Without share folders the prefix is ignored. An empty program folder therefore leaves no
    // candidate at all, even though a prefix is given.
    EXPECT_EQ(helpPageCandidates(windowsFacts(), "C:/Programs/Lorvan-SE", "C:/Programs/Lorvan-SE"),
              (std::vector<std::string>{"C:/Programs/Lorvan-SE/help/Lorvan Documentatie.html"}));
    EXPECT_TRUE(helpPageCandidates(windowsFacts(), "", "C:/Programs").empty());
}

} // namespace
} // namespace lorvan::tools
