#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "bmp_writer.h"
#include "file_size_limit.h"
#include "platform/qt_files.h"

namespace lorvan::test {

namespace {

void writeFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// 5 x 3, every row different so that a flipped picture shows.
const std::vector<std::vector<int>> kRows = {{0, 1, 2, 3, 4}, {15, 14, 13, 12, 11}, {7, 8, 9, 10, 5}};
const std::vector<std::vector<int>> kMono = {{0, 15, 0, 15, 0}, {15, 15, 0, 0, 15}, {0, 0, 0, 15, 15}};

PatternGrid expected(const std::vector<std::vector<int>>& rows) {
    PatternGrid g(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            g.set(x, y, PaletteColor(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    return g;
}

} // namespace

TEST(PatternFiles, EveryBitmapLayoutOpensWithTheSameColours) {
    QTemporaryDir dir;
    QtPictureFiles files;
    struct Case {
        BmpKind kind;
        bool topDown;
        const char* name;
        bool mono;
    };
    const Case cases[] = {
        {BmpKind::Bits1, false, "1 bit", true},          {BmpKind::Bits4, false, "4 bit", false},
        {BmpKind::Bits8, false, "8 bit", false},         {BmpKind::Bits24, false, "24 bit", false},
        {BmpKind::Bits32, false, "32 bit", false},       {BmpKind::Rle4, false, "RLE4", false},
        {BmpKind::Rle8, false, "RLE8", false},           {BmpKind::Bits24, true, "24 bit top-down", false},
        {BmpKind::Bits8, true, "8 bit top-down", false},
    };
    for (const auto& c : cases) {
        const auto& rows = c.mono ? kMono : kRows;
        const QString path = dir.filePath(QString("p-%1.bpt").arg(static_cast<int>(&c - cases)));
        writeFile(path, makeBmp(c.kind, rows, c.topDown));
        const auto grid = files.load(path.toStdString());
        ASSERT_TRUE(grid.has_value()) << c.name;
        EXPECT_EQ(grid->toAscii(), expected(rows).toAscii()) << c.name;
    }
}

TEST(PatternFiles, SixteenBitColoursKeepTheirPaletteShades) {
    // 5-5-5 bits cannot hold 128 exactly; a 16-bit file gives the nearest
    // shades, which must still be told apart by the reader.
    QTemporaryDir dir;
    QtPictureFiles files;
    const QString path = dir.filePath("p16.bpt");
    writeFile(path, makeBmp(BmpKind::Bits16, {{0, 15, 12}}));
    const auto grid = files.load(path.toStdString());
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->at(0, 0), PaletteColor(0));
    EXPECT_EQ(grid->at(1, 0), PaletteColor(15));
    EXPECT_EQ(grid->at(2, 0), PaletteColor(12));
}

TEST(PatternFiles, SaveThenOpenGivesTheSamePixels) {
    QTemporaryDir dir;
    QtPictureFiles files;
    PatternGrid g(200, 400, PaletteColor(15));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x)
            g.set(x, y, PaletteColor((x * 7 + y * 3) % 16));
    const std::string path = dir.filePath("big.bpt").toStdString();
    std::string error;
    ASSERT_TRUE(files.save(path, g, error)) << error;
    EXPECT_EQ(files.load(path), g);
    // The file is a plain Windows bitmap, whatever the extension says.
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
}

TEST(PatternFiles, ColoursOutsideThePaletteAreKeptToo) {
    QTemporaryDir dir;
    QtPictureFiles files;
    PatternGrid g(3, 2, makeRgb(1, 2, 3));
    g.set(0, 0, PaletteColor(4));
    const std::string path = dir.filePath("odd.bpt").toStdString();
    std::string error;
    ASSERT_TRUE(files.save(path, g, error)) << error;
    EXPECT_EQ(files.load(path), g);
}

TEST(PatternFiles, NotAPictureIsRefused) {
    QTemporaryDir dir;
    QtPictureFiles files;
    const QString path = dir.filePath("notes.bpt");
    writeFile(path, {'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(files.load(path.toStdString()).has_value());
    EXPECT_FALSE(files.load(dir.filePath("missing.bpt").toStdString()).has_value());
    // A truncated bitmap is no picture either.
    auto bmp = makeBmp(BmpKind::Bits24, kRows);
    bmp.resize(30);
    writeFile(path, bmp);
    EXPECT_FALSE(files.load(path.toStdString()).has_value());
}

// Lowers the memory a decoded picture may take for as long as it lives.
class PictureMemoryLimit {
  public:
    explicit PictureMemoryLimit(int megabytes) : m_old(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~PictureMemoryLimit() { QImageReader::setAllocationLimit(m_old); }

  private:
    int m_old;
};

TEST(PatternFiles, OnlyTheTopLeftThatIsKeptIsRead) {
    QTemporaryDir dir;
    QtPictureFiles files;
    // A bitmap is read whole and cut: its left columns are kept.
    std::vector<std::vector<int>> rows(3, std::vector<int>(7, 15));
    rows[0][1] = 4;
    rows[2][6] = 2; // beyond the kept width
    const QString bmp = dir.filePath("breed.bpt");
    writeFile(bmp, makeBmp(BmpKind::Bits24, rows));
    const PictureRead wide = files.read(bmp.toStdString(), 5, 400);
    ASSERT_EQ(wide.outcome, PictureRead::Outcome::Read);
    EXPECT_EQ(wide.width, 7);
    EXPECT_EQ(wide.height, 3);
    EXPECT_TRUE(wide.wasCut());
    EXPECT_EQ(wide.picture.toAscii(), (std::vector<std::string>{"F4FFF", "FFFFF", "FFFFF"}));
    const PictureRead whole = files.read(bmp.toStdString(), 200, 400);
    EXPECT_FALSE(whole.wasCut());
    EXPECT_EQ(whole.picture.width(), 7);

    // A JPEG far beyond what a picture may take in memory is decoded only in
    // its kept part.
    const PictureMemoryLimit limit(1);
    QImage photo(1600, 1600, QImage::Format_RGB32); // 10 MB decoded
    photo.fill(Qt::white);
    for (int y = 800; y < 1600; ++y)
        for (int x = 800; x < 1600; ++x)
            photo.setPixel(x, y, qRgb(0, 0, 0));
    const QString jpeg = dir.filePath("foto.jpg");
    ASSERT_TRUE(photo.save(jpeg, "JPEG", 100));
    const PictureRead part = files.read(jpeg.toStdString(), 200, 400);
    ASSERT_EQ(part.outcome, PictureRead::Outcome::Read);
    EXPECT_EQ(part.width, 1600);
    EXPECT_EQ(part.height, 1600);
    EXPECT_EQ(part.picture.width(), 200);
    EXPECT_EQ(part.picture.height(), 400);
    for (const QPoint at : {QPoint(0, 0), QPoint(199, 399)}) {
        const Rgb c = part.picture.at(at.x(), at.y());
        EXPECT_GE(redOf(c) + greenOf(c) + blueOf(c), 3 * 250) << at.x() << "," << at.y();
    }

    // Another format beyond that limit is refused as too large, not as no
    // picture; so is a bitmap whose header alone gives a size beyond it.
    QImage big(1600, 1600, QImage::Format_RGB32);
    big.fill(Qt::white);
    const QString png = dir.filePath("groot.png");
    ASSERT_TRUE(big.save(png, "PNG"));
    EXPECT_EQ(files.read(png.toStdString(), 200, 400).outcome, PictureRead::Outcome::TooLarge);
    EXPECT_FALSE(files.load(png.toStdString()).has_value());
    auto header = makeBmp(BmpKind::Bits24, kRows);
    for (int i = 0; i < 4; ++i) {
        header[18 + i] = static_cast<std::uint8_t>((10000 >> (8 * i)) & 0xFF); // width
        header[22 + i] = static_cast<std::uint8_t>((10000 >> (8 * i)) & 0xFF); // height
    }
    writeFile(bmp, header);
    EXPECT_EQ(files.read(bmp.toStdString(), 200, 400).outcome, PictureRead::Outcome::TooLarge);
    // A file that is no picture stays just that.
    writeFile(bmp, {'h', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(files.read(bmp.toStdString(), 200, 400).outcome, PictureRead::Outcome::NotAPicture);
}

TEST(PatternFiles, AFailedWriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    QtPictureFiles files;
    const std::string path = dir.filePath("keep.bpt").toStdString();
    std::string error;
    ASSERT_TRUE(files.save(path, PatternGrid(4, 4, PaletteColor(2)), error));
    PatternGrid big(200, 400, makeRgb(1, 2, 3)); // 24-bit: far larger than the limit
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(files.save(path, big, error));
    }
    EXPECT_EQ(error, std::strerror(EFBIG)) << "the system's reason";
    EXPECT_EQ(files.load(path), PatternGrid(4, 4, PaletteColor(2)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.bpt"}) << "no temporary file left";
}

TEST(ByteFiles, WriteIsWholeAndReadGivesItBack) {
    QTemporaryDir dir;
    QtByteFiles files;
    const std::string path = dir.filePath("x.bvb").toStdString();
    std::vector<std::uint8_t> data(32768);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 31);
    std::string error;
    ASSERT_TRUE(files.writeAll(path, data, error)) << error;
    EXPECT_EQ(files.readAll(path, error), data);
    // Writing into a directory that does not exist fails and says why.
    EXPECT_FALSE(files.writeAll(dir.filePath("no/such/x.bvb").toStdString(), data, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(files.readAll(dir.filePath("none.bvb").toStdString(), error).has_value());
}

TEST(ByteFiles, AWriteThatCannotCompleteKeepsTheOldFile) {
    QtByteFiles files;
    std::string error;
    QTemporaryDir dir;
    const std::string path = dir.filePath("keep.bvb").toStdString();
    ASSERT_TRUE(files.writeAll(path, std::vector<std::uint8_t>(10, 7), error));
    // A target that cannot be replaced (a directory stands in its place) fails
    // without touching the file written before.
    const std::string blocked = dir.filePath("blocked.bvb").toStdString();
    QDir().mkpath(QString::fromStdString(blocked));
    EXPECT_FALSE(files.writeAll(blocked, std::vector<std::uint8_t>(10, 1), error));
    EXPECT_EQ(files.readAll(path, error), std::vector<std::uint8_t>(10, 7));

    // A disk that takes only part of the file (here the file size limit):
    // the system's reason, and the old file as it was.
    {
        FileSizeLimit limit(16384);
        EXPECT_FALSE(files.writeAll(path, std::vector<std::uint8_t>(32768, 1), error));
    }
    EXPECT_EQ(error, std::strerror(EFBIG));
    EXPECT_EQ(files.readAll(path, error), std::vector<std::uint8_t>(10, 7));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.bvb"}) << "no temporary file left";
}

} // namespace lorvan::test
