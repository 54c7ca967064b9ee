// The scripted doubles end a test at once on a call nobody scripted, with a
// message naming it; the call does not return a made-up answer.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "support/unscripted.h"

namespace lorvan::test {

TEST(UnscriptedCalls, EndTheTestNamingTheCall) {
    // call labels the failure, run makes one call on fresh doubles, and message is the text the
    // reported failure must contain.
    struct Case {
        const char* call;
        std::function<void(ScriptedDialogs&, ScriptedPrompter&)> run;
        const char* message;
    };
    const Case cases[] = {
        {"Palet",
         [](ScriptedDialogs& d, ScriptedPrompter&) {
             PaletRequest r;
             r.caption = "Kies achtergrondkleur";
             // No Palet answer was scripted, so this call must fail and throw instead of returning
             // a choice.
             d.Palet(r);
         },
         "unexpected Palet \"Kies achtergrondkleur\""},
        {"NewPat", [](ScriptedDialogs& d, ScriptedPrompter&) { d.NewPat(60, 80); },
         "unexpected NewPat (60 x 80)"},
        {"FileForm",
         [](ScriptedDialogs& d, ScriptedPrompter&) {
             FileFormRequest r;
             r.title = "Open Patroon";
             d.FileForm(r);
         },
         "unexpected FileForm \"Open Patroon\""},
        {"prompt",
         [](ScriptedDialogs&, ScriptedPrompter& p) { askYesNoCancel(p, "Gewijzigd patroon bewaren?"); },
         "unexpected prompt: [question YesNoCancel default Cancel title \"Lorvan-SE\"] \"Gewijzigd patroon "
         "bewaren?\""},
        {"other prompt",
         [](ScriptedDialogs&, ScriptedPrompter& p) {
             // A warning is scripted, but refuse is called with the same text. The expected
             // message shows the double reports this as a mismatch, not as an unscripted call.
             p.expectWarning("Disk Fout");
             refuse(p, "Disk Fout");
         },
         "prompt differs from the script"},
    };
    for (const auto& c : cases) {
        ::testing::TestPartResultArray results;
        bool thrown = false;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            ScriptedDialogs dialogs;
            ScriptedPrompter prompter;
            // The double throws UnscriptedCall after recording its failure; catching it lets the
            // loop go on to the next case.
            try {
                c.run(dialogs, prompter);
            } catch (const UnscriptedCall&) {
                thrown = true;
            }
        }
        EXPECT_TRUE(thrown) << c.call;
        // Each unscripted call must record exactly one failure, whose text must contain the
        // expected message.
        ASSERT_EQ(results.size(), 1) << c.call;
        const std::string message = results.GetTestPartResult(0).message();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

} // namespace lorvan::test
