// Decoding pictures of any kind for import: bounded in size with the
// proportions kept, transparency over white, and files that are no picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt_files.h"
#include "support/qt/exif_jpeg.h"

namespace lorvan::test {
namespace {

TEST(PictureDecode, LargePicturesComeSmallerWithTheirProportions) {
    struct Case {
        const char* format;
        int w, h, maxW, maxH;
        int ew, eh;
    };
    QTemporaryDir dir;
    QtPictureFiles files;
    const Case cases[] = {
        {"PNG", 1000, 500, 100, 100, 100, 50},
        {"JPEG", 1600, 1200, 800, 1600, 800, 600},
        {"BMP", 30, 20, 800, 1600, 30, 20},
        {"PNG", 300, 900, 800, 300, 100, 300},
    };
    for (const Case& c : cases) {
        QImage image(c.w, c.h, QImage::Format_RGB32);
        image.fill(qRgb(200, 30, 40));
        const QString path = dir.filePath(QString("p.%1").arg(c.format));
        ASSERT_TRUE(image.save(path, c.format)) << c.format;
        const PictureDecode d = files.decode(path.toStdString(), c.maxW, c.maxH);
        ASSERT_EQ(d.outcome, PictureRead::Outcome::Read) << c.format;
        EXPECT_EQ(d.width, c.w) << c.format;
        EXPECT_EQ(d.height, c.h) << c.format;
        EXPECT_EQ(d.picture.width, c.ew) << c.format;
        EXPECT_EQ(d.picture.height, c.eh) << c.format;
        const Rgb mid = d.picture.at(c.ew / 2, c.eh / 2);
        EXPECT_NEAR(redOf(mid), 200, 6) << c.format;
        EXPECT_NEAR(blueOf(mid), 40, 6) << c.format;
    }
}

TEST(PictureDecode, TransparencyIsWhiteAndOtherFilesAreRefused) {
    QTemporaryDir dir;
    QtPictureFiles files;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgba(0, 0, 0, 255));
    ASSERT_TRUE(image.save(dir.filePath("t.png"), "PNG"));
    const PictureDecode d = files.decode(dir.filePath("t.png").toStdString(), 800, 1600);
    ASSERT_EQ(d.outcome, PictureRead::Outcome::Read);
    EXPECT_EQ(d.picture.at(0, 0), makeRgb(0, 0, 0));
    EXPECT_EQ(d.picture.at(3, 3), makeRgb(255, 255, 255));

    QFile text(dir.filePath("x.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("geen afbeelding");
    text.close();
    EXPECT_EQ(files.decode(dir.filePath("x.jpg").toStdString(), 800, 1600).outcome,
              PictureRead::Outcome::NotAPicture);
    // A file that is not there is no damaged picture: the system says why.
    const PictureDecode missing = files.decode(dir.filePath("missing.png").toStdString(), 800, 1600);
    EXPECT_EQ(missing.outcome, PictureRead::Outcome::CannotOpen);
    EXPECT_EQ(missing.error, "No such file or directory");
    const PictureRead notRead = files.read(dir.filePath("missing.png").toStdString(), 200, 400);
    EXPECT_EQ(notRead.outcome, PictureRead::Outcome::CannotOpen);
    EXPECT_EQ(notRead.error, "No such file or directory");
    const PictureRead folder = files.read(dir.path().toStdString(), 200, 400);
    EXPECT_EQ(folder.outcome, PictureRead::Outcome::CannotOpen);
    EXPECT_FALSE(folder.error.empty());
}

// A photo taken upright on a phone is stored lying on its side, with an Exif
// orientation of 6: it comes upright, for the pattern menu's "&Openen" (the
// top-left part kept) as for the import (made smaller), whole or in part.
TEST(PictureDecode, APhotoComesUprightAsItsExifOrientationSays) {
    QTemporaryDir dir;
    QtPictureFiles files;
    const QRgb green = qRgb(0, 200, 0), red = qRgb(220, 0, 0), blue = qRgb(0, 0, 220),
               yellow = qRgb(230, 230, 0);
    // Stored 64 x 32; upright, turned a quarter clockwise, 32 x 64: the
    // stored top-left quarter at the top right, the bottom-left at the top
    // left, the bottom-right at the bottom left, the top-right at the bottom
    // right.
    const QImage stored = quartersPicture(64, 32, {green, red, blue, yellow});
    const QString path = dir.filePath("foto.jpg");
    ASSERT_TRUE(writeJpegWithOrientation(stored, 6, path));
    const struct {
        QPoint at;
        QRgb colour;
    } upright[] = {{{4, 4}, blue}, {{27, 4}, green}, {{4, 59}, yellow}, {{27, 59}, red}};

    const PictureRead whole = files.read(path.toStdString(), 200, 400);
    ASSERT_EQ(whole.outcome, PictureRead::Outcome::Read);
    EXPECT_EQ(whole.width, 32);
    EXPECT_EQ(whole.height, 64);
    ASSERT_EQ(whole.picture.width(), 32);
    ASSERT_EQ(whole.picture.height(), 64);
    for (const auto& u : upright) {
        const Rgb c = whole.picture.at(u.at.x(), u.at.y());
        EXPECT_TRUE(nearColour(qRgb(redOf(c), greenOf(c), blueOf(c)), u.colour))
            << "read, at " << u.at.x() << "," << u.at.y();
    }

    // Only the top-left 24 x 40 of the upright picture is kept.
    const PictureRead part = files.read(path.toStdString(), 24, 40);
    ASSERT_EQ(part.outcome, PictureRead::Outcome::Read);
    EXPECT_EQ(part.width, 32);
    EXPECT_EQ(part.height, 64);
    ASSERT_EQ(part.picture.width(), 24);
    ASSERT_EQ(part.picture.height(), 40);
    for (const auto& [at, colour] : {std::pair{QPoint(4, 4), blue}, std::pair{QPoint(20, 4), green},
                                     std::pair{QPoint(4, 36), yellow}, std::pair{QPoint(20, 36), red}}) {
        const Rgb c = part.picture.at(at.x(), at.y());
        EXPECT_TRUE(nearColour(qRgb(redOf(c), greenOf(c), blueOf(c)), colour))
            << "part, at " << at.x() << "," << at.y();
    }

    for (const QSize bound : {QSize(800, 1600), QSize(16, 100)}) {
        const PictureDecode d = files.decode(path.toStdString(), bound.width(), bound.height());
        ASSERT_EQ(d.outcome, PictureRead::Outcome::Read);
        EXPECT_EQ(d.width, 32);
        EXPECT_EQ(d.height, 64);
        const int w = std::min(32, bound.width());
        ASSERT_EQ(d.picture.width, w);
        ASSERT_EQ(d.picture.height, 2 * w);
        for (const auto& u : upright) {
            const Rgb c = d.picture.at(u.at.x() * w / 32, u.at.y() * w / 32);
            EXPECT_TRUE(nearColour(qRgb(redOf(c), greenOf(c), blueOf(c)), u.colour))
                << "decoded into " << bound.width() << ", at " << u.at.x() << "," << u.at.y();
        }
    }
}

} // namespace
} // namespace lorvan::test
