#include "platform/qt_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/text_format.h"
#include "common/translate.h"
#include "disk/texts.h"

namespace lorvan {
namespace {

QString qpath(const std::string& path) {
    return QString::fromStdString(path);
}

std::string describe(const QFileDevice& f) {
    return f.errorString().toStdString();
}

// Writes `bytes` through a temporary file beside `path` that takes its place
// only when everything reached the disk.
bool saveWhole(const std::string& path, const QByteArray& bytes, std::string& error) {
    QSaveFile file(qpath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = describe(file);
        return false;
    }
    // A disk that takes only part of a write (it is full, or the file has
    // reached its limit) gives no reason for it; the system tells why when
    // the rest is written.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            error = describe(file);
            return false; // the temporary file goes, the target stays as it was
        }
        done += n;
    }
    if (!file.commit()) {
        error = describe(file);
        return false;
    }
    return true;
}

} // namespace

PatternGrid gridFromImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PatternGrid grid(rgb.width(), rgb.height(), 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            grid.set(x, y, makeRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return grid;
}

QImage imageFromGrid(const PatternGrid& grid) {
    QImage image(grid.width(), grid.height(), QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const Rgb* src = grid.row(y);
        for (int x = 0; x < grid.width(); ++x)
            line[x] = qRgb(redOf(src[x]), greenOf(src[x]), blueOf(src[x]));
    }
    return image;
}

namespace {

// Bits per pixel of a Windows bitmap file, or 0 for anything else.
int bitmapDepth(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM")) return 0;
    return static_cast<unsigned char>(head[28]) | (static_cast<unsigned char>(head[29]) << 8);
}

// A 16-bit bitmap keeps 5 bits per colour, so the palette's 128, 192 and 255
// come back as nearby shades. Those shades are the palette colours they were.
void snapToPalette(PatternGrid& grid) {
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            const Rgb c = grid.at(x, y);
            for (int i = 0; i < kPaletteSize; ++i) {
                const Rgb p = PaletteColor(i);
                if (std::abs(redOf(c) - redOf(p)) < 8 && std::abs(greenOf(c) - greenOf(p)) < 8 &&
                    std::abs(blueOf(c) - blueOf(p)) < 8) {
                    grid.set(x, y, p);
                    break;
                }
            }
        }
}

} // namespace

namespace {

// Whether decoding the whole of a picture of `size` would take more memory
// than Qt allows one picture: the same sum as Qt's own check, over the pixel
// format the reader will decode to (32 bits a pixel when it cannot say).
bool beyondAllocationLimit(const QImageReader& reader, QSize size) {
    const int limitMb = QImageReader::allocationLimit();
    if (limitMb <= 0) return false; // no limit set
    const QImage::Format format = reader.imageFormat();
    const qint64 bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytesPerLine = (size.width() * bits + 31) / 32 * 4;
    return bytesPerLine * size.height() > (static_cast<qint64>(limitMb) << 20);
}

} // namespace

namespace {

// Whether the file can be opened for reading; when not, the system's reason
// (no such file, no permission). A folder is no file to read either.
bool openable(const QString& path, std::string& error) {
    // Only a plain file is opened: opening a pipe waits for a writer, and a
    // device may never end.
    const QFileInfo info(path);
    if (info.isDir()) {
        error = std::strerror(EISDIR);
        return false;
    }
    if (info.exists() && !info.isFile()) {
        error = tr(texts::kNotAPlainFile);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = describe(file);
        return false;
    }
    if (QFileInfo(path).isDir()) {
        error = std::strerror(EISDIR);
        return false;
    }
    return true;
}

// A camera stores a photo as its sensor saw it and notes in the picture's
// Exif data how to turn it upright. The reader decodes the picture as stored
// (so that a clip or a smaller size asked for applies to what is decoded)
// and the turn is made here: first mirrored left-right and top-bottom as
// noted, then turned a quarter clockwise, which is the order in which the
// picture format's eight orientations are written.
class Orientation {
  public:
    explicit Orientation(QImageIOHandler::Transformations t) : m_t(t) {}
    bool quarterTurn() const { return m_t.testFlag(QImageIOHandler::TransformationRotate90); }
    // The upright size of a picture stored at `stored`, and back.
    QSize upright(QSize stored) const { return quarterTurn() ? stored.transposed() : stored; }
    QSize stored(QSize upright) const { return quarterTurn() ? upright.transposed() : upright; }
    // The part of the stored picture (`storedSize`) that becomes `part` of
    // the upright one.
    QRect storedPart(QRect part, QSize storedSize) const {
        const QPoint a = storedPoint(part.topLeft(), storedSize);
        const QPoint b = storedPoint(part.bottomRight(), storedSize);
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    }
    // A stored picture, or a part of one as storedPart gives it, upright.
    QImage turned(const QImage& image) const {
        if (m_t == QImageIOHandler::TransformationNone) return image;
        QImage out = image.mirrored(m_t.testFlag(QImageIOHandler::TransformationMirror),
                                    m_t.testFlag(QImageIOHandler::TransformationFlip));
        if (quarterTurn()) out = out.transformed(QTransform().rotate(90));
        return out;
    }

