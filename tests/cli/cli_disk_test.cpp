// The KH-930 send files and the disk commands of lorvan-cli, run in-process
// on real files in a temporary directory: a 930 send file made, filled and
// read like a 940 one; tracks taken from and put into disks of every kind,
// every other sector and every ID kept byte for byte; conversions between
// the kinds.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <unistd.h>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "disk/disk.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "platform/qt_files.h"
#include "sendfile/mem_image.h"

namespace lorvan::test {

using namespace lorvan::disk;
namespace {

class CliDisk : public CliFixture {
  protected:
    std::vector<std::uint8_t> bytes(const std::string& file) {
        QtByteFiles files;
        std::string error;
        return files.readAll(file, error).value_or(std::vector<std::uint8_t>{});
    }
    void put(const std::string& file, const std::vector<std::uint8_t>& data) {
        QtByteFiles files;
        std::string error;
        ASSERT_TRUE(files.writeAll(file, data, error)) << error;
    }
    std::string picture(const std::string& name, const std::vector<std::string>& rows) {
        QtPictureFiles files;
        std::string error;
        EXPECT_TRUE(files.save(path(name), PatternGrid::fromAscii(rows), error)) << error;
        return path(name);
    }
    Disk diskAt(const std::string& file) {
        if (QFileInfo(QString::fromStdString(file)).isDir()) {
            StdDiskFolder folder(file);
            return readDiskFolder(folder).disk.value_or(Disk{});
        }
        return readDiskFile(bytes(file)).disk.value_or(Disk{});
    }
};

// A disk as a machine leaves it: 930 tracks 1, 2 and 12 (ID in binary-coded
// decimal), a sector of stray data and a stray ID outside every track.
Disk sampleDisk() {
    Disk disk;
    for (const int track : {1, 2, 12}) {
        sendfile::MemImage image;
        sendfile::makeEmptyImage(image, sendfile::Machine::Kh930);
        image.SetMemByte(100, track); // something to tell the tracks apart
        EXPECT_FALSE(putTrackMemory(disk, Machine::Kh930, track, image.memoryBytes()));
    }
    disk.sector(50).data.fill(0x5A);
    disk.sector(51).id[0] = 0x33;
    return disk;
}

TEST_F(CliDisk, A930SendFileIsMadeFilledAndReadLikeA940One) {
    const std::string file = path("k930.bvb");
    ASSERT_EQ(run({"new", file, "--machine", "930"}).status, cli::kExitOk);
    sendfile::MemImage empty;
    sendfile::makeEmptyImage(empty, sendfile::Machine::Kh930);
    EXPECT_EQ(bytes(file), empty.memoryBytes());

    const CliRun added = run({"add", file, picture("two.bpt", {"0FFF", "F00F", "0FF0", "FF0F"})});
    EXPECT_EQ(added.status, cli::kExitOk) << added.err;
    EXPECT_EQ(bytes(file).size(), 2048u);
    EXPECT_EQ(run({"list", file}).out, " 901       4       4  two colours\n");
    EXPECT_EQ(run({"memo", file, "901"}).status, cli::kExitOk);
    const CliRun extracted =
        run({"extract", file, "901", path("out.bpt"), "--background", "white", "--colour", "black"});
    EXPECT_EQ(extracted.status, cli::kExitOk) << extracted.err;

    // Too large for 2 KB: today's "vol" refusal, and the file unchanged.
    std::vector<std::string> wide(80, std::string(200, 'F'));
    wide[0][0] = '0';
    const auto before = bytes(file);
    const CliRun full = run({"add", file, picture("wide.bpt", wide)});
    EXPECT_EQ(full.status, cli::kExitRefused);
    EXPECT_EQ(full.err, "Het Verzendbestand is vol\n");
    EXPECT_EQ(bytes(file), before);

    const CliRun bad = run({"new", path("x.bvb"), "--machine", "965"});
    EXPECT_EQ(bad.status, cli::kExitUsage);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("x.bvb"))));
}

