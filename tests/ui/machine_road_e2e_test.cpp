// The whole road of a pattern, as a knitter takes it from the main window:
// a pattern file opened through the file chooser, placed into the memory
// image, sent to the knitting machine over a serial line (a pseudo-terminal
// with the machine simulator at the other end), and the machine's memory
// received back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "machine_fixture.h"
#include "modal_script.h"
#include "ui/app/wiring.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/pattern/palet_dialog.h"

namespace lorvan::test {

using namespace lorvan::pattern;

using MachineRoad = KnitterAtMachine;

TEST_F(MachineRoad, PatternFileToTheMachineAndItsMemoryBack) {
    PatternGrid picture(24, 60, PaletteColor(15));
    for (int y = 0; y < 60; ++y)
        picture.set((y * 5) % 24, y, PaletteColor(1));
    std::string error;
    ASSERT_TRUE(pictures.save(dir.filePath("golf.bpt").toStdString(), picture, error));

    ModalScript open;
    open.then([](QWidget* w) { typeAndOk(w, "golf"); }).then([](QWidget* w) {
        auto* palet = qobject_cast<ui::PaletDialog*>(w);
        ASSERT_TRUE(palet);
        palet->Col_Click(15);
        palet->OKBut_Click();
    });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_Open);
    ASSERT_TRUE(open.done());
    EXPECT_EQ(g.pattern.label(), "golf.bpt ( 24 x 60 )");

    choose(MenuId::IDM_Pat, MenuId::IDM_PAT_ToVB);
    ASSERT_EQ(g.sendFile.PatDirectory()[0].Stitches, 24);

    // To the machine: function 551.
    MachineScript load;
    load.function = MachineScript::Function::Load551;
    ASSERT_TRUE(transferWith(load, MenuId::IDM_VB_ToKH));
    ASSERT_TRUE(machine->complete());
    EXPECT_TRUE(machine->loaded() == g.sendFile.memImage().bytes());

    // Back from the machine: function 552 with a memory of its own.
    MachineMemory memory = machine->loaded();
    memory[0x7FFE] = 0x00;
    memory[0x7FFF] = 0x99; // something the program did not send
    MachineScript save;
    save.function = MachineScript::Function::Save552;
    save.memory = memory;
    g.sendFile.saved(g.sendFile.origin());
    ASSERT_TRUE(transferWith(save, MenuId::IDM_Vb_FromKH));
    EXPECT_TRUE(g.sendFile.memImage().bytes() == memory);
    EXPECT_TRUE(g.sendFile.SendFileChanged());
    EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 24);
    EXPECT_EQ(g.pattern.SourcePatNo(), 0); // the pattern on screen no longer belongs to the image
}

} // namespace lorvan::test
