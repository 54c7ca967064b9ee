/*
 * Checks that ErrorBox joins a call name and an error code into one exclamation box titled
 * "Lorvan-SE" with an OK button; a non-negative code gets a leading blank, a negative one its
 * minus sign.
 */
#include <gtest/gtest.h>

#include "support/scripted_prompter.h"

namespace lorvan::test {

TEST(ErrorBox, NameThenNumberWithItsLeadingBlank) {
    struct Case {
        const char* name;
        long erc;
        const char* text;
    };
    // "CreateFile " already ends in a blank, so with the code's own blank it gets two; -2 has no
    // blank before its minus.
    for (auto c : {Case{"CreateFile ", 5, "CreateFile  5"}, Case{"ReadFile", 5, "ReadFile 5"},
                   Case{"SetCommState", 0, "SetCommState 0"}, Case{"WriteFile", -2, "WriteFile-2"}}) {
        ScriptedPrompter p;
        p.expect({Icon::Exclamation, Buttons::Ok, Answer::Ok, c.text, "Lorvan-SE"});
        ErrorBox(p, c.name, c.erc);
    }
}

} // namespace lorvan::test
