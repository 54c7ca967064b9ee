/*
 * Classifies a file name by its extension and splits a path at its last slash.
 */
#include "app/open_file.h"

#include <array>

#include "common/text_format.h"

namespace lorvan {

FileKind fileKindOf(const std::string& name) {
    const auto dot = name.rfind('.');
    // Only a dot after the last slash counts: both "a.b/x" and a name without any dot give
    // Unknown.
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return FileKind::Unknown;
    // The extension is compared in upper case, so "x.Png" matches "PNG".
    const std::string ext = toUpperAscii(name.substr(dot + 1));
    if (ext == "BVB" || ext == "IMG" || ext == "PDD1") return FileKind::SendFile;
    // The pattern menu reads any picture its reader knows; these are the
    // formats the program promises.
    static constexpr std::array<const char*, 7> kPictures = {"BPT", "BMP", "DIB", "PNG",
                                                             "GIF", "JPG", "JPEG"};
    for (const char* picture : kPictures)
        if (ext == picture) return FileKind::Pattern;
    return FileKind::Unknown;
}

std::pair<std::string, std::string> splitDirAndName(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    // A slash in the first position keeps the root, so "/x.bpt" gives "/" instead of an empty
    // directory.
    if (slash == 0) return {"/", path.substr(1)};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace lorvan
