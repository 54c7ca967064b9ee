// Taking patterns out of the send file in the real windows: each yarn-colour
// question shows the colour its "OK" takes, and a pattern put back into a
// saved send file leaves nothing to ask about when the next one comes out.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "modal_script.h"
#include "real_app_fixture.h"
#include "sendfile/texts.h"
#include "ui/app/edit_pic.h"
#include "ui/app/main_window.h"
#include "ui/app/translation.h"
#include "ui/pattern/palet_dialog.h"
#include "ui/sendfile/patterns_form.h"

namespace lorvan::test {
namespace {

class TakeOut : public RealAppFixture {
  protected:
    // A 4 x 4 pattern of three colours, one contrast yarn per row pair (a
    // colour-changer pattern), put into the send file as 901.
    void placeColourChangerPattern() {
        g.pattern.replace(PatternGrid(4, 4, PaletteColor(15)), g.pattern.name(),
                          lorvan::OpenPattern::Changed::AsBefore);
        g.pattern.editableGrid().set(0, 3, PaletteColor(4));
        g.pattern.editableGrid().set(0, 2, PaletteColor(4));
        g.pattern.editableGrid().set(1, 1, PaletteColor(9));
        g.pattern.editableGrid().set(1, 0, PaletteColor(9));
        g.pattern.BackColor = PaletteColor(15);
        choose(MenuId::IDM_Pat, MenuId::IDM_PAT_ToVB);
        ASSERT_EQ(g.pattern.SourcePatNo(), 901);
    }
    static void pickFirstPattern(QWidget* w) {
        auto* form = qobject_cast<ui::PatternsForm*>(w);
        ASSERT_TRUE(form) << modal_detail::describe(w);
        form->list()->setCurrentRow(0);
        form->okButton()->click();
    }
    static void colour(QWidget* w, int index) {
        auto* palet = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(palet) << modal_detail::describe(w);
        palet->Col_Click(index);
        palet->OKBut_Click();
    }
};

TEST_F(TakeOut, EachYarnQuestionShowsTheColourOkTakes) {
    placeColourChangerPattern();
    std::vector<Rgb> shown, taken;
    const auto acceptOffered = [&](QWidget* w) {
        auto* palet = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(palet) << modal_detail::describe(w);
        EXPECT_TRUE(palet->windowTitle().startsWith(ui::trText(texts::kChooseYarnColour)));
        auto* current = palet->findChild<ui::ColourBox*>("Current");
        ASSERT_TRUE(current);
        shown.push_back(current->colour());
        taken.push_back(palet->choice());
        palet->OKBut_Click(); // the colour offered, as it stands
    };
    ModalScript script;
    script.then(pickFirstPattern)
        .then([](QWidget* w) { colour(w, 15); }) // the background
        .then(acceptOffered)
        .then(acceptOffered);
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_FromVB);
    ASSERT_TRUE(script.done());
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(shown, taken) << "the box shows what \"OK\" takes";
    EXPECT_NE(taken[0], taken[1]);
    EXPECT_EQ(g.pattern.Pattern().at(0, 3), taken[0]);
    EXPECT_EQ(g.pattern.Pattern().at(1, 0), taken[1]);
}

TEST_F(TakeOut, APatternPutBackIntoASavedSendFileLeavesNothingToAsk) {
    placeColourChangerPattern();
    ModalScript save;
    save.then([](QWidget* w) { typeAndOk(w, "trui"); });
    choose(MenuId::IDM_VB, MenuId::IDM_VB_SaveAs);
    ASSERT_TRUE(save.done());

    // Out, drawn on, back in its place, the send file saved.
    ModalScript out;
    out.then(pickFirstPattern)
        .then([](QWidget* w) { colour(w, 15); })
        .then([](QWidget* w) { colour(w, 4); })
        .then([](QWidget* w) { colour(w, 9); });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_FromVB);
    ASSERT_TRUE(out.done());
    QTest::mouseClick(window->editPic(), Qt::LeftButton, {}, QPoint(1 + 3 * g.view.CellWidth + 2, 2));
    ASSERT_TRUE(g.pattern.PatChanged());
    ModalScript replace;
    replace.then([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box) << modal_detail::describe(w);
        box->button(QMessageBox::Yes)->click();
    });
    choose(MenuId::IDM_Pat, MenuId::IDM_PAT_ToVB);
    ASSERT_TRUE(replace.done());
    choose(MenuId::IDM_VB, MenuId::IDM_VB_Save);
    ASSERT_FALSE(g.sendFile.SendFileChanged());

    // The next one comes out at once: the pattern chooser is the first window.
    ModalScript next;
    next.then(pickFirstPattern)
        .then([](QWidget* w) { colour(w, 15); })
        .then([](QWidget* w) { colour(w, 4); })
        .then([](QWidget* w) { colour(w, 9); });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_FromVB);
    EXPECT_TRUE(next.done());
    EXPECT_EQ(g.pattern.SourcePatNo(), 901);
    EXPECT_FALSE(g.pattern.PatChanged());
}

} // namespace
} // namespace lorvan::test
