#pragma once
// The file system through std::filesystem. The drive list has only the root;
// the platform layer adds the mounted volumes.
#include "ports/file_system.h"

namespace lorvan::pattern {

class StdFileSystem : public FileSystem {
  public:
    bool isDirectory(const std::string& path) const override;
    bool isFile(const std::string& path) const override;
    std::optional<std::string> findNoCase(const std::string& dir, const std::string& name) const override;
    std::vector<std::string> listFiles(const std::string& dir, const std::string& pattern) const override;
    std::vector<std::string> listDirectories(const std::string& dir) const override;
    std::vector<std::string> drives() const override;
    bool canEnter(const std::string& dir) const override;
    std::string absolute(const std::string& base, const std::string& path) const override;
};

} // namespace lorvan::pattern