TEST_F(CliDisk, ListNamesTheTracksOfEveryKind) {
    const Disk disk = sampleDisk();
    for (const DiskFileKind kind : {DiskFileKind::Img, DiskFileKind::Interleaved, DiskFileKind::Pdd1}) {
        const std::string file = path(std::string("d.") + kindName(kind));
        put(file, writeDiskFile(disk, kind));
        const CliRun r = run({"disk", "list", file});
        EXPECT_EQ(r.status, cli::kExitOk) << r.err;
        EXPECT_EQ(r.out, file + ": " + kindName(kind) +
                             ", 3 tracks\ntrack 1  KH-930  0 patterns\ntrack 2  KH-930  0 patterns\n"
                             "track 12  KH-930  0 patterns\n");
    }
    const CliRun none = run({"disk", "list", path("missing.img")});
    EXPECT_EQ(none.status, cli::kExitRefused);
    put(path("short.img"), std::vector<std::uint8_t>(1000, 0));
    const CliRun wrong = run({"disk", "list", path("short.img")});
    EXPECT_EQ(wrong.status, cli::kExitRefused);
    EXPECT_NE(wrong.err.find("1000"), std::string::npos) << wrong.err;
}

// A file that is no disk file is refused at once by its size or its kind,
// never read whole nor waited on: a 1 GB image of a memory card (sparse
// here, so that it costs no room), a pipe, the endless /dev/zero, whether
// listed or opened to serve. A command still running after a few seconds
// fails the test (a pipe is then opened for writing, which lets it end).
TEST_F(CliDisk, LargeFilesPipesAndDevicesAreRefusedAtOnce) {
    QFile big(QString::fromStdString(path("kaart.img")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(1) << 30));
    big.close();
    ASSERT_EQ(::mkfifo(path("pijp.img").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        std::string inErr;
    };
    const std::string tooLarge =
        "Het bestand is te groot: 1073741824 bytes; een schijfbestand of verzendbestand heeft ten hoogste "
        "103440 bytes.";
    const std::string notAFile = "Dit is geen gewoon bestand, maar een map, pijp of apparaat.";
    const std::vector<Case> cases = {
        {{"disk", "list", path("kaart.img")}, tooLarge},
        {{"disk", "get", path("kaart.img"), "1", path("uit.bvb")}, tooLarge},
        {{"list", path("kaart.img")}, tooLarge},
        {{"disk", "list", path("pijp.img")}, notAFile},
        {{"list", path("pijp.img")}, notAFile},
        {{"disk", "list", "/dev/zero"}, notAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[c.args[0] == "disk" ? 2 : 1]);
        auto running = std::async(std::launch::async, [&] { return run(c.args); });
        if (running.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "still reading after 10 seconds";
            const int fd = ::open(path("pijp.img").c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        const CliRun r = running.get();
        EXPECT_EQ(r.status, cli::kExitRefused);
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("uit.bvb"))));
}

// A track out, a pattern added, the track back in: the rest of the disk is
// the same byte for byte, whatever kind of disk file holds it.
TEST_F(CliDisk, GetAndPutKeepEveryOtherSectorAndEveryId) {
    const Disk disk = sampleDisk();
    for (const DiskFileKind kind :
         {DiskFileKind::Img, DiskFileKind::Interleaved, DiskFileKind::Pdd1, DiskFileKind::Folder}) {
        SCOPED_TRACE(kindName(kind));
        const std::string file = path(std::string("disk-") + kindName(kind));
        if (kind == DiskFileKind::Folder) {
            StdDiskFolder folder(file);
            ASSERT_FALSE(writeDiskFolder(disk, folder));
        } else {
            put(file, writeDiskFile(disk, kind));
        }
        const std::string send = path(std::string("t12-") + kindName(kind) + ".bvb");
        const CliRun got = run({"disk", "get", file, "12", send});
        ASSERT_EQ(got.status, cli::kExitOk) << got.err;
        EXPECT_EQ(bytes(send), trackMemory(disk, Machine::Kh930, 12).bytes);
        ASSERT_EQ(run({"add", send, picture("p.bpt", {"0F", "F0"})}).status, cli::kExitOk);

        const CliRun putBack = run({"disk", "put", file, "12", send});
        ASSERT_EQ(putBack.status, cli::kExitOk) << putBack.err;
        const Disk after = diskAt(file);
        EXPECT_EQ(trackMemory(after, Machine::Kh930, 12).bytes, bytes(send));
        // Its one pattern counted in the singular.
        const CliRun again = run({"disk", "get", file, "12", send + "-again.bvb"});
        EXPECT_NE(again.out.find(", 1 pattern\n"), std::string::npos) << again.out;
        for (int s = 0; s < kSectorCount; ++s) {
            EXPECT_EQ(after.sector(s).id, disk.sector(s).id) << "sector " << s;
            if (s != 22 && s != 23) EXPECT_EQ(after.sector(s).data, disk.sector(s).data) << "sector " << s;
        }
    }
}

TEST_F(CliDisk, PutRefusesWhatDoesNotFitAndMakesNewDisks) {
    const std::string k930 = path("k930.bvb");
    const std::string k940 = path("k940.bvb");
    ASSERT_EQ(run({"new", k930, "--machine", "930"}).status, cli::kExitOk);
    ASSERT_EQ(run({"new", k940}).status, cli::kExitOk);

    // A new disk file, of the kind asked for.
    const std::string fresh = path("fresh.pdd1");
    ASSERT_EQ(run({"disk", "put", fresh, "3", k930}).status, cli::kExitOk);
    EXPECT_EQ(bytes(fresh).size(), kPdd1FileSize);
    EXPECT_EQ(run({"disk", "list", fresh}).out, fresh + ": pdd1, 1 track\ntrack 3  KH-930  0 patterns\n");

    // The 940 has tracks 1 and 2 only.
    const auto before = bytes(fresh);
    const CliRun track3 = run({"disk", "put", fresh, "3", k940});
    EXPECT_EQ(track3.status, cli::kExitRefused);
    EXPECT_EQ(track3.err, "Spoor 3 bestaat niet: een KH-940 heeft de sporen 1 tot en met 2.\n");
    // A 940 track 1 would overwrite the 930's track 3: only when forced.
    const CliRun over = run({"disk", "put", fresh, "1", k940});
    EXPECT_EQ(over.status, cli::kExitRefused);
    EXPECT_NE(over.err.find("track 3  KH-930"), std::string::npos) << over.err;
    EXPECT_EQ(bytes(fresh), before);
    ASSERT_EQ(run({"disk", "put", fresh, "1", k940, "--force"}).status, cli::kExitOk);
    EXPECT_EQ(run({"disk", "list", fresh}).out, fresh + ": pdd1, 1 track\ntrack 1  KH-940  0 patterns\n");
    EXPECT_EQ(run({"disk", "get", fresh, "2", path("none.bvb")}).status, cli::kExitRefused);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("none.bvb"))));
}

