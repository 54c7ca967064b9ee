// A send file that is a track of a disk: "&Openen" of a disk file or folder
// and the pick of a track, "Op&slaan" back into that track, "Ops&laan als"
// into a track of a new or existing disk, and the refusals that leave the
// old send file and every disk as they were.
#include <gtest/gtest.h>

#include "app/controllers.h"
#include "core/sendfile/sendfile_testing.h"
#include "disk/disk.h"
#include "disk/disk_files.h"
#include "disk/texts.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::disk;
using sendfile::Machine;
namespace {

// Every pattern placed in these tests is this one, so each "Patronen" count in a track list is
// simply how many times it was placed.
const PatternGrid kSmall = PatternGrid::fromAscii({"0FF0", "F00F"});

// A machine's memory holding `patterns` small patterns.
std::vector<std::uint8_t> memoryWith(Machine machine, int patterns) {
    // Each call builds its own Harness, so the memory starts from an empty image of `machine` and
    // never from an earlier test's state.
    Harness h;
    h.poke([&](sendfile::MemImage& m) { sendfile::makeEmptyImage(m, machine); });
    for (int i = 0; i < patterns; ++i) {
        h.loadPattern(kSmall);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and cannot be used
        // in a function that returns a value.
        EXPECT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
    }
    return h.image().memoryBytes();
}

// 930 tracks 3 (one pattern) and 5 (two), and a last sector that no machine
// wrote: data, an ID that is no track's and (where the file keeps it) the
// filler, all to be kept byte for byte.
Disk sampleDisk() {
    Disk d;
    // putTrackMemory gives a false value when it succeeds, as every use in this file expects.
    EXPECT_FALSE(putTrackMemory(d, Machine::Kh930, 3, memoryWith(Machine::Kh930, 1)));
    EXPECT_FALSE(putTrackMemory(d, Machine::Kh930, 5, memoryWith(Machine::Kh930, 2)));
    Sector& last = d.sector(79);
    for (int i = 0; i < kDataSize; ++i)
        last.data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + 1);
    last.id = {0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x5A};
    last.filler.fill(0xAB);
    return d;
}

// The disk as a file of that kind holds it (the filler only where kept).
Disk asKept(const Disk& d, DiskFileKind kind) {
    // Writing and reading back drops whatever that kind of file cannot store, so the tests compare
    // against what the file can actually hold rather than the full sampleDisk. The read result is
    // dereferenced without a check.
    return *readDiskFile(writeDiskFile(d, kind)).disk;
}

const char* extensionOf(DiskFileKind kind) {
    // Img and Interleaved both get ".img", so a file's kind here is never told by its extension
    // alone.
    return kind == DiskFileKind::Pdd1 ? ".pdd1" : ".img";
}

// The image the harness holds before a disk is opened: one pattern, named.
void withNamedImage(Harness& h) {
    h.loadPattern(kSmall);
    // ASSERT is allowed here because this helper returns void.
    ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
    // The same memory is attached again under a plain file origin, so later checks can see
    // "oud.bvb" survive a refused or cancelled disk operation. The changed flag is passed through
    // unchanged.
    h.g.sendFile.replace(h.g.sendFile.memImage(), SendFileOrigin::file("/s", "oud.bvb"),
                         h.g.sendFile.SendFileChanged());
    // Tests that need a pending change call edit after this, as SaveAsThatWritesNothing does.
    h.g.sendFile.saved(h.g.sendFile.origin());
}

