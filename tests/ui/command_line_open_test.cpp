// A file handed to the program on its command line (a double-click in the
// file manager) opens with the real windows and real files as "&Openen" of
// its menu would, and the program's windows carry its icon.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/texts.h"
#include "modal_script.h"
#include "real_app_fixture.h"
#include "sendfile/mem_image.h"

#include "ui/pattern/file_form_dialog.h"
#include "ui/pattern/palet_dialog.h"

namespace lorvan::test {
namespace {

using sendfile::kMemImageSize;
using sendfile::makeEmptyImage;
using sendfile::MemImage;

class CommandLineOpen : public RealAppFixture {
  protected:
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The text of the one message box that comes up, closed with OK.
    static ModalScript::Step readMessage(QString& text) {
        return [&text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        };
    }
};

TEST_F(CommandLineOpen, APatternFileOpensWithItsColourQuestion) {
    std::string error;
    ASSERT_TRUE(
        pictures.save(dir.filePath("Golf.bpt").toStdString(), PatternGrid::fromAscii({"0F4", "F40"}), error));
    ModalScript script;
    script.then([](QWidget* w) {
        auto* palet = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(palet);
        palet->Col_Click(4);
        palet->OKBut_Click();
    });
    EXPECT_EQ(program->openFile(dir.filePath("Golf.bpt")), Outcome::Done);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(g.pattern.label(), "Golf.bpt ( 3 x 2 )");
    EXPECT_EQ(window->patternLabel()->text(), "Golf.bpt ( 3 x 2 )");
    EXPECT_EQ(g.pattern.PatDir(), QDir(dir.path()).absolutePath().toStdString());
}

// A relative name is found in the current directory, and a send file in
// capitals opens into the send-file menu's state.
TEST_F(CommandLineOpen, ASendFileByARelativeName) {
    MemImage image;
    makeEmptyImage(image);
    write("TRUI.BVB", QByteArray(reinterpret_cast<const char*>(image.bytes().data()), kMemImageSize));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const Outcome outcome = program->openFile("TRUI.BVB");
    QDir::setCurrent(before);
    EXPECT_EQ(outcome, Outcome::Done);
    EXPECT_EQ(g.sendFile.SendFileName(), "TRUI.BVB");
    EXPECT_EQ(g.sendFile.SendFileDir(), QDir(dir.path()).absolutePath().toStdString());
}

// A damaged file gives the very message the menu gives for it.
TEST_F(CommandLineOpen, ABadFileGivesTheMenusMessage) {
    write("kapot.bpt", "geen plaatje");
    QString fromMenu;
    ModalScript menu;
    menu.then([](QWidget* w) {
            auto* d = qobject_cast<ui::FileFormDialog*>(w);
            ASSERT_TRUE(d);
            d->nameBox()->setFocus();
            d->nameBox()->selectAll();
            QTest::keyClicks(d->nameBox(), "kapot.bpt");
            d->okButton()->click();
        })
        .then(readMessage(fromMenu));
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_Open);
    ASSERT_TRUE(menu.done());

    QString fromCommandLine;
    ModalScript named;
    named.then(readMessage(fromCommandLine));
    EXPECT_EQ(program->openFile(dir.filePath("kapot.bpt")), Outcome::Refused);
    ASSERT_TRUE(named.done());
    EXPECT_EQ(fromCommandLine, "kapot.bpt is geen patroonbestand");
    EXPECT_EQ(fromCommandLine, fromMenu);
    EXPECT_FALSE(g.pattern.PatLoaded());
}

// A file that is not there (a name mistyped on the command line) is said to
// be unreadable, with the system's reason, not to be no pattern.
TEST_F(CommandLineOpen, AFileThatIsNotThereSaysSo) {
    for (const char* name : {"weg.bpt", "weg.jpg"}) {
        QString message;
        ModalScript script;
        script.then(readMessage(message));
        EXPECT_EQ(program->openFile(dir.filePath(name)), Outcome::Refused);
        ASSERT_TRUE(script.done());
        EXPECT_EQ(message, QString(name) + " kan niet gelezen worden\nNo such file or directory");
    }
    EXPECT_FALSE(g.pattern.PatLoaded());
}

TEST_F(CommandLineOpen, AnUnknownKindIsNamedInTheMessage) {
    write("notities.txt", "breien");
    QString message;
    ModalScript script;
    script.then(readMessage(message));
    EXPECT_EQ(program->openFile(dir.filePath("notities.txt")), Outcome::Refused);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(message, QString("notities.txt") + texts::kUnknownFileKind);
}

TEST(ProgramIcon, EverySizeOfTheIconTheme) {
    const QIcon icon = ui::programIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage picture = icon.pixmap(size, size).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size)) << size;
        // Transparent corners around the chart, the chart's paper in the middle.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255) << size;
    }
}

} // namespace
} // namespace lorvan::test