// The send-file commands take a disk file as the window's "&Openen" does:
// its track --track N (the only one without it), written back into the disk
// with every other sector and ID as they were. The same steps on the track
// as a plain send file give the same memory.
TEST_F(CliDisk, SendFileCommandsWorkOnATrackOfADisk) {
    const std::string file = path("d.img");
    put(file, writeDiskFile(sampleDisk(), DiskFileKind::Img));
    const Disk before = diskAt(file);
    const std::string send = path("t2.bvb");
    put(send, trackMemory(before, Machine::Kh930, 2).bytes);
    const std::string pic = picture("p.bpt", {"0FF0", "F00F"});

    // Several tracks and no --track: refused, with the tracks to choose from.
    for (const char* command : {"list", "memo", "remove"}) {
        SCOPED_TRACE(command);
        const CliRun several =
            std::string(command) == "list" ? run({command, file}) : run({command, file, "901"});
        EXPECT_EQ(several.status, cli::kExitRefused);
        EXPECT_NE(several.err.find("track 12  KH-930"), std::string::npos) << several.err;
        EXPECT_NE(several.err.find("--track"), std::string::npos) << several.err;
    }
    const CliRun none = run({"list", file, "--track", "5"});
    EXPECT_EQ(none.status, cli::kExitRefused);
    EXPECT_NE(none.err.find("no track 5"), std::string::npos) << none.err;
    EXPECT_EQ(diskAt(file), before);

    const auto expectTrack = [&](const char* what) {
        SCOPED_TRACE(what);
        Disk expected = before;
        ASSERT_FALSE(putTrackMemory(expected, Machine::Kh930, 2, bytes(send)));
        EXPECT_EQ(bytes(file), writeDiskFile(expected, DiskFileKind::Img));
    };
    const CliRun added = run({"add", file, pic, "--track", "2"});
    ASSERT_EQ(added.status, cli::kExitOk) << added.err;
    ASSERT_EQ(run({"add", send, pic}).status, cli::kExitOk);
    expectTrack("add");
    ASSERT_EQ(run({"add", file, pic, "--track", "2"}).status, cli::kExitOk);
    ASSERT_EQ(run({"add", send, pic}).status, cli::kExitOk);
    expectTrack("add again");

    EXPECT_EQ(run({"list", file, "--track", "2"}).out, run({"list", send}).out);
    EXPECT_EQ(run({"memo", file, "901", "--track", "2"}).out, run({"memo", send, "901"}).out);
    ASSERT_EQ(run({"extract", file, "902", path("a.bpt"), "--track", "2", "--background", "white"}).status,
              cli::kExitOk);
    ASSERT_EQ(run({"extract", send, "902", path("b.bpt"), "--background", "white"}).status, cli::kExitOk);
    EXPECT_EQ(bytes(path("a.bpt")), bytes(path("b.bpt")));
    ASSERT_EQ(run({"remove", file, "901", "--track", "2"}).status, cli::kExitOk);
    ASSERT_EQ(run({"remove", send, "901"}).status, cli::kExitOk);
    expectTrack("remove");

    // A disk of one track, of any name, needs no --track.
    Disk one;
    ASSERT_FALSE(putTrackMemory(one, Machine::Kh930, 7, bytes(send)));
    const std::string peer = path("peer.bin");
    put(peer, writeDiskFile(one, DiskFileKind::Interleaved));
    EXPECT_EQ(run({"list", peer}).out, run({"list", send}).out);
    ASSERT_EQ(run({"add", peer, pic}).status, cli::kExitOk);
    EXPECT_EQ(readDiskFile(bytes(peer)).kind, DiskFileKind::Interleaved);
    EXPECT_EQ(patternCount(trackMemory(diskAt(peer), Machine::Kh930, 7).bytes), 2);

    // --track names a track of a disk, never of a send file.
    EXPECT_EQ(run({"list", send, "--track", "2"}).status, cli::kExitUsage);
}

