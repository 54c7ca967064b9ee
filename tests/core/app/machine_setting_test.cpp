// The send file and the machine set under "Breimachine": a send file nobody
// has used yet follows the setting when the settings window is left with
// "OK"; any other keeps its memory, and sending it to a machine of the other
// family is asked about first.
#include <functional>

#include "app_fixture.h"
#include "sendfile/mem_image.h"
#include "sendfile/texts.h"

namespace lorvan::test {
namespace {

using sendfile::Machine;

class MachineSetting : public AppFixture {
  protected:
    void SetUp() override { start(); }

    // The settings window, the machine chosen and "OK" (or "Annuleer").
    void setMachine(std::int16_t family, bool ok = true) {
        dialogs.settingsScripts.push_back([family, ok](SettingsForm& form) {
            form.Settings_Machine_Click(family);
            return ok;
        });
        app.tools().IDM_Pat_instel_Click();
    }
    std::string question(const char* held, const char* set) {
        std::string q = texts::kAskSendOtherMachine;
        q.replace(q.find("%1"), 2, held);
        q.replace(q.find("%2"), 2, set);
        return q;
    }
};

TEST_F(MachineSetting, AnUnusedSendFileFollowsTheSettingAtOnce) {
    ASSERT_EQ(g.sendFile.memImage.machine(), Machine::Kh940) << "the first start";
    setMachine(930);
    EXPECT_EQ(g.sendFile.memImage.machine(), Machine::Kh930);
    EXPECT_EQ(g.sendFile.PatDirectory[0].Stitches, 0);
    EXPECT_FALSE(g.sendFile.SendFileChanged);
    EXPECT_TRUE(app.sendFile().confirmMachineForSend()) << "nothing to ask";

    setMachine(940, false);
    EXPECT_EQ(g.sendFile.memImage.machine(), Machine::Kh930) << "\"Annuleer\" changes nothing";
    setMachine(940);
    EXPECT_EQ(g.sendFile.memImage.machine(), Machine::Kh940);
}

// Each send file here holds something the knitter may want: it keeps its
// memory when the setting changes, and a send asks first.
TEST_F(MachineSetting, AUsedSendFileStaysAndASendToTheOtherMachineIsAsked) {
    struct Case {
        const char* name;
        std::function<void(Globals&)> use;
    };
    const Case cases[] = {
        {"a pattern in it",
         [](Globals& g) {
             g.sendFile.PatDirectory[0].Stitches = 4;
             g.sendFile.SendFileChanged = false;
         }},
        {"changed", [](Globals& g) { g.sendFile.SendFileChanged = true; }},
        {"from a file", [](Globals& g) { g.sendFile.SendFileName = "a.bvb"; }},
        {"a track of a disk",
         [](Globals& g) {
             g.sendFile.SendFileDisk = SendFileDiskOrigin{"/w/d.img", disk::DiskFileKind::Img, 1};
         }},
    };
    for (const Case& c : cases) {
        sendfile::makeEmptyImage(g.sendFile.memImage, Machine::Kh940);
        g.sendFile.PatDirectory = sendfile::ReadDirectory(g.sendFile.memImage);
        g.sendFile.SendFileName.clear();
        g.sendFile.SendFileDisk.reset();
        g.sendFile.SendFileChanged = false;
        c.use(g);
        setMachine(930);
        EXPECT_EQ(g.sendFile.memImage.machine(), Machine::Kh940) << c.name;

        prompter.expectYesNo(question("KH-940", "KH-930"), Answer::No);
        EXPECT_FALSE(app.sendFile().confirmMachineForSend()) << c.name;
        prompter.expectYesNo(question("KH-940", "KH-930"), Answer::Yes);
        EXPECT_TRUE(app.sendFile().confirmMachineForSend()) << c.name;
        prompter.verifyDone();
        setMachine(940);
    }
}

TEST_F(MachineSetting, A930MemoryAndA940SettingAreAskedTheOtherWayRound) {
    setMachine(930);
    g.sendFile.SendFileChanged = true;
    setMachine(940);
    ASSERT_EQ(g.sendFile.memImage.machine(), Machine::Kh930);
    prompter.expectYesNo(question("KH-930", "KH-940"), Answer::No);
    EXPECT_FALSE(app.sendFile().confirmMachineForSend());
}

} // namespace
} // namespace lorvan::test
