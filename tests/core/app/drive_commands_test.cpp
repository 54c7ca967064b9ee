// "Diskette &lezen..." and "Diskette &schrijven..." with scripted questions,
// files in memory and the drive model on a virtual clock in place of the
// window's drive steps.
#include <gtest/gtest.h>

#include "app/drive_commands.h"
#include "app_fixture.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "link/texts.h"
#include "support/drive_harness.h"

namespace lorvan::test {
namespace {

using namespace lorvan::link;

// Runs every step against one drive, as the window runs it on the port.
class ModelRunner : public DriveStepRunner {
  public:
    // Runs the client to its end against the one DriveModel, then maps its End to the session
    // outcome: Done and Stopped carry over, and anything else counts as Failed. The failure and
    // the client itself go back in the result.
    explicit ModelRunner(DriveModel& drive) : m_drive(drive) {}
    Result run(DriveClient client) override {
        ++steps;
        runAgainst(client, m_drive);
        Result r;
        switch (client.end()) {
        case DriveClient::End::Done:
            r.outcome = DriveSession::Outcome::Done;
            break;
        case DriveClient::End::Stopped:
            r.outcome = DriveSession::Outcome::Stopped;
            break;
        default:
            r.outcome = DriveSession::Outcome::Failed;
            break;
        }
        r.failure = client.failure();
        r.client = std::move(client);
        return r;
    }
    // Number of runs so far, which the tests use to tell how many drive steps a command took.
    int steps = 0;

  private:
    DriveModel& m_drive;
};

// A 930 memory with one pattern in track 1 (the directory entry of a 10 x 10
// pattern 901, as the machine writes it).
disk::Disk diskWithOneTrack() {
    // Track memory of 2048 bytes, zero except for the entry at the start and a few bytes near the
    // end. The disk is still returned when putTrackMemory returns true; the EXPECT only marks the
    // test as failed.
    std::vector<std::uint8_t> memory(2048, 0);
    const std::uint8_t entry[] = {0x01, 0x20, 0x01, 0x00, 0x10, 0x09, 0x01,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x02};
    std::copy(std::begin(entry), std::end(entry), memory.begin());
    memory[0x700] = 0x01;
    memory[0x701] = 0x34;
    memory[0x702] = 0x00;
    memory[0x703] = 0x01;
    memory[0x710] = 0x07;
    memory[0x711] = 0xF2;
    memory[0x7EA] = 0x19;
    memory[0x7EB] = 0x01;
    disk::Disk d;
    EXPECT_FALSE(disk::putTrackMemory(d, disk::Machine::Kh930, 1, memory));
    return d;
}

class DriveCommandsTest : public AppFixture {
  protected:
    void SetUp() override { start(); }
    // A new DriveCommands for each command, built on the fixture's send file, scripted prompter
    // and dialogs, in-memory byte store, folders and the given runner.
    DriveCommands commands(DriveStepRunner& runner) {
        return DriveCommands(g.sendFile, prompter, dialogs, bytes, folders, app.sendFile(), runner);
    }
    disk::StdDiskFolders folders;
};

TEST_F(DriveCommandsTest, ReadingSavesTheWholeDiskThenOpensItsTrack) {
    // Both disk file kinds: each read asks a save chooser with the read title, writes the file
    // under /m, reads back equal to the drive's disk, and then opens the track from that file as
    // the send file.
    for (const char* name : {"schijf.img", "schijf.pdd1"}) {
        SCOPED_TRACE(name);
        DriveScript script;
        script.disk = diskWithOneTrack();
        DriveModel drive(script);
        ModelRunner runner(drive);
        dialogs.fileResults.push_back({name, "/m"});
        EXPECT_EQ(commands(runner).IDM_VB_DiskRead_Click(), Outcome::Done);
        EXPECT_EQ(dialogs.fileRequests.back().title, texts::kDriveReadTitle);
        EXPECT_EQ(dialogs.fileRequests.back().mode, ChooserMode::Save);
        const auto read = disk::readDiskFile(bytes.files.at(std::string("/m/") + name));
        ASSERT_TRUE(read.disk);
        EXPECT_TRUE(*read.disk == diskWithOneTrack());
        // The track is the send file now, opened from the disk file.
        ASSERT_TRUE(g.sendFile.diskOrigin());
        EXPECT_EQ(g.sendFile.diskOrigin()->path, std::string("/m/") + name);
        EXPECT_EQ(g.sendFile.PatDirectory()[0].Stitches, 10);
        // The drive must be out of FDC mode once the command is done.
        EXPECT_FALSE(drive.fdcMode());
    }
}

TEST_F(DriveCommandsTest, UnreadSectorsAreKeptBlankOnlyWhenTheKnitterSaysSo) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        DriveScript script;
        script.disk = diskWithOneTrack();
        // Sector 70 fails to read; the question names it, and the answer decides whether anything
        // is saved.
        script.readErrors[70] = -1;
        DriveModel drive(script);
        ModelRunner runner(drive);
        dialogs.fileResults.push_back({"schijf.img", "/m"});
        // Cleared each round so that the count below sees only this round's file.
        bytes.files.clear();
        prompter.expectYesNo(
            "Deze sectoren konden niet gelezen worden: 70.\rDe rest van de diskette bewaren? Die "
            "sectoren blijven leeg.",
            answer, Answer::Yes);
        const Outcome o = commands(runner).IDM_VB_DiskRead_Click();
        EXPECT_EQ(o, answer == Answer::Yes ? Outcome::Done : Outcome::Cancelled);
        EXPECT_EQ(bytes.files.count("/m/schijf.img"), answer == Answer::Yes ? 1u : 0u);
        prompter.verifyDone();
    }
}

