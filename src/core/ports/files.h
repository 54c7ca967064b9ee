#pragma once
// Files on disk: pictures (pattern files) and whole byte files (send files).
// Writes are all-or-nothing: the target is replaced only once the new content
// is complete, so a failed write leaves the old file as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/pattern_grid.h"

namespace lorvan {

class PictureFiles {
  public:
    virtual ~PictureFiles() = default;
    // The picture in the file, or nothing when the file cannot be read as one.
    virtual std::optional<PatternGrid> load(const std::string& path) = 0;
    // Writes an uncompressed bitmap; on failure returns false with a reason.
    virtual bool save(const std::string& path, const PatternGrid& picture, std::string& error) = 0;
};

class ByteFiles {
  public:
    virtual ~ByteFiles() = default;
    virtual std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, std::string& error) = 0;
    virtual bool writeAll(const std::string& path, const std::vector<std::uint8_t>& data,
                          std::string& error) = 0;
};

} // namespace lorvan
