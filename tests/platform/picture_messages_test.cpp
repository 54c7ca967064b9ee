// The picture readers' own complaints (libpng's warnings, the JPEG library's)
// are dropped; every other message reaches the handler that was there.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/qt_files.h"
#include "platform/system/picture_messages.h"

namespace lorvan::test {
namespace {

QStringList g_seen;
void record(QtMsgType, const QMessageLogContext& context, const QString& text) {
    g_seen << QString("%1: %2").arg(context.category ? context.category : "", text);
}

// Records what reaches the handler in front of which the filter is put, and
// puts the handlers back as they were afterwards.
class PictureMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        g_seen.clear();
        m_before = qInstallMessageHandler(record);
    }
    void TearDown() override { qInstallMessageHandler(m_before); }

    QTemporaryDir dir;

    // A JPEG of noise with its second half missing.
    QString cutJpeg() {
        QImage noise(96, 64, QImage::Format_RGB32);
        QRandomGenerator random(3);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xFF000000u);
        return write("kort.jpg", encoded(noise, "jpeg").left(encoded(noise, "jpeg").size() / 2));
    }
    // A PNG with a text chunk whose checksum is wrong: libpng warns and
    // leaves the chunk out.
    QString pngWithABadChunk() {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(qRgb(10, 200, 30));
        QByteArray png = encoded(image, "png");
        // The signature (8 bytes) and the header chunk (25) come first.
        const QByteArray chunk = QByteArray::fromHex("00000003") + "tEXt" + QByteArray("a\0b", 3) +
                                 QByteArray::fromHex("00000000");
        png.insert(33, chunk);
        return write("kapot.png", png);
    }

  private:
    static QByteArray encoded(const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format).write(image);
        return bytes;
    }
    QString write(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QtMessageHandler m_before = nullptr;
};

TEST_F(PictureMessages, TheReadersComplainWithoutTheFilter) {
    // What the filter is for: both readers do speak up about these files.
    QtPictureFiles files;
    files.decode(cutJpeg().toStdString(), 100, 100);
    files.decode(pngWithABadChunk().toStdString(), 100, 100);
    EXPECT_TRUE(g_seen.filter("qt.gui.imageio.jpeg").size() > 0) << g_seen.join('\n').toStdString();
    EXPECT_TRUE(g_seen.filter("libpng warning").size() > 0) << g_seen.join('\n').toStdString();
}

TEST_F(PictureMessages, DroppedWithTheFilterAndEverythingElsePassed) {
    EXPECT_EQ(platform::dropPictureReaderMessages(), &record);
    platform::dropPictureReaderMessages(); // a second time changes nothing
    QtPictureFiles files;
    files.decode(cutJpeg().toStdString(), 100, 100);
    files.decode(pngWithABadChunk().toStdString(), 100, 100);
    EXPECT_TRUE(g_seen.isEmpty()) << g_seen.join('\n').toStdString();

    const QLoggingCategory other("lorvan.test");
    qCWarning(other) << "een andere melding";
    qWarning("nog een melding");
    EXPECT_EQ(g_seen, (QStringList{"lorvan.test: een andere melding", "default: nog een melding"}));
}

TEST(PictureMessageKinds, TheReadersCategoriesAndLibpngsWords) {
    struct Case {
        const char* category;
        const char* text;
        bool dropped;
    };
    const Case cases[] = {
        {"qt.gui.imageio", "libpng warning: iCCP: known incorrect sRGB profile", true},
        {"qt.gui.imageio.jpeg", "Corrupt JPEG data: premature end of data segment", true},
        {"default", "libpng warning: tEXt: CRC error", true},
        {"qt.gui.imageiox", "something else", false},
        {"qt.gui.icon", "libpng", false},
        {"default", "QPainter::begin: Paint device returned engine == 0", false},
        {nullptr, "plain", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isPictureReaderMessage(c.category, c.text), c.dropped) << c.text;
}

TEST(PictureMessageKinds, QtsOwnHandlerIsKeptBehindTheFilter) {
    const QtMessageHandler before = qInstallMessageHandler(nullptr); // Qt's own
    const QtMessageHandler behind = platform::dropPictureReaderMessages();
    EXPECT_NE(behind, nullptr) << "messages must still reach standard error";
    qInstallMessageHandler(before);
}

} // namespace
} // namespace lorvan::test
