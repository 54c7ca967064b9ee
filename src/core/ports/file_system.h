#pragma once
// What the file chooser asks of the file system. Paths are absolute, with "/"
// between the parts.
#include <optional>
#include <string>
#include <vector>

namespace lorvan {

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual bool isDirectory(const std::string& path) const = 0;
    virtual bool isFile(const std::string& path) const = 0;
    // The name of the entry of `dir` that is `name` in any letter case: the
    // exact name first, otherwise the first that differs only in case.
    virtual std::optional<std::string> findNoCase(const std::string& dir, const std::string& name) const = 0;
    // Names of the files of `dir` that match the wildcard `pattern` (* and ?,
    // letter case ignored), sorted.
    virtual std::vector<std::string> listFiles(const std::string& dir, const std::string& pattern) const = 0;
    // Names of the subdirectories of `dir`, sorted.
    virtual std::vector<std::string> listDirectories(const std::string& dir) const = 0;
    // The drives (on Linux the mounted volumes, the root first).
    virtual std::vector<std::string> drives() const = 0;
    // Whether a directory can be entered and listed.
    virtual bool canEnter(const std::string& dir) const = 0;
    // The absolute, normalised form of `path` taken relative to `base`.
    virtual std::string absolute(const std::string& base, const std::string& path) const = 0;
};

// Wildcard match with * and ?, letter case ignored; several wildcards may be
// given separated by ';', and a name matching any of them matches.
bool wildcardMatch(const std::string& pattern, const std::string& name);

} // namespace lorvan
