// The computer's side of a real floppy drive, run against the drive model on
// a virtual clock: every wait the client asks for is taken at once, so a
// drive that takes 105 s to format, or never answers, costs no real time.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/translate.h"
#include "link/drive_client.h"
#include "link/texts.h"
#include "support/drive_harness.h"
#include "support/drive_model.h"

namespace lorvan::test {

using namespace lorvan::link;
namespace {

using End = DriveClient::End;

// A disk with a 930 track 1 and 2, a 940 track 2 and some stray bytes, so
// that every sector's ID and data show where they went.
disk::Disk sampleDisk() {
    // 1 + s / 2 gives sectors 0–3 the IDs 1, 1, 2, 2. Sectors 32–63 get ID 2, and every other
    // sector keeps a default ID.
    disk::Disk d;
    for (int s = 0; s < 4; ++s)
        d.sector(s).id[0] = static_cast<std::uint8_t>(1 + s / 2);
    for (int s = 32; s < 64; ++s)
        d.sector(s).id[0] = 2;
    // The fixed seed makes the random data the same on every call. Tests build the expected disk
    // by calling sampleDisk() again and compare it with what the client or the drive holds.
    std::mt19937 rng(7);
    for (int s : {0, 1, 2, 3, 33, 40, 63, 79})
        for (auto& b : d.sector(s).data)
            b = static_cast<std::uint8_t>(rng());
    return d;
}

// Every ID and data byte comes from an mt19937 seeded with 11. That sequence is fixed by the
// standard, so two calls give equal disks.
disk::Disk fullDisk() {
    disk::Disk d;
    std::mt19937 rng(11);
    for (int s = 0; s < disk::kSectorCount; ++s) {
        for (auto& b : d.sector(s).id)
            b = static_cast<std::uint8_t>(rng());
        for (auto& b : d.sector(s).data)
            b = static_cast<std::uint8_t>(rng());
    }
    return d;
}

// The drive is left in operation mode, and the last thing sent is M1.
void expectLeftForTheMachine(const DriveModel& drive, const DriveRun& run) {
    // The drive model must be out of FDC mode, the last three bytes the client wrote must be
    // "M1\r", and the model must have recorded no problem with the dialogue.
    EXPECT_FALSE(drive.fdcMode());
    ASSERT_GE(run.written.size(), 3u);
    EXPECT_EQ(run.written.substr(run.written.size() - 3), "M1\r");
    EXPECT_TRUE(drive.problems().empty()) << drive.problems().front();
}

// Each disk is read through the drive model; the client must end Done with an identical disk and
// no unread sectors. The drive must see the request, D, A0 and R0,1 first. The final progress
// report must read 80 of 80 with no time left.
TEST(DriveClient, ReadsEveryKindOfDiskWhole) {
    struct Case {
        const char* name;
        disk::Disk disk;
        bool sizeZero;
    };
    const Case cases[] = {
        {"blank", disk::Disk{}, false},
        {"930 and 940 tracks", sampleDisk(), false},
        {"every byte used", fullDisk(), false},
        {"drive answering length 0000", sampleDisk(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveScript script;
        script.disk = c.disk;
        // With sizeZero the model answers a length of 0000, and the read must still come out
        // whole.
        script.sizeZero = c.sizeZero;
        DriveModel drive(script);
        DriveClient client = DriveClient::readDisk();
        const DriveRun run = runAgainst(client, drive);
        EXPECT_EQ(client.end(), End::Done) << client.failure();
        EXPECT_TRUE(client.disk() == c.disk);
        EXPECT_TRUE(client.unreadSectors().empty());
        expectLeftForTheMachine(drive, run);
        // Brought into a known state first: M1, then the switch, then D.
        ASSERT_GE(drive.commands().size(), 3u);
        EXPECT_EQ(drive.commands()[0], "ZZ");
        EXPECT_EQ(drive.commands()[1], "D");
        EXPECT_EQ(drive.commands()[2], "A0");
        EXPECT_EQ(drive.commands()[3], "R0,1");
        ASSERT_FALSE(run.progress.empty());
        EXPECT_EQ(run.progress.back().done, 80);
        EXPECT_EQ(run.progress.back().total, 80);
        EXPECT_EQ(run.progress.back().secondsLeft, 0);
        // Sector 1 of 80 leaves 79 sectors: at least 89 s of line time for
        // the whole disk at 9600 baud.
        EXPECT_GE(run.progress.front().secondsLeft, 79 * 1036 / 960);
    }
}

// Reads of sector 40 fail the given number of times; -1 makes them fail without end. Up to
// kDriveAttempts - 1 failures are overcome by retries. kDriveAttempts failures, or -1, leave that
// sector blank and listed in unreadSectors, yet the job still ends Done.
TEST(DriveClient, ASectorThatWillNotReadIsRetriedThenReportedAndLeftBlank) {
    struct Case {
        int failures; // reads of sector 40 that fail
        bool unread;
    };
    for (const Case c :
         {Case{1, false}, Case{kDriveAttempts - 1, false}, Case{kDriveAttempts, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.failures);
        DriveScript script;
        script.disk = sampleDisk();
        script.readErrors[40] = c.failures;
        DriveModel drive(script);
        DriveClient client = DriveClient::readDisk();
        const DriveRun run = runAgainst(client, drive);
        EXPECT_EQ(client.end(), End::Done);
        disk::Disk want = sampleDisk();
        if (c.unread) want.sector(40) = disk::Sector{};
        EXPECT_TRUE(client.disk() == want);
        EXPECT_EQ(client.unreadSectors(), c.unread ? std::vector<int>{40} : std::vector<int>{});
        expectLeftForTheMachine(drive, run);
    }
}

// Each drive condition must end the job Failed with its own text and leave the drive for the
// machine. No format may be issued, even by the no-disk write that asked for one.
TEST(DriveClient, TheDrivesReasonEndsTheJob) {
    struct Case {
        const char* name;
        DriveScript script;
        // make is a plain function pointer; the captureless lambdas below convert to it.
        DriveClient (*make)();
        const char* text;
    };
    DriveScript noDisk;
    noDisk.noDisk = true;
    DriveScript protectedDisk;
    protectedDisk.writeProtected = true;
    DriveScript unformatted;
    unformatted.unformatted = true;
    DriveScript small;
    small.smallSectors = true;
    const Case cases[] = {
        {"no disk, read", noDisk, [] { return DriveClient::readDisk(); }, texts::kDriveNoDisk},
        {"no disk, write", noDisk, [] { return DriveClient::writeDisk(sampleDisk(), true); },
         texts::kDriveNoDisk},
        {"write-protected, write", protectedDisk, [] { return DriveClient::writeDisk(sampleDisk(), false); },
         texts::kDriveWriteProtected},
        {"not formatted, read", unformatted, [] { return DriveClient::readDisk(); },
         texts::kDriveNotFormatted},
        {"256-byte sectors, read", small, [] { return DriveClient::readDisk(); }, texts::kDriveNotFormatted},
        {"not formatted, write without format", unformatted,
         [] { return DriveClient::writeDisk(sampleDisk(), false); }, texts::kDriveNotFormatted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveModel drive(c.script);
        DriveClient client = c.make();
        const DriveRun run = runAgainst(client, drive);
        EXPECT_EQ(client.end(), End::Failed);
        EXPECT_EQ(client.failure(), c.text);
        expectLeftForTheMachine(drive, run);
        EXPECT_EQ(drive.formats(), 0);
    }
}

// Write protection and a changed disk do not stop a read. The client only reports them through
// condition().
TEST(DriveClient, ProtectedDiskCanStillBeRead) {
    DriveScript script;
    script.disk = sampleDisk();
    script.writeProtected = true;
    script.changed = true;
    DriveModel drive(script);
    DriveClient client = DriveClient::readDisk();
    runAgainst(client, drive);
    EXPECT_EQ(client.end(), End::Done);
    ASSERT_TRUE(client.condition());
    EXPECT_TRUE(client.condition()->writeProtected());
    EXPECT_TRUE(client.condition()->changed());
    EXPECT_FALSE(client.condition()->noDisk());
}

TEST(DriveClient, StatusTellsTheConditionBitsNoDiskBeforeTheRest) {
    struct Case {
        bool noDisk, writeProtected, changed;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{false, false, true},
                         Case{true, false, false}}) {
        DriveScript script;
        script.noDisk = c.noDisk;
        script.writeProtected = c.writeProtected;
        script.changed = c.changed;
        DriveModel drive(script);
        DriveClient client = DriveClient::status();
        const DriveRun run = runAgainst(client, drive);
        ASSERT_TRUE(client.condition());
        EXPECT_EQ(client.condition()->noDisk(), c.noDisk);
        // A drive without a disk sets all three bits; only "no disk" counts.
        EXPECT_EQ(client.condition()->writeProtected(), c.writeProtected);
        EXPECT_EQ(client.condition()->changed(), c.changed);
        EXPECT_EQ(client.end(), c.noDisk ? End::Failed : End::Done);
        expectLeftForTheMachine(drive, run);
    }
}

// The old drive disk is full of random bytes. After a format, only sectors that differ from blank
// are written: 37 for the sample disk (sectors 0–3, 32–63 and 79), none for a blank disk. Without
// a format all 80 are written.
TEST(DriveClient, WritesAndChecksEveryKindOfDisk) {
    struct Case {
        const char* name;
        disk::Disk disk;
        bool format;
        int writes; // sectors written
    };
    const Case cases[] = {
        {"sample, formatted first", sampleDisk(), true, 37},
        {"sample, over the old disk", sampleDisk(), false, 80},
        {"blank, formatted first", disk::Disk{}, true, 0},
        {"every byte used", fullDisk(), true, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveScript script;
        script.disk = fullDisk(); // an old disk full of other things
        // The model takes 90 s to format. On the virtual clock that wait costs no real time.
        script.formatDelayMs = 90000;
        DriveModel drive(script);
        DriveClient client = DriveClient::writeDisk(c.disk, c.format);
        const DriveRun run = runAgainst(client, drive);
        EXPECT_EQ(client.end(), End::Done) << client.failure();
        EXPECT_TRUE(drive.disk() == c.disk);
        EXPECT_TRUE(client.differingSectors().empty());
        EXPECT_TRUE(client.disk() == c.disk);
        EXPECT_EQ(drive.formats(), c.format ? 1 : 0);
        // Write commands are counted as the drive commands beginning with W.
        const auto writes = std::count_if(drive.commands().begin(), drive.commands().end(),
                                          [](const std::string& s) { return s[0] == 'W'; });
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(std::count_if(drive.commands().begin(), drive.commands().end(),
                                [](const std::string& s) { return s == "F5"; }),
                  c.format ? 1 : 0);
        expectLeftForTheMachine(drive, run);
        if (c.format) {
            // After the format the drive is brought into the known state
            // again before the first write.
            const auto f = std::find(drive.commands().begin(), drive.commands().end(), "F5");
            ASSERT_NE(f, drive.commands().end());
            EXPECT_EQ(*(f + 1), "M1");
            EXPECT_EQ(*(f + 2), "ZZ");
        }
    }
}

// The model alters sectors 3 and 63 as they are written, and sector 70 never reads. The check
// lists all three in ascending order, so a sector that cannot be read back counts as differing.
// The job still ends Done.
TEST(DriveClient, AWriteThatDoesNotHoldIsReportedBySector) {
    DriveScript script;
    script.badWrites[3] = 0x55;
    script.badWrites[63] = 0x55;
    script.readErrors[70] = -1;
    DriveModel drive(script);
    disk::Disk d = sampleDisk();
    DriveClient client = DriveClient::writeDisk(d, true);
    const DriveRun run = runAgainst(client, drive);
    EXPECT_EQ(client.end(), End::Done);
    EXPECT_EQ(client.differingSectors(), (std::vector<int>{3, 63, 70}));
    expectLeftForTheMachine(drive, run);
}

// The model answers silentAfter commands and then nothing. Every case must fail with the
// silent-drive text and still end its writing with M1. The time limit is checked only where
// limitMs is above 0.
TEST(DriveClient, ASilentDriveEndsTheStepWithinItsDocumentedLimits) {
    struct Case {
        const char* name;
        int silentAfter; // commands answered
        bool format;
        long limitMs; // the step ends by then
    };
    const Case cases[] = {
        {"silent from the start", 0, false, 200 + 20 + 20000 + 100},
        {"silent half-way through a read", 1 + 2 * 40, false, 0},
        {"silent during the format", 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveScript script;
        script.silentAfterCommands = c.silentAfter;
        DriveModel drive(script);
        DriveClient client = c.format ? DriveClient::writeDisk(sampleDisk(), true) : DriveClient::readDisk();
        const DriveRun run = runAgainst(client, drive);
        EXPECT_EQ(client.end(), End::Failed);
        EXPECT_EQ(client.failure(), texts::kDriveSilent);
        if (c.limitMs > 0) {
            EXPECT_LE(run.nowMs, c.limitMs);
        }
        EXPECT_EQ(run.written.substr(run.written.size() - 3), "M1\r");
    }
}

TEST(DriveClient, ASlowButWorkingDriveIsWaitedFor) {
    DriveScript script;
    script.disk = sampleDisk();
    script.answerDelayMs = 18500; // with the line time of a sector: inside the 20 s a search may take
    script.formatDelayMs = 86000; // with the answer delay: inside the 105 s of a format
    DriveModel drive(script);
    DriveClient client = DriveClient::writeDisk(sampleDisk(), true);
    runAgainst(client, drive);
    EXPECT_EQ(client.end(), End::Done) << client.failure();
    EXPECT_TRUE(client.differingSectors().empty());
}

// runAgainst is given a point after which the run is stopped. The client must end Stopped with its
// stop text and leave the drive ready. It must make no more than after + 1 progress reports.
TEST(DriveClient, StoppingFinishesTheCommandInHandThenLeavesTheDriveReady) {
    for (int after : {0, 1, 5, 40}) {
        SCOPED_TRACE(after);
        DriveScript script;
        script.disk = sampleDisk();
        DriveModel drive(script);
        DriveClient client = DriveClient::readDisk();
        const DriveRun run = runAgainst(client, drive, after);
        EXPECT_EQ(client.end(), End::Stopped);
        EXPECT_EQ(client.failure(), texts::kDriveStopped);
        expectLeftForTheMachine(drive, run);
        EXPECT_LE(run.progress.size(), static_cast<std::size_t>(after + 1));
    }
}

// Sectors 0–63 must match the sample disk, which the survey gets from 36 reads. An unformatted
// disk does not fail the survey: it ends Done and reports unformatted(), where a read of such a
// disk fails.
TEST(DriveClient, SurveyReadsIdsAndTheDataOfTracksOnly) {
    DriveScript script;
    script.disk = sampleDisk();
    DriveModel drive(script);
    DriveClient client = DriveClient::survey();
    const DriveRun run = runAgainst(client, drive);
    EXPECT_EQ(client.end(), End::Done);
    EXPECT_FALSE(client.unformatted());
    const auto reads = std::count_if(drive.commands().begin(), drive.commands().end(),
                                     [](const std::string& s) { return s[0] == 'R'; });
    EXPECT_EQ(reads, 36); // 930 tracks 1 and 2, 940 track 2
    for (int s = 0; s < 64; ++s)
        EXPECT_TRUE(client.disk().sector(s) == sampleDisk().sector(s)) << s;
    expectLeftForTheMachine(drive, run);

    DriveScript blank;
    blank.unformatted = true;
    DriveModel blankDrive(blank);
    DriveClient unformatted = DriveClient::survey();
    runAgainst(unformatted, blankDrive);
    EXPECT_EQ(unformatted.end(), End::Done);
    EXPECT_TRUE(unformatted.unformatted());
}

// The client is driven by hand. After start and two elapsed waits it must have written "D\r". An
// 8-byte answer with non-hex digits, or a 9-byte answer, must end it with the garbled text. The
// step that reports this still writes M1 and carries waitMs -1.
TEST(DriveClient, AnswersThatDoNotFollowTheDialogueFailWithoutHanging) {
    // A drive that answers in words the client cannot read, or sends more
    // than it was asked for.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> answer;
    };
    const Case cases[] = {
        {"not hex", {'0', '0', 'x', 'x', '0', '0', '0', '0'}},
        {"too much", {'0', '0', '0', '0', '0', '0', '0', '0', '0'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveClient client = DriveClient::readDisk();
        DriveStep step = client.start();
        step = client.timeElapsed(); // drained
        step = client.timeElapsed(); // switched
        EXPECT_EQ(std::string(step.write.begin(), step.write.end()), "D\r");
        step = client.feed(c.answer.data(), c.answer.size());
        EXPECT_EQ(client.end(), End::Failed);
        EXPECT_EQ(client.failure(), texts::kDriveGarbled);
        const std::string sent(step.write.begin(), step.write.end());
        EXPECT_EQ(sent.substr(sent.size() - 3), "M1\r");
        EXPECT_EQ(step.waitMs, -1);
    }
}

// Each known drive code maps to its text, and two codes may share one. An unknown code is shown as
// two upper-case hex digits, as 0x7F becomes "7F".
TEST(DriveClient, ErrorCodesInTheKnittersWords) {
    const std::map<int, const char*> known = {
        {0x11, texts::kDriveSectorOutOfRange}, {0x13, texts::kDriveSectorOutOfRange},
        {0x21, texts::kDriveBadParameter},     {0x32, texts::kDriveBadSizeCode},
        {0x3C, texts::kDriveIdNotFound},       {0x3D, texts::kDriveBadSearch},
        {0xA0, texts::kDriveNotFormatted},     {0xA1, texts::kDriveReadError},
        {0xB0, texts::kDriveWriteProtected},   {0xC1, texts::kDriveBadCommand},
        {0xD1, texts::kDriveNoDisk},           {0xD8, texts::kDriveInterrupted},
    };
    for (const auto& [code, text] : known)
        EXPECT_EQ(driveErrorText(code), text) << code;
    EXPECT_EQ(driveErrorText(0x7F), "De diskdrive meldt foutcode 7F.");
}

// The last field is the seconds left, shown as minutes:seconds: 81 becomes 1:21 and 0 becomes
// 0:00. The phase picks "gelezen" for a read and "gecontroleerd" for a check.
TEST(DriveClient, ProgressReadsAsTheKnitterSeesIt) {
    EXPECT_EQ(progressText({DriveProgress::Phase::Read, 12, 80, 81}),
              "Sector 12 van 80 gelezen, nog ongeveer 1:21");
    EXPECT_EQ(progressText({DriveProgress::Phase::Check, 80, 80, 0}),
              "Sector 80 van 80 gecontroleerd, nog ongeveer 0:00");
}

} // namespace
} // namespace lorvan::test
