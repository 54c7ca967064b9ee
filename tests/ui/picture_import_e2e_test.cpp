// A photo made elsewhere, through "Afbeelding i&mporteren..." of the real
// main window: the program's file chooser, the import window with the
// knitter's choices, then straight into the send file without a refusal.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "modal_script.h"
#include "real_app_fixture.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/pattern/import_picture_dialog.h"

namespace lorvan::test {
namespace {

class PictureImportRoad : public RealAppFixture {
  protected:
    // A photo-like picture: a warm gradient with a dark disc and a pale band.
    void writePhoto(const QString& name) {
        QImage photo(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixelColor(x, y, QColor(230, 60 + x, 40 + y / 2));
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 30, 110));
        painter.drawEllipse(QPoint(60, 60), 35, 35);
        painter.setBrush(QColor(235, 235, 225));
        painter.drawRect(0, 95, 160, 12);
        painter.end();
        ASSERT_TRUE(photo.save(dir.filePath(name)));
    }
};

TEST_F(PictureImportRoad, APhotoBecomesAColourChangerPatternThatGoesIntoTheSendFile) {
    writePhoto("foto.png");

    ModalScript script;
    script
        .then([](QWidget* w) {
            auto* chooser = qobject_cast<ui::FileFormDialog*>(w);
            ASSERT_TRUE(chooser);
            chooser->nameBox()->selectAll();
            QTest::keyClicks(chooser->nameBox(), "foto.png");
            chooser->okButton()->click();
        })
        .then([](QWidget* w) {
            auto* window = dynamic_cast<ui::ImportPictureDialog*>(w);
            ASSERT_TRUE(window);
            window->widthBox()->setValue(80);
            window->kind()->setCurrentIndex(1); // colour changer
            window->colours()->setValue(4);
            window->dither()->setCurrentIndex(2); // error diffusion
            window->accept();
        });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_Import);
    ASSERT_TRUE(script.done());

    // Rows from the picture's proportions: 80 x 120 / 160.
    ASSERT_TRUE(g.pattern.PatLoaded());
    EXPECT_EQ(g.pattern.PatWidth(), 80);
    EXPECT_EQ(g.pattern.PatHeight(), 60);
    EXPECT_EQ(g.pattern.PatTitle(), "Naamloos");
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 80 x 60 )");

    // Straight into the send file: no message, no question.
    choose(MenuId::IDM_Pat, MenuId::IDM_PAT_ToVB);
    EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 80);
    EXPECT_TRUE(g.sendFile.SendFileChanged());
}

} // namespace
} // namespace lorvan::test
