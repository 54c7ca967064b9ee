// Files no knitter means to open, named where a send file, a disk file, a
// pattern file or a sector file is expected: a huge file (an SD card's
// image), a pipe, a device, a folder. Each is refused at once by its size or
// its kind, before it is read; none is read whole or waited on. A read that
// waits fails the test after a few seconds (a pipe is then opened for
// writing, which lets the read go on); ctest's time-out catches the rest.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <unistd.h>

#include "common/text_format.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "disk/texts.h"
#include "file_size_limit.h"
#include "platform/qt_files.h"

namespace lorvan::test {
namespace {

namespace fs = std::filesystem;

// Runs `read` and fails the test when it has not returned within a few
// seconds; a pipe at `pipe` it may wait on is then opened for writing.
template <typename Read> auto withinSeconds(Read read, const std::string& pipe) {
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the read waited on " << pipe;
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return result.get();
}

// What a name may hold instead of a plain file.
struct Odd {
    const char* kind;
    void (*make)(const std::string& path);
};

const std::vector<Odd> kNotPlainFiles = {
    {"folder", [](const std::string& p) { ASSERT_TRUE(fs::create_directory(p)); }},
    {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
};

const std::string kNotAPlainFile = "Dit is geen gewoon bestand, maar een map, pijp of apparaat.";

// A sparse file of `size` bytes: it takes no room on the disk.
void makeSparse(const std::string& path, qint64 size) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
}

class UnusualFiles : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::string path(const std::string& name) const {
        return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
};

TEST_F(UnusualFiles, ByteFilesReadOnlyPlainFilesOfADiskFilesSize) {
    QtByteFiles files;
    for (const Odd& odd : kNotPlainFiles) {
        SCOPED_TRACE(odd.kind);
        const std::string p = path(std::string("x-") + odd.kind + ".img");
        odd.make(p);
        std::string error;
        const auto bytes = withinSeconds([&] { return files.readAll(p, error); }, p);
        EXPECT_FALSE(bytes);
        if (std::string(odd.kind) != "folder") {
            EXPECT_EQ(error, kNotAPlainFile);
        }
        EXPECT_FALSE(error.empty());
    }
    {
        std::string error;
        EXPECT_FALSE(withinSeconds([&] { return files.readAll("/dev/zero", error); }, "/dev/zero"));
        EXPECT_EQ(error, kNotAPlainFile);
    }
    // A 1 GB image of an SD card, refused by its size without being read.
    const std::string big = path("sd.img");
    makeSparse(big, qint64(1) << 30);
    std::string error;
    EXPECT_FALSE(files.readAll(big, error));
    EXPECT_EQ(error, "Het bestand is te groot: 1073741824 bytes; een schijfbestand of verzendbestand heeft "
                     "ten hoogste 103440 bytes.");
    // The largest disk file is still read, and one byte more is not.
    makeSparse(big, 103440);
    EXPECT_EQ(files.readAll(big, error).value_or(std::vector<std::uint8_t>{}).size(), 103440u);
    makeSparse(big, 103441);
    EXPECT_FALSE(files.readAll(big, error));
}

TEST_F(UnusualFiles, PatternFilesOpenOnlyPlainFiles) {
    QtPictureFiles pictures;
    for (const Odd& odd : kNotPlainFiles) {
        SCOPED_TRACE(odd.kind);
        const std::string p = path(std::string("x-") + odd.kind + ".bmp");
        odd.make(p);
        const PictureRead r = withinSeconds([&] { return pictures.read(p, 100, 100); }, p);
        EXPECT_EQ(r.outcome, PictureRead::Outcome::CannotOpen);
        const PictureDecode d = withinSeconds([&] { return pictures.decode(p, 100, 100); }, p);
        EXPECT_EQ(d.outcome, PictureRead::Outcome::CannotOpen);
        if (std::string(odd.kind) != "folder") {
            EXPECT_EQ(r.error, kNotAPlainFile);
        }
    }
}

TEST_F(UnusualFiles, ASectorFileThatIsNoPlainFileIsUnreadableNotMissing) {
    using namespace lorvan::disk;
    for (const Odd& odd : kNotPlainFiles) {
        SCOPED_TRACE(odd.kind);
        const std::string folderPath = path(std::string("schijf-") + odd.kind);
        StdDiskFolder folder(folderPath);
        Disk d;
        d.sector(1).data[0] = 1;
        d.sector(1).id[0] = 1;
        ASSERT_FALSE(writeDiskFolder(d, folder));
        const std::string odd01 = folderPath + "/01.dat";
        fs::remove(odd01);
        odd.make(odd01);
        const DiskRead r = withinSeconds([&] { return readDiskFolder(folder); }, odd01);
        EXPECT_FALSE(r.disk) << "not read as a missing, blank sector";
        ASSERT_TRUE(r.problem);
        EXPECT_EQ(r.problem->kind, DiskProblem::Kind::SectorFileUnreadable);
        EXPECT_EQ(describe(*r.problem), "01.dat kan niet gelezen worden\r" + kNotAPlainFile);
        // Nor is a save made around it.
        Disk changed = d;
        changed.sector(0).data[0] = 5;
        const auto problem = withinSeconds([&] { return writeDiskFolder(changed, folder); }, odd01);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->name, "01.dat");
        QFile zero(QString::fromStdString(folderPath + "/00.dat"));
        ASSERT_TRUE(zero.open(QIODevice::ReadOnly));
        EXPECT_EQ(zero.readAll(), QByteArray(1024, '\0')) << "sector 0 as it was";
    }
}

// A disk that fills up half way through a save: here every file may grow to
// 1100 bytes, so the sector files of a 930 track are written and its joined
// file (2048 bytes) is not. The folder keeps the old track in every file.
TEST_F(UnusualFiles, AFolderSaveThatRunsOutOfRoomKeepsTheOldTrack) {
    using namespace lorvan::disk;
    const std::string folderPath = path("vol");
    Disk d;
    for (int s = 2; s < 4; ++s) {
        d.sector(s).id[0] = 2;
        d.sector(s).data.fill(0x11);
    }
    {
        StdDiskFolder folder(folderPath);
        ASSERT_FALSE(writeDiskFolder(d, folder));
        QFile joined(QString::fromStdString(folderPath + "/file-02.dat"));
        ASSERT_TRUE(joined.open(QIODevice::WriteOnly));
        joined.write(QByteArray(2048, 0x11));
    }
    const auto contents = [&folderPath] {
        std::map<std::string, QByteArray> out;
        for (const auto& e : fs::directory_iterator(folderPath)) {
            QFile f(QString::fromStdString(e.path().string()));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            out[e.path().filename().string()] = f.readAll();
        }
        return out;
    };
    const auto before = contents();
    Disk changed = d;
    changed.sector(2).data.fill(0x22);
    changed.sector(3).data.fill(0x22);
    std::optional<DiskProblem> problem;
    {
        FileSizeLimit limit(1100);
        StdDiskFolder folder(folderPath);
        problem = writeDiskFolder(changed, folder);
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->name, "file-02.dat");
    EXPECT_EQ(contents(), before) << "02.dat and 03.dat keep the old track";
}

} // namespace
} // namespace lorvan::test
