// The technique in the knitted view, with the real windows and a real
// pattern file: chosen in the window with its settings, the places that
// break its rules counted and their reason shown where the pointer rests,
// the choice kept without touching the pattern file, and the question of
// "In  VerzendBestand" in a real message box with the warnings to read.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "knit/rule_check.h"
#include "knit/technique_store.h"
#include "modal_script.h"
#include "real_app_fixture.h"
#include "ui/knit/knit_view_window.h"
#include "ui/pattern/palet_dialog.h"

namespace lorvan::test {
namespace {

using M = MenuId;

class KnitTechniqueWindow : public RealAppFixture {
  protected:
    // Four stitches, six rows; stitch 1 set on the bottom five rows: as
    // reversed tuck on KC I, needle R1 tucks five rows in a row over L2 … R2.
    const PatternGrid column = PatternGrid::fromAscii({"FFFF", "F0FF", "F0FF", "F0FF", "F0FF", "F0FF"});

    QByteArray bytesOf(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void openPattern(const QString& file) {
        std::string error;
        ASSERT_TRUE(pictures.save(file.toStdString(), column, error)) << error;
        ModalScript script;
        // Whether the background colour is asked depends on the colours.
        script.then([](QWidget* w) {
            auto* palet = qobject_cast<ui::PaletDialog*>(w);
            ASSERT_TRUE(palet);
            palet->Col_Click(15);
            palet->OKBut_Click();
        });
        ASSERT_EQ(program->openFile(file), Outcome::Done);
        ASSERT_EQ(g.pattern.BackColor, PaletteColor(15));
    }
    ui::KnitViewWindow* openView() {
        choose(M::IDM_Afbeelding, M::IDM_Breiwerk);
        auto* w = window->findChild<ui::KnitViewWindow*>("Breiwerk");
        EXPECT_TRUE(w);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->findChild<ui::NeedleSpinBox*>("NaaldenVan")->setNeedle(-2);
            w->findChild<ui::NeedleSpinBox*>("NaaldenTot")->setNeedle(2);
        }
        return w;
    }
    static void chooseTechnique(ui::KnitViewWindow* w, knit::Technique t) {
        auto* box = w->findChild<QComboBox*>("Techniek");
        box->setCurrentIndex(box->findData(static_cast<int>(t)));
    }
    static void pointAt(ui::KnitViewWindow* w, int column, int row) {
        const knit::KnitView* view = w->view();
        const QPoint at(knit::kRowRulerWidth + (view->columnLeft(column) + view->columnLeft(column + 1)) / 2 -
                            w->originX(),
                        view->rowTop(row) + view->rowPixels() / 2 - w->originY());
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->canvas()->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->canvas(), &move);
    }
};

TEST_F(KnitTechniqueWindow, ChosenWithItsSettingsAndTheWarningsMarkedAndTold) {
    const QString file = dir.filePath("Kolom.bpt");
    openPattern(file);
    const QByteArray before = bytesOf(file);
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QComboBox*>("Techniek")->currentData().toInt(),
              static_cast<int>(knit::Technique::FairIsle));
    EXPECT_FALSE(w->findChild<QLabel*>("OmgekeerdUitleg")->isVisible());

    chooseTechnique(w, knit::Technique::Tuck);
    // Tuck's usual settings, the note beside the colour reverse, the count.
    EXPECT_TRUE(w->findChild<QCheckBox*>("KC1")->isChecked());
    EXPECT_TRUE(w->findChild<QCheckBox*>("Omgekeerd")->isChecked());
    EXPECT_TRUE(w->findChild<QCheckBox*>("BeideRichtingen")->isVisible());
    EXPECT_TRUE(w->findChild<QLabel*>("OmgekeerdUitleg")->isVisible());
    EXPECT_FALSE(w->findChild<QSpinBox*>("GladdeToeren")->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>("AantalWaarschuwingen")->text(), "1");
    EXPECT_TRUE(w->view()->drawsTechnique());

    // The reason where the pointer rests on the mark (R1 is column 1 of the
    // right side; picture row 7 of two repeats is knitted row 5), none
    // beside it.
    const knit::RuleWarning warning = w->view()->warnings().at(0);
    pointAt(w, 1, 7);
    EXPECT_EQ(w->canvas()->toolTip().toStdString(), knit::warningLine(warning));
    pointAt(w, 2, 7);
    EXPECT_TRUE(w->canvas()->toolTip().isEmpty());

    // One button: every other row, no warning any more.
    w->findChild<QCheckBox*>("BeideRichtingen")->setChecked(false);
    EXPECT_EQ(w->findChild<QLabel*>("AantalWaarschuwingen")->text(), "0");

    // Kept for the pattern in the settings; the pattern file as it was.
    EXPECT_EQ(knit::loadTechnique(settings, column)->technique, knit::Technique::Tuck);
    EXPECT_FALSE(knit::loadTechnique(settings, column)->bothDirections);
    EXPECT_FALSE(g.pattern.PatChanged());
    EXPECT_EQ(bytesOf(file), before);

    // Transfer lace: its plain rows, no carriage setting.
    chooseTechnique(w, knit::Technique::Lace);
    EXPECT_TRUE(w->findChild<QSpinBox*>("GladdeToeren")->isVisible());
    EXPECT_FALSE(w->findChild<QCheckBox*>("KC1")->isVisible());
    EXPECT_EQ(bytesOf(file), before);
}

TEST_F(KnitTechniqueWindow, InVerzendBestandAsksWithTheWarningsToRead) {
    const QString file = dir.filePath("Kolom.bpt");
    openPattern(file);
    ui::KnitViewWindow* w = openView();
    ASSERT_TRUE(w);
    chooseTechnique(w, knit::Technique::Tuck);
    for (const bool yes : {false, true}) {
        QString text, details;
        ModalScript script;
        script.then([&](QWidget* box) {
            auto* b = qobject_cast<QMessageBox*>(box);
            ASSERT_TRUE(b);
            text = b->text();
            details = b->detailedText();
            EXPECT_EQ(b->defaultButton(), b->button(QMessageBox::Yes));
            b->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        choose(M::IDM_Pat, M::IDM_PAT_ToVB);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(text, "Dit patroon heeft 1 waarschuwingen voor tuck. Toch plaatsen?");
        EXPECT_EQ(details,
                  "Toer 5, naald R1: Te veel tucktoeren: Een naald tuckt 5 toeren achter elkaar; meer "
                  "dan 4 houdt de steek niet.");
        EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches > 0, yes);
    }
}

} // namespace
} // namespace lorvan::test
