// The drive's window and its steps with a real serial path: QSerialPort on a
// pseudo-terminal with the drive simulator at the other end, on the port
// chosen for the machine link.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "link/texts.h"
#include "support/drive_simulator.h"
#include "support/fakes.h"
#include "support/scripted_prompter.h"
#include "ui/link/drive_controller.h"

namespace lorvan::test {
namespace {

using namespace lorvan::link;

// Each test calls start first, because the simulator, the controller and the port setting only
// exist after it. The simulator has to be built before the settings entry, since its devicePath
// fills "Com3Device" and ComPort = 3 then selects that entry.
class DriveWindow : public ::testing::Test {
  protected:
    void start(DriveScript script) {
        drive = std::make_unique<DriveSimulator>(std::move(script));
        settings.textValues["Com3Device"] = drive->devicePath();
        g.settings.ComPort = 3;
        main.setGeometry(50, 50, 677, 420);
        main.show();
        controller = std::make_unique<ui::DriveController>(g, prompter, settings, &main);
        // Every busy change the controller reports is logged in order. A run that really starts is
        // expected to leave {true, false}, and a run that never opens the port leaves the log
        // empty.
        controller->onBusy = [this](bool busy) { busyLog.push_back(busy); };
    }
    Globals g;
    ScriptedPrompter prompter;
    MemorySettings settings;
    QWidget main;
    std::unique_ptr<DriveSimulator> drive;
    std::unique_ptr<ui::DriveController> controller;
    std::vector<bool> busyLog;
};

// Makes every sector different so that a read which mixes up, drops or shifts sectors no longer
// equals it. Sector s gets id[0] = s / 2 + 1 and a single byte s + 1 at data[s]; for example,
// sector 5 gets id 3 and data[5] = 6.
disk::Disk someDisk() {
    disk::Disk d;
    for (int s = 0; s < disk::kSectorCount; ++s) {
        d.sector(s).id[0] = static_cast<std::uint8_t>(s / 2 + 1);
        d.sector(s).data[s] = static_cast<std::uint8_t>(s + 1);
    }
    return d;
}

TEST_F(DriveWindow, AReadRunsToTheEndShowingItsProgress) {
    DriveScript script;
    script.disk = someDisk();
    start(script);
    int shownMax = 0;
    QString lastText;
    controller->onFormCreated = [&](ui::DriveForm& form) {
        EXPECT_EQ(form.windowTitle(), "Diskdrive");
        // The timer is parented to the form, so it is deleted with it. It fires every 5 ms while
        // run is under way and keeps the highest bar value and the latest label text; only polling
        // like this can see the progress from outside.
        auto* timer = new QTimer(&form);
        QObject::connect(timer, &QTimer::timeout, [&] {
            shownMax = std::max(shownMax, form.bar()->value());
            lastText = form.label()->text();
        });
        timer->start(5);
    };
    const auto r = controller->run(DriveClient::readDisk());
    ASSERT_EQ(r.outcome, DriveSession::Outcome::Done) << r.failure;
    ASSERT_TRUE(r.client);
    EXPECT_TRUE(r.client->disk() == someDisk());
    EXPECT_GT(shownMax, 0);
    EXPECT_TRUE(lastText.startsWith("Sector ")) << lastText.toStdString();
    EXPECT_FALSE(drive->fdcMode());
    EXPECT_EQ(busyLog, (std::vector<bool>{true, false}));
}

TEST_F(DriveWindow, TheStopButtonEndsTheStepAndLeavesTheDriveReady) {
    DriveScript script;
    script.disk = someDisk();
    start(script);
    controller->onFormCreated = [&](ui::DriveForm& form) {
        auto* timer = new QTimer(&form);
        QObject::connect(timer, &QTimer::timeout, [&form] {
            // Once the bar reaches 3, every later tick clicks Stop again until the form goes. The
            // drive must then be out of FDC mode, and the last command it saw must be "M1".
            if (form.bar()->value() >= 3) QTest::mouseClick(form.stopButton(), Qt::LeftButton);
        });
        timer->start(5);
    };
    const auto r = controller->run(DriveClient::readDisk());
    EXPECT_EQ(r.outcome, DriveSession::Outcome::Stopped);
    EXPECT_EQ(r.failure, texts::kDriveStopped);
    EXPECT_FALSE(drive->fdcMode());
    EXPECT_EQ(busyLog, (std::vector<bool>{true, false}));
    const auto commands = drive->commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), "M1");
}

TEST_F(DriveWindow, APortThatCannotBeOpenedIsToldAndNothingRuns) {
    start(DriveScript{});
    // This overwrites the device that start set. The test therefore relies on the controller
    // reading the setting when run is called.
    settings.textValues["Com3Device"] = "/dev/geen-diskdrive";
    // The three warnings are expected in this order, and verifyDone fails if any of them was not
    // shown.
    prompter.expectWarning("De communicatiepoort kon niet geopend worden.\r(CreateFile  2)");
    prompter.expectWarning(texts::kPortUnavailableSend);
    prompter.expectWarning("Poort Com3 (/dev/geen-diskdrive) bestaat niet.\rIs de kabel aangesloten? Een "
                           "USB-kabel krijgt pas een "
                           "poort als hij in de computer zit.\rEen ander apparaat voor poort Com3 kiest u in "
                           "\"Standaard instellingen\" "
                           "in het menu \"Patroon\".");
    const auto r = controller->run(DriveClient::status());
    EXPECT_EQ(r.outcome, DriveSession::Outcome::NotStarted);
    EXPECT_TRUE(busyLog.empty());
    prompter.verifyDone();
}

} // namespace
} // namespace lorvan::test
