#include "tools/about.h"

#include "common/paths.h"
#include "common/translate.h"
#include "ports/prompter.h"
#include "tools/texts.h"
#include "tools/version.h"

namespace lorvan::tools {

std::string kilobytes(std::uint64_t bytes) {
    return " " + std::to_string(bytes / 1024);
}

AboutTexts aboutTexts(const MemoryFigures& memory) {
    AboutTexts t;
    t.caption = tr(kAppTitle) + tr(texts::kAboutCaptionTail);
    t.Label1 = tr(kAppTitle) + " " + kProgramVersion;
    t.PhysMem = tr(texts::kAboutTotalMemory) + kilobytes(memory.totalBytes) + tr(texts::kAboutKb);
    t.Memcap = tr(texts::kAboutFreeMemory) + kilobytes(memory.availableBytes) + tr(texts::kAboutKb);
    return t;
}

std::vector<std::string> helpPageCandidates(const PlatformFacts& system, const std::string& programDir,
                                            const std::string& installPrefix) {
    std::vector<std::string> places;
    const std::string share = std::string("share/") + texts::kHelpFolder;
    if (!programDir.empty()) {
        places.push_back(joinPath(joinPath(programDir, "help"), texts::kHelpStartPage));
        if (system.sharedDataFolder)
            places.push_back(joinPath(joinPath(programDir, "../" + share), texts::kHelpStartPage));
    }
    if (!installPrefix.empty() && system.sharedDataFolder)
        places.push_back(joinPath(joinPath(installPrefix, share), texts::kHelpStartPage));
    return places;
}

} // namespace lorvan::tools