TEST(SendFileDisk, OpenPicksATrackAndSaveWritesItBackKeepingTheRest) {
    // Folder is left out here; AFolderOfSectorFiles covers it.
    for (const DiskFileKind kind : {DiskFileKind::Img, DiskFileKind::Interleaved, DiskFileKind::Pdd1}) {
        SCOPED_TRACE(kindName(kind));
        Harness h;
        const Disk before = asKept(sampleDisk(), kind);
        const std::string name = std::string("s") + extensionOf(kind);
        const std::string path = "/s/" + name;
        h.files.files[path] = writeDiskFile(before, kind);
        h.dialogs.fileResults.push_back({name, "/s"});
        h.dialogs.diskTracksResults.push_back({false, 1});
        ASSERT_EQ(h.doc.IDM_VB_Open_Click(), Outcome::Done);

        const FileFormRequest& chooser = h.dialogs.fileRequests.at(0);
        // The chooser shows send files and both disk extensions, while ChooserFilter names only
        // send files.
        EXPECT_EQ(chooser.fileFilter, "*.BVB;*.IMG;*.PDD1");
        EXPECT_EQ(chooser.ChooserFilter, "*.BVB");
        ASSERT_TRUE(chooser.folderIsFile);
        // folderIsFile is a predicate on a folder's file names. A folder holding "00.dat" and
        // "00.id" counts as one disk to open, but a folder holding a send file does not.
        EXPECT_TRUE(chooser.folderIsFile({"00.dat", "00.id"}));
        EXPECT_FALSE(chooser.folderIsFile({"trui.bvb"}));
        const DiskTracksRequest& list = h.dialogs.diskTracksRequests.at(0);
        EXPECT_EQ(list.title, texts::kTrackListOpenTitle);
        EXPECT_EQ(list.headers, (std::vector<std::string>{"Spoor", "Breimachine", "Patronen"}));
        // Only tracks that hold a memory are listed. Sector 79's foreign ID adds no line.
        EXPECT_EQ(list.lines,
                  (std::vector<std::vector<std::string>>{{"3", "KH-930", "1"}, {"5", "KH-930", "2"}}));

        const auto& s = h.g.sendFile;
        EXPECT_EQ(h.image().machine(), Machine::Kh930);
        // The opened image is exactly track 5's memory as the kept disk holds it.
        EXPECT_EQ(h.image().memoryBytes(), trackMemory(before, Machine::Kh930, 5).bytes);
        EXPECT_EQ(s.diskOrigin(), (SendFileDiskOrigin{path, kind, 5}));
        EXPECT_EQ(s.SendFileName(), name);
        EXPECT_EQ(s.SendFileDir(), "/s");
        // Opening a track counts as an unchanged send file, like opening a plain one.
        EXPECT_FALSE(s.SendFileChanged());
        EXPECT_EQ(patternCount(h.image().memoryBytes()), 2);
        // The shown name adds the track to the file name.
        EXPECT_EQ(sendFileShownName(s), name + ", spoor 5");

        // A third pattern, then "Op&slaan": the track and nothing else.
        h.loadPattern(kSmall);
        ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
        ASSERT_EQ(h.doc.IDM_VB_Save_Click(), Outcome::Done);
        EXPECT_FALSE(s.SendFileChanged());
        // The whole file is compared, so track 3, sector 79 and, where kept, the filler must all
        // come back byte for byte. Only track 5 may differ.
        Disk expected = before;
        ASSERT_FALSE(putTrackMemory(expected, Machine::Kh930, 5, h.image().memoryBytes()));
        EXPECT_EQ(h.files.files[path], writeDiskFile(expected, kind));
        // Saving keeps the disk's file kind; an Img disk is never rewritten as Pdd1.
        EXPECT_EQ(readDiskFile(h.files.files[path]).kind, kind);
    }
}

