#include "print/chart_labels.h"

#include <cstdio>

#include "common/paths.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "print/texts.h"

namespace lorvan::print {

std::string Print_Patname(const std::string& PatTitle) {
    return toUpperAscii(PatTitle);
}

std::string Print_PatOrg(int SourcePatNo, const std::string& SendFileName, const std::string& SendFileDir,
                         const std::string& PatFileName, const std::string& PatDir) {
    if (SourcePatNo != 0 && !SendFileName.empty()) {
#ifdef _WIN32
        std::string path = SendFileDir;
        if (path.empty() || path.back() != '\\') path += '\\';
        return toUpperAscii(path + SendFileName);
#else
        return joinPath(SendFileDir, SendFileName);
#endif
    }
#ifdef _WIN32
    if (SourcePatNo == 0 && !PatFileName.empty()) return toUpperAscii(PatDir);
#else
    if (SourcePatNo == 0 && !PatFileName.empty()) return PatDir;
#endif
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
