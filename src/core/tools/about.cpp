/*
 * Builds the about box's texts from translated strings, the program version and the memory
 * figures, and lists where the manual's start page may lie. helpPageCandidates asks helpStartPage
 * for the wanted language's page and, unless that is Dutch, for the Dutch page too. It gives every
 * place for the first page before any place for the second.
 */
#include "tools/about.h"

#include "common/paths.h"
#include "common/translate.h"
#include "ports/prompter.h"
#include "tools/texts.h"
#include "tools/version.h"

namespace lorvan::tools {

// Integer division gives whole kilobytes cut down: 1535 bytes give " 1". The 64-bit count is
// written in full.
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

const char* helpStartPage(UiLanguage language) {
    return language == UiLanguage::English ? texts::kHelpStartPageEnglish : texts::kHelpStartPage;
}

std::vector<std::string> helpPageCandidates(const PlatformFacts& system, const std::string& programDir,
                                            const std::string& installPrefix, UiLanguage language) {
    std::vector<std::string> places;
    const std::string share = std::string("share/") + texts::kHelpFolder;
    std::vector<const char*> pages{helpStartPage(language)};
    // Dutch is added only when it is not already the first page, so no place is listed twice.
    if (language != UiLanguage::Dutch) pages.push_back(helpStartPage(UiLanguage::Dutch));
    for (const char* page : pages) {
        if (!programDir.empty()) {
            places.push_back(joinPath(joinPath(programDir, "help"), page));
            // On a system with a shared data folder, the share folder next to the program's prefix
            // comes after the folder beside the program.
            if (system.sharedDataFolder)
                places.push_back(joinPath(joinPath(programDir, "../" + share), page));
        }
        if (!installPrefix.empty() && system.sharedDataFolder)
            places.push_back(joinPath(joinPath(installPrefix, share), page));
    }
    return places;
}

} // namespace lorvan::tools
