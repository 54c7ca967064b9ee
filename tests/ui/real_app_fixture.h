#pragma once
// The whole program as a knitter meets it: the main window with the real
// message boxes, windows, file chooser over a temporary directory, and real
// pattern and send files. Only the settings are kept in memory.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "support/fakes.h"
#include "ui/app/program.h"
#include "ui/pattern/file_form_dialog.h"

namespace lorvan::test {

class RealAppFixture : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    Globals g;
    MemorySettings settings;
    QtPictureFiles pictures;
    QtByteFiles bytes;
    QtFileSystem files;
    std::unique_ptr<ui::Program> program;
    // The parts of the program the tests reach for.
    ui::MainWindow* window = nullptr;
    App* app = nullptr;
    ui::QtDialogHost* dialogs = nullptr;
    ui::QtPrompter* prompter = nullptr;

    void SetUp() override {
        program =
            std::make_unique<ui::Program>(g, settings, pictures, bytes, files, dir.path().toStdString());
        window = &program->window();
        app = &program->app();
        dialogs = program->qtDialogs();
        prompter = program->qtPrompter();
        ASSERT_TRUE(program->start(1024, 768, "Sans"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override {
        // Nothing to save: the window closes without questions.
        g.pattern.markSaved();
        g.sendFile.saved(g.sendFile.origin());
    }
    // The file chooser `w`: the name typed over the one shown, then OK.
    static void typeAndOk(QWidget* w, const QString& name) {
        auto* d = qobject_cast<ui::FileFormDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->nameBox()->selectAll();
        QTest::keyClicks(d->nameBox(), name);
        d->okButton()->click();
    }
    // Opens the menu (its items are enabled by the state) and chooses the item.
    void choose(MenuId menu, MenuId item) {
        Q_EMIT window->menu(menu)->aboutToShow();
        ASSERT_TRUE(window->action(item)->isEnabled()) << menuItem(item).name;
        window->action(item)->trigger();
    }
};

} // namespace lorvan::test