TEST_F(DriveCommandsTest, ADriveThatFailsIsToldAndNothingIsWritten) {
    DriveScript script;
    // No disk in the drive: the read fails with the drive's warning before any file is written.
    script.noDisk = true;
    DriveModel drive(script);
    ModelRunner runner(drive);
    dialogs.fileResults.push_back({"schijf.img", "/m"});
    prompter.expectWarning(texts::kDriveNoDisk);
    EXPECT_EQ(commands(runner).IDM_VB_DiskRead_Click(), Outcome::Failed);
    EXPECT_TRUE(bytes.files.empty());
}

TEST_F(DriveCommandsTest, WritingSaysWhatIsOnTheDiskAndAsksFirst) {
    struct Case {
        const char* name;
        disk::Disk onDrive;
        bool unformatted;
        std::string question;
        Answer answer;
        bool askFormat;
        Answer formatAnswer;
        int formats;
        bool written;
    };
    // One row per disk state. A disk with patterns asks with its track count and is declined. An
    // empty disk asks the empty question and then whether to format. An unformatted one is
    // formatted without that second question.
    const Case cases[] = {
        {"patterns on it, declined", diskWithOneTrack(), false,
         "Op de diskette in de diskdrive staan nu 1 sporen met patronen. Die worden overschreven. Doorgaan?",
         Answer::No, false, Answer::No, 0, false},
        {"empty, no format", disk::Disk{}, false, texts::kDriveAskWriteEmpty, Answer::Yes, true, Answer::No,
         0, true},
        {"empty, formatted first", disk::Disk{}, false, texts::kDriveAskWriteEmpty, Answer::Yes, true,
         Answer::Yes, 1, true},
        {"not formatted: formatted without asking", disk::Disk{}, true, texts::kDriveAskWriteEmpty,
         Answer::Yes, false, Answer::No, 1, true},
    };
    disk::Disk toWrite = diskWithOneTrack();
    // One changed byte in sector 50 makes the file to write differ from the disk already on the
    // drive, so the check below shows which of the two the drive holds.
    toWrite.sector(50).data[3] = 0x42;
    bytes.files["/m/nieuw.img"] = disk::writeDiskFile(toWrite, disk::DiskFileKind::Img);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveScript script;
        script.disk = c.onDrive;
        script.unformatted = c.unformatted;
        DriveModel drive(script);
        ModelRunner runner(drive);
        dialogs.fileResults.push_back({"nieuw.img", "/m"});
        prompter.expectYesNo(c.question, c.answer);
        if (c.askFormat) prompter.expectYesNo(texts::kDriveAskFormat, c.formatAnswer);
        if (c.written) prompter.expectInfo(texts::kDriveWrittenAndChecked);
        const Outcome o = commands(runner).IDM_VB_DiskWrite_Click();
        EXPECT_EQ(o, c.written ? Outcome::Done : Outcome::Cancelled);
        EXPECT_EQ(dialogs.fileRequests.back().mode, ChooserMode::Open);
        EXPECT_TRUE(drive.disk() == (c.written ? toWrite : c.onDrive));
        EXPECT_EQ(drive.formats(), c.formats);
        // One step for a declined write, and two for any written case, formatting included.
        EXPECT_EQ(runner.steps, c.written ? 2 : 1);
        EXPECT_FALSE(drive.fdcMode());
        prompter.verifyDone();
    }
}

TEST_F(DriveCommandsTest, WritingReportsTheDrivesReasonOrTheSectorsThatDiffer) {
    bytes.files["/m/nieuw.img"] = disk::writeDiskFile(diskWithOneTrack(), disk::DiskFileKind::Img);
    {
        DriveScript script;
        // A write-protected disk: after both questions the drive's reason is shown and the command
        // fails.
        script.writeProtected = true;
        DriveModel drive(script);
        ModelRunner runner(drive);
        dialogs.fileResults.push_back({"nieuw.img", "/m"});
        prompter.expectYesNo(texts::kDriveAskWriteEmpty, Answer::Yes);
        prompter.expectYesNo(texts::kDriveAskFormat, Answer::No);
        prompter.expectWarning(texts::kDriveWriteProtected);
        EXPECT_EQ(commands(runner).IDM_VB_DiskWrite_Click(), Outcome::Failed);
        prompter.verifyDone();
    }
    {
        DriveScript script;
        // Sector 1 is written wrong, so the check after writing lists it.
        script.badWrites[1] = 0x77;
        DriveModel drive(script);
        ModelRunner runner(drive);
        dialogs.fileResults.push_back({"nieuw.img", "/m"});
        prompter.expectYesNo(texts::kDriveAskWriteEmpty, Answer::Yes);
        prompter.expectYesNo(texts::kDriveAskFormat, Answer::No);
        prompter.expectWarning("Deze sectoren staan na het schrijven anders op de diskette: 1.");
        EXPECT_EQ(commands(runner).IDM_VB_DiskWrite_Click(), Outcome::Failed);
        prompter.verifyDone();
    }
}

TEST_F(DriveCommandsTest, CancellingTheChooserTouchesNoDrive) {
    DriveModel drive(DriveScript{});
    ModelRunner runner(drive);
    // Two empty results mean both choosers are cancelled, so neither command runs a step.
    dialogs.fileResults.push_back({});
    dialogs.fileResults.push_back({});
    EXPECT_EQ(commands(runner).IDM_VB_DiskRead_Click(), Outcome::Cancelled);
    EXPECT_EQ(commands(runner).IDM_VB_DiskWrite_Click(), Outcome::Cancelled);
    EXPECT_EQ(runner.steps, 0);
}

} // namespace
} // namespace lorvan::test