TEST(SendFileDisk, TracksOfTheTwoMachinesThatShareSectorsAreListedWithEachOtherToChooseFrom) {
    // A 930 saved its track 1 over a 940's track 1: the first two sectors
    // hold the 930 memory, the other 30 the rest of the 940's.
    Disk d;
    // The 940 memory is written first. The 930 write then overlays its first sectors, giving the
    // mixed state the listing must show.
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh940, 1, memoryWith(Machine::Kh940, 3)));
    const auto memory930 = memoryWith(Machine::Kh930, 1);
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh930, 1, memory930));
    for (int line : {0, 1}) {
        SCOPED_TRACE(line);
        Harness h;
        h.files.files["/s/twee.img"] = writeDiskFile(d, DiskFileKind::Img);
        h.dialogs.fileResults.push_back({"twee.img", "/s"});
        h.dialogs.diskTracksResults.push_back({false, line});
        ASSERT_EQ(h.doc.IDM_VB_Open_Click(), Outcome::Done);
        const DiskTracksRequest& list = h.dialogs.diskTracksRequests.at(0);
        // The "Overlapt met" column appears only when listed tracks share sectors.
        EXPECT_EQ(list.headers,
                  (std::vector<std::string>{"Spoor", "Breimachine", "Patronen", "Overlapt met"}));
        // The 940's directory was in the sectors the 930 wrote: it reads the
        // 930's one pattern now.
        EXPECT_EQ(list.lines,
                  (std::vector<std::vector<std::string>>{{"1", "KH-940", "1", "KH-930 spoor 1"},
                                                         {"1", "KH-930", "1", "KH-940 spoor 1"}}));
        // The two list lines are ordered 940 then 930, so the picked line decides which machine's
        // reading of the shared sectors is loaded.
        const Machine chosen = line == 0 ? Machine::Kh940 : Machine::Kh930;
        EXPECT_EQ(h.image().machine(), chosen);
        EXPECT_EQ(h.image().memoryBytes(), trackMemory(d, chosen, 1).bytes);
        // Only the 930 reading equals what was written. The 940 reading mixes the 930's sectors
        // with the rest of its own.
        if (line == 1) EXPECT_EQ(h.image().memoryBytes(), memory930);
    }
}

TEST(SendFileDisk, OneTrackIsTakenWithoutAList) {
    Harness h;
    Disk d;
    ASSERT_FALSE(putTrackMemory(d, Machine::Kh940, 2, memoryWith(Machine::Kh940, 1)));
    h.files.files["/s/een.img"] = writeDiskFile(d, DiskFileKind::Img);
    h.dialogs.fileResults.push_back({"een.img", "/s"});
    ASSERT_EQ(h.doc.IDM_VB_Open_Click(), Outcome::Done);
    // No track-list answer was queued, so a list request here would mean the single track was not
    // taken directly.
    EXPECT_TRUE(h.dialogs.diskTracksRequests.empty());
    EXPECT_EQ(h.image().machine(), Machine::Kh940);
    EXPECT_EQ(h.g.sendFile.diskOrigin(), (SendFileDiskOrigin{"/s/een.img", DiskFileKind::Img, 2}));
    EXPECT_EQ(h.image().memoryBytes(), trackMemory(d, Machine::Kh940, 2).bytes);
}

