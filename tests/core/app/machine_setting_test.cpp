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
    ASSERT_EQ(g.sendFile.memImage().machine(), Machine::Kh940) << "the first start";
    setMachine(930);
    EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh930);
    EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 0);
    EXPECT_FALSE(g.sendFile.SendFileChanged());
    EXPECT_TRUE(app.sendFile().confirmMachineForSend()) << "nothing to ask";

    setMachine(940, false);
    EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh930) << "\"Annuleer\" changes nothing";
    setMachine(940);
    EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh940);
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
             // Pattern 901 in the directory: 120 stitches by 60 rows.
             sendfile::MemImage image = g.sendFile.memImage();
             const std::uint8_t entry[] = {0x01, 0x20, 0x06, 0x01, 0x20, 0x09, 0x01,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x02};
             for (int i = 0; i < 14; ++i)
                 image.SetMemByte(i, entry[i]);
             g.sendFile.replace(image, g.sendFile.origin(), false);
             ASSERT_GT(g.sendFile.PatDirectory()[0].Stitches, 0);
         }},
        {"changed", [](Globals& g) { g.sendFile.edit([](sendfile::MemImage&) {}); }},
        {"from a file",
         [](Globals& g) {
             g.sendFile.replace(g.sendFile.memImage(),
                                SendFileOrigin::file(g.sendFile.SendFileDir(), "a.bvb"),
                                g.sendFile.SendFileChanged());
         }},
        {"a track of a disk",
         [](Globals& g) {
             g.sendFile.saved(SendFileOrigin::track("/w", "d.img", {"/w/d.img", disk::DiskFileKind::Img, 1}));
         }},
    };
    for (const Case& c : cases) {
        sendfile::MemImage empty;
        sendfile::makeEmptyImage(empty, Machine::Kh940);
        g.sendFile.replace(empty, SendFileOrigin::none(), false);
        c.use(g);
        setMachine(930);
        EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh940) << c.name;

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
    g.sendFile.edit([](sendfile::MemImage&) {});
    setMachine(940);
    ASSERT_EQ(g.sendFile.memImage().machine(), Machine::Kh930);
    prompter.expectYesNo(question("KH-930", "KH-940"), Answer::No);
    EXPECT_FALSE(app.sendFile().confirmMachineForSend());
}

} // namespace
} // namespace lorvan::test
