// Decoding pictures of any kind for import: bounded in size with the
// proportions kept, transparency over white, and files that are no picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt_files.h"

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
    EXPECT_EQ(files.decode(dir.filePath("missing.png").toStdString(), 800, 1600).outcome,
              PictureRead::Outcome::NotAPicture);
}

} // namespace
} // namespace lorvan::test
