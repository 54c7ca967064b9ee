#pragma once
// The whole program on Qt's offscreen platform: the main window and App put
// together as the program does, with scripted questions and dialogs and the
// files, pictures and settings in memory.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "app/app.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "ui/app/main_window.h"
#include "ui/app/program.h"

namespace lorvan::test {

class WindowFixture : public ::testing::Test {
  protected:
    Globals g;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemoryPictures pictures;
    MemoryBytes bytes;
    MemorySettings settings;
    ui::Program program{g, settings, pictures, bytes, prompter, dialogs};
    ui::MainWindow& window = program.window();
    App& app = program.app();
    const char* startFont = "Sans"; // the program's font, set before SetUp

    void SetUp() override {
        ASSERT_TRUE(program.start(1024, 768, startFont));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
        g.pattern.markSaved();
        g.sendFile.saved(g.sendFile.origin());
        window.close();
    }
    void trigger(MenuId id) { window.action(id)->trigger(); }
    // "&Nieuw" answered with a w x h pattern in a background colour.
    void newPattern(int w, int h, int background = 15) {
        dialogs.newPatResults.push_back({false, w, h});
        dialogs.paletResults.push_back(PaletteColor(background));
        trigger(MenuId::IDM_Pat_New);
    }
};

} // namespace lorvan::test