  private:
    // The stored pixel that the upright pixel `p` comes from.
    QPoint storedPoint(QPoint p, QSize storedSize) const {
        const int w = storedSize.width(), h = storedSize.height();
        // Undo the quarter turn: upright (x, y) came from (y, h - 1 - x).
        int x = quarterTurn() ? p.y() : p.x();
        int y = quarterTurn() ? h - 1 - p.x() : p.y();
        if (m_t.testFlag(QImageIOHandler::TransformationMirror)) x = w - 1 - x;
        if (m_t.testFlag(QImageIOHandler::TransformationFlip)) y = h - 1 - y;
        return {x, y};
    }

    QImageIOHandler::Transformations m_t;
};

} // namespace

PictureRead QtPictureFiles::read(const std::string& path, int keepWidth, int keepHeight) {
    PictureRead result;
    if (!openable(qpath(path), result.error)) {
        result.outcome = PictureRead::Outcome::CannotOpen;
        return result;
    }
    QImageReader reader(qpath(path));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const Orientation orientation(reader.transformation());
    const QSize stored = reader.size(); // from the header; invalid when the reader cannot tell
    QImage image;
    if (stored.isValid() && !stored.isEmpty()) {
        const QSize size = orientation.upright(stored);
        const QRect kept(0, 0, std::min(keepWidth, size.width()), std::min(keepHeight, size.height()));
        const QRect storedKept = orientation.storedPart(kept, stored);
        if (reader.supportsOption(QImageIOHandler::ClipRect)) {
            if (storedKept.size() != stored) reader.setClipRect(storedKept);
        } else if (beyondAllocationLimit(reader, stored)) {
            result.outcome = PictureRead::Outcome::TooLarge;
            return result;
        }
        image = reader.read();
        if (image.isNull()) return result;
        // A reader that was given no clip, or ignored it, decoded it all.
        if (image.size() != storedKept.size()) image = image.copy(storedKept);
        image = orientation.turned(image);
        result.width = size.width();
        result.height = size.height();
    } else {
        image = reader.read();
        if (image.isNull()) return result;
        image = orientation.turned(image);
        result.width = image.width();
        result.height = image.height();
        image = image.copy(0, 0, std::min(keepWidth, image.width()), std::min(keepHeight, image.height()));
    }
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return result;
    result.picture = gridFromImage(image);
    if (bitmapDepth(qpath(path)) == 16) snapToPalette(result.picture);
    result.outcome = PictureRead::Outcome::Read;
    return result;
}

