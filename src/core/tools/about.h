#pragma once
// The about box `InfoForm` and where the help is found.
#include <cstdint>
#include <string>
#include <vector>

#include "ports/platform_facts.h"
#include "ports/settings_store.h"
#include "ports/system_info.h"

namespace lorvan::tools {

// What the about box shows. The memory figures are whole kilobytes, written
// in full whatever their size (a machine with more than 2 GB shows its real
// figures, not numbers wrapped at 32 bits).
struct AboutTexts {
    std::string caption; // "Lorvan-SE Informatie"
    std::string Label1;  // "Lorvan-SE 3.1.14"
    std::string PhysMem; // "Totaal geheugen 1048576 Kb"
    std::string Memcap;  // "Vrij geheugen     262144 Kb"
};
AboutTexts aboutTexts(const MemoryFigures& memory);

// The decimal form of a count of kilobytes with the program's leading blank.
std::string kilobytes(std::uint64_t bytes);

// The places, in order, where the start page of the manual is looked for:
// beside the program (a build tree, or a folder the program was unpacked
// into); then, on a system whose installed programs keep their data in a
// share folder, in that of the install prefix the program lies in
// (`programDir`/../share/lorvan-se/help) and in that of the prefix it was
// built for. `programDir` and `installPrefix` are folders without a trailing
// separator; an empty one is left out. The manual in `language` is looked for
// first; the Dutch one, which every installation has, after it.
std::vector<std::string> helpPageCandidates(const PlatformFacts& system, const std::string& programDir,
                                            const std::string& installPrefix,
                                            UiLanguage language = UiLanguage::Dutch);

// The start page of the manual in `language`.
const char* helpStartPage(UiLanguage language);

} // namespace lorvan::tools
