#pragma once
// A folder of sector files on the file system, through std::filesystem.
#include <string>

#include "ports/disk_folder.h"

namespace lorvan::disk {

class StdDiskFolder : public DiskFolder {
  public:
    explicit StdDiskFolder(std::string path) : m_path(std::move(path)) {}

    std::optional<std::vector<std::string>> fileNames(std::string& error) override;
    std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::size_t limit,
                                                  std::string& error) override;
    // Replaces a file by writing beside it under a temporary name and then
    // putting that in its place; a new file is written where it belongs.
    bool write(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) override;
    bool rename(const std::string& from, const std::string& to, std::string& error) override;
    bool remove(const std::string& name, std::string& error) override;

  private:
    std::string m_path;
    bool m_folderMade = false;
};

// The folders of the file system, each a StdDiskFolder.
class StdDiskFolders : public DiskFolders {
  public:
    bool exists(const std::string& path) override;
    bool isFolder(const std::string& path) override;
    std::unique_ptr<DiskFolder> folder(const std::string& path) override;
};

} // namespace lorvan::disk
