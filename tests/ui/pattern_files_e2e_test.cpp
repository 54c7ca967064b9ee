// The whole road of a pattern file as a knitter takes it: "&Nieuw" with its
// dialog and colour chooser, "Ops&laan als" through the program's own file
// chooser onto disk, and "&Openen" of that file again. Real windows, a real
// directory, real bitmap files.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/app.h"
#include "modal_script.h"
#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_dialog_host.h"
#include "ui/app/qt_prompter.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/pattern/new_pat_dialog.h"
#include "ui/pattern/palet_dialog.h"

namespace lorvan::test {

class EndToEnd : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Globals g;
    MemorySettings settings;
    QtPictureFiles pictures;
    QtByteFiles bytes;
    QtFileSystem files;
    ui::QtPrompter prompter;
    std::unique_ptr<ui::QtDialogHost> dialogs;
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<App> app;

    void SetUp() override {
        dialogs = std::make_unique<ui::QtDialogHost>(prompter, files, dir.path().toStdString());
        window = std::make_unique<ui::MainWindow>(g);
        prompter.setOwner(window.get());
        dialogs->setOwner(window.get());
        app = std::make_unique<App>(g, AppPorts{prompter, *dialogs, pictures, bytes, *window, settings});
        window->attach(*app);
        ASSERT_TRUE(app->Form_Load(1024, 768, "Sans"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        g.pattern.PatChanged = false;
        g.sendFile.SendFileChanged = false;
    }

    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void pressOk(QWidget* w, const char* name) { w->findChild<QPushButton*>(name)->click(); }
    static void chooseColour(QWidget* w, int index) {
        auto* palet = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(palet);
        palet->Col_Click(index);
        palet->OKBut_Click();
    }
};

TEST_F(EndToEnd, NewSaveAsAndOpenAgain) {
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
    window->action(MenuId::IDM_Pat_New)->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_EQ(g.pattern.label, "Naamloos ( 24 x 60 )");

    g.pattern.Pattern.set(0, 59, PaletteColor(4));
    g.pattern.PatChanged = true;

    ModalScript save;
    save.then([](QWidget* w) {
        auto* d = qobject_cast<ui::FileFormDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Bewaar Patroon als..");
        typeInto(d->nameBox(), "Proef");
        d->okButton()->click();
    });
    Q_EMIT window->menu(MenuId::IDM_Pat)->aboutToShow();
    window->action(MenuId::IDM_Pat_Save)->trigger();
    ASSERT_TRUE(save.done());
    EXPECT_TRUE(QFile::exists(dir.filePath("proef.BPT")));
    EXPECT_EQ(g.pattern.label, "PROEF.BPT  ( 24 x 60 )");
    EXPECT_FALSE(g.pattern.PatChanged);
    const PatternGrid saved = g.pattern.Pattern;

    // A fresh pattern, then the file again through the chooser.
    g.pattern.Pattern.fill(PaletteColor(0));
    ModalScript open;
    open.then([](QWidget* w) {
            auto* d = qobject_cast<ui::FileFormDialog*>(w);
            ASSERT_TRUE(d);
            typeInto(d->nameBox(), "PROEF");
            d->okButton()->click();
        })
        .then([](QWidget* w) { chooseColour(w, 14); });
    window->action(MenuId::IDM_Pat_Open)->trigger();
    ASSERT_TRUE(open.done());
    EXPECT_EQ(g.pattern.Pattern, saved);
    EXPECT_EQ(g.pattern.label, "PROEF.BPT ( 24 x 60 )");
    EXPECT_EQ(g.pattern.BackColor, PaletteColor(14));
}

TEST_F(EndToEnd, ReplacingAnExistingFileKeepsItUntilTheNewOneIsWritten) {
    std::string error;
    ASSERT_TRUE(pictures.save(dir.filePath("oud.bpt").toStdString(), PatternGrid(2, 2, PaletteColor(2)), error));
    g.pattern.Pattern = PatternGrid(4, 2, PaletteColor(4));
    g.pattern.PatWidth = 4;
    g.pattern.PatHeight = 2;
    g.pattern.PatLoaded = true;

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
            EXPECT_EQ(box->text(), "Vervang bestaande OUD.BPT?");
            box->button(QMessageBox::Yes)->click();
        });
    app->run(MenuId::IDM_Pat_SaveAs);
    ASSERT_TRUE(save.done());
    EXPECT_EQ(pictures.load(dir.filePath("oud.bpt").toStdString()), PatternGrid(4, 2, PaletteColor(4)));
    EXPECT_EQ(g.pattern.PatFileName, "oud.bpt");
}

} // namespace lorvan::test
