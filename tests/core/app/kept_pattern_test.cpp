// A pattern put into the send file is kept there: taking out the next one,
// or closing the program, asks to save the pattern only for what was drawn
// on it since.
#include "app_fixture.h"
#include "sendfile/texts.h"

namespace lorvan::test {
namespace {

using M = MenuId;

class KeptPattern : public AppFixture {
  protected:
    void SetUp() override { start(); }

    // A two-colour pattern drawn and put into the send file as the next
    // number.
    void placeDrawnPattern(int stitch) {
        newPattern(4, 2, 15);
        g.pattern.editableGrid().set(stitch, 1, PaletteColor(0));
        g.pattern.markEdited();
        ASSERT_EQ(app.storedPatterns().IDM_PAT_ToVB_Click(), Outcome::Done);
    }
    // "&Uit VerzendBestand" of the pattern in `slot`: its background and
    // its drawing colour.
    Outcome takeOut(int slot) {
        dialogs.patternsResults.push_back({false, slot});
        dialogs.paletResults.push_back(PaletteColor(15));
        dialogs.paletResults.push_back(PaletteColor(0));
        return app.storedPatterns().IDM_Pat_FromVB_Click();
    }
    void saveSendFile() {
        g.sendFile.replace(g.sendFile.memImage(), SendFileOrigin::file("/w", "a.bvb"),
                           g.sendFile.SendFileChanged());
        ASSERT_EQ(app.sendFile().IDM_VB_Save_Click(), Outcome::Done);
        ASSERT_FALSE(g.sendFile.SendFileChanged());
    }
};

TEST_F(KeptPattern, TheNextPatternComesOutWithoutASaveQuestion) {
    placeDrawnPattern(0);
    EXPECT_FALSE(g.pattern.PatChanged()) << "the pattern is kept in the send file";
    placeDrawnPattern(1); // "&Nieuw" asked nothing before it
    saveSendFile();

    // The first comes out, is drawn on and goes back in its place.
    EXPECT_EQ(takeOut(0), Outcome::Done);
    g.pattern.editableGrid().set(3, 0, PaletteColor(0));
    g.pattern.markEdited();
    prompter.expectYesNo(std::string(texts::kAskReplacePrefix) + "901" + texts::kAskReplaceSuffix,
                         Answer::Yes, Answer::Yes);
    ASSERT_EQ(app.storedPatterns().IDM_PAT_ToVB_Click(), Outcome::Done);
    saveSendFile();

    EXPECT_EQ(takeOut(1), Outcome::Done);
    EXPECT_EQ(g.pattern.SourcePatNo(), 902);
    EXPECT_FALSE(g.pattern.PatChanged()) << "it is what the send file holds";
}

TEST_F(KeptPattern, OnlyWhatWasDrawnSinceItWasPutInIsAskedAbout) {
    placeDrawnPattern(0);
    placeDrawnPattern(1);
    // The send file is not saved: its own question guards both patterns.
    EXPECT_EQ(takeOut(0), Outcome::Done);
    g.pattern.editableGrid().set(3, 0, PaletteColor(0));
    g.pattern.markEdited();
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    EXPECT_EQ(takeOut(1), Outcome::Cancelled);
    dialogs.patternsResults.clear();
    dialogs.paletResults.clear();

    // Declining to save it takes out the next one, which has nothing unsaved.
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::No);
    EXPECT_EQ(takeOut(1), Outcome::Done);
    EXPECT_FALSE(g.pattern.PatChanged());

    prompter.expectYesNoCancel(texts::kAskSaveSendFile, Answer::No);
    EXPECT_TRUE(app.IDM_Stop_Click()) << "only the send file is asked about";
}

} // namespace
} // namespace lorvan::test
