// Pictures with colours outside the palette: the question when one is
// opened, and "Afbeelding i&mporteren..." with its window, up to the send
// file accepting what it made.
#include <cmath>

#include "app/menu_enabling.h"
#include "app_fixture.h"
#include "picture/convert.h"
#include "sendfile/texts.h"

namespace lorvan::test {
namespace {

using M = MenuId;

// A smooth sweep of colours over a dark-to-light ramp, none of them palette
// colours.
Picture sweep(int w, int h) {
    // The pixel list starts empty and is filled row by row, so pixel (x, y) lands at index y * w +
    // x.
    Picture p{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels.push_back(makeRgb(20 + 200 * x / w, 30 + 190 * y / h, 220 - 190 * x / w));
    return p;
}

// Each call to import queues one chooser answer (the name in "/w") and, when given, one script for
// the import window. A null script suits cases that are refused before the window opens.
class ImportFixture : public AppFixture {
  protected:
    // "Afbeelding i&mporteren..." of a picture, the window played by `script`.
    Outcome import(const std::string& name, std::function<bool(ImportPictureForm&)> script) {
        dialogs.fileResults.push_back({name, "/w"});
        if (script) dialogs.importScripts.push_back(std::move(script));
        return app.pictureImport().IDM_Pat_Import_Click();
    }
};

// Each case starts from a closed pattern and opens "foto.bmp". Yes maps the off-palette colours.
// No keeps them when the picture has some palette colours, and is refused with kNoPaletteColours
// when it has none.
TEST_F(AppFixture, OpeningAPictureOutsideThePaletteAsksToMapIt) {
    struct Case {
        Answer answer;
        PatternGrid picture;
        bool opened;
        Rgb nearYellowBecomes; // the stitch at (1, 0) afterwards
    };
    // Both cells of this grid are palette colours apart from the one at (1, 0), which is then set
    // outside the palette.
    PatternGrid some = PatternGrid::fromAscii({"0F", "F4"});
    some.set(1, 0, makeRgb(250, 240, 20));
    // Every stitch is off-palette, so refusing the mapping leaves no palette colour at all.
    const PatternGrid none(2, 2, makeRgb(250, 240, 20));
    const Case cases[] = {
        {Answer::Yes, some, true, PaletteColor(14)},
        {Answer::No, some, true, makeRgb(250, 240, 20)}, // as before: the colour stays
        {Answer::Yes, none, true, PaletteColor(14)},     // no palette colour: mapped, then opened
        {Answer::No, none, false, 0},                    // ... or refused as before
    };
    start();
    for (const Case& c : cases) {
        // Closing first makes every case open into an empty program, so PatLoaded reflects only
        // that case.
        g.pattern.close();
        pictures.files["/w/foto.bmp"] = c.picture;
        prompter.expectYesNo(texts::kAskMapToPalette, c.answer, Answer::Yes);
        // Opening also goes through the palette window, so its answer is queued. It is only queued
        // when the picture is expected to open.
        if (c.opened)
            dialogs.paletResults.push_back(c.picture == none ? PaletteColor(14) : PaletteColor(15));
        else
            prompter.expectRefusal(std::string("foto.bmp") + texts::kNoPaletteColours);
        dialogs.fileResults.push_back({"foto.bmp", "/w"});
        app.run(M::IDM_Pat_Open);
        prompter.verifyDone();
        EXPECT_EQ(g.pattern.PatLoaded(), c.opened);
        if (c.opened) {
            EXPECT_EQ(g.pattern.Pattern().at(1, 0), c.nearYellowBecomes);
        }
    }
    // A picture in palette colours only opens without the question.
    pictures.files["/w/pal.bmp"] = PatternGrid::fromAscii({"0F", "F4"});
    dialogs.fileResults.push_back({"pal.bmp", "/w"});
    dialogs.paletResults.push_back(PaletteColor(15));
    app.run(M::IDM_Pat_Open);
    EXPECT_EQ(g.pattern.label(), "pal.bmp ( 2 x 2 )");
}

TEST_F(ImportFixture, OkMakesANewPatternThatTheSendFileTakes) {
    struct Case {
        KnitKind kind;
        int colours;
        Dither dither;
    };
    start();
    pictures.pictures["/w/foto.png"] = sweep(400, 300);
    // One case for each KnitKind, each with its own colour count and dither.
    for (const Case c :
         {Case{KnitKind::TwoColours, 2, Dither::None}, Case{KnitKind::ColourChanger, 6, Dither::Ordered},
          Case{KnitKind::MultiColourRows, 4, Dither::ErrorDiffusion}}) {
        ImportSettings seen;
        EXPECT_EQ(import("foto.png",
                         [&](ImportPictureForm& form) {
                             ImportSettings s = form.settings();
                             s.width = 40;
                             s.kind = c.kind;
                             s.colours = c.colours;
                             s.dither = c.dither;
                             form.change(s);
                             // Read back after change, so the check at 102 proves the window kept
                             // the kind it was given.
                             seen = form.settings();
                             return true;
                         }),
                  Outcome::Done);
        EXPECT_EQ(seen.kind, c.kind);
        EXPECT_EQ(g.pattern.PatWidth(), 40);
        // A 400 x 300 picture made 40 stitches wide keeps its 4:3 shape: 40 * 300 / 400 = 30 rows.
        EXPECT_EQ(g.pattern.PatHeight(), 30);
        EXPECT_EQ(g.pattern.label(), "Naamloos ( 40 x 30 )");
        EXPECT_TRUE(g.pattern.PatLoaded());
        EXPECT_FALSE(g.pattern.PatChanged());
        EXPECT_TRUE(g.pattern.PatFileName().empty());
        EXPECT_EQ(g.pattern.EditBak(), g.pattern.Pattern()) << "undo starts from the imported pattern";
        // With the undo copy equal to the new pattern, "Herstel" has nothing to undo and stays
        // disabled.
        EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Herstel));
        // The background becomes the colour used most in the imported pattern, and the drawing
        // colour differs from it.
        EXPECT_EQ(picture::commonestColour(g.pattern.Pattern()), g.pattern.BackColor);
        EXPECT_NE(g.pattern.DrawColor, g.pattern.BackColor);
        // "&In  VerzendBestand" places it without a refusal.
        if (c.kind == KnitKind::MultiColourRows)
            prompter.expect(
                {Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle});
        // Marking the send file saved at its origin makes SendFileChanged at 120 show only what
        // IDM_PAT_ToVB did.
        g.sendFile.saved(g.sendFile.origin());
        app.run(M::IDM_PAT_ToVB);
        prompter.verifyDone();
        EXPECT_TRUE(g.sendFile.SendFileChanged()) << static_cast<int>(c.kind);
        // Without this the next loop pass would find unsaved changes and first ask the save
        // question (see the test at 130).
        g.pattern.markSaved();
    }
    // front() is the first import's chooser; every pass asks with the same title, filter and mode.
    const auto& chooser = dialogs.fileRequests.front();
    EXPECT_EQ(chooser.title, texts::kImportChooserTitle);
    EXPECT_EQ(chooser.fileFilter, "*.BMP;*.PNG;*.JPG;*.JPEG;*.GIF");
    EXPECT_EQ(chooser.mode, ChooserMode::Open);
    EXPECT_EQ(pictures.decodeBounds.front(), (std::pair<int, int>{800, 1600}));
}

// An edited pattern brings kAskSavePattern before anything else. Cancel returns Cancelled before
// the file chooser is even requested.
TEST_F(ImportFixture, TheSaveQuestionComesFirstAndCancelKeepsThePattern) {
    start();
    newPattern(10, 10);
    g.pattern.markEdited();
    prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    EXPECT_EQ(app.pictureImport().IDM_Pat_Import_Click(), Outcome::Cancelled);
    EXPECT_TRUE(dialogs.fileRequests.empty());

    // Cancelled in the chooser, and in the window: nothing changes.
    g.pattern.markSaved();
    const PatternGrid before = g.pattern.Pattern();
    // An empty name and folder is how the chooser reports Cancel.
    dialogs.fileResults.push_back({"", ""});
    EXPECT_EQ(app.pictureImport().IDM_Pat_Import_Click(), Outcome::Cancelled);
    pictures.pictures["/w/foto.png"] = sweep(20, 20);
    // A script returning false closes the import window without accepting, so the 10 x 10 pattern
    // and its label stay.
    EXPECT_EQ(import("foto.png", [](ImportPictureForm&) { return false; }), Outcome::Cancelled);
    EXPECT_EQ(g.pattern.Pattern(), before);
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 10 x 10 )");
}

