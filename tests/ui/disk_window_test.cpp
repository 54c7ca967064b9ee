// Disks in the window: the list of a disk's tracks on its own, and a knitter
// opening a track of a disk file, saving it back, saving into a track of a
// new disk file and opening a disk kept as a folder, through the main
// window's menus with the real chooser and real files in a temporary folder.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "disk/std_disk_folder.h"
#include "disk_file_helpers.h"
#include "modal_script.h"
#include "real_app_fixture.h"
#include "ui/app/main_window.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/sendfile/track_list_dialog.h"

namespace lorvan::test {

using namespace lorvan::disk;
using sendfile::Machine;

TEST(TrackListDialog, ShowsTheColumnsAndHandsBackTheLinePicked) {
    DiskTracksRequest request;
    request.title = "Kies een spoor van de schijf";
    request.headers = {"Spoor", "Breimachine", "Patronen", "Status"};
    request.lines = {{"1", "KH-930", "2", "in gebruik"}, {"2", "", "", "vrij"}, {"3", "", "", "vrij"}};
    request.current = 1;
    struct Case {
        const char* what;
        std::function<void(ui::TrackListDialog&)> act;
        bool accepted;
        int line;
    };
    const Case cases[] = {
        {"Enter on the line selected at first",
         [](ui::TrackListDialog& d) { QTest::keyClick(d.list(), Qt::Key_Return); }, true, 1},
        {"a line, then OK",
         [](ui::TrackListDialog& d) {
             d.list()->setCurrentItem(d.list()->topLevelItem(2));
             d.okButton()->click();
         },
         true, 2},
        {"a double click",
         [](ui::TrackListDialog& d) {
             QTreeWidget* list = d.list();
             const QRect r = list->visualItemRect(list->topLevelItem(0));
             // A double click is a press and a release, then the second press.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
         },
         true, 0},
        {"Escape", [](ui::TrackListDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false, 0},
        {"Annuleer", [](ui::TrackListDialog& d) { d.cancelButton()->click(); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::TrackListDialog d(request);
        EXPECT_EQ(d.objectName(), "DiskTracks");
        EXPECT_EQ(d.windowTitle(), "Kies een spoor van de schijf");
        ASSERT_EQ(d.list()->columnCount(), 4);
        EXPECT_EQ(d.list()->headerItem()->text(1), "Breimachine");
        ASSERT_EQ(d.list()->topLevelItemCount(), 3);
        EXPECT_EQ(d.list()->topLevelItem(0)->text(3), "in gebruik");
        EXPECT_EQ(d.list()->indexOfTopLevelItem(d.list()->currentItem()), 1);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // Every column readable without widening the window.
        for (int col = 0; col < 4; ++col)
            EXPECT_GE(d.list()->columnWidth(col),
                      d.list()->fontMetrics().horizontalAdvance(d.list()->headerItem()->text(col)))
                << col;
        c.act(d);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(d.chosenLine(), c.line);
        }
    }
}

class DiskWindowEndToEnd : public RealAppFixture {
  protected:
    std::string path(const QString& name) const { return dir.filePath(name).toStdString(); }

    void placeSmallPattern() {
        g.pattern.replace(PatternGrid::fromAscii({"0FF0", "F00F"}), PatternName{"KLEIN.BPT"},
                          OpenPattern::Changed::No);
        g.pattern.BackColor = PaletteColor(15);
        g.pattern.DrawColor = PaletteColor(0);
        choose(MenuId::IDM_Pat, MenuId::IDM_PAT_ToVB);
    }

    QString sendFileLine() const { return window->findChild<QLabel*>("SendFilelabel")->text(); }
};

TEST_F(DiskWindowEndToEnd, OpenATrackSaveItBackSaveIntoANewDiskAndOpenAFolder) {
    // A disk file with 930 tracks 3 and 5, and beside it a folder of sector
    // files with a 940 track 1.
    Disk disk;
    ASSERT_FALSE(putTrackMemory(disk, Machine::Kh930, 3, emptyMemory(Machine::Kh930)));
    ASSERT_FALSE(putTrackMemory(disk, Machine::Kh930, 5, emptyMemory(Machine::Kh930)));
    disk.sector(79).data.fill(0x3C);
    ASSERT_TRUE(writeDisk(path("schijf.img"), disk, DiskFileKind::Img));
    Disk folderDisk;
    ASSERT_FALSE(putTrackMemory(folderDisk, Machine::Kh940, 1, emptyMemory(Machine::Kh940)));
    {
        StdDiskFolder folder(path("map"));
        ASSERT_FALSE(writeDiskFolder(folderDisk, folder));
    }

    // "&Openen": the chooser lists the disk file and the disk folder; the
    // knitter types the file's name and picks track 5 from the list.
    QStringList listed;
    ModalScript open;
    open.then([&](QWidget* w) {
            auto* d = qobject_cast<ui::FileFormDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (int i = 0; i < d->fileList()->count(); ++i)
                listed << d->fileList()->item(i)->text();
            typeAndOk(w, "schijf.img");
        })
        .then([](QWidget* w) {
            auto* d = qobject_cast<ui::TrackListDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_EQ(d->list()->topLevelItemCount(), 2);
            EXPECT_EQ(d->list()->topLevelItem(1)->text(0), "5");
            EXPECT_EQ(d->list()->topLevelItem(1)->text(1), "KH-930");
            d->list()->setCurrentItem(d->list()->topLevelItem(1));
            d->okButton()->click();
        });
    choose(MenuId::IDM_VB, MenuId::IDM_VB_Open);
    ASSERT_TRUE(open.done());
    EXPECT_TRUE(listed.contains("schijf.img")) << listed.join(",").toStdString();
    EXPECT_TRUE(listed.contains("map/")) << listed.join(",").toStdString();
    ASSERT_TRUE(g.sendFile.diskOrigin());
    EXPECT_EQ(g.sendFile.diskOrigin()->track, 5);
    EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh930);
    EXPECT_TRUE(sendFileLine().contains("schijf.img, spoor 5")) << sendFileLine().toStdString();

    // A pattern into it, and "Op&slaan": the track, every other sector kept.
    placeSmallPattern();
    choose(MenuId::IDM_VB, MenuId::IDM_VB_Save);
    EXPECT_FALSE(g.sendFile.SendFileChanged());
    Disk expected = disk;
    ASSERT_FALSE(putTrackMemory(expected, Machine::Kh930, 5, g.sendFile.memImage().memoryBytes()));
    EXPECT_EQ(readFile(path("schijf.img")), writeDiskFile(expected, DiskFileKind::Img));

    // "Ops&laan als" a new .pdd1, into track 2.
    ModalScript saveAs;
    saveAs.then([](QWidget* w) { typeAndOk(w, "nieuw.pdd1"); }).then([](QWidget* w) {
        auto* d = qobject_cast<ui::TrackListDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_EQ(d->list()->topLevelItemCount(), 40);
        EXPECT_EQ(d->list()->topLevelItem(1)->text(3), "vrij");
        d->list()->setCurrentItem(d->list()->topLevelItem(1));
        d->okButton()->click();
    });
    choose(MenuId::IDM_VB, MenuId::IDM_VB_SaveAs);
    ASSERT_TRUE(saveAs.done());
    const DiskRead written = readDiskFile(readFile(path("nieuw.pdd1")));
    ASSERT_TRUE(written.disk);
    EXPECT_EQ(written.kind, DiskFileKind::Pdd1);
    EXPECT_EQ(trackMemory(*written.disk, Machine::Kh930, 2).bytes, g.sendFile.memImage().memoryBytes());
    EXPECT_TRUE(sendFileLine().contains("nieuw.pdd1, spoor 2")) << sendFileLine().toStdString();

    // "&Openen" of the folder, picked whole from the file list: its one
    // track is taken without a list.
    ModalScript openFolder;
    openFolder.then([](QWidget* w) {
        auto* d = qobject_cast<ui::FileFormDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        const auto found = d->fileList()->findItems("map/", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QListWidget* list = d->fileList();
        const QRect r = list->visualItemRect(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    });
    choose(MenuId::IDM_VB, MenuId::IDM_VB_Open);
    ASSERT_TRUE(openFolder.done());
    ASSERT_TRUE(g.sendFile.diskOrigin());
    EXPECT_EQ(g.sendFile.diskOrigin()->kind, DiskFileKind::Folder);
    EXPECT_EQ(g.sendFile.memImage().machine(), Machine::Kh940);
    EXPECT_EQ(g.sendFile.SendFileName(), "map");
}

} // namespace lorvan::test
