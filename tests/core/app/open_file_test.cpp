// A file named when the program starts opens as "&Openen" of its menu would:
// the same checks, the same messages and the same state afterwards, only
// without the chooser. Each case runs both ways on two fresh programs and
// compares what the knitter saw and what the program holds.
#include <gtest/gtest.h>

#include <functional>

#include "app/app.h"
#include "app/open_file.h"
#include "app/texts.h"
#include "app_fixture.h"
#include "core/disk/disk_testing.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "pattern/texts.h"
#include "picture/texts.h"
#include "sendfile/texts.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"

namespace lorvan::test {
namespace {

using M = MenuId;

// fileKindOf goes by the last extension only and ignores case. So "a.bvb.bpt" is a pattern and
// "a.bpt.txt" is unknown. The picture formats png, JPEG, bmp and gif count as patterns, and img
// and PDD1 count as send files. A name with no dot ("bpt"), a name with nothing after its dot
// ("golf.") and the empty name are all unknown.
TEST(OpenFile, KindByExtensionInAnyCase) {
    struct Case {
        const char* name;
        FileKind kind;
    };
    for (const Case& c : {
             Case{"golf.bpt", FileKind::Pattern},
             Case{"GOLF.BPT", FileKind::Pattern},
             Case{"Golf.Bpt", FileKind::Pattern},
             Case{"foto.png", FileKind::Pattern},
             Case{"foto.JPEG", FileKind::Pattern},
             Case{"foto.bmp", FileKind::Pattern},
             Case{"foto.gif", FileKind::Pattern},
             Case{"trui.bvb", FileKind::SendFile},
             Case{"TRUI.BVB", FileKind::SendFile},
             Case{"schijf.img", FileKind::SendFile},
             Case{"SCHIJF.PDD1", FileKind::SendFile},
             Case{"a.bvb.bpt", FileKind::Pattern},
             Case{"a.bpt.txt", FileKind::Unknown},
             Case{"notities.txt", FileKind::Unknown},
             Case{"bpt", FileKind::Unknown},
             Case{"golf.", FileKind::Unknown},
             Case{"", FileKind::Unknown},
         })
        EXPECT_EQ(fileKindOf(c.name), c.kind) << c.name;
}

// splitDirAndName cuts at the last "/". A file at the root keeps "/" as its folder, and a bare
// name gets an empty folder, not ".".
TEST(OpenFile, PathIntoDirectoryAndName) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
    };
    for (const Case& c :
         {Case{"/home/anna/golf.bpt", "/home/anna", "golf.bpt"}, Case{"/golf.bpt", "/", "golf.bpt"},
          Case{"golf.bpt", "", "golf.bpt"}, Case{"a/b.bvb", "a", "b.bvb"}}) {
        const auto [dir, name] = splitDirAndName(c.path);
        EXPECT_EQ(dir, c.dir) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

// One program, started.
struct Knitter : AppRig {
    // Form_Load must succeed before any menu item or openFile runs. Each case builds two of these
    // rigs, so the menu run and the named run never share fakes or state.
    Knitter() { EXPECT_TRUE(app.Form_Load(1024, 768, "DejaVu Sans")); }
};

// One scenario, played once through the menu and once by name. The prompts are answered in order
// by script(): No to a yes/no question and Ok to anything else. The backgrounds are answers queued
// for the palette dialog and are taken one per question. The opens field decides whether openFile
// must report Done or Refused.
struct Case {
    const char* what;
    const char* name; // in the folder /w
    // Seeds the fake picture and byte stores of the given rig before it runs. It is empty when the
    // file is simply absent, which the fakes then report as missing or as no picture.
    std::function<void(Knitter&)> files;
    std::vector<Prompt> prompts;  // what the knitter is told, in order
    std::vector<int> backgrounds; // the colours chosen for the background
    // IDM_Pat_Open for patterns and pictures, IDM_VB_Open for send and disk files; only the menu
    // run uses it.
    MenuId menuItem;
    bool opens;
};

// A stop-icon prompt with the default buttons, the form of every refusal below; the caller builds
// the text with the file name in front.
Prompt refusal(const std::string& text) {
    Prompt p;
    p.icon = Icon::Stop;
    p.text = text;
    return p;
}

// Asked of a picture with colours outside the palette; answered No, it keeps
// its colours (and one without any palette colour is then refused).
Prompt mappingQuestion() {
    Prompt p;
    p.icon = Icon::Question;
    p.buttons = Buttons::YesNo;
    // Yes is the default, but script() sees the YesNo buttons and answers No, so the picture keeps
    // its own colours.
    p.defaultButton = Answer::Yes;
    p.text = texts::kAskMapToPalette;
    return p;
}

std::vector<Case> cases() {
    // Only the size matters to the send-file cases: 32768 bytes opens, and 32767 ("one byte
    // short") is refused.
    const auto image = [](std::size_t size) { return std::vector<std::uint8_t>(size, 0x55); };
    // An exclamation prompt; unlike a refusal, the cut-to-size warning still lets the picture
    // open.
    const auto warning = [](const std::string& text) {
        Prompt p;
        p.icon = Icon::Exclamation;
        p.text = text;
        return p;
    };
    return {
        {"a pattern",
         "golf.bpt",
         [](Knitter& k) {
             // The grid holds the indices 0, 15 and 4. The first background answer, 14, is not
             // among them and gives the one refusal; the second answer, 4, is accepted.
             k.pictures.files["/w/golf.bpt"] = PatternGrid::fromAscii({"0F", "F4"});
         },
         {refusal(texts::kColourNotInPattern)},
         {14, 4},
         M::IDM_Pat_Open,
         true},
        {"a pattern in capitals",
         "GOLF.BPT",
         [](Knitter& k) {
             // The extension check ignores case, so the capital name opens. The first answer, 15,
             // occurs in the grid, so no prompt is shown.
             k.pictures.files["/w/GOLF.BPT"] = PatternGrid::fromAscii({"0F", "F4"});
         },
         {},
         {15},
         M::IDM_Pat_Open,
         true},
        {"a picture cut to size",
         "foto.png",
         [](Knitter& k) { k.pictures.files["/w/foto.png"] = PatternGrid(201, 2, PaletteColor(2)); },
         {warning(texts::kPatternTooLarge)},
         {2},
         M::IDM_Pat_Open,
         true},
        {"no picture",
         "kapot.bpt",
         [](Knitter&) {},
         {refusal(std::string("kapot.bpt") + texts::kNotAPatternFile)},
         {},
         M::IDM_Pat_Open,
         false},
        {"a pattern that is not there",
         "weg.bpt",
         [](Knitter& k) { k.pictures.cannotOpen["/w/weg.bpt"] = "No such file or directory"; },
         {refusal(std::string("weg.bpt") + texts::kCannotReadFile + "\rNo such file or directory")},
         {},
         M::IDM_Pat_Open,
         false},
        {"too large to read",
         "reus.bpt",
         [](Knitter& k) { k.pictures.tooLarge.insert("/w/reus.bpt"); },
         {refusal(std::string("reus.bpt") + texts::kPictureTooLarge)},
         {},
         M::IDM_Pat_Open,
         false},
        {"no palette colour",
         "foto.bmp",
         [](Knitter& k) { k.pictures.files["/w/foto.bmp"] = PatternGrid(3, 3, makeRgb(1, 2, 3)); },
         {mappingQuestion(), refusal(std::string("foto.bmp") + texts::kNoPaletteColours)},
         {},
         M::IDM_Pat_Open,
         false},
        {"a send file",
         "trui.bvb",
         [=](Knitter& k) { k.bytes.files["/w/trui.bvb"] = image(32768); },
         {},
         {},
         M::IDM_VB_Open,
         true},
        {"a disk file by another name",
         "schijf.dat",
         [](Knitter& k) {
             // A disk image with one track, written as an interleaved disk file under ".dat". That
             // extension is none of those in the kind table, yet both routes must open it.
             disk::Disk d;
             // putTrackMemory returns false when it reports no error. The 2048 zero bytes are then
             // in d before writeDiskFile turns d into bytes.
             EXPECT_FALSE(
                 disk::putTrackMemory(d, disk::Machine::Kh930, 7, std::vector<std::uint8_t>(2048, 0)));
             k.bytes.files["/w/schijf.dat"] = disk::writeDiskFile(d, disk::DiskFileKind::Interleaved);
         },
         {},
         {},
         M::IDM_VB_Open,
         true},
        {"a send file one byte short",
         "kort.BVB",
         [=](Knitter& k) { k.bytes.files["/w/kort.BVB"] = image(32767); },
         {refusal(std::string("kort.BVB") + texts::kNotASendFile)},
         {},
         M::IDM_VB_Open,
         false},
        {"a send file that is not there",
         "weg.bvb",
         [](Knitter&) {},
         {refusal(std::string("weg.bvb") + texts::kCannotReadSendFile + "\rNo such file or directory")},
         {},
         M::IDM_VB_Open,
         false},
    };
}

// Must run on each rig before its action, because the prompter and the dialogs consume their
// queued answers in order. A prompt left unused or a missing answer is caught by verifyDone.
void script(Knitter& k, const Case& c) {
    c.files(k);
    for (const Prompt& p : c.prompts)
        k.prompter.expect(p, p.buttons == Buttons::YesNo ? Answer::No : Answer::Ok);
    for (int b : c.backgrounds)
        k.dialogs.paletResults.push_back(PaletteColor(b));
}

// Only the route differs. The menu run gets its file from a queued chooser result, and the named
// run gets the same folder and name as one path. Then the prompts, the outcome and every
// observable pattern, send-file and chooser field must match.
TEST(OpenFile, AsTheMenuWouldWithoutTheChooser) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        Knitter menu;
        script(menu, c);
        menu.dialogs.fileResults.push_back({c.name, "/w"});
        // Opening the menu first, as the window does, matters because menuOpened can itself change
        // state; for IDM_Pat it takes the undo copy.
        menu.app.menuOpened(menuItem(c.menuItem).menu);
        menu.app.run(c.menuItem);
        menu.prompter.verifyDone();

        Knitter named; // no chooser scripted: asking for one fails the test
        script(named, c);
        const Outcome outcome = named.app.openFile(std::string("/w/") + c.name);
        named.prompter.verifyDone();

        // asked holds every prompt in order, so a message missing, extra or reordered on either
        // route fails here.
        EXPECT_EQ(named.prompter.asked, menu.prompter.asked);
        // No case here expects Cancelled, since a fresh program has nothing unsaved and so asks no
        // save question.
        EXPECT_EQ(outcome, c.opens ? Outcome::Done : Outcome::Refused);
        // The busy state must be cleared again on every outcome, refusals included.
        EXPECT_FALSE(named.prompter.busy);
        const auto& a = menu.g;
        const auto& b = named.g;
        EXPECT_EQ(b.pattern.PatLoaded(), a.pattern.PatLoaded());
        EXPECT_EQ(b.pattern.Pattern(), a.pattern.Pattern());
        EXPECT_EQ(b.pattern.label(), a.pattern.label());
        EXPECT_EQ(b.pattern.PatFileName(), a.pattern.PatFileName());
        EXPECT_EQ(b.pattern.PatDir(), a.pattern.PatDir());
        EXPECT_EQ(b.pattern.BackColor, a.pattern.BackColor);
        EXPECT_EQ(b.pattern.PatChanged(), a.pattern.PatChanged());
        EXPECT_TRUE(b.sendFile.memImage() == a.sendFile.memImage());
        EXPECT_EQ(b.sendFile.SendFileName(), a.sendFile.SendFileName());
        EXPECT_EQ(b.sendFile.SendFileDir(), a.sendFile.SendFileDir());
        EXPECT_EQ(b.sendFile.diskOrigin(), a.sendFile.diskOrigin());
        EXPECT_EQ(b.sendFile.SendFileChanged(), a.sendFile.SendFileChanged());
        // Opening by name must leave the chooser's remembered file, folder and filter exactly as
        // the chooser itself would.
        EXPECT_EQ(b.chooser.ChosenFile, a.chooser.ChosenFile);
        EXPECT_EQ(b.chooser.ChosenDir, a.chooser.ChosenDir);
        EXPECT_EQ(b.chooser.ChooserFilter, a.chooser.ChooserFilter);
        // The named run must redraw at least once, even when the file is refused.
        EXPECT_GT(named.view.refreshes, 0);
    }
}