// Three refusals, each with the file name before its text. "tekst.gif" is known to neither picture
// table and so is no picture. "huge.png" is too large. "weg.jpg" cannot be opened, and the system
// reason follows after "\r".
TEST_F(ImportFixture, AFileThatIsNoPictureIsRefused) {
    start();
    pictures.tooLarge.insert("/w/huge.png");
    pictures.cannotOpen["/w/weg.jpg"] = "No such file or directory";
    for (const auto& [name, text] :
         {std::pair<std::string, std::string>{"tekst.gif", texts::kNotAPicture},
          {"huge.png", texts::kPictureTooLarge},
          {"weg.jpg", std::string(texts::kCannotReadFile) + "\rNo such file or directory"}}) {
        prompter.expectRefusal(name + text);
        // No script is passed because each refusal comes before the window would open.
        EXPECT_EQ(import(name, nullptr), Outcome::Refused);
        prompter.verifyDone();
    }
    EXPECT_FALSE(g.pattern.PatLoaded());
}

TEST_F(ImportFixture, KnittedProportionsAskForTheGaugeOnce) {
    start();
    pictures.pictures["/w/vierkant.png"] = sweep(300, 300);
    // Queued once; a second gauge request would find the queue empty.
    dialogs.gaugeResults.push_back({28, 40});
    import("vierkant.png", [](ImportPictureForm& form) {
        ImportSettings s = form.settings();
    s.width = 100;
    form.change(s);
    // Without knitted proportions a square picture 100 stitches wide gets 100 rows and a stitch
    // aspect of 1.
    EXPECT_EQ(form.rows(), 100);
    EXPECT_DOUBLE_EQ(form.stitchAspect(), 1.0);
    s.toScale = true;
    form.change(s); // no gauge yet: the gauge window
    // With gauge 28/40 the rows grow by 40 / 28: 100 * 40 / 28 = 142.86, shown as 142.
    EXPECT_EQ(form.rows(), 142);
    EXPECT_EQ(form.preview().height(), 142);
    // 28 / 40 = 0.7.
    EXPECT_DOUBLE_EQ(form.stitchAspect(), 0.7); // a stitch is wider than tall
    s.toScale = false;
    form.change(s);
    s.toScale = true;
    // Toggling off and on again must reuse the stored gauge, which the single gaugeOwners entry at
    // 185 confirms.
    form.change(s); // the gauge is there now: no window
    return true;
});
EXPECT_EQ(dialogs.gaugeOwners.size(), 1u);
EXPECT_EQ(g.gauge.StitchesPer10cm, 28);
EXPECT_EQ(g.pattern.PatHeight(), 142);
// The next import starts from these choices.
EXPECT_TRUE(app.pictureImport().lastSettings().toScale);
} // namespace

