#pragma once
// Files on disk: pictures (pattern files) and whole byte files (send files).
// Writes are all-or-nothing: the target is replaced only once the new content
// is complete, so a failed write leaves the old file as it was.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/pattern_grid.h"
#include "model/picture.h"

namespace lorvan {

// What reading a pattern file gave: the top-left part of the picture that
// was asked for, and the size of the whole picture in the file.
struct PictureRead {
    enum class Outcome {
        Read,        // `picture` holds the kept part
        NotAPicture, // the file cannot be read as a picture
        TooLarge,    // a picture, but too large to read into memory
        CannotOpen,  // no such file, or the system will not open it: `error` says why
    };
    Outcome outcome = Outcome::NotAPicture;
    PatternGrid picture;
    int width = 0; // of the whole picture in the file
    int height = 0;
    std::string error; // the system's reason when the file cannot be opened
    // Whether the picture in the file is larger than what was kept.
    bool wasCut() const {
        return outcome == Outcome::Read && (width > picture.width() || height > picture.height());
    }
};

// What decoding a picture of any kind gave: the picture, made smaller to fit
// the bounds asked for when it is larger (its proportions kept), and the size
// of the picture in the file.
struct PictureDecode {
    PictureRead::Outcome outcome = PictureRead::Outcome::NotAPicture;
    Picture picture;
    int width = 0; // of the whole picture in the file
    int height = 0;
    std::string error; // the system's reason when the file cannot be opened
};

class PictureFiles {
  public:
    virtual ~PictureFiles() = default;
    // Reads the top-left `keepWidth` x `keepHeight` pixels of the picture in
    // the file (all of it when it is smaller). A name that holds no plain
    // file (a folder, a pipe, a device) cannot be opened, and is never
    // waited on. Where the picture format
    // allows it only that part is decoded, so a huge picture costs no more
    // than what is kept.
    virtual PictureRead read(const std::string& path, int keepWidth, int keepHeight) = 0;
    // Decodes any picture the system can read (BMP, PNG, JPEG, GIF, ...),
    // at most `maxWidth` x `maxHeight` pixels: a larger picture is decoded
    // at a smaller size where the format allows it (JPEG), else decoded and
    // then made smaller. Transparent parts count as white.
    virtual PictureDecode decode(const std::string& path, int maxWidth, int maxHeight) = 0;
    // Writes an uncompressed bitmap; on failure returns false with a reason.
    virtual bool save(const std::string& path, const PatternGrid& picture, std::string& error) = 0;

    // The whole picture in the file, or nothing when the file cannot be read
    // as one.
    std::optional<PatternGrid> load(const std::string& path) {
        PictureRead r = read(path, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        if (r.outcome != PictureRead::Outcome::Read) return std::nullopt;
        return std::move(r.picture);
    }
};

// The largest file read whole as bytes: a .pdd1 disk file. Send files
// (2048 or 32768 bytes) and the other disk files are smaller.
inline constexpr std::size_t kLargestByteFile = 103440;

class ByteFiles {
  public:
    virtual ~ByteFiles() = default;
    // The file's bytes. Only a plain file of at most kLargestByteFile bytes
    // is read: anything else is refused, with `error` saying why, before a
    // byte of it is read, so that a large file costs nothing and a pipe or
    // a device (which may never end) is never waited on.
    virtual std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, std::string& error) = 0;
    virtual bool writeAll(const std::string& path, const std::vector<std::uint8_t>& data,
                          std::string& error) = 0;
};

} // namespace lorvan
