/*
 * Joins a directory and a file name, treating a trailing slash or backslash on the directory as a
 * separator already present.
 */
#include "common/paths.h"

namespace lorvan {

std::string joinPath(const std::string& dir, const std::string& file) {
    if (dir.empty()) return file;
    const char last = dir.back();
    if (last == '/' || last == '\\') return dir + file;
    return dir + "/" + file;
}

} // namespace lorvan
