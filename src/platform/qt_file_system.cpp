/*
 * Lists the mounted volumes as the file chooser's drives. The root volume comes first, and the
 * rest follow sorted.
 */
#include "platform/qt_file_system.h"

#include <QStorageInfo>
#include <algorithm>

namespace lorvan {

using namespace lorvan::pattern;

std::vector<std::string> QtFileSystem::drives() const {
    std::vector<std::string> out;
    const QString root = QStorageInfo::root().rootPath();
    out.push_back(root.toStdString());
    std::vector<std::string> rest;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Volumes that are not valid or not ready are skipped.
        if (!v.isValid() || !v.isReady()) continue;
        const std::string path = v.rootPath().toStdString();
        // Leave out the system's own pseudo file systems.
        const QByteArray type = v.fileSystemType();
        if (type == "proc" || type == "sysfs" || type == "devtmpfs" || type == "devpts" ||
            type == "cgroup2" || type == "overlay" || type == "tmpfs" || type == "mqueue" ||
            type == "securityfs")
            continue;
        // The root is already listed first, so it is not added twice.
        if (path != out.front()) rest.push_back(path);
    }
    std::sort(rest.begin(), rest.end());
    // Sorting first lets unique remove repeats; for example, "/home", "/boot", "/home" become
    // "/boot", "/home".
    rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

} // namespace lorvan