// Multi-colour rows of 4 yarns allow 100 rows; a square picture 100 stitches
// wide in knitted proportions at 28/40 wants 142. The pattern becomes 70
// stitches wide, 100 rows; the next import starts from the width chosen.
TEST_F(ImportFixture, TheRowLimitMakesThePatternNarrowerNotSquashed) {
    start();
    g.gauge.StitchesPer10cm = 28;
    g.gauge.RowsPer10cm = 40;
    pictures.pictures["/w/vierkant.png"] = sweep(300, 300);
    EXPECT_EQ(import("vierkant.png",
                     [](ImportPictureForm& form) {
                         ImportSettings s = form.settings();
                         s.width = 100;
                         s.toScale = true;
                         s.kind = KnitKind::MultiColourRows;
                         s.colours = 4;
                         form.change(s);
                         EXPECT_EQ(form.maxRows(), 100);
                         EXPECT_EQ(form.rows(), 100);
                         // Rows are capped at maxRows 100. The width then follows from the gauge,
                         // 100 * 28 / 40 = 70, while the width setting stays 100.
                         EXPECT_EQ(form.width(), 70);
                         EXPECT_EQ(form.settings().width, 100);
                         return true;
                     }),
              Outcome::Done);
    EXPECT_EQ(g.pattern.PatWidth(), 70);
    EXPECT_EQ(g.pattern.PatHeight(), 100);
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 70 x 100 )");
    EXPECT_EQ(app.pictureImport().lastSettings().width, 100);
}

TEST_F(ImportFixture, FixedYarnsAreChosenWithThePalette) {
    start();
    pictures.pictures["/w/foto.png"] = sweep(60, 60);
    // Two palette answers for the two chooseYarn calls: the first picks 12, the second picks 0.
    dialogs.paletResults.push_back(PaletteColor(12));
    dialogs.paletResults.push_back(PaletteColor(0));
    import("foto.png", [](ImportPictureForm& form) {
        ImportSettings s = form.settings();
    s.fixedYarns = true;
    s.yarns = {0, 15};
    form.change(s);
    form.chooseYarn(1); // white becomes light red
    EXPECT_EQ(form.settings().yarns, (std::vector<int>{0, 12}));
    form.chooseYarn(1); // black is yarn 0 already: the two trade places
    EXPECT_EQ(form.settings().yarns, (std::vector<int>{12, 0}));
    EXPECT_EQ(form.yarns(), (std::vector<int>{12, 0}));
    return true;
});
EXPECT_EQ(dialogs.paletRequests.back().caption, texts::kImportChooseYarn);
// Fixed yarns restrict every stitch of the result to the two chosen palette colours.
for (Rgb c : g.pattern.Pattern().pixels())
    EXPECT_TRUE(c == PaletteColor(0) || c == PaletteColor(12));
} // namespace lorvan::test

} // namespace
} // namespace lorvan::test
