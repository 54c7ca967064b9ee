#pragma once
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/texts.h"
#include "pattern/texts.h"
#include "picture/texts.h"
#include "sendfile/texts.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "tools/texts.h"

namespace lorvan::test {

// The program with scripted questions and files in memory; a test that needs
// two programs side by side makes two of these.
struct AppRig {
    Globals g;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemoryPictures pictures;
    MemoryBytes bytes;
    FakeMainView view;
    MemorySettings settings;
    MemoryClipboard clipboard;
    BlockFont font;
    PlatformFacts facts = unixFacts();
    App app{g, AppPorts{prompter, dialogs, pictures, bytes, view, settings, clipboard, font, facts}};
};

class AppFixture : public ::testing::Test, protected AppRig {
  protected:
    void start() { ASSERT_TRUE(app.Form_Load(1024, 768, "DejaVu Sans")); }

    // "&Nieuw" answered with a size and a background colour.
    void newPattern(int stitches, int rows, int background = 15) {
        dialogs.newPatResults.push_back({false, stitches, rows});
        dialogs.paletResults.push_back(PaletteColor(background));
        app.run(MenuId::IDM_Pat_New);
    }
};

} // namespace lorvan::test
