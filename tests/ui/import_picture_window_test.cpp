// The import window on the offscreen platform: its controls pass every
// change to the form, show what the form made of it, and draw the preview at
// stitch proportions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "picture/importer.h"
#include "picture/texts.h"
#include "support/unscripted.h"
#include "ui/pattern/import_picture_dialog.h"

namespace lorvan::test {
namespace {

// A form over the real conversion, with a gauge of 28 stitches and 40 rows.
class GaugedForm : public ImportPictureForm {
  public:
    GaugedForm() : m_importer(picture(), 120, 90) {
        m_importer.setRowsPerStitch(40.0 / 28.0);
        ImportSettings s;
        s.width = 40;
        m_importer.apply(s);
    }
    std::vector<ImportSettings> changes;
    const ImportSettings& settings() const override { return m_importer.settings(); }
    int width() const override { return m_importer.width(); }
    int rows() const override { return m_importer.rows(); }
    int maxRows() const override { return m_importer.maxRows(); }
    int maxColours() const override { return m_importer.maxColours(); }
    const PatternGrid& preview() const override { return m_importer.result().pattern; }
    std::vector<int> yarns() const override { return m_importer.result().yarns; }
    double stitchAspect() const override { return settings().toScale ? 28.0 / 40.0 : 1.0; }
    void change(const ImportSettings& s) override {
        changes.push_back(s);
        m_importer.apply(s);
    }
    void chooseYarn(int i) override { failUnscripted("unexpected chooseYarn " + std::to_string(i)); }

  private:
    static Picture picture() {
        Picture p{120, 90, {}};
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x)
                p.pixels.push_back(makeRgb(2 * x, 2 * y, 200 - x));
        return p;
    }
    picture::Importer m_importer;
};

TEST(ImportPictureWindow, ChangesGoToTheFormAndThePreviewFollows) {
    GaugedForm form;
    ui::ImportPictureDialog dialog(form);
    dialog.resize(700, 500);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle().toStdString(), texts::kImportCaption);
    EXPECT_EQ(dialog.rowsBox()->value(), 30);
    EXPECT_FALSE(dialog.rowsBox()->isEnabled()) << "rows follow the picture";

    dialog.widthBox()->setValue(60);
    EXPECT_EQ(form.changes.back().width, 60);
    EXPECT_EQ(dialog.rowsBox()->value(), 46); // 60 x 90 / 120 = 45: the nearest even, rounding up
    EXPECT_EQ(form.preview().width(), 60);
    const QSizeF square = dialog.preview()->cell();
    EXPECT_DOUBLE_EQ(square.width(), square.height());

    // Knitted proportions: more rows, each stitch drawn wider than tall.
    dialog.toScale()->click();
    EXPECT_TRUE(form.settings().toScale);
    EXPECT_EQ(dialog.rowsBox()->value(), 64); // 45 x 40 / 28 = 64.3
    const QSizeF stitch = dialog.preview()->cell();
    EXPECT_GT(stitch.width(), stitch.height());

    // Rows of the knitter's own.
    dialog.rowsAuto()->click();
    EXPECT_TRUE(dialog.rowsBox()->isEnabled());
    dialog.rowsBox()->setValue(20);
    EXPECT_EQ(form.preview().height(), 20);

    // The threshold belongs to two colours; the colour changer takes up to 8.
    EXPECT_TRUE(dialog.threshold()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.colours()->isEnabled());
    dialog.kind()->setCurrentIndex(1);
    EXPECT_EQ(form.settings().kind, KnitKind::ColourChanger);
    EXPECT_FALSE(dialog.threshold()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.colours()->maximum(), 8);
    dialog.colours()->setValue(5);
    EXPECT_EQ(form.yarns().size(), 5u);
    EXPECT_TRUE(dialog.yarnButton(4)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.yarnButton(5)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.yarnButton(0)->isEnabled()) << "automatic yarns are not chosen by hand";

    dialog.findChild<QPushButton*>("OK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Multi-colour rows of 4 yarns allow 100 rows (400 passes). The picture in
// knitted proportions at 100 stitches wants 107: the window says so beside
// the rows and the pattern gets narrower, while the chosen width stays.
TEST(ImportPictureWindow, TheRowLimitIsShownAndKeepsTheProportions) {
    GaugedForm form;
    ui::ImportPictureDialog dialog(form);
    dialog.resize(700, 500);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_NE(dialog.rowsLimit(), nullptr);
    EXPECT_EQ(dialog.rowsLimit()->text().toStdString(), "max. 400");
    dialog.toScale()->click();
    dialog.widthBox()->setValue(100);
    dialog.kind()->setCurrentIndex(2);
    dialog.colours()->setValue(4);
    EXPECT_EQ(dialog.rowsBox()->value(), 100);
    EXPECT_EQ(dialog.rowsLimit()->text().toStdString(), "max. 100, daarom 94 steken breed");
    EXPECT_TRUE(dialog.rowsLimit()->isVisibleTo(&dialog));
    EXPECT_EQ(form.preview().width(), 94); // 94 x 90 / 120 x 40 / 28 = 100.7: 100 rows
    EXPECT_EQ(dialog.widthBox()->value(), 100);
    // Two yarns knit no passes: the chosen width again.
    dialog.colours()->setValue(2);
    EXPECT_EQ(dialog.rowsLimit()->text().toStdString(), "max. 400");
    EXPECT_EQ(form.preview().width(), 100);
    EXPECT_EQ(dialog.rowsBox()->value(), 108); // 107.1: the nearest even number
}

} // namespace
} // namespace lorvan::test
