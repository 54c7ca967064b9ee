// The window with files and memories a knitter may come across: a pattern
// that would leave a KH-930's memory nearly full is asked about (Ja/Nee,
// Nee the default), and "&Openen" of a 1 GB image of a memory card is
// refused at once by its size.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "modal_script.h"
#include "real_app_fixture.h"
#include "sendfile/mem_image.h"
#include "sendfile/texts.h"
#include "ui/app/main_window.h"

namespace lorvan::test {
namespace {

class MemoryRoomWindow : public RealAppFixture {};

// Each row gets its one colour-0 stitch at column (y * 3) % 140, for example row 50 at 150 % 140 =
// 10; below 96 rows no two rows match, since 3 * (y - y') is never a multiple of 140.
TEST_F(MemoryRoomWindow, ANearlyFull930IsAskedAboutWithNeeTheDefault) {
    PatternGrid large(140, 96, PaletteColor(15));
    for (int y = 0; y < 96; ++y)
        large.set((y * 3) % 140, y, PaletteColor(0));
    // Nee runs first, then Ja; each pass starts again from an empty KH-930 image and the same
    // pattern, so the Ja pass does not see what the Nee pass left.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::No ? "Nee" : "Ja");
        sendfile::MemImage empty;
        sendfile::makeEmptyImage(empty, sendfile::Machine::Kh930);
        g.sendFile.replace(empty, g.sendFile.origin(), false);
        // Kept so that the Nee pass can check the image is left exactly as it was.
        const sendfile::MemImage before = g.sendFile.memImage();
        g.pattern.replace(large, PatternName{"GROOT.BPT"}, OpenPattern::Changed::No);
        g.pattern.BackColor = PaletteColor(15);
        g.pattern.DrawColor = PaletteColor(0);
        ModalScript script;
        // The question's text is compared with its carriage returns turned into line feeds, the
        // form the box shows.
        script.then([answer](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box) << w->metaObject()->className();
            EXPECT_EQ(box->text().toStdString(),
                      QString::fromUtf8(texts::kAskNearlyFull).replace('\r', '\n').toStdString());
            ASSERT_TRUE(box->button(QMessageBox::No));
            ASSERT_TRUE(box->button(QMessageBox::Yes));
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            box->button(answer)->click();
        });
        // The question comes up while this menu item runs; the script step answers it.
        choose(MenuId::IDM_Pat, MenuId::IDM_PAT_ToVB);
        ASSERT_TRUE(script.done());
        if (answer == QMessageBox::No) {
            EXPECT_TRUE(g.sendFile.memImage() == before);
            EXPECT_FALSE(g.sendFile.SendFileChanged());
        } else {
            // Ja stores the pattern as the directory's first entry, 140 stitches wide.
            EXPECT_EQ(g.sendFile.PatDirectory()[0].Number, 901);
            EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 140);
            EXPECT_TRUE(g.sendFile.SendFileChanged());
        }
    }
    // Marks the send file saved after the Ja pass left it changed.
    g.sendFile.saved(g.sendFile.origin());
}

TEST_F(MemoryRoomWindow, OpeningAHugeImageIsRefusedAtOnce) {
    QFile big(dir.filePath("kaart.img"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 1 << 30 is the 1073741824 bytes the refusal names.
    ASSERT_TRUE(big.resize(qint64(1) << 30)); // sparse: no room taken
    big.close();
    std::string shown;
    ModalScript script;
    // Two windows in turn: the file chooser gets the name typed and confirmed, then the refusal's
    // box is read and closed.
    script.then([](QWidget* w) { typeAndOk(w, "kaart.img"); }).then([&shown](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box) << w->metaObject()->className();
        shown = box->text().toStdString();
        box->button(QMessageBox::Ok)->click();
    });
    choose(MenuId::IDM_VB, MenuId::IDM_VB_Open);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(shown, "kaart.img kan niet gelezen worden\nHet bestand is te groot: 1073741824 bytes; een "
                     "schijfbestand of verzendbestand heeft ten hoogste 103440 bytes.");
    // A refused file leaves no disk origin behind.
    EXPECT_FALSE(g.sendFile.diskOrigin());
}

} // namespace
} // namespace lorvan::test
