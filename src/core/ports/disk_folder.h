#pragma once
// A folder that holds a disk as one small file per sector ("00.dat",
// "00.id", ...). Names are plain file names inside the folder, never paths.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lorvan {

class DiskFolder {
  public:
    virtual ~DiskFolder() = default;
    // The names of everything the folder holds (plain files, and folders,
    // pipes or devices under a file's name too), or nothing (with the
    // system's reason) when it is no folder or cannot be listed.
    virtual std::optional<std::vector<std::string>> fileNames(std::string& error) = 0;
    // The file's bytes, at most `limit` + 1 of them: a file larger than
    // expected is seen as such without being read whole. Only a plain file
    // is read: a folder, a pipe or a device under the name is refused with
    // a reason that says so, without waiting on it.
    virtual std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::size_t limit,
                                                          std::string& error) = 0;
    // Writes the file whole, making the folder when it does not exist yet.
    // The old file stays as it was until the new one is complete.
    virtual bool write(const std::string& name, const std::vector<std::uint8_t>& bytes,
                       std::string& error) = 0;
    // Gives the file `from` the name `to` in one step, replacing a plain
    // file of that name.
    virtual bool rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // Removes the plain file; one that is not there is no failure.
    virtual bool remove(const std::string& name, std::string& error) = 0;
};

// The folders of sector files on the computer, by path: a disk kept as a
// folder is opened through this. It also tells whether a disk file is there
// at all, so that a disk that cannot be read is never taken for a new one.
class DiskFolders {
  public:
    virtual ~DiskFolders() = default;
    // Whether anything (a file or a folder) is at `path`.
    virtual bool exists(const std::string& path) = 0;
    // Whether `path` names a folder (one that holds a disk or any other).
    virtual bool isFolder(const std::string& path) = 0;
    // The folder at `path`, which need not exist yet: writing makes it.
    virtual std::unique_ptr<DiskFolder> folder(const std::string& path) = 0;
};

} // namespace lorvan
