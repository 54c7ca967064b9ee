/*
 * Keeps the knitter's place per pattern as the text "step row" in the settings store. Saving and
 * forgetting both write and then sync. Forgetting writes an empty text, which loading reads as no
 * place.
 */
#include "knit/resume_store.h"

#include <cstdio>

#include "knit/technique_store.h"

namespace lorvan::knit {

std::string resumeKeyOf(const PatternGrid& pattern) {
    const std::string technique = techniqueKeyOf(pattern);
    return "Resume/" + technique.substr(technique.find('/') + 1);
}

std::optional<KnittingPlace> loadPlace(const SettingsStore& store, const PatternGrid& pattern) {
    const auto text = store.readText(resumeKeyOf(pattern));
    if (!text || text->empty()) return std::nullopt;
    KnittingPlace place;
    char end = 0;
    // The trailing %c turns anything after the second number into a third match, so "3 12x" or "3
    // 12 " is refused. Only exactly two numbers give a count of 2.
    if (std::sscanf(text->c_str(), "%d %d%c", &place.step, &place.row, &end) != 2) return std::nullopt;
    if (place.step < 0 || place.row < 1) return std::nullopt;
    return place;
}

void savePlace(SettingsStore& store, const PatternGrid& pattern, const KnittingPlace& place) {
    store.ensureGroup();
    store.writeText(resumeKeyOf(pattern), std::to_string(place.step) + " " + std::to_string(place.row));
    store.sync();
}

void forgetPlace(SettingsStore& store, const PatternGrid& pattern) {
    store.ensureGroup();
    store.writeText(resumeKeyOf(pattern), "");
    store.sync();
}

} // namespace lorvan::knit
