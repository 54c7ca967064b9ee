// Disks and both machine families over the wire, as a knitter meets them in
// the main window: a track of a disk file sent to a KH-940, a KH-930's
// memory received with the machine setting on 930 and saved, and a receive
// stopped half-way. Real files in a temporary folder, the real chooser and
// windows, and the machine simulator on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "disk_file_helpers.h"
#include "machine_fixture.h"
#include "modal_script.h"
#include "ui/app/main_window.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/sendfile/track_list_dialog.h"
#include "ui/tools/settings_dialog.h"

namespace lorvan::test {

using namespace lorvan::disk;
using sendfile::Machine;

class DiskAtMachine : public KnitterAtMachine {
  protected:
    // A disk file "schijf.img" with 940 tracks 1 (empty) and 2 (one pattern).
    std::vector<std::uint8_t> track1 = emptyMemory(Machine::Kh940);
    std::vector<std::uint8_t> track2 = memoryWithPattern(Machine::Kh940, 40);
    std::vector<std::uint8_t> diskBytes;

    void SetUp() override {
        KnitterAtMachine::SetUp();
        Disk disk;
        ASSERT_FALSE(putTrackMemory(disk, Machine::Kh940, 1, track1));
        ASSERT_FALSE(putTrackMemory(disk, Machine::Kh940, 2, track2));
        ASSERT_TRUE(writeDisk(path("schijf.img"), disk, DiskFileKind::Img));
        diskBytes = readFile(path("schijf.img"));
    }

    std::string path(const QString& name) const { return dir.filePath(name).toStdString(); }
    QString sendFileLine() const { return window->findChild<QLabel*>("SendFilelabel")->text(); }

    // "&Openen" of the send file: the disk file typed into the chooser, then
    // the track on line `line` of the list.
    void openTrackOfDisk(int line) {
        ModalScript open;
        open.then([](QWidget* w) { typeAndOk(w, "schijf.img"); }).then([line](QWidget* w) {
            auto* d = qobject_cast<ui::TrackListDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_EQ(d->list()->topLevelItemCount(), 2);
            d->list()->setCurrentItem(d->list()->topLevelItem(line));
            d->okButton()->click();
        });
        choose(MenuId::IDM_VB, MenuId::IDM_VB_Open);
        ASSERT_TRUE(open.done());
    }

    // "Breimachine" in the settings window.
    void chooseMachineSetting(const QString& option) {
        ModalScript settingsWindow;
        settingsWindow.then([option](QWidget* w) {
            auto* d = qobject_cast<ui::SettingsDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            auto* machineOption = d->findChild<QRadioButton*>(option);
            ASSERT_TRUE(machineOption);
            QTest::mouseClick(machineOption, Qt::LeftButton, {}, QPoint(6, machineOption->height() / 2));
            d->findChild<QPushButton*>("OKButt")->click();
        });
        choose(MenuId::IDM_Pat, MenuId::IDM_Pat_instel);
        ASSERT_TRUE(settingsWindow.done());
    }