TEST(SendFileDisk, RefusedDisksLeaveTheSendFileAsItWas) {
    DiskProblem tooShort;
    // The problem is built with the same size as the 100-byte file, so describe yields the exact
    // refusal text expected.
    tooShort.kind = DiskProblem::Kind::UnknownSize;
    tooShort.size = 100;
    struct Case {
        const char* what;
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes; // none: no such file
        bool cancelList;
        std::string message; // refusal, or empty
    };
    // Each case differs in one respect. "no sector IDs" has the size of a plain disk file but
    // filler bytes with no layout, and "list cancelled" is a good disk whose track list is
    // dismissed.
    const Case cases[] = {
        {"no disk", "kort.img", std::vector<std::uint8_t>(100, 1), false, "kort.img:\r" + describe(tooShort)},
        {"no tracks", "leeg.pdd1", writeDiskFile(Disk(), DiskFileKind::Pdd1), false,
         std::string("leeg.pdd1") + texts::kDiskNoTracks},
        {"no file", "weg.img", std::nullopt, false,
         std::string("weg.img") + texts::kCannotReadSendFile + "\rbestand niet gevonden"},
        {"no sector IDs", "ruis.img", std::vector<std::uint8_t>(kPlainFileSize, 0x77), false,
         std::string("ruis.img:\r") + texts::kDiskNoLayout},
        {"list cancelled", "s.img", writeDiskFile(sampleDisk(), DiskFileKind::Img), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        withNamedImage(h);
        // Taken before the attempt, to prove the refused open leaves the memory untouched.
        const auto image = h.image().memoryBytes();
        if (c.bytes) h.files.files[std::string("/s/") + c.name] = *c.bytes;
        h.dialogs.fileResults.push_back({c.name, "/s"});
        // A cancelled list answer is {true, 0}. The line number is then not used by these checks.
        if (c.cancelList) h.dialogs.diskTracksResults.push_back({true, 0});
        // Only refusals raise a message. A cancel ends quietly with Outcome::Cancelled.
        if (!c.message.empty()) h.prompter.expectRefusal(c.message);
        EXPECT_EQ(h.doc.IDM_VB_Open_Click(), c.cancelList ? Outcome::Cancelled : Outcome::Refused);
        EXPECT_EQ(h.image().memoryBytes(), image);
        EXPECT_EQ(h.g.sendFile.SendFileName(), "oud.bvb");
        EXPECT_FALSE(h.g.sendFile.diskOrigin());
        // Opening must never write, not even to the disk file it read.
        EXPECT_TRUE(h.files.written.empty());
    }
}

// "Ops&laan als" into a disk: the chooser offers disk files, the list every
// track of the memory's machine marked in use or free; a track in use is
// overwritten only after "Ja", "Nee" brings the list back.
TEST(SendFileDisk, SaveAsIntoANewDisk) {
    for (const DiskFileKind kind : {DiskFileKind::Img, DiskFileKind::Pdd1}) {
        SCOPED_TRACE(kindName(kind));
        Harness h;
        // The image is emptied as a 930, so the save list offers the 930's tracks.
        h.poke([&](sendfile::MemImage& m) { sendfile::makeEmptyImage(m, Machine::Kh930); });
        h.loadPattern(kSmall);
        ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
        const std::string name = std::string("nieuw") + extensionOf(kind);
        h.dialogs.fileResults.push_back({name, "/s"});
        h.dialogs.diskTracksResults.push_back({false, 6});
        ASSERT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Done);

        const FileFormRequest& chooser = h.dialogs.fileRequests.at(0);
        EXPECT_EQ(chooser.fileFilter, "*.BVB;*.IMG;*.PDD1");
        EXPECT_EQ(chooser.writtenInto, "*.IMG;*.PDD1");
        EXPECT_TRUE(chooser.folderIsFile);
        const DiskTracksRequest& list = h.dialogs.diskTracksRequests.at(0);
        EXPECT_EQ(list.title, texts::kTrackListSaveTitle);
        // Every 930 track is listed, in use or free, not only present ones.
        ASSERT_EQ(list.lines.size(), 40u);
        EXPECT_EQ(list.lines[6], (std::vector<std::string>{"7", "", "", "vrij"}));
        EXPECT_EQ(list.current, 0);

        const auto& file = h.files.files.at("/s/" + name);
        // A new disk file is created at the full size of its kind.
        EXPECT_EQ(file.size(), kind == DiskFileKind::Pdd1 ? kPdd1FileSize : kPlainFileSize);
        const DiskRead read = readDiskFile(file);
        ASSERT_TRUE(read.disk);
        EXPECT_EQ(read.kind, kind);
        // Only the saved track is present on the new disk, holding the one placed pattern.
        EXPECT_EQ(presentTracks(*read.disk), (std::vector<TrackListing>{{7, Machine::Kh930, 1}}));
        EXPECT_EQ(trackMemory(*read.disk, Machine::Kh930, 7).bytes, h.image().memoryBytes());
        EXPECT_EQ(h.g.sendFile.diskOrigin(), (SendFileDiskOrigin{"/s/" + name, kind, 7}));
        EXPECT_EQ(h.g.sendFile.SendFileName(), name);
        EXPECT_FALSE(h.g.sendFile.SendFileChanged());
    }
}