Picture pictureFromImage(const QImage& image) {
    QImage rgb = image;
    if (image.hasAlphaChannel()) {
        rgb = QImage(image.size(), QImage::Format_RGB32);
        rgb.fill(Qt::white);
        QPainter painter(&rgb);
        painter.drawImage(0, 0, image);
    }
    rgb = rgb.convertToFormat(QImage::Format_RGB32);
    Picture out{rgb.width(), rgb.height(), {}};
    out.pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            out.pixels.push_back(makeRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return out;
}

PictureDecode QtPictureFiles::decode(const std::string& path, int maxWidth, int maxHeight) {
    PictureDecode result;
    if (!openable(qpath(path), result.error)) {
        result.outcome = PictureRead::Outcome::CannotOpen;
        return result;
    }
    QImageReader reader(qpath(path));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const Orientation orientation(reader.transformation());
    const QSize stored = reader.size();
    const auto fitted = [&](QSize s) {
        if (s.width() <= maxWidth && s.height() <= maxHeight) return s;
        const double k =
            std::min(static_cast<double>(maxWidth) / s.width(), static_cast<double>(maxHeight) / s.height());
        return QSize(std::max(1, static_cast<int>(s.width() * k)),
                     std::max(1, static_cast<int>(s.height() * k)));
    };
    QImage image;
    if (stored.isValid() && !stored.isEmpty()) {
        const QSize size = orientation.upright(stored);
        const QSize target = fitted(size);
        if (target != size) {
            // JPEG decodes straight to a fraction of its size; other readers
            // decode whole first, which must fit in memory.
            if (!reader.supportsOption(QImageIOHandler::ScaledSize) &&
                beyondAllocationLimit(reader, stored)) {
                result.outcome = PictureRead::Outcome::TooLarge;
                return result;
            }
            reader.setScaledSize(orientation.stored(target));
        }
        image = orientation.turned(reader.read());
        result.width = size.width();
        result.height = size.height();
    } else {
        image = orientation.turned(reader.read());
        result.width = image.width();
        result.height = image.height();
    }
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return result;
    if (const QSize target = fitted(image.size()); target != image.size())
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.picture = pictureFromImage(image);
    result.outcome = PictureRead::Outcome::Read;
    return result;
}

bool QtPictureFiles::save(const std::string& path, const PatternGrid& picture, std::string& error) {
    // A picture in palette colours only is written as an 8-bit bitmap with the
    // 16-colour palette; anything else as a 24-bit bitmap. Both keep every
    // colour exactly.
    QImage image;
    bool paletteOnly = true;
    for (Rgb c : picture.pixels())
        paletteOnly = paletteOnly && paletteIndexOf(c) >= 0;
    if (paletteOnly) {
        image = QImage(picture.width(), picture.height(), QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < kPaletteSize; ++i) {
            Rgb c = PaletteColor(i);
            table.append(qRgb(redOf(c), greenOf(c), blueOf(c)));
        }
        image.setColorTable(table);
        for (int y = 0; y < picture.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < picture.width(); ++x)
                line[x] = static_cast<uchar>(paletteIndexOf(picture.at(x, y)));
        }
    } else {
        image = imageFromGrid(picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image)) {
        error = writer.errorString().toStdString();
        return false;
    }
    return saveWhole(path, bytes, error);
}

std::optional<std::vector<std::uint8_t>> QtByteFiles::readAll(const std::string& path, std::string& error) {
    // The kind of file and its size are looked at before it is opened.
    const QFileInfo info(qpath(path));
    if (info.exists() && !info.isFile()) {
        error = tr(texts::kNotAPlainFile);
        return std::nullopt;
    }
    const auto tooLarge = [&error](qint64 size) {
        error = tr(texts::kFileTooLargePrefix) + Str(static_cast<long long>(size)) +
                tr(texts::kFileTooLargeMiddle) + Str(static_cast<long long>(kLargestByteFile)) +
                tr(texts::kDiskBytesEnd);
        return std::nullopt;
    };
    if (info.size() > static_cast<qint64>(kLargestByteFile)) return tooLarge(info.size());
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = describe(file);
        return std::nullopt;
    }
    // A file that grew since it was looked at is read no further than one
    // byte past the largest.
    const QByteArray data = file.read(static_cast<qint64>(kLargestByteFile) + 1);
    if (file.error() != QFileDevice::NoError) {
        error = describe(file);
        return std::nullopt;
    }
    if (data.size() > static_cast<qsizetype>(kLargestByteFile))
        return tooLarge(std::max<qint64>(file.size(), data.size()));
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

bool QtByteFiles::writeAll(const std::string& path, const std::vector<std::uint8_t>& data,
                           std::string& error) {
    return saveWhole(path,
                     QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                             static_cast<qsizetype>(data.size())),
                     error);
}

} // namespace lorvan