// Background 4 occurs in the 3 x 2 grid, so one palette answer is enough. The plain caption is
// "name ( width x height )".
TEST(OpenFile, ThePatternOpensWithItsNameAndSize) {
    Knitter k;
    k.pictures.files["/w/golf.bpt"] = PatternGrid::fromAscii({"0F4", "F40"});
    k.dialogs.paletResults.push_back(PaletteColor(4));
    EXPECT_EQ(k.app.openFile("/w/golf.bpt"), Outcome::Done);
    EXPECT_EQ(k.g.pattern.label(), "golf.bpt ( 3 x 2 )");
    EXPECT_EQ(k.g.pattern.PatDir(), "/w");
    EXPECT_TRUE(k.g.pattern.PatLoaded());
}

// A folder of sector files named on the command line opens as when picked
// in the chooser of "&Openen".
TEST(OpenFile, ADiskFolderOpensItsTrack) {
    TempDir dir("open-folder");
    // The window hands the core paths with "/" on every system.
    const std::string path = (dir.path() / "map").generic_string();
    disk::Disk d;
    // Track 2 of a KH940 image, 32768 zero bytes; the falsy result means no error.
    ASSERT_FALSE(disk::putTrackMemory(d, disk::Machine::Kh940, 2, std::vector<std::uint8_t>(32768, 0)));
    disk::StdDiskFolder folder(path);
    // Writes the image as a folder of sector files on the real disk, under the temporary
    // directory.
    ASSERT_FALSE(disk::writeDiskFolder(d, folder));

    Knitter menu;
    // The chooser returns the folder "map" as the name and its parent as the directory.
    menu.dialogs.fileResults.push_back({"map", dir.path().generic_string()});
    menu.app.run(M::IDM_VB_Open);
    Knitter named;
    EXPECT_EQ(named.app.openFile(path), Outcome::Done);
    named.prompter.verifyDone();
    // diskOrigin is checked before ->track and ->kind dereference it below.
    ASSERT_TRUE(named.g.sendFile.diskOrigin());
    EXPECT_EQ(named.g.sendFile.diskOrigin(), menu.g.sendFile.diskOrigin());
    EXPECT_EQ(named.g.sendFile.diskOrigin()->track, 2);
    EXPECT_EQ(named.g.sendFile.diskOrigin()->kind, disk::DiskFileKind::Folder);
    EXPECT_EQ(named.g.sendFile.SendFileName(), "map");
}