TEST(SendFileDisk, SaveAsIntoAnExistingDiskAsksBeforeATrackInUse) {
    struct Case {
        const char* what;
        Machine machine;
        std::vector<int> lines;             // picked in turn
        std::vector<std::string> questions; // asked after each pick but the last free one
        std::vector<Answer> answers;
        int track; // written
    };
    const std::string used3 =
        "Spoor 3 van oud.pdd1 is in gebruik:\rspoor 3: KH-930, patronen: 1\rOverschrijven?";
    const Case cases[] = {
        {"no, then a free track", Machine::Kh930, {2, 3}, {used3}, {Answer::No}, 4},
        {"yes", Machine::Kh930, {2}, {used3}, {Answer::Yes}, 3},
        {"a 940 track over two 930 tracks",
         Machine::Kh940,
         {0},
         {"Spoor 1 van oud.pdd1 is in gebruik:\rspoor 3: KH-930, patronen: 1\rspoor 5: KH-930, patronen: "
          "2\rOverschrijven?"},
         {Answer::Yes},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.poke([&](sendfile::MemImage& m) { sendfile::makeEmptyImage(m, c.machine); });
        h.loadPattern(kSmall);
        ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
        const Disk before = asKept(sampleDisk(), DiskFileKind::Pdd1);
        h.files.files["/s/oud.pdd1"] = writeDiskFile(before, DiskFileKind::Pdd1);
        h.dialogs.fileResults.push_back({"oud.pdd1", "/s"});
        for (int line : c.lines)
            h.dialogs.diskTracksResults.push_back({false, line});
        for (std::size_t i = 0; i < c.questions.size(); ++i)
            h.prompter.expectYesNo(c.questions[i], c.answers[i], Answer::No);
        ASSERT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Done);

        const DiskTracksRequest& list = h.dialogs.diskTracksRequests.at(0);
        if (c.machine == Machine::Kh930) {
            EXPECT_EQ(list.lines[2], (std::vector<std::string>{"3", "KH-930", "1", "in gebruik"}));
            EXPECT_EQ(list.lines[3], (std::vector<std::string>{"4", "", "", "vrij"}));
            EXPECT_EQ(list.current, 0) << "the first free track";
        } else {
            ASSERT_EQ(list.lines.size(), 2u);
            EXPECT_EQ(list.lines[0], (std::vector<std::string>{"1", "KH-930", "1", "in gebruik"}));
            EXPECT_EQ(list.current, 1);
        }
        // Shown again where the knitter left it.
        for (std::size_t i = 1; i < h.dialogs.diskTracksRequests.size(); ++i)
            EXPECT_EQ(h.dialogs.diskTracksRequests[i].current, c.lines[i - 1]);

        Disk expected = before;
        // Only the chosen track differs from the disk as it was; the declined track 3 in the first
        // case stays intact.
        ASSERT_FALSE(putTrackMemory(expected, c.machine, c.track, h.image().memoryBytes()));
        EXPECT_EQ(h.files.files["/s/oud.pdd1"], writeDiskFile(expected, DiskFileKind::Pdd1));
        EXPECT_EQ(h.g.sendFile.diskOrigin(),
                  (SendFileDiskOrigin{"/s/oud.pdd1", DiskFileKind::Pdd1, c.track}));
    }
}

// A disk that is there is told by its content, whatever its name: "Ops&laan
// als" onto it writes into one of its tracks, never one memory over the
// whole disk.
TEST(SendFileDisk, SaveAsOntoADiskOfAnyNameWritesIntoATrack) {
    struct Case {
        const char* name;
        DiskFileKind kind;
    };
    // Each name suggests a different kind than the content, proving the content decides.
    for (const Case& c : {Case{"peer.bin", DiskFileKind::Interleaved}, Case{"schijf.dat", DiskFileKind::Img},
                          Case{"oud.bvb", DiskFileKind::Pdd1}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.poke([&](sendfile::MemImage& m) { sendfile::makeEmptyImage(m, Machine::Kh930); });
        h.loadPattern(kSmall);
        ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
        const std::string path = std::string("/s/") + c.name;
        const Disk before = asKept(sampleDisk(), c.kind);
        h.files.files[path] = writeDiskFile(before, c.kind);
        h.dialogs.fileResults.push_back({c.name, "/s"});
        h.dialogs.diskTracksResults.push_back({false, 3});
        ASSERT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Done);

        ASSERT_EQ(h.dialogs.diskTracksRequests.size(), 1u);
        EXPECT_EQ(h.dialogs.diskTracksRequests[0].lines[4],
                  (std::vector<std::string>{"5", "KH-930", "2", "in gebruik"}));
        Disk expected = before;
        ASSERT_FALSE(putTrackMemory(expected, Machine::Kh930, 4, h.image().memoryBytes()));
        EXPECT_EQ(h.files.files[path], writeDiskFile(expected, c.kind));
        EXPECT_EQ(h.g.sendFile.diskOrigin(), (SendFileDiskOrigin{path, c.kind, 4}));
        EXPECT_FALSE(h.g.sendFile.SendFileChanged());
    }
    // A send file that is there, whatever its name, is replaced as before.
    Harness h;
    // A 2048-byte file is not taken as a disk, so it is overwritten with the memory bytes as a
    // send file and no track list appears.
    h.files.files["/s/oud.img"] = std::vector<std::uint8_t>(2048, 0);
    h.dialogs.fileResults.push_back({"oud.img", "/s"});
    ASSERT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Done);
    EXPECT_TRUE(h.dialogs.diskTracksRequests.empty());
    EXPECT_EQ(h.files.files["/s/oud.img"], h.image().memoryBytes());
    EXPECT_FALSE(h.g.sendFile.diskOrigin());
}

