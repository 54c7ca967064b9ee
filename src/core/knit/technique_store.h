#pragma once
// The technique of each pattern, kept in the per-user settings under a key
// made from the pattern's content (its size and every stitch), so that the
// pattern file stays exactly as other programs and the machine read it. The
// same drawing, wherever it is stored and under whatever name, gets the same
// technique back.
#include <optional>
#include <string>

#include "knit/technique.h"
#include "model/pattern_grid.h"
#include "ports/settings_store.h"

namespace lorvan::knit {

// "Technique/0123456789abcdef": the settings key of a pattern's technique.
std::string techniqueKeyOf(const PatternGrid& pattern);

// The technique chosen for the pattern; nothing when none was, or what is
// stored cannot be read.
std::optional<TechniqueSettings> loadTechnique(const SettingsStore& store, const PatternGrid& pattern);
void saveTechnique(SettingsStore& store, const PatternGrid& pattern, const TechniqueSettings& settings);

} // namespace lorvan::knit
