/*
 * Drives the real Qt dialogs of the pattern screens: the new-pattern dialog's input checks, the
 * palette chooser's clicks and Herstel/close rules, the file chooser's lists, keys and fixed
 * frame, and the busy pointer. A modal dialog runs its own event loop, so each test first queues
 * its steps, with QTimer::singleShot(0, ...) or a ModalScript, and only then makes the blocking
 * call. The steps run inside that loop and must close the dialog, or else the call never returns.
 * Warnings go to a ScriptedPrompter. The host's palet() and fileForm() are read again after a call
 * returns, and later calls see what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <optional>

#include "modal_script.h"
#include "pattern/std_file_system.h"
#include "pattern/texts.h"
#include "support/scripted_prompter.h"
#include "ui/app/qt_dialog_host.h"
#include "ui/app/qt_prompter.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/pattern/new_pat_dialog.h"
#include "ui/pattern/palet_dialog.h"

namespace lorvan::test {

using namespace lorvan::pattern;

TEST(NewPatWindow, ShowsTheValuesAndChecksOnOk) {
    ScriptedPrompter prompter;
    ui::NewPatDialog d(prompter);
    // Values are shown with a leading space, so prepare(0, 0) gives " 0" in both boxes.
    d.prepare(0, 0);
    EXPECT_EQ(d.steken()->text(), " 0");
    EXPECT_EQ(d.toeren()->text(), " 0");
    EXPECT_EQ(d.windowTitle(), "Nieuw patroon");
    EXPECT_EQ(d.okButton()->toolTip(), "Bevestigen");
    EXPECT_EQ(d.cancelButton()->toolTip(), "Annuleer nieuw patroon");
    EXPECT_TRUE(d.okButton()->isDefault());

    d.steken()->setText("");
    // The letter in "6x0" is refused with a beep through the prompter, which leaves "60" and one
    // beep.
    QTest::keyClicks(d.steken(), "6x0");
    EXPECT_EQ(d.steken()->text(), "60"); // the letter was refused
    EXPECT_EQ(prompter.beeps, 1);

    // The rows box never had the focus: OK only moves the focus there.
    d.okButton()->click();
    // A result of 0 means the dialog has been neither accepted nor rejected, and no warning came
    // up.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(prompter.asked.size(), 0u);

    // The window has to be shown and exposed before setFocus can take effect; toerenFocusCount
    // confirms that the rows box had the focus, after which OK checks its value.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.toeren()->setFocus();
    QApplication::processEvents();
    EXPECT_GE(d.toerenFocusCount(), 1);
    // The rows box still holds 0, which lies outside 2 to 400.
    prompter.expectWarning("Aantal toeren tussen 2 en 400!");
    d.okButton()->click();
    // verifyDone fails the test here if the warning did not come, and empties the queue so the
    // next expectation starts clean.
    prompter.verifyDone();

    d.toeren()->setText("79");
    // 79 lies in the range but is odd.
    prompter.expectWarning("aantal toeren moet even zijn");
    d.okButton()->click();
    prompter.verifyDone();

    // 80 is in range and even, so OK accepts the dialog with 60 stitches and 80 rows.
    d.toeren()->setText("80");
    d.okButton()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.stitches(), 60);
    EXPECT_EQ(d.rows(), 80);
}

TEST(PaletWindow, ClicksChooseHerstelReturnsAndOnlyOkCloses) {
    ui::PaletDialog d;
    // Choice, current and start are all 15, so Herstel has 15 to return to.
    d.setChoice(PaletteColor(15));
    d.setCurrent(PaletteColor(15));
    d.setStart(PaletteColor(15));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto* col4 = d.findChild<ui::ColourBox*>("Col4");
    auto* col9 = d.findChild<ui::ColourBox*>("Col9");
    ASSERT_TRUE(col4 && col9);
    EXPECT_EQ(col9->geometry(), QRect(72, 112, 25, 25)); // third row, second column
    QTest::mouseClick(col4, Qt::LeftButton);
    // Of the two clicks the last one wins, and the "Current" box follows it.
    QTest::mouseClick(col9, Qt::LeftButton);
    EXPECT_EQ(d.choice(), PaletteColor(9));
    EXPECT_EQ(d.findChild<ui::ColourBox*>("Current")->colour(), PaletteColor(9));
    QTest::keyClick(&d, Qt::Key_Escape); // Herstel, the window stays
    EXPECT_EQ(d.choice(), PaletteColor(15));
    EXPECT_TRUE(d.isVisible());
    // close() is refused: the window stays visible, and only OK (Return) ends it.
    d.close();
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(col4, Qt::LeftButton);
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.choice(), PaletteColor(4));
}

TEST(PaletWindow, HostKeepsCurrentWhenTheCallerLeavesItOut) {
    ScriptedPrompter prompter;
    StdFileSystem fs;
    ui::QtDialogHost host(prompter, fs, "/");
    // The OK is queued before the blocking Palet call, so it runs inside the dialog's loop.
    QTimer::singleShot(0, [&] { host.palet()->OKBut_Click(); });
    host.Palet({"Kies achtergrondkleur", PaletteColor(2), PaletteColor(2), PaletteColor(2)});
    QTimer::singleShot(0, [&] { host.palet()->OKBut_Click(); });
    // With no current colour in the request, the "Current" box keeps the 2 set by the previous
    // call, while the title and the chosen colour follow the new request.
    const Rgb chosen = host.Palet({"Kleur voor garen 1", PaletteColor(5), PaletteColor(5), std::nullopt});
    EXPECT_EQ(chosen, PaletteColor(5));
    EXPECT_EQ(host.palet()->windowTitle(), "Kleur voor garen 1");
    EXPECT_EQ(host.palet()->findChild<ui::ColourBox*>("Current")->colour(), PaletteColor(2));
}

// The background question of an opening may be declined: Escape and the
// close box leave the chooser without a colour. Every other question keeps
// the chooser's rule (Escape is "Herstel", the close box does nothing), also
// right after a question that could be declined.
TEST(PaletWindow, EscapeOrTheCloseBoxDeclineOnlyWhereTheQuestionAllowsIt) {
    ScriptedPrompter prompter;
    StdFileSystem fs;
    ui::QtDialogHost host(prompter, fs, "/");
    // The colour 4 fills every field, so Herstel and OK without a click both lead back to 4.
    const PaletRequest request{"Kies achtergrondkleur", PaletteColor(4), PaletteColor(4), PaletteColor(4)};
    struct Case {
        const char* name;
        std::function<void(ui::PaletDialog*)> leave;
        bool declined;
    };
    // The ways of leaving: two are expected to decline, and one picks colour 9.
    const Case cases[] = {
        {"Escape", [](ui::PaletDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, true},
        {"the close box", [](ui::PaletDialog* d) { d->close(); }, true},
        {"OK after a click",
         [](ui::PaletDialog* d) {
             QTest::mouseClick(d->findChild<ui::ColourBox*>("Col9"), Qt::LeftButton);
             d->okButton()->click();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh ModalScript, because one script handles the window of one call.
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<ui::PaletDialog*>(w);
            ASSERT_TRUE(d);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
            c.leave(d);
        });
        // PaletMayAbandon gives no value when the question is declined.
        const std::optional<Rgb> chosen = host.PaletMayAbandon(request);
        EXPECT_TRUE(script.done());
        if (c.declined)
            EXPECT_FALSE(chosen.has_value());
        else
            EXPECT_EQ(chosen, PaletteColor(9));
    }

    // A question that cannot be declined, next: Escape and the close box
    // leave the window open.
    bool stayedOpen = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* d = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(d);
        QTest::keyClick(d, Qt::Key_Escape);
        d->close();
        // Visibility is read before OK, because OK closes the window.
        stayedOpen = d->isVisible();
        d->okButton()->click();
    });
    // Escape restored the start colour 4, and OK returns it.
    EXPECT_EQ(host.Palet(request), PaletteColor(4));
    EXPECT_TRUE(stayedOpen);
}

class FileFormWindow : public ::testing::Test {
  protected:
    // Each test gets its own temporary directory, which holds the files made in SetUp.
    QTemporaryDir dir;
    StdFileSystem fs;
    ScriptedPrompter prompter;
    std::unique_ptr<ui::QtDialogHost> host;

    void SetUp() override {
        // "*.BPT" matches abc.BPT and two.bpt but not y.bvb, and werk appears only among the
        // directories.
        std::ofstream(dir.filePath("abc.BPT").toStdString()) << "x";
        std::ofstream(dir.filePath("two.bpt").toStdString()) << "x";
        std::ofstream(dir.filePath("y.bvb").toStdString()) << "x";
        QDir(dir.path()).mkdir("werk");
        std::ofstream(dir.filePath("werk/diep.bpt").toStdString()) << "x";
        host = std::make_unique<ui::QtDialogHost>(prompter, fs, dir.path().toStdString());
    }
    FileFormRequest openRequest() const {
        FileFormRequest r;
        r.title = texts::kOpenPatternTitle;
        r.mode = ChooserMode::Open;
        r.fileFilter = "*.BPT";
        r.nameBox = "*.BPT";
        r.ChooserFilter = "*.BPT";
        return r;
    }
    // Runs `steps` on the shown chooser once its window is up, then closes
    // it if the steps left it open, so that a failing step cannot hang.
    void whileShown(std::function<void(ui::FileFormDialog*)> steps) {
        // Queued before the blocking FileForm call, the steps run once the chooser's loop has
        // started.
        QTimer::singleShot(0, [this, steps] {
            ui::FileFormDialog* d = host->fileForm();
            if (QTest::qWaitForWindowExposed(d))
                steps(d);
            else
                ADD_FAILURE() << "the file chooser was not shown";
            // A failing ASSERT only leaves the lambda; rejecting a still-visible chooser makes
            // FileForm return all the same.
            if (d->isVisible()) d->reject();
        });
    }
    // A directory list item by its name (items are indented by depth).
    static QListWidgetItem* dirItem(QListWidget* list, const QString& name) {
        // trimmed() strips the indentation, so a name matches at any depth.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == name) return list->item(i);
        return nullptr;
    }
    // A double click as the window system delivers it: press, release, press,
    // release on the item, sent to the dialog's window, where Qt makes the
    // second press a double click.
    static void doubleClick(QListWidget* list, QListWidgetItem* item) {
        ASSERT_TRUE(item);
        QWidget* top = list->window();
        // The point is mapped into the top window's coordinates, because the clicks go to its
        // QWindow.
        const QPoint at = list->viewport()->mapTo(top, list->visualItemRect(item).center());
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at);
    }
};

TEST_F(FileFormWindow, TypingANameAndOkReturnsIt) {
    QTimer::singleShot(0, [&] {
        auto* d = host->fileForm();
        EXPECT_EQ(d->windowTitle(), "Open Patroon");
        EXPECT_EQ(d->nameBox()->text(), "*.BPT");
        // Two files pass the filter: abc.BPT and two.bpt.
        EXPECT_EQ(d->fileList()->count(), 2);
        d->nameBox()->clear();
        QTest::keyClicks(d->nameBox(), "abc");
        // Return in the name box acts as OK; the result names the existing file abc.BPT.
        QTest::keyClick(d->nameBox(), Qt::Key_Return);
    });
    const FileFormResult r = host->FileForm(openRequest());
    EXPECT_EQ(r.ChosenFile, "abc.BPT");
    EXPECT_EQ(r.ChosenDir, dir.path().toStdString());
}

TEST_F(FileFormWindow, DoubleClickOpensADirectoryAndPicksAFile) {
    whileShown([&](ui::FileFormDialog* d) {
        // A double click on a directory opens it, and the chooser stays up.
        doubleClick(d->dirList(), dirItem(d->dirList(), "werk"));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->currentDirLabel()->toolTip(), dir.filePath("werk"));
        ASSERT_EQ(d->fileList()->count(), 1);
        // A double click on a file chooses it and closes the chooser.
        doubleClick(d->fileList(), d->fileList()->item(0));
        EXPECT_FALSE(d->isVisible());
    });
    const FileFormResult r = host->FileForm(openRequest());
    EXPECT_EQ(r.ChosenFile, "diep.bpt");
    EXPECT_EQ(r.ChosenDir, dir.filePath("werk").toStdString());

    whileShown([&](ui::FileFormDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    // A cancelled chooser returns an empty ChosenFile.
    EXPECT_EQ(host->FileForm(openRequest()).ChosenFile, "");
}

TEST_F(FileFormWindow, ArrowKeysChooseAsAClickDoesAndEnterIsOk) {
    // In the directory list: a step down reaches the subfolder, Enter opens it.
    whileShown([&](ui::FileFormDialog* d) {
        QListWidget* dirs = d->dirList();
        dirs->setFocus();
        // One step down from the first item reaches "werk".
        QTest::keyClick(dirs, Qt::Key_Down);
        ASSERT_TRUE(dirs->currentItem());
        EXPECT_EQ(dirs->currentItem()->text().trimmed(), "werk");
        QTest::keyClick(dirs, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->currentDirLabel()->toolTip(), dir.filePath("werk"));
        dirs->setFocus();
        QTest::keyClick(dirs, Qt::Key_Up); // back to the folder above
        QTest::keyClick(dirs, Qt::Key_Return);
        EXPECT_EQ(d->currentDirLabel()->toolTip(), dir.path());
    });
    // whileShown rejects the still-open chooser, so no file is chosen.
    EXPECT_EQ(host->FileForm(openRequest()).ChosenFile, "");

    // In the file list: each step puts the file's name into the name box.
    whileShown([&](ui::FileFormDialog* d) {
        QListWidget* files = d->fileList();
        ASSERT_EQ(files->count(), 2);
        files->setFocus();
        // Row 0 is abc.BPT and row 1 is two.bpt, as the name box shows after each step.
        files->setCurrentRow(0);
        QTest::keyClick(files, Qt::Key_Down);
        EXPECT_EQ(d->nameBox()->text(), "two.bpt");
        QTest::keyClick(files, Qt::Key_Up);
        EXPECT_EQ(d->nameBox()->text(), "abc.BPT");
        QTest::keyClick(files, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    const FileFormResult r = host->FileForm(openRequest());
    EXPECT_EQ(r.ChosenFile, "abc.BPT");
    EXPECT_EQ(r.ChosenDir, dir.path().toStdString());
}

TEST_F(FileFormWindow, HasAFixedFrame) {
    QSize shown;
    whileShown([&](ui::FileFormDialog* d) {
        shown = d->size();
        // Equal minimum and maximum sizes make the resize below have no effect.
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        d->resize(shown + QSize(120, 90));
        EXPECT_EQ(d->size(), shown);
    });
    host->FileForm(openRequest());
    // A deep directory does not widen the window: its path is shortened.
    QDir(dir.path()).mkpath("een-lange-map/met-nog-een-lange-map/en-nog-een-diepere-map");
    FileFormRequest deep = openRequest();
    deep.dir = dir.filePath("een-lange-map/met-nog-een-lange-map/en-nog-een-diepere-map").toStdString();
    // The deep directory must give the same size as the first opening.
    whileShown([&](ui::FileFormDialog* d) { EXPECT_EQ(d->size(), shown); });
    host->FileForm(deep);
}

TEST_F(FileFormWindow, SavingDisablesTheListAndKeepsTheNameWhenTheFilterIsUnchanged) {
    // The chooser is first used for opening, so the Save call has to change its state.
    QTimer::singleShot(0, [&] { host->fileForm()->reject(); });
    host->FileForm(openRequest());
    FileFormRequest save;
    save.title = texts::kSavePatternAsTitle;
    save.mode = ChooserMode::Save;
    save.nameBox = "mijn.bpt";
    // With the filter unchanged, the name given by the request stays in the name box.
    save.nameBeforeFilter = true;
    save.fileFilter = "*.BPT";
    save.fileListEnabled = false;
    save.ChooserFilter = "*.BPT";
    QTimer::singleShot(0, [&] {
        auto* d = host->fileForm();
        EXPECT_FALSE(d->fileList()->isEnabled());
        EXPECT_EQ(d->nameBox()->text(), "mijn.bpt");
        d->okButton()->click();
    });
    EXPECT_EQ(host->FileForm(save).ChosenFile, "mijn.bpt");
    // Once the save returns, the file list is enabled again, so the disabled state does not carry
    // over to the next use.
    EXPECT_TRUE(host->fileForm()->fileList()->isEnabled());
}

// The hourglass belongs to the main window while the program works; the
// windows that wait for the knitter show the normal pointer.
TEST(BusyPointer, StaysOnTheMainWindowWhileTheChoosersWait) {
    // An application-wide override cursor takes precedence over a widget's own cursor, so it is
    // checked first.
    const auto pointerOver = [](const QWidget* w) {
        if (const QCursor* c = QApplication::overrideCursor()) return c->shape();
        return w->cursor().shape();
    };
    QWidget mainWindow;
    mainWindow.resize(400, 300);
    mainWindow.show();
    ui::QtPrompter prompter(&mainWindow);
    StdFileSystem fs;
    QTemporaryDir dir;
    ui::QtDialogHost host(prompter, fs, dir.path().toStdString());
    host.setOwner(&mainWindow);

    // setBusy(true) makes the main window show the wait cursor.
    prompter.setBusy(true);
    EXPECT_EQ(pointerOver(&mainWindow), Qt::WaitCursor);

    Qt::CursorShape overChooser = Qt::BlankCursor;
    Qt::CursorShape overMain = Qt::BlankCursor;
    // Both readings are taken while the chooser is modal.
    QTimer::singleShot(0, [&] {
        overChooser = pointerOver(host.fileForm());
        overMain = pointerOver(&mainWindow);
        host.fileForm()->reject();
    });
    FileFormRequest request;
    request.title = texts::kOpenPatternTitle;
    request.mode = ChooserMode::Open;
    request.fileFilter = "*.BPT";
    host.FileForm(request);
    EXPECT_EQ(overChooser, Qt::ArrowCursor);
    EXPECT_EQ(overMain, Qt::WaitCursor);

    Qt::CursorShape overPalet = Qt::BlankCursor;
    QTimer::singleShot(0, [&] {
        overPalet = pointerOver(host.palet());
        host.palet()->OKBut_Click();
    });
    host.Palet({"Kies achtergrondkleur", PaletteColor(2), PaletteColor(2), PaletteColor(2)});
    EXPECT_EQ(overPalet, Qt::ArrowCursor);

    Qt::CursorShape overBox = Qt::BlankCursor;
    QTimer::singleShot(0, [&] {
        // The modal widget is the message box opened by ask; Escape closes it so ask returns.
        QWidget* box = QApplication::activeModalWidget();
        overBox = box ? pointerOver(box) : Qt::BlankCursor;
        if (box) QTest::keyClick(box, Qt::Key_Escape);
    });
    prompter.ask({Icon::Stop, Buttons::Ok, Answer::Ok, "Bestand bestaat niet: x.BPT", "Lorvan-SE"});
    EXPECT_EQ(overBox, Qt::ArrowCursor);

    // After every dialog has closed, the main window still shows the wait cursor until
    // setBusy(false).
    EXPECT_EQ(pointerOver(&mainWindow), Qt::WaitCursor);
    prompter.setBusy(false);
    EXPECT_EQ(pointerOver(&mainWindow), Qt::ArrowCursor);
}

} // namespace lorvan::test