TEST(SendFileDisk, SaveAsThatWritesNothing) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> disk;
        bool cancelList;
        std::string message;
        Outcome outcome;
    };
    const Case cases[] = {
        {"list cancelled", writeDiskFile(sampleDisk(), DiskFileKind::Img), true, "", Outcome::Cancelled},
        {"not a disk", std::vector<std::uint8_t>(5000, 9), false, "", Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        withNamedImage(h);
        // An edit that alters nothing is still enough to mark the send file changed, and the
        // checks below require that mark to survive.
        h.g.sendFile.edit([](sendfile::MemImage&) {});
        h.files.files["/s/oud.img"] = c.disk;
        h.dialogs.fileResults.push_back({"oud.img", "/s"});
        if (c.cancelList) h.dialogs.diskTracksResults.push_back({true, 0});
        DiskProblem p;
        p.kind = DiskProblem::Kind::UnknownSize;
        // The size matches the 5000-byte file, so the refusal text matches describe exactly.
        p.size = 5000;
        if (!c.cancelList) h.prompter.expectRefusal("oud.img:\r" + describe(p));
        EXPECT_EQ(h.doc.IDM_VB_SaveAs_Click(), c.outcome);
        // Neither a cancel nor a refusal may write any file, and the disk's bytes must stay as
        // they were.
        EXPECT_TRUE(h.files.written.empty());
        EXPECT_EQ(h.files.files["/s/oud.img"], c.disk);
        EXPECT_EQ(h.g.sendFile.SendFileName(), "oud.bvb");
        EXPECT_TRUE(h.g.sendFile.SendFileChanged());
        if (c.cancelList) {
            // After a cancelled list no file is left chosen, so a caller asking whether to save
            // first sees a cancel.
            EXPECT_TRUE(h.g.chooser.ChosenFile.empty()) << "the save question sees a cancel";
        }
    }
}

TEST(SendFileDisk, AFailedSaveKeepsTheChangeAndTheDisk) {
    Harness h;
    const auto disk = writeDiskFile(sampleDisk(), DiskFileKind::Img);
    h.files.files["/s/s.img"] = disk;
    h.dialogs.fileResults.push_back({"s.img", "/s"});
    h.dialogs.diskTracksResults.push_back({false, 0});
    ASSERT_EQ(h.doc.IDM_VB_Open_Click(), Outcome::Done);
    h.loadPattern(kSmall);
    ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
    // Every write now fails, so the save must report the failure and leave the change pending.
    h.files.failWrites = true;
    h.prompter.expectRefusal(std::string("s.img") + texts::kDiskCannotWrite + "\rschijf vol");
    EXPECT_EQ(h.doc.IDM_VB_Save_Click(), Outcome::Failed);
    EXPECT_TRUE(h.g.sendFile.SendFileChanged());
    // A failed write leaves the disk file as it was read.
    EXPECT_EQ(h.files.files["/s/s.img"], disk);
}

