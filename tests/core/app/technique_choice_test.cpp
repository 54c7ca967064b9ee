// The technique of a pattern: chosen in the knitted view, kept for the
// pattern by its content in the settings (not in its file), going with the
// pattern while it is edited; and the question before "In  VerzendBestand"
// when the pattern breaks rules of its technique.
#include <gtest/gtest.h>

#include "core/app/app_fixture.h"
#include "knit/technique_store.h"
#include "knit/texts.h"

namespace lorvan::test {
namespace {

class TechniqueChoice : public AppFixture {
  protected:
    // Four stitches, six rows; stitch 1 set on the bottom five rows: reversed
    // tuck on KC I tucks needle R1 five rows in a row (over L2 … R2).
    void drawTuckColumn() {
        newPattern(4, 6, 15);
        for (int y = 1; y < 6; ++y)
            g.pattern.editableGrid().set(1, y, PaletteColor(0));
        g.pattern.markEdited();
        g.knit.needles = {-2, 2};
    }
    knit::TechniqueSettings tuck = knit::defaultSettings(knit::Technique::Tuck);
};

TEST_F(TechniqueChoice, KeptForThePatternByItsContent) {
    start();
    drawTuckColumn();
    const PatternGrid tuckPattern = g.pattern.Pattern();
    app.knitView().followPattern();
    EXPECT_EQ(g.knit.technique.technique, knit::Technique::FairIsle) << "nothing chosen yet";
    app.knitView().chooseTechnique(tuck);
    EXPECT_EQ(settings.textValues.at(knit::techniqueKeyOf(tuckPattern)), "tuck kc1 reversed both plain=2");

    // Edited, the pattern keeps its technique, and so does its new content.
    g.pattern.editableGrid().set(2, 0, PaletteColor(0));
    g.pattern.markEdited();
    app.knitView().followPattern();
    EXPECT_EQ(g.knit.technique, tuck);
    EXPECT_EQ(knit::loadTechnique(settings, g.pattern.Pattern()), tuck);

    // Another pattern starts as Fair Isle; the same drawing again finds its own.
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    newPattern(4, 6, 15);
    app.knitView().followPattern();
    EXPECT_EQ(g.knit.technique.technique, knit::Technique::FairIsle);
    g.pattern.editableGrid() = tuckPattern;
    g.pattern.markEdited();
    app.knitView().followPattern();
    EXPECT_EQ(g.knit.technique, tuck);
}

TEST_F(TechniqueChoice, InVerzendBestandAsksAboutTheWarningsOfTheTechnique) {
    const std::string question = "Dit patroon heeft 1 waarschuwingen voor tuck. Toch plaatsen?";
    const std::string list = "Toer 5, naald R1: Te veel tucktoeren: Een naald tuckt 5 toeren achter elkaar; "
                             "meer dan 4 houdt de steek niet.";
    struct Case {
        const char* name;
        bool chosen;
        Answer answer;
        Outcome outcome;
    };
    const Case cases[] = {
        {"no technique chosen: no question", false, Answer::Ok, Outcome::Done},
        {"Ja: placed", true, Answer::Yes, Outcome::Done},
        {"Nee: nothing placed", true, Answer::No, Outcome::Cancelled},
    };
    for (const Case& c : cases) {
        AppRig rig;
        ASSERT_TRUE(rig.app.Form_Load(1024, 768, "DejaVu Sans"));
        rig.dialogs.newPatResults.push_back({false, 4, 6});
        rig.dialogs.paletResults.push_back(PaletteColor(15));
        rig.app.run(MenuId::IDM_Pat_New);
        for (int y = 1; y < 6; ++y)
            rig.g.pattern.editableGrid().set(1, y, PaletteColor(0));
        rig.g.pattern.markEdited();
        rig.g.knit.needles = {-2, 2};
        if (c.chosen) {
            rig.app.knitView().chooseTechnique(tuck);
            rig.prompter.expect({Icon::Question, Buttons::YesNo, Answer::Yes, question, kAppTitle, list},
                                c.answer);
        }
        EXPECT_EQ(rig.app.storedPatterns().IDM_PAT_ToVB_Click(), c.outcome) << c.name;
        EXPECT_EQ(rig.g.sendFile.PatDirectory()[0].Stitches > 0, c.outcome == Outcome::Done) << c.name;
        rig.prompter.verifyDone();
    }
}

TEST_F(TechniqueChoice, NoQuestionWithoutWarnings) {
    start();
    drawTuckColumn();
    tuck.bothDirections = false; // every other row: no run of tucks
    app.knitView().chooseTechnique(tuck);
    EXPECT_EQ(app.storedPatterns().IDM_PAT_ToVB_Click(), Outcome::Done);
}

} // namespace
} // namespace lorvan::test