// The kind is refused from the name alone: nothing is seeded for notities.txt, and neither the
// pattern nor the send-file image changes. The message itself must list both openable extensions.
TEST(OpenFile, AnUnknownKindIsRefusedByName) {
    Knitter k;
    const auto image = k.g.sendFile.memImage();
    k.prompter.expect(refusal(std::string("notities.txt") + texts::kUnknownFileKind));
    EXPECT_EQ(k.app.openFile("/w/notities.txt"), Outcome::Refused);
    k.prompter.verifyDone();
    EXPECT_FALSE(k.g.pattern.PatLoaded());
    EXPECT_TRUE(k.g.sendFile.memImage() == image);
    const std::string text = texts::kUnknownFileKind;
    EXPECT_NE(text.find("*.BPT"), std::string::npos) << "the message names the kinds the program opens";
    EXPECT_NE(text.find("*.BVB"), std::string::npos);
}

// The save question comes first, as in the menus; a cancel leaves all as it was.
TEST(OpenFile, TheSaveQuestionComesFirst) {
    // First an unsaved new 4 x 2 pattern: Cancel on the save question must stop the opening before
    // the file is read, keeping the untitled caption.
    Knitter k;
    k.dialogs.newPatResults.push_back({false, 4, 2});
    k.dialogs.paletResults.push_back(PaletteColor(15));
    k.app.run(M::IDM_Pat_New);
    k.g.pattern.markEdited();
    k.pictures.files["/w/golf.bpt"] = PatternGrid::fromAscii({"0F"});
    k.prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    EXPECT_EQ(k.app.openFile("/w/golf.bpt"), Outcome::Cancelled);
    EXPECT_EQ(k.g.pattern.label(), "Naamloos ( 4 x 2 )");

    // An edit that changes no byte is still enough for the send-file save question to be asked.
    k.g.sendFile.edit([](sendfile::MemImage&) {});
    k.bytes.files["/w/trui.bvb"] = std::vector<std::uint8_t>(32768, 0);
    k.prompter.expectYesNoCancel(texts::kAskSaveSendFile, Answer::Cancel);
    EXPECT_EQ(k.app.openFile("/w/trui.bvb"), Outcome::Cancelled);
    // The send file keeps no name, so nothing was read or taken over.
    EXPECT_TRUE(k.g.sendFile.SendFileName().empty());
    k.prompter.verifyDone();
}

} // namespace
} // namespace lorvan::test
