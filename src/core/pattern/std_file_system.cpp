/*
 * Implements the file-system port over std::filesystem, together with the wildcard matching that
 * file lists use. Every call passes an error_code, so a missing or unreadable directory gives an
 * empty list, false or nothing instead of an exception. Listings are sorted by byte value, and
 * paths come back in generic form with '/' separators.
 */
#include "pattern/std_file_system.h"

#include <algorithm>
#include <filesystem>

#include "common/text_format.h"

namespace fs = std::filesystem;

// Declared with the file-system port, which both file systems share.
namespace lorvan {

namespace {

// Matches one wildcard with letter case ignored. star remembers the last '*' and mark how much of
// the name it has taken, so a mismatch retries with that '*' taking one more character: for
// "*.bmp" against "a.b.bmp" the '*' first stops at the dot after "a", fails, and is widened until
// the last dot matches.
bool matchOne(const std::string& pattern, const std::string& name) {
    const std::string p = toLowerAscii(pattern);
    const std::string n = toLowerAscii(name);
    std::size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    // Trailing stars match nothing, so "abc*" matches "abc".
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    // "*.*" also matches names without a dot, as a file list's "all files" does.
    if (pi < p.size() && p.substr(pi) == ".*") pi = p.size();
    return pi == p.size();
}

} // namespace

// A filter may list several wildcards separated by ';' ("*.BMP;*.PNG").
bool wildcardMatch(const std::string& pattern, const std::string& name) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = pattern.find(';', start);
        if (matchOne(pattern.substr(start, end == std::string::npos ? std::string::npos : end - start), name))
            return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

} // namespace lorvan

namespace lorvan::pattern {

bool StdFileSystem::isDirectory(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool StdFileSystem::isFile(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> StdFileSystem::findNoCase(const std::string& dir, const std::string& name) const {
    // The entries are compared by their names as they are on the disk: on a
    // file system that ignores letter case, asking whether `name` exists
    // would say yes for any spelling and hand back the one typed.
    std::error_code ec;
    // The directory iterator never lists "." and "..", so these are only checked for existence.
    if (name == "." || name == "..")
        return fs::exists(fs::path(dir) / name, ec) ? std::optional(name) : std::nullopt;
    const std::string lower = toLowerAscii(name);
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // An exact name wins at once; case variants are collected only until one appears.
        if (entry == name) return entry;
        if (toLowerAscii(entry) == lower) matches.push_back(entry);
    }
    if (matches.empty()) return std::nullopt;
    // With several case variants, the lowest in byte order is picked so the answer does not depend
    // on listing order: "PHOTO.BMP" comes before "Photo.bmp".
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::vector<std::string> StdFileSystem::listFiles(const std::string& dir, const std::string& pattern) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        const std::string entry = it->path().filename().string();
        if (wildcardMatch(pattern, entry)) out.push_back(entry);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> StdFileSystem::listDirectories(const std::string& dir) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (it->is_directory(ec2)) out.push_back(it->path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> StdFileSystem::drives() const {
    return {fs::path("/").root_path().string()};
}

// A directory that cannot be opened for listing, for example for lack of permission, cannot be
// entered.
bool StdFileSystem::canEnter(const std::string& dir) const {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    fs::directory_iterator it(dir, ec);
    return !ec;
}

std::string StdFileSystem::absolute(const std::string& base, const std::string& path) const {
    fs::path p(path);
    if (p.is_relative()) p = fs::path(base) / p;
    // lexically_normal resolves "." and ".." without touching the disk, and the loop drops a
    // trailing '/' except for the root: base "/home/a" with "../b/" gives "/home/b".
    std::string s = p.lexically_normal().generic_string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace lorvan::pattern
