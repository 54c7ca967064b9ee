// The whole road of a pattern file as a knitter takes it: "&Nieuw" with its
// dialog and colour chooser, "Ops&laan als" through the program's own file
// chooser onto disk, and "&Openen" of that file again. Real windows, a real
// directory, real bitmap files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "modal_script.h"
#include "real_app_fixture.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/pattern/new_pat_dialog.h"
#include "ui/pattern/palet_dialog.h"

namespace lorvan::test {

using namespace lorvan::pattern;

// Shared helpers for driving the program's modal windows. An ASSERT inside a helper returns only
// from that helper, so the calling step goes on.
class EndToEnd : public RealAppFixture {
  protected:
    // Focus and select-all come first, so the typed text replaces what the box already shows
    // instead of being added to it.
    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Looks the button up by its object name anywhere below `w`. This serves buttons that have no
    // accessor, such as "PdfButt" on the print window.
    static void pressOk(QWidget* w, const char* name) { w->findChild<QPushButton*>(name)->click(); }
    // Works through the palette dialog's own click and OK handlers rather than simulated mouse
    // clicks. `index` is the palette entry that becomes the chosen colour.
    static void chooseColour(QWidget* w, int index) {
        auto* palet = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(palet);
        palet->Col_Click(index);
        palet->OKBut_Click();
    }
};

TEST_F(EndToEnd, NewSaveAsAndOpenAgain) {
    // The steps answer, in the order added, the modal windows that the menu item opens: first the
    // new-pattern dialog with 24 stitches and 60 rows, then the colour chooser.
    ModalScript script;
    script
        .then([](QWidget* w) {
            auto* d = qobject_cast<ui::NewPatDialog*>(w);
            ASSERT_TRUE(d);
            typeInto(d->steken(), "24");
            typeInto(d->toeren(), "60");
            d->okButton()->click();
        })
        .then([](QWidget* w) { chooseColour(w, 14); });
    // `choose` opens the menu first so that the item's enabled state is brought up to date.
    // `done()` then shows that every step was reached.
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_New);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(g.pattern.label(), "Naamloos ( 24 x 60 )");

    // One changed cell plus `markEdited` makes the pattern count as changed. The save below must
    // clear that again.
    g.pattern.editableGrid().set(0, 59, PaletteColor(4));
    g.pattern.markEdited();

    ModalScript save;
    save.then([](QWidget* w) {
        auto* d = qobject_cast<ui::FileFormDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Bewaar Patroon als...");
        typeInto(d->nameBox(), "Proef");
        d->okButton()->click();
    });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_Save);
    ASSERT_TRUE(save.done());
    // The name was typed as "Proef" but is written in lower case with an upper-case extension.
    EXPECT_TRUE(QFile::exists(dir.filePath("proef.BPT")));
    EXPECT_EQ(g.pattern.label(), "proef.BPT  ( 24 x 60 )");
    EXPECT_FALSE(g.pattern.PatChanged());
    // The grid as saved, compared after the reopen. Blanking the grid in between ensures the match
    // can only come from the file.
    const PatternGrid saved = g.pattern.Pattern();

    // A fresh pattern, then the file again through the chooser.
    g.pattern.editableGrid().fill(PaletteColor(0));
    ModalScript open;
    // "PROEF" in capitals must still find proef.BPT. The colour chooser that follows sets the
    // background colour, checked as BackColor 14.
    open.then([](QWidget* w) {
            auto* d = qobject_cast<ui::FileFormDialog*>(w);
            ASSERT_TRUE(d);
            typeInto(d->nameBox(), "PROEF");
            d->okButton()->click();
        })
        .then([](QWidget* w) { chooseColour(w, 14); });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_Open);
    ASSERT_TRUE(open.done());
    EXPECT_EQ(g.pattern.Pattern(), saved);
    EXPECT_EQ(g.pattern.label(), "proef.BPT ( 24 x 60 )") << "the name on disk, whatever case was typed";
    EXPECT_EQ(g.pattern.BackColor, PaletteColor(14));
}

// Whatever letter case a name is typed in, the title shows the pattern file's
// name exactly as it was written on disk.
TEST_F(EndToEnd, TheTitleIsTheNameOfTheFileOnDisk) {
    ModalScript make;
    make.then([](QWidget* w) {
            auto* d = qobject_cast<ui::NewPatDialog*>(w);
            ASSERT_TRUE(d);
            typeInto(d->steken(), "4");
            typeInto(d->toeren(), "2");
            d->okButton()->click();
        })
        .then([](QWidget* w) { chooseColour(w, 15); });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_New);
    ASSERT_TRUE(make.done());
    // One name with an upper-case extension, one with none and one with a lower-case extension.
    // Each name is different, so no replace question comes up.
    for (const char* typed : {"T1.BPT", "Trui", "mouw.bpt"}) {
        SCOPED_TRACE(typed);
        // The directory listing before each save lets the one new file be found by difference,
        // whatever case it was written in.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        ModalScript save;
        save.then([typed](QWidget* w) {
            auto* d = qobject_cast<ui::FileFormDialog*>(w);
            ASSERT_TRUE(d);
            typeInto(d->nameBox(), typed);
            d->okButton()->click();
        });
        choose(MenuId::IDM_Pat, MenuId::IDM_Pat_SaveAs);
        ASSERT_TRUE(save.done());
        QStringList written = QDir(dir.path()).entryList(QDir::Files);
        for (const QString& old : before)
            written.removeOne(old);
        ASSERT_EQ(written.size(), 1) << written.join(' ').toStdString();
        EXPECT_EQ(g.pattern.PatTitle(), written.first().toStdString());
        EXPECT_EQ(window->patternLabel()->text().toStdString(),
                  written.first().toStdString() + "  ( 4 x 2 )");
    }
}

