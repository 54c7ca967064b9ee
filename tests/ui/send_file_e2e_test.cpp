// The send file as a knitter uses it from the main window: a pattern is
// placed into the memory image, the image is saved as a send file, a new
// image is started, the file is opened again and the pattern taken out of it
// through the "Kies Patroonnummer" window and the colour questions. Real
// windows, real files.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "modal_script.h"
#include "real_app_fixture.h"
#include "ui/app/edit_pic.h"
#include "ui/app/main_window.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/pattern/palet_dialog.h"
#include "ui/sendfile/patterns_form.h"

namespace lorvan::test {

using namespace lorvan::pattern;

class SendFileEndToEnd : public RealAppFixture {
  protected:
    static void colour(QWidget* w, int index) {
        auto* palet = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(palet) << w->metaObject()->className();
        palet->Col_Click(index);
        palet->OKBut_Click();
    }
};

TEST_F(SendFileEndToEnd, PlaceSaveReopenAndTakeOut) {
    // A 24 x 60 two-colour pattern: white background, red stripes.
    g.pattern.replace(PatternGrid(24, 60, PaletteColor(15)), g.pattern.name(),
                      lorvan::OpenPattern::Changed::AsBefore);
    for (int y = 0; y < 60; y += 3)
        for (int x = y % 24; x < 24; x += 5)
            g.pattern.editableGrid().set(x, y, PaletteColor(4));
    g.pattern.BackColor = PaletteColor(15);
    g.pattern.DrawColor = PaletteColor(4);
    const PatternGrid original = g.pattern.Pattern();

    QStringList unexpected;
    choose(MenuId::IDM_Pat, MenuId::IDM_PAT_ToVB);
    EXPECT_EQ(g.sendFile.PatDirectory()[0].Number, 901);
    EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 24);
    EXPECT_EQ(g.pattern.SourcePatNo(), 901);
    EXPECT_TRUE(g.sendFile.SendFileChanged());

    ModalScript save;
    save.then([](QWidget* w) { typeAndOk(w, "breiwerk"); });
    choose(MenuId::IDM_VB, MenuId::IDM_VB_SaveAs);
    ASSERT_TRUE(save.done());
    QFile file(dir.filePath("breiwerk.BVB"));
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 32768);
    EXPECT_FALSE(g.sendFile.SendFileChanged());

    choose(MenuId::IDM_VB, MenuId::IDM_VB_New);
    EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 0);

    ModalScript open;
    open.then([](QWidget* w) { typeAndOk(w, "BREIWERK"); });
    choose(MenuId::IDM_VB, MenuId::IDM_VB_Open);
    ASSERT_TRUE(open.done());
    EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 24);

    // Take it out: the pattern chooser, then the colours it asks for.
    g.pattern.editableGrid().fill(PaletteColor(0));
    ModalScript takeOut;
    takeOut
        .then([](QWidget* w) {
            auto* form = qobject_cast<ui::PatternsForm*>(w);
            ASSERT_TRUE(form) << w->metaObject()->className();
            ASSERT_EQ(form->list()->count(), 1);
            form->list()->setCurrentRow(0);
            form->okButton()->click();
        })
        .then([&](QWidget* w) {
            if (qobject_cast<ui::PaletDialog*>(w)) return colour(w, 15);
            if (auto* box = qobject_cast<QMessageBox*>(w)) unexpected << box->text();
        })
        .then([&](QWidget* w) {
            if (qobject_cast<ui::PaletDialog*>(w)) return colour(w, 4);
            if (auto* box = qobject_cast<QMessageBox*>(w)) unexpected << box->text();
        })
        .then([&](QWidget* w) {
            if (qobject_cast<ui::PaletDialog*>(w)) return colour(w, 15);
            if (auto* box = qobject_cast<QMessageBox*>(w)) unexpected << box->text();
        });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_FromVB);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(" | ").toStdString();
    EXPECT_EQ(g.pattern.Pattern().toAscii(), original.toAscii());
    EXPECT_EQ(g.pattern.SourcePatNo(), 901);
    EXPECT_TRUE(window->editPic()->isVisible());
}

} // namespace lorvan::test