    static MachineMemory asMachineMemory(const std::vector<std::uint8_t>& memory) {
        MachineMemory m{};
        std::copy(memory.begin(), memory.end(), m.begin());
        return m;
    }
};

TEST_F(DiskAtMachine, ATrackOfADiskFileGoesToTheMachineAsThatTrack) {
    openTrackOfDisk(1);
    ASSERT_TRUE(g.sendFile.diskOrigin());
    ASSERT_EQ(g.sendFile.diskOrigin()->track, 2);

    MachineScript load;
    load.function = MachineScript::Function::Load551;
    load.model = MachineScript::Model::Kh940;
    load.track = 2;
    ASSERT_TRUE(transferWith(load, MenuId::IDM_VB_ToKH));
    ASSERT_TRUE(machine->complete()) << stateName(machine->state());
    EXPECT_FALSE(stopped) << "the program kept waiting after the machine's end";

    // The knitter was told to key in track 2, and the machine found it.
    EXPECT_EQ(instruction.toStdString(),
              "Kies funktie 551 op de breimachine: toets op de KH-940 CE 551 STEP 2 STEP (spoor 2)");
    EXPECT_EQ(doneShown, "Verzonden") << "the window closed without saying the transfer was done";
    EXPECT_FALSE(machine->searchAnswer().empty());
    EXPECT_TRUE(machine->loaded() == asMachineMemory(track2));
    // A send leaves the disk file and the send file as they were.
    EXPECT_EQ(readFile(path("schijf.img")), diskBytes);
    EXPECT_FALSE(g.sendFile.SendFileChanged());
    EXPECT_EQ(g.sendFile.memImage().memoryBytes(), track2);
}

TEST_F(DiskAtMachine, A930MemoryReceivedWithTheSettingOn930BecomesTheSendFile) {
    chooseMachineSetting("Machine930");
    ASSERT_EQ(g.settings.KnitMachine, 930);

    const std::vector<std::uint8_t> memory = memoryWithPattern(Machine::Kh930, 30);
    MachineScript save;
    save.function = MachineScript::Function::Save552;
    save.model = MachineScript::Model::Kh930;
    save.track = 7;
    save.memory = asMachineMemory(memory);
    ASSERT_TRUE(transferWith(save, MenuId::IDM_Vb_FromKH));
    ASSERT_TRUE(machine->complete()) << stateName(machine->state());
    EXPECT_FALSE(stopped) << "the program kept waiting after the machine's end";
    EXPECT_EQ(instruction.toStdString(),
              "Kies funktie 552 op de breimachine: toets op de KH-930 CE 552 STEP 1 STEP (spoor 1)");
    EXPECT_EQ(doneShown, "Ontvangen") << "the window closed without saying the transfer was done";

    EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh930);
    EXPECT_EQ(g.sendFile.memImage().memoryBytes(), memory);
    EXPECT_TRUE(g.sendFile.SendFileChanged());
    const int free = sendfile::freeBytes(g.sendFile.memImage());
    EXPECT_LT(free, sendfile::freeBytes([] {
                  sendfile::MemImage empty;
                  sendfile::makeEmptyImage(empty, Machine::Kh930);
                  return empty;
              }()));
    EXPECT_TRUE(sendFileLine().endsWith(QString("(KH-930, %1 bytes vrij)").arg(free)))
        << sendFileLine().toStdString();

    ModalScript saveAs;
    saveAs.then([](QWidget* w) { typeAndOk(w, "ontvang.bvb"); });
    choose(MenuId::IDM_VB, MenuId::IDM_VB_SaveAs);
    ASSERT_TRUE(saveAs.done());
    const auto saved = readFile(path("ontvang.bvb"));
    EXPECT_EQ(saved.size(), 2048u) << QDir(dir.path()).entryList().join(",").toStdString();
    EXPECT_EQ(saved, memory);
    EXPECT_FALSE(g.sendFile.SendFileChanged());
}

TEST_F(DiskAtMachine, AReceiveStoppedHalfWayKeepsTheOldSendFile) {
    // The send file is track 2 of the disk; a receive that the machine
    // breaks off after its first sector, for each family, leaves it alone.
    struct Case {
        const char* what;
        const char* setting;
        MachineScript::Model model;
        int track;
        int silentFrom;
    };
    const Case cases[] = {
        {"a 930 after one of its two sectors", "Machine930", MachineScript::Model::Kh930, 12, 1},
        {"a 940 half-way through track 2", "Machine940", MachineScript::Model::Kh940, 2, 16},
    };
    openTrackOfDisk(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseMachineSetting(c.setting);
        MachineScript save;
        save.function = MachineScript::Function::Save552;
        save.model = c.model;
        save.track = c.track;
        save.memory = asMachineMemory(
            memoryWithPattern(c.model == MachineScript::Model::Kh930 ? Machine::Kh930 : Machine::Kh940, 20));
        save.silentFromBlock = c.silentFrom;
        ASSERT_TRUE(transferWith(save, MenuId::IDM_Vb_FromKH));
        EXPECT_EQ(machine->state(), MachineSimulator::State::Silent);
        EXPECT_EQ(machine->blocksMoved(), c.silentFrom);
        EXPECT_TRUE(stopped);
        EXPECT_EQ(messageAfterStop.toStdString(),
                  "Was de breimachine gekoppeld, zet deze dan uit en weer aan");

        EXPECT_EQ(g.sendFile.memImage().memoryBytes(), track2);
        EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh940);
        EXPECT_FALSE(g.sendFile.SendFileChanged());
        ASSERT_TRUE(g.sendFile.diskOrigin());
        EXPECT_EQ(g.sendFile.diskOrigin()->track, 2);
        EXPECT_TRUE(sendFileLine().contains("schijf.img, spoor 2")) << sendFileLine().toStdString();
        EXPECT_EQ(readFile(path("schijf.img")), diskBytes);
    }
}

} // namespace lorvan::test
