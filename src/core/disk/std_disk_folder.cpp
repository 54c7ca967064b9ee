/*
 * Reads, writes, renames and removes the files of one folder through std::filesystem, and answers
 * whether a path exists or is a folder. Each method reports failure by returning nullopt or false
 * with a readable reason in `error`, and each file name is joined to the folder's path. The folder
 * is made only on the first write and remembered in m_folderMade, so listing or reading a folder
 * that was never made fails instead of creating it. Reading, renaming over and removing refuse a
 * name that holds a folder, pipe or device.
 */
#include "disk/std_disk_folder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/translate.h"
#include "disk/texts.h"

namespace lorvan::disk {

namespace fs = std::filesystem;

namespace {

// The system's reason for the last failed call, or `fallback` where it left
// none.
std::string lastError(std::errc fallback) {
    // errno is copied at once, before another call can change it; callers zero it just before the
    // operation it should describe, so zero means that operation set no reason.
    const int e = errno;
    return e ? std::generic_category().message(e) : std::make_error_code(fallback).message();
}

} // namespace

std::optional<std::vector<std::string>> StdDiskFolder::fileNames(std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(m_path, ec)) {
        // Where the check fails without a system error, the reason given is "not a directory".
        error = ec ? ec.message() : std::make_error_code(std::errc::not_a_directory).message();
        return std::nullopt;
    }
    std::vector<std::string> names;
    fs::directory_iterator it(m_path, ec);
    // Everything is listed: a folder or a pipe under a sector file's name
    // is refused when it is read, never taken for a missing sector.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // Sorted so that callers get the same order whatever order the directory yields.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> StdDiskFolder::read(const std::string& name, std::size_t limit,
                                                             std::string& error) {
    const fs::path path = fs::path(m_path) / name;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A path whose status cannot be found falls through to the open below, which then gives the
    // reason.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // Opening a pipe would wait for a writer; a device may never end.
        error = tr(texts::kNotAPlainFile);
        return std::nullopt;
    }
    // Cleared so that lastError describes only this open; a stream that fails without setting
    // errno gets "no such file" as its reason.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = lastError(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    // One byte more than `limit` is asked for, so the caller can tell a file longer than `limit`
    // from one of exactly `limit` bytes: with limit 1024, a 2000-byte file returns 1025 bytes.
    std::vector<std::uint8_t> bytes(limit + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Ending early sets only eof and fail, not bad, so a short file is no error; gcount then gives
    // how many bytes came in.
    if (in.bad()) {
        error = std::make_error_code(std::errc::io_error).message();
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool StdDiskFolder::write(const std::string& name, const std::vector<std::uint8_t>& bytes,
                          std::string& error) {
    std::error_code ec;
    if (!m_folderMade) {
        fs::create_directories(m_path, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        m_folderMade = true;
    }
    const fs::path target = fs::path(m_path) / name;
    // A new file is written in place: there is no old one to keep.
    const bool replacing = fs::exists(target, ec);
    // An existing file is first written under name + ".new", so a failed write leaves the old file
    // whole.
    const fs::path temporary = replacing ? fs::path(m_path) / (name + ".new") : target;
    errno = 0;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check, so a failure while flushing the last bytes also counts.
        out.close();
        if (!out) {
            error = lastError(std::errc::io_error);
            // For a new file the temporary is the target itself, so its partly written bytes are
            // removed.
            fs::remove(temporary, ec);
            return false;
        }
    }
    if (!replacing) return true;
    fs::rename(temporary, target, ec);
    if (ec) {
        error = ec.message();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

bool StdDiskFolder::rename(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    const fs::path target = fs::path(m_path) / to;
    // A rename puts a file over a folder's empty subfolder on some systems:
    // only a plain file is replaced.
    const fs::file_status status = fs::status(target, ec);
    // Only the target is checked here; a bad `from` is left to the rename below to report.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        error = tr(texts::kNotAPlainFile);
        return false;
    }
    fs::rename(fs::path(m_path) / from, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

bool StdDiskFolder::remove(const std::string& name, std::string& error) {
    std::error_code ec;
    const fs::path path = fs::path(m_path) / name;
    const fs::file_status status = fs::status(path, ec);
    // A name that is already absent counts as removed, so removing it twice succeeds.
    if (!fs::exists(status)) return true;
    if (!fs::is_regular_file(status)) {
        error = tr(texts::kNotAPlainFile);
        return false;
    }
    fs::remove(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

bool StdDiskFolders::exists(const std::string& path) {
    std::error_code ec;
    // An empty path is never taken as existing, and an error from the check counts as false.
    return !path.empty() && fs::exists(path, ec);
}

bool StdDiskFolders::isFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::unique_ptr<DiskFolder> StdDiskFolders::folder(const std::string& path) {
    // The folder is neither checked nor made here; the first write makes it.
    return std::make_unique<StdDiskFolder>(path);
}

} // namespace lorvan::disk