// A chart saved as a PDF file under a name typed without an extension gets
// ".pdf" in lower case, as the chooser's other new names are.
TEST_F(EndToEnd, APdfNameWithoutExtensionGetsItInLowerCase) {
    // The picture file is written directly, with no window. Opening it then only asks for a
    // colour.
    std::string error;
    ASSERT_TRUE(
        pictures.save(dir.filePath("golf.bpt").toStdString(), PatternGrid::fromAscii({"0F", "F4"}), error));
    ModalScript open;
    open.then([](QWidget* w) { chooseColour(w, 15); });
    ASSERT_EQ(program->openFile(dir.filePath("golf.bpt")), Outcome::Done);
    ASSERT_TRUE(open.done());

    ModalScript print;
    // Printing opens two windows in turn: the print window, where the PDF button is pressed, and
    // then the file chooser for the PDF's name.
    print.then([](QWidget* w) { pressOk(w, "PdfButt"); }).then([](QWidget* w) {
        auto* d = qobject_cast<ui::FileFormDialog*>(w);
        ASSERT_TRUE(d);
        typeInto(d->nameBox(), "Kaart");
        d->okButton()->click();
    });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_Print);
    ASSERT_TRUE(print.done());
    EXPECT_TRUE(QFile::exists(dir.filePath("kaart.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("kaart.PDF")));
}

TEST_F(EndToEnd, APictureTooLargeToReadIsRefusedAsSuch) {
    // A bitmap whose header gives 10000 x 10000 pixels: far more than a
    // picture may take in memory, whatever follows the header.
    QByteArray bmp(54, '\0');
    // Writes `v` little-endian over `bytes` bytes. For example, 10000 = 0x2710 becomes 0x10, 0x27,
    // 0, 0.
    const auto put = [&bmp](int at, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, 54 + 64, 4); // file size
    put(10, 54, 4);     // offset of the pixels
    put(14, 40, 4);     // size of the info header
    put(18, 10000, 4);  // width
    put(22, 10000, 4);  // height
    put(26, 1, 2);      // planes
    put(28, 24, 2);     // bits per pixel
    // Pads the file with 64 zero bytes so that its length matches the 54 + 64 written in the
    // header's file-size field.
    bmp.append(64, '\0');
    QFile f(dir.filePath("reus.bpt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bmp);
    f.close();

    ModalScript open;
    QString message;
    // The chooser step is followed by a step that catches the refusal box. Its text is kept and
    // checked after `done()`.
    open.then([](QWidget* w) {
            auto* d = qobject_cast<ui::FileFormDialog*>(w);
            ASSERT_TRUE(d);
            typeInto(d->nameBox(), "reus");
            d->okButton()->click();
        })
        .then([&message](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_Open);
    ASSERT_TRUE(open.done());
    EXPECT_EQ(message, "reus.bpt is te groot om te openen");
    // After the refusal, no pattern counts as loaded.
    EXPECT_FALSE(g.pattern.PatLoaded());
}

TEST_F(EndToEnd, ReplacingAnExistingFileKeepsItUntilTheNewOneIsWritten) {
    std::string error;
    // The file on disk holds a 2 x 2 grid of colour 2, while the open pattern is 4 x 2 in colour
    // 4. The two are told apart when the file is read back.
    ASSERT_TRUE(
        pictures.save(dir.filePath("oud.bpt").toStdString(), PatternGrid(2, 2, PaletteColor(2)), error));
    g.pattern.replace(PatternGrid(4, 2, PaletteColor(4)), g.pattern.name(),
                      lorvan::OpenPattern::Changed::AsBefore);

    ModalScript save;
    save.then([](QWidget* w) {
            auto* d = qobject_cast<ui::FileFormDialog*>(w);
            ASSERT_TRUE(d);
            typeInto(d->nameBox(), "oud");
            d->okButton()->click();
        })
        .then([](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            // The question names the file in capitals, though it lies on disk as "oud.bpt". No is
            // the default, so Enter keeps the old file.
            EXPECT_EQ(box->text(), "Vervang bestaande OUD.BPT?");
            EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::No);
            box->button(QMessageBox::Yes)->click();
        });
    // Runs the command directly rather than through the menu, so no enabled-state check is made.
    app->run(MenuId::IDM_Pat_SaveAs);
    ASSERT_TRUE(save.done());
    // Yes was answered, so the file now holds the new grid, and the pattern keeps the lower-case
    // name found on disk.
    EXPECT_EQ(pictures.load(dir.filePath("oud.bpt").toStdString()), PatternGrid(4, 2, PaletteColor(4)));
    EXPECT_EQ(g.pattern.PatFileName(), "oud.bpt");
}

} // namespace lorvan::test
