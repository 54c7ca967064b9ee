// lorvan-cli drive status, read and write, run in-process against the drive
// simulator on a pseudo-terminal: every disk file kind both ways, the file
// written only when the whole disk was read, the drive's reasons as the
// knitter reads them, and the drive left in operation mode every time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sstream>

#include "cli/cli.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "link/texts.h"
#include "platform/qt_files.h"
#include "support/drive_simulator.h"
#include "ui/disk_file_helpers.h"

namespace lorvan::test {
namespace {

using disk::DiskFileKind;

struct DriveRun {
    int status = -1;
    std::string out, err;
};

// A disk as a knitter's: a 930 track 3 with one pattern, a 940 track 2 with
// one, and a sector of stray bytes.
disk::Disk knittersDisk() {
    // Each call builds an identical disk, so tests compare against a fresh call rather than a
    // shared copy. EXPECT_FALSE treats any truthy result from putTrackMemory as a failure, but the
    // disk is returned either way.
    disk::Disk d;
    EXPECT_FALSE(
        disk::putTrackMemory(d, disk::Machine::Kh930, 3, memoryWithPattern(disk::Machine::Kh930, 10)));
    EXPECT_FALSE(
        disk::putTrackMemory(d, disk::Machine::Kh940, 2, memoryWithPattern(disk::Machine::Kh940, 20)));
    // The byte values wrap at 256: i = 40 gives 280, which is stored as 24. This fills the sector
    // with bytes that belong to no track pattern.
    for (std::size_t i = 0; i < disk::kDataSize; ++i)
        d.sector(79).data[i] = static_cast<std::uint8_t>(i * 7);
    return d;
}

// Each test gets a fresh QTemporaryDir, which is removed with its contents when the fixture is
// destroyed. Output files from one test therefore never meet another.
class CliDrive : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::string path(const std::string& name) const {
        return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    // Runs the command in-process through runCli. Standard output and standard error are captured
    // separately, so a test can check the exit status and either text.
    DriveRun run(std::vector<std::string> args) {
        std::ostringstream out, err;
        DriveRun r;
        r.status = cli::runCli(args, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    // After every drive command, the simulator must be out of FDC mode with no problems recorded,
    // and its last command must be "M1". The ASSERT only leaves this helper, and it guards back()
    // against an empty command list.
    static void expectLeftForTheMachine(const DriveSimulator& drive) {
        EXPECT_FALSE(drive.fdcMode());
        for (const auto& p : drive.problems())
            ADD_FAILURE() << "drive: " << p;
        const auto commands = drive.commands();
        ASSERT_FALSE(commands.empty());
        EXPECT_EQ(commands.back(), "M1");
    }
    // Reads the file the way the program does, with real Qt file access and standard folders. The
    // result also says which kind of disk file it found.
    static disk::DiskRead readBack(const std::string& p) {
        QtByteFiles files;
        disk::StdDiskFolders folders;
        return disk::readDiskAt(p, files, folders);
    }
};

// name is passed as the --format value, file is the output name inside the temporary folder, and
// kind is what readDiskAt must detect. The folder kind is told apart by having no extension.
const struct KindCase {
    const char* name;
    const char* file;
    DiskFileKind kind;
} kKinds[] = {
    {"folder", "schijf", DiskFileKind::Folder},
    {"img", "schijf.img", DiskFileKind::Img},
    {"interleaved", "schijf-i.img", DiskFileKind::Interleaved},
    {"pdd1", "schijf.pdd1", DiskFileKind::Pdd1},
};

TEST_F(CliDrive, ReadsTheWholeDiskIntoEveryKindOfDiskFile) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.name);
        DriveScript script;
        script.disk = knittersDisk();
        DriveSimulator drive(script);
        const std::string out = path(k.file);
        // --format picks the kind explicitly, so the check on read.kind shows the command wrote
        // the kind it was asked for.
        const auto r = run({"drive", "read", out, "--port", drive.devicePath(), "--format", k.name});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto read = readBack(out);
        ASSERT_TRUE(read.disk) << r.out;
        EXPECT_EQ(read.kind, k.kind);
        EXPECT_TRUE(*read.disk == knittersDisk());
        EXPECT_NE(r.out.find("Sector 80 van 80 gelezen"), std::string::npos) << r.out;
        // The disk's tracks, as the disk commands list them.
        EXPECT_NE(r.out.find("track 3  KH-930  1 pattern"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("track 2  KH-940  1 pattern"), std::string::npos) << r.out;
        expectLeftForTheMachine(drive);
    }
}

TEST_F(CliDrive, ASectorThatCannotBeReadIsNamedAndKeptOnlyWhenAsked) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        DriveScript script;
        script.disk = knittersDisk();
        // A negative entry makes sector 79 fail to read. Without --keep the command ends with
        // status 1 and writes no file. With --keep it ends with 0, and the sector is left as an
        // empty Sector.
        script.readErrors[79] = -1;
        DriveSimulator drive(script);
        const std::string out = path(keep ? "kept.img" : "not-kept.img");
        std::vector<std::string> args = {"drive", "read", out, "--port", drive.devicePath()};
        if (keep) args.push_back("--keep");
        const auto r = run(args);
        // The unread sector is named on standard error in both runs, so the user learns of it even
        // when the file is kept.
        EXPECT_EQ(r.status, keep ? 0 : 1) << r.err;
        EXPECT_NE(r.err.find("Deze sectoren konden niet gelezen worden en zijn leeg gelaten: 79."),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(out)), keep);
        if (keep) {
            disk::Disk want = knittersDisk();
            want.sector(79) = disk::Sector{};
            const auto read = readBack(out);
            ASSERT_TRUE(read.disk);
            EXPECT_TRUE(*read.disk == want);
        }
        expectLeftForTheMachine(drive);
    }
}

