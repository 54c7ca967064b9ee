#pragma once
// A folder that holds a disk as one small file per sector ("00.dat",
// "00.id", ...). Names are plain file names inside the folder, never paths.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lorvan {

class DiskFolder {
  public:
    virtual ~DiskFolder() = default;
    // The names of the plain files in the folder, or nothing (with the
    // system's reason) when it is no folder or cannot be listed.
    virtual std::optional<std::vector<std::string>> fileNames(std::string& error) = 0;
    // The file's bytes, at most `limit` + 1 of them: a file larger than
    // expected is seen as such without being read whole.
    virtual std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::size_t limit,
                                                          std::string& error) = 0;
    // Writes the file whole, making the folder when it does not exist yet.
    // The old file stays as it was until the new one is complete.
    virtual bool write(const std::string& name, const std::vector<std::uint8_t>& bytes,
                       std::string& error) = 0;
};

} // namespace lorvan
