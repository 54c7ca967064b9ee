/*
 * Maps each technique to its command-line key and translated name through one table and gives each
 * technique its default settings. It also writes settings as a line of words that settingsOfText
 * reads back.
 */
#include "knit/technique.h"

#include <charconv>
#include <sstream>

#include "common/translate.h"
#include "knit/texts.h"

namespace lorvan::knit {
namespace {

struct TechniqueRow {
    Technique technique;
    const char* key;
    const char* name;
};
constexpr TechniqueRow kTechniques[] = {
    {Technique::FairIsle, "fairisle", texts::kTechFairIsle},
    {Technique::Tuck, "tuck", texts::kTechTuck},
    {Technique::Slip, "slip", texts::kTechSlip},
    {Technique::ThreadLace, "threadlace", texts::kTechThreadLace},
    {Technique::Lace, "lace", texts::kTechLace},
    {Technique::Weaving, "weaving", texts::kTechWeaving},
};

// A technique missing from the table falls back to the first row of the table, Fair Isle.
const TechniqueRow& rowOf(Technique t) {
    for (const TechniqueRow& r : kTechniques)
        if (r.technique == t) return r;
    return kTechniques[0];
}

} // namespace

TechniqueSettings defaultSettings(Technique technique) {
    TechniqueSettings s;
    s.technique = technique;
    s.kc1 = technique == Technique::Tuck || technique == Technique::Slip || technique == Technique::Weaving;
    s.reversed = technique == Technique::Tuck || technique == Technique::Slip;
    return s;
}

bool usesDirections(Technique technique) {
    return technique == Technique::Tuck || technique == Technique::Slip;
}
bool usesCarriage(Technique technique) {
    return technique != Technique::Lace;
}
bool usesPlainRows(Technique technique) {
    return technique == Technique::Lace;
}

std::string techniqueName(Technique technique) {
    return tr(rowOf(technique).name);
}

const char* techniqueKey(Technique technique) {
    return rowOf(technique).key;
}

std::optional<Technique> techniqueOfKey(std::string_view key) {
    for (const TechniqueRow& r : kTechniques)
        if (key == r.key) return r.technique;
    return std::nullopt;
}

// Every field is written, so the text reads back to the same settings. Tuck with KC I, reversed,
// one button and 3 plain rows gives "tuck kc1 reversed one plain=3".
std::string settingsText(const TechniqueSettings& s) {
    std::string text = techniqueKey(s.technique);
    text += s.kc1 ? " kc1" : " kc2";
    if (s.reversed) text += " reversed";
    text += s.bothDirections ? " both" : " one";
    text += " plain=" + std::to_string(s.lacePlainRows);
    return text;
}

std::optional<TechniqueSettings> settingsOfText(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string word;
    if (!(words >> word)) return std::nullopt;
    const auto technique = techniqueOfKey(word);
    if (!technique) return std::nullopt;
    TechniqueSettings s = defaultSettings(*technique);
    // reversed is written only when set, so leaving it out means off, whatever the technique's
    // default. Other words that are left out keep the defaults.
    s.reversed = false;
    // Words may come in any order, and a later word overrides an earlier one; any unknown word
    // refuses the whole text.
    while (words >> word) {
        if (word == "kc1")
            s.kc1 = true;
        else if (word == "kc2")
            s.kc1 = false;
        else if (word == "reversed")
            s.reversed = true;
        else if (word == "both")
            s.bothDirections = true;
        else if (word == "one")
            s.bothDirections = false;
        else if (word.rfind("plain=", 0) == 0) {
            int n = -1;
            const char* first = word.data() + 6;
            const char* last = word.data() + word.size();
            const auto [end, error] = std::from_chars(first, last, n);
            // The number must fill the rest of the word and lie in 1 … kMaxLacePlainRows, so
            // "plain=" and "plain=3x" are refused.
            if (error != std::errc() || end != last || n < 1 || n > kMaxLacePlainRows) return std::nullopt;
            s.lacePlainRows = n;
        } else {
            return std::nullopt;
        }
    }
    return s;
}

} // namespace lorvan::knit
