#pragma once
// Pattern files and whole byte files on disk, through Qt's picture reader and
// QSaveFile: a write goes to a temporary file beside the target, which
// replaces the target only once it is complete.
#include "ports/files.h"

class QImage;

namespace lorvan {

class QtPictureFiles : public PictureFiles {
  public:
    // The size comes from the file's header before anything is decoded. A
    // reader that can decode part of a picture (JPEG) decodes only the kept
    // part; other formats are decoded whole and then cut, which is refused
    // as too large when the decoded picture would exceed Qt's allocation
    // limit (QImageReader::allocationLimit).
    PictureRead read(const std::string& path, int keepWidth, int keepHeight) override;
    PictureDecode decode(const std::string& path, int maxWidth, int maxHeight) override;
    bool save(const std::string& path, const PatternGrid& picture, std::string& error) override;
};

class QtByteFiles : public ByteFiles {
  public:
    std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, std::string& error) override;
    bool writeAll(const std::string& path, const std::vector<std::uint8_t>& data,
                  std::string& error) override;
};

// Conversions between a picture and the pattern grid (one pixel a stitch).
PatternGrid gridFromImage(const QImage& image);
QImage imageFromGrid(const PatternGrid& grid);
// A picture as a plain buffer; transparent parts over white.
Picture pictureFromImage(const QImage& image);

} // namespace lorvan