// These are drive failures rather than refusals, so the expected status is 3 instead of the 1 used
// for refusals. Each case checks that the existing file stays byte for byte unchanged.
TEST_F(CliDrive, ADriveThatFailsLeavesTheOldFileAsItWas) {
    struct Case {
        const char* name;
        DriveScript script;
        const char* said;
    };
    DriveScript noDisk;
    noDisk.noDisk = true;
    DriveScript halfWay;
    halfWay.disk = knittersDisk();
    // 1 + 2 × 30 = 61 commands: the initial command, then two per sector for 30 sectors. The drive
    // falls silent well before all 80 sectors are read.
    halfWay.silentAfterCommands = 1 + 2 * 30; // D, then 30 sectors
    DriveScript unformatted;
    unformatted.unformatted = true;
    const Case cases[] = {
        {"no disk", noDisk, texts::kDriveNoDisk},
        {"not formatted", unformatted, texts::kDriveNotFormatted},
        // Takes the 20 s a real drive may stay silent.
        {"silent half-way", halfWay, texts::kDriveSilent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = path("oud.img");
        // A blank Img is written first, so there is an old file whose bytes can be compared after
        // the failed read.
        ASSERT_TRUE(writeDisk(out, disk::Disk{}, DiskFileKind::Img));
        const auto before = readFile(out);
        DriveSimulator drive(c.script);
        const auto r = run({"drive", "read", out, "--port", drive.devicePath()});
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(readFile(out), before);
    }
}

TEST_F(CliDrive, WritesEveryKindOfDiskFileAndChecksIt) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.name);
        const std::string in = path(k.file);
        QtByteFiles files;
        disk::StdDiskFolders folders;
        // writeDiskAt is given an existing directory for the folder kind, so it is created here.
        // The file kinds need nothing made first.
        if (k.kind == DiskFileKind::Folder) QDir().mkpath(QString::fromStdString(in));
        ASSERT_FALSE(disk::writeDiskAt(in, knittersDisk(), k.kind, files, folders));
        DriveScript script; // a blank formatted disk
        DriveSimulator drive(script);
        const auto r = run({"drive", "write", in, "--port", drive.devicePath()});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(texts::kDriveWrittenAndChecked), std::string::npos) << r.out;
        EXPECT_TRUE(drive.disk() == knittersDisk());
        // The default script's disk is already formatted, so a plain write must not format it;
        // zero formats is expected.
        EXPECT_EQ(drive.formats(), 0);
        expectLeftForTheMachine(drive);
        QDir(QString::fromStdString(in)).removeRecursively();
    }
}

