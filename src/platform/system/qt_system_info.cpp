/*
 * Gets memory figures per platform: GlobalMemoryStatusEx on Windows, /proc/meminfo on Linux,
 * sysconf page counts elsewhere. It finds the manual by trying tools::helpPageCandidates in order.
 * openHelp and manualPlace both go through startPage, and manualPlace falls back to the last
 * candidate when no page exists.
 */
#include "platform/system/qt_system_info.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <map>
#include <sstream>

#include "platform/system/host_facts.h"
#include "tools/about.h"

#if defined(_WIN32)
#include <windows.h>
#elif !defined(__linux__)
#include <unistd.h>
#endif

#ifndef LORVAN_INSTALL_PREFIX
#define LORVAN_INSTALL_PREFIX ""
#endif

namespace lorvan::platform {

std::optional<MemoryFigures> parseMeminfo(const std::string& text) {
    // Lines such as "MemTotal:       16318460 kB".
    std::map<std::string, std::uint64_t> kb;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        // Lines without a colon are skipped, and a line whose value does not start with a number
        // leaves its key out.
        if (colon == std::string::npos) continue;
        std::istringstream value(line.substr(colon + 1));
        std::uint64_t n = 0;
        // "MemTotal:       16318460 kB" stores 16318460 under "MemTotal"; the unit after the
        // number is never read.
        if (value >> n) kb[line.substr(0, colon)] = n;
    }
    const auto total = kb.find("MemTotal");
    if (total == kb.end()) return std::nullopt;
    std::uint64_t available = 0;
    if (const auto a = kb.find("MemAvailable"); a != kb.end())
        available = a->second;
    else
        available = kb["MemFree"] + kb["Buffers"] + kb["Cached"];
    // The values are kilobytes: 16318460 kB times 1024 is 16710103040 bytes.
    return MemoryFigures{total->second * 1024, available * 1024};
}

std::optional<MemoryFigures> QtSystemInfo::memory() const {
#if defined(_WIN32)
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return std::nullopt;
    return MemoryFigures{status.ullTotalPhys, status.ullAvailPhys};
#elif defined(__linux__)
    QFile file("/proc/meminfo");
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return parseMeminfo(file.readAll().toStdString());
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long free = sysconf(_SC_AVPHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    // Only the total and the page size must be positive; a free count of zero or less is read as
    // zero.
    if (pages <= 0 || size <= 0) return std::nullopt;
    return MemoryFigures{static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size),
                         static_cast<std::uint64_t>(free > 0 ? free : 0) * static_cast<std::uint64_t>(size)};
#endif
}

QtHelpViewer::QtHelpViewer(UiLanguage language)
    : m_installPrefix(LORVAN_INSTALL_PREFIX), m_language(language) {}

QtHelpViewer::QtHelpViewer(QString programDir, QString installPrefix, UiLanguage language)
    : m_programDir(std::move(programDir)), m_installPrefix(std::move(installPrefix)), m_ownProgramDir(false),
      m_language(language) {}

QString QtHelpViewer::startPage() const {
    // The test constructor clears m_ownProgramDir, so its given directory replaces the running
    // program's.
    const QString dir = m_ownProgramDir ? QCoreApplication::applicationDirPath() : m_programDir;
    for (const std::string& place : tools::helpPageCandidates(hostFacts(), dir.toStdString(),
                                                              m_installPrefix.toStdString(), m_language)) {
        const QFileInfo page(QString::fromStdString(place));
        if (page.isFile()) return page.canonicalFilePath();
    }
    return {};
}

std::string QtHelpViewer::manualPlace() const {
    const QString page = startPage();
    if (!page.isEmpty()) return QDir::toNativeSeparators(page).toStdString();
    const QString dir = m_ownProgramDir ? QCoreApplication::applicationDirPath() : m_programDir;
    // This call passes no language argument; the last entry of its list is taken as the installed
    // place.
    const std::vector<std::string> places =
        tools::helpPageCandidates(hostFacts(), dir.toStdString(), m_installPrefix.toStdString());
    // The installed place, where the package puts it.
    return places.empty() ? std::string()
                          : QDir::toNativeSeparators(QDir::cleanPath(QString::fromStdString(places.back())))
                                .toStdString();
}

bool QtHelpViewer::openHelp() {
    const QString page = startPage();
    if (page.isEmpty()) return false;
    // False when no page is found or the desktop could not open it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

} // namespace lorvan::platform
