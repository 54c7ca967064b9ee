#include "support/qt/exif_jpeg.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageWriter>
#include <cstdlib>

namespace lorvan::test {

QImage quartersPicture(int width, int height, const Quarters& q) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool left = x < width / 2, top = y < height / 2;
            const QColor& c = top ? (left ? q.topLeft : q.topRight) : (left ? q.bottomLeft : q.bottomRight);
            image.setPixel(x, y, c.rgb());
        }
    return image;
}

bool writeJpegWithOrientation(const QImage& stored, int orientation, const QString& path) {
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(100);
        if (!writer.write(stored)) return false;
    }
    if (jpeg.size() < 2 || static_cast<unsigned char>(jpeg[0]) != 0xFF ||
        static_cast<unsigned char>(jpeg[1]) != 0xD8)
        return false;
    // APP1: "Exif", two zero bytes, a big-endian TIFF header whose first
    // directory (at offset 8) holds one entry: tag 0x0112 (orientation), type
    // 3 (a 16-bit number), count 1, the value; no further directory.
    const unsigned char o = static_cast<unsigned char>(orientation);
    const unsigned char exif[] = {
        0xFF, 0xE1, 0x00, 0x22,                         // marker, length 34 (itself included)
        'E',  'x',  'i',  'f',  0x00, 0x00,             // identifier
        'M',  'M',  0x00, 0x2A, 0x00, 0x00, 0x00, 0x08, // TIFF header
        0x00, 0x01,                                     // one entry
        0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, // orientation, SHORT, 1 value
        0x00, o,    0x00, 0x00,                         // the value
        0x00, 0x00, 0x00, 0x00,                         // no next directory
    };
    static_assert(sizeof(exif) == 36);
    jpeg.insert(2, reinterpret_cast<const char*>(exif), sizeof(exif));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(jpeg) == jpeg.size();
}

bool nearColour(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace lorvan::test