// A folder of sector files: opened as a whole, saved back by writing only
// the files of the track that changed.
TEST(SendFileDisk, AFolderOfSectorFiles) {
    Harness h;
    const Disk before = sampleDisk();
    {
        auto folder = h.diskFolders.folder("/s/schijf");
        // This writes sampleDisk as a folder of sector files. The folder handle ends with this
        // block before the open.
        ASSERT_FALSE(writeDiskFolder(before, *folder));
    }
    const auto filesBefore = h.diskFolders.folders["/s/schijf"];
    // Cleared so that only writes made by the later saves are counted.
    h.diskFolders.written.clear();
    h.dialogs.fileResults.push_back({"schijf", "/s"});
    h.dialogs.diskTracksResults.push_back({false, 0});
    ASSERT_EQ(h.doc.IDM_VB_Open_Click(), Outcome::Done);
    EXPECT_EQ(h.g.sendFile.diskOrigin(), (SendFileDiskOrigin{"/s/schijf", DiskFileKind::Folder, 3}));
    EXPECT_EQ(h.image().memoryBytes(), trackMemory(before, Machine::Kh930, 3).bytes);

    h.loadPattern(kSmall);
    ASSERT_EQ(h.stored.IDM_PAT_ToVB_Click(), Outcome::Done);
    // A sector file that cannot be written is reported, and the change kept.
    h.diskFolders.failWrite = "04.dat";
    h.prompter.expectRefusal(std::string("04.dat") + texts::kDiskCannotWrite + "\rschijf vol");
    EXPECT_EQ(h.doc.IDM_VB_Save_Click(), Outcome::Failed);
    EXPECT_TRUE(h.g.sendFile.SendFileChanged());
    h.diskFolders.failWrite.clear();
    // After the failure is cleared, the same pending change saves fully.
    ASSERT_EQ(h.doc.IDM_VB_Save_Click(), Outcome::Done);

    Disk expected = before;
    ASSERT_FALSE(putTrackMemory(expected, Machine::Kh930, 3, h.image().memoryBytes()));
    auto folder = h.diskFolders.folder("/s/schijf");
    const DiskRead after = readDiskFolder(*folder);
    ASSERT_TRUE(after.disk);
    // This is compared with the Img form because a folder, like an Img file, keeps no filler.
    EXPECT_EQ(*after.disk, asKept(expected, DiskFileKind::Img)) << "a folder keeps no filler";
    for (const auto& [name, bytes] : h.diskFolders.folders["/s/schijf"])
        if (name != "04.dat" && name != "05.dat") {
            EXPECT_EQ(bytes, filesBefore.at(name)) << name;
        }
    for (const std::string& written : h.diskFolders.written)
        EXPECT_TRUE(written == "/s/schijf/04.dat" || written == "/s/schijf/05.dat") << written;
}

TEST(SendFileDisk, NewAndPlainSendFilesForgetTheDisk) {
    Harness h;
    h.files.files["/s/s.img"] = writeDiskFile(sampleDisk(), DiskFileKind::Img);
    // ASSERT works in this lambda because it returns void. A failure ends only the lambda, not the
    // test.
    const auto openDisk = [&h] {
        h.dialogs.fileResults.push_back({"s.img", "/s"});
        h.dialogs.diskTracksResults.push_back({false, 0});
        ASSERT_EQ(h.doc.IDM_VB_Open_Click(), Outcome::Done);
        ASSERT_TRUE(h.g.sendFile.diskOrigin());
    };
    openDisk();
    // "New" drops the disk origin, so a later save cannot write into the old track.
    ASSERT_EQ(h.doc.IDM_VB_New_Click(), Outcome::Done);
    EXPECT_FALSE(h.g.sendFile.diskOrigin());
    openDisk();
    h.dialogs.fileResults.push_back({"los.bvb", "/s"});
    ASSERT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Done);
    EXPECT_FALSE(h.g.sendFile.diskOrigin());
    // Saving under a plain name writes only the memory, 2048 bytes, and forgets the disk.
    EXPECT_EQ(h.files.files["/s/los.bvb"].size(), 2048u);
    openDisk();
    h.dialogs.fileResults.push_back({"los.bvb", "/s"});
    ASSERT_EQ(h.doc.IDM_VB_Open_Click(), Outcome::Done);
    // Opening a plain send file also forgets the disk, and the shown name loses its track.
    EXPECT_FALSE(h.g.sendFile.diskOrigin());
    EXPECT_EQ(sendFileShownName(h.g.sendFile), "los.bvb");
}

} // namespace
} // namespace lorvan::test
