#pragma once
// A JPEG file as a phone writes it: the picture stored as the sensor saw it,
// with an Exif block that says how to turn it upright. Written with QImage,
// the Exif block put in by hand.
#include <QColor>
#include <QImage>
#include <QString>

namespace lorvan::test {

// A picture of four quarters in four plain colours, `width` x `height`
// (multiples of 16, so the JPEG's blocks never mix two quarters).
struct Quarters {
    QColor topLeft, topRight, bottomLeft, bottomRight;
};
QImage quartersPicture(int width, int height, const Quarters& q);

// Writes `stored` as a JPEG at `path` with Exif orientation `orientation`
// (1 to 8; 6 is a phone held upright: the stored picture turns a quarter
// clockwise). False when the file cannot be written.
bool writeJpegWithOrientation(const QImage& stored, int orientation, const QString& path);

// Whether two colours are the same up to a JPEG's loss.
bool nearColour(QRgb a, QRgb b, int tolerance = 24);

} // namespace lorvan::test