TEST_F(CliDisk, PutAsksForForceBeforeATrackThatHoldsPatterns) {
    const std::string send = path("k930.bvb");
    ASSERT_EQ(run({"new", send, "--machine", "930"}).status, cli::kExitOk);
    ASSERT_EQ(run({"add", send, picture("p.bpt", {"0F", "F0"})}).status, cli::kExitOk);
    const std::string file = path("d.img");
    ASSERT_EQ(run({"disk", "put", file, "4", send}).status, cli::kExitOk);
    const auto before = bytes(file);

    const CliRun refused = run({"disk", "put", file, "4", send});
    EXPECT_EQ(refused.status, cli::kExitRefused);
    EXPECT_NE(refused.err.find("track 4  KH-930  1 pattern"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(bytes(file), before);
    ASSERT_EQ(run({"disk", "put", file, "4", send, "--force"}).status, cli::kExitOk);
}

TEST_F(CliDisk, ConvertKeepsTheDiskInEveryKind) {
    const Disk disk = sampleDisk();
    const std::string from = path("from.img");
    put(from, writeDiskFile(disk, DiskFileKind::Img));
    std::string previous = from;
    for (const char* kind : {"interleaved", "pdd1", "folder", "img"}) {
        SCOPED_TRACE(kind);
        const std::string to = path(std::string("to-") + kind);
        const CliRun r = run({"disk", "convert", previous, to, "--format", kind});
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        EXPECT_EQ(diskAt(to), disk);
        previous = to;
    }
    EXPECT_EQ(bytes(previous), bytes(from));
    EXPECT_EQ(run({"disk", "convert", from, previous, "--format", "img"}).status, cli::kExitRefused)
        << "an existing file is kept";
    EXPECT_EQ(run({"disk", "convert", from, path("x"), "--format", "raw"}).status, cli::kExitUsage);
    EXPECT_EQ(run({"disk", "convert", from, path("x")}).status, cli::kExitUsage);
    EXPECT_EQ(run({"help", "disk", "convert"}).status, cli::kExitOk);
}

} // namespace
} // namespace lorvan::test
