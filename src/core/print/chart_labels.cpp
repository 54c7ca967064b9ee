#include "print/chart_labels.h"

#include <cstdio>

#include "common/text_format.h"
#include "common/translate.h"
#include "print/texts.h"

namespace lorvan::print {

std::string Print_Patname(const std::string& PatTitle) {
    return PatTitle;
}

namespace {

// A path as the system writes it: every separator its own, and in capitals
// where names are taken in any letter case.
std::string shownPath(const PlatformFacts& system, std::string path) {
    for (char& c : path)
        if (system.isPathSeparator(c)) c = system.pathSeparator();
    return system.namesIgnoreCase ? toUpperAscii(path) : path;
}

} // namespace

std::string Print_PatOrg(const PlatformFacts& system, int SourcePatNo, const std::string& SendFileName,
                         const std::string& SendFileDir, const std::string& PatFileName,
                         const std::string& PatDir) {
    if (SourcePatNo != 0 && !SendFileName.empty()) {
        // A name without a folder (a file named on the command line in the
        // current folder) is shown alone.
        std::string path = SendFileDir;
        if (!path.empty() && !system.isPathSeparator(path.back())) path += system.pathSeparator();
        return shownPath(system, path + SendFileName);
    }
    if (SourcePatNo == 0 && !PatFileName.empty()) return shownPath(system, PatDir);
    return {};
}

std::string Print_Patsize(int PatWidth, int PatHeight) {
    return (Str(PatWidth) + tr(texts::kPrintStitches) + Str(PatHeight) + tr(texts::kPrintRows)).substr(1);
}

std::string Print_DateTime(const DateTime& when) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d   %02d:%02d", when.day, when.month, when.year,
                  when.hour, when.minute);
    return buffer;
}

std::string sheetLabel(int number, int total) {
    return tr(texts::kSheetLabel) + Str(number) + tr(texts::kSheetOf) + Str(total);
}

} // namespace lorvan::print