// The cases cover four outcomes. Patterns on the drive without --force are refused with status 1
// and the drive is left unchanged. --force overwrites without formatting. Adding --format-disk
// formats once. An unformatted disk is formatted once even without flags.
TEST_F(CliDrive, WritingOverPatternsOnlyWithForceAndFormatWhenNeeded) {
    struct Case {
        const char* name;
        disk::Disk onDrive;
        bool unformatted;
        std::vector<std::string> flags;
        int status;
        bool written;
        int formats;
    };
    disk::Disk old;
    EXPECT_FALSE(
        disk::putTrackMemory(old, disk::Machine::Kh930, 1, memoryWithPattern(disk::Machine::Kh930, 8)));
    const Case cases[] = {
        {"patterns, no --force", old, false, {}, 1, false, 0},
        {"patterns, --force", old, false, {"--force"}, 0, true, 0},
        {"patterns, --force --format-disk", old, false, {"--force", "--format-disk"}, 0, true, 1},
        {"not formatted", disk::Disk{}, true, {}, 0, true, 1},
    };
    // One input file serves every case, because only the drive's starting state differs between
    // them.
    const std::string in = path("nieuw.pdd1");
    ASSERT_TRUE(writeDisk(in, knittersDisk(), DiskFileKind::Pdd1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveScript script;
        script.disk = c.onDrive;
        script.unformatted = c.unformatted;
        DriveSimulator drive(script);
        std::vector<std::string> args = {"drive", "write", in, "--port", drive.devicePath()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const auto r = run(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        // A refused write must leave exactly the disk the drive started with, not just any disk
        // that differs from the new one.
        EXPECT_TRUE(drive.disk() == (c.written ? knittersDisk() : c.onDrive));
        EXPECT_EQ(drive.formats(), c.formats);
        if (!c.written) {
            // On refusal, the error names --force and standard output lists the tracks that would
            // be lost, in the same form the disk commands use.
            EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
            EXPECT_NE(r.out.find("track 1  KH-930  1 pattern"), std::string::npos) << r.out;
        }
        expectLeftForTheMachine(drive);
    }
}

// Write-protection and a missing disk are drive failures with status 3. A sector that reads back
// differently after writing is reported as a check failure with status 1.
TEST_F(CliDrive, WriteRefusalsGiveTheDrivesReason) {
    struct Case {
        const char* name;
        DriveScript script;
        int status;
        const char* said;
    };
    DriveScript protectedDisk;
    protectedDisk.writeProtected = true;
    DriveScript noDisk;
    noDisk.noDisk = true;
    DriveScript badWrite;
    badWrite.badWrites[4] = 0xEE; // the first sector of 930 track 3
    const Case cases[] = {
        {"write-protected", protectedDisk, 3, texts::kDriveWriteProtected},
        {"no disk", noDisk, 3, texts::kDriveNoDisk},
        {"a sector that does not hold", badWrite, 1,
         "Deze sectoren staan na het schrijven anders op de diskette: 4."},
    };
    const std::string in = path("nieuw.img");
    ASSERT_TRUE(writeDisk(in, knittersDisk(), DiskFileKind::Img));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveSimulator drive(c.script);
        // None of these scripts sets a disk, so the drive starts from the script's default. Only
        // the refusal reason and the status differ between cases.
        const auto r = run({"drive", "write", in, "--port", drive.devicePath()});
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        expectLeftForTheMachine(drive);
    }
}

// Standard output must equal the expected lines exactly, in order, each ending in a newline. A
// write-protected disk gives two lines: disk present, then write-protected.
TEST_F(CliDrive, StatusSaysWhatIsInTheDrive) {
    struct Case {
        const char* name;
        bool noDisk, writeProtected, changed;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"a disk", false, false, false, {texts::kDriveDiskPresent}},
        {"write-protected", false, true, false, {texts::kDriveDiskPresent, texts::kDriveWriteProtected}},
        {"changed", false, false, true, {texts::kDriveDiskPresent, texts::kDriveDiskChanged}},
        {"no disk", true, false, false, {texts::kDriveNoDisk}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveScript script;
        script.noDisk = c.noDisk;
        script.writeProtected = c.writeProtected;
        script.changed = c.changed;
        // Each case switches on at most one of the three script flags, so every line of output can
        // be traced to a single flag.
        DriveSimulator drive(script);
        const auto r = run({"drive", "status", "--port", drive.devicePath()});
        EXPECT_EQ(r.status, 0) << r.err;
        std::string want;
        for (const char* s : c.said)
            want += std::string(s) + "\n";
        EXPECT_EQ(r.out, want);
        expectLeftForTheMachine(drive);
    }
}

// The port is a path in the temporary folder that never exists. The command ends with status 1 and
// must not create the output file before failing to open the port.
TEST_F(CliDrive, APortThatDoesNotExistIsRefusedBeforeAnything) {
    const std::string out = path("x.img");
    const auto r = run({"drive", "read", out, "--port", path("geen-poort")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(texts::kPortUnavailableSend), std::string::npos) << r.err;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(out)));
}

} // namespace
} // namespace lorvan::test
