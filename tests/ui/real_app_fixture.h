#pragma once
// The whole program as a knitter meets it: the main window with the real
// message boxes, windows, file chooser over a temporary directory, and real
// pattern and send files. Only the settings are kept in memory.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/app.h"
#include "platform/qt_file_system.h"
#include "platform/qt_files.h"
#include "support/fakes.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_dialog_host.h"
#include "ui/app/qt_prompter.h"

namespace lorvan::test {

class RealAppFixture : public ::testing::Test {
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
        // Nothing to save: the window closes without questions.
        g.pattern.PatChanged = false;
        g.sendFile.SendFileChanged = false;
    }
    // Opens the menu (its items are enabled by the state) and chooses the item.
    void choose(MenuId menu, MenuId item) {
        Q_EMIT window->menu(menu)->aboutToShow();
        ASSERT_TRUE(window->action(item)->isEnabled()) << menuItem(item).name;
        window->action(item)->trigger();
    }
};

} // namespace lorvan::test
