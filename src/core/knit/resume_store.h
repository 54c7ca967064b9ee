#pragma once
// Where the knitter stopped, kept per pattern in the per-user settings under
// a key made from the pattern's content (as its technique is), so a renamed
// or moved file finds its place again and a changed drawing starts afresh.
// The place is the pass of the knitting guide and the row it works on.
#include <optional>
#include <string>

#include "model/pattern_grid.h"
#include "ports/settings_store.h"

namespace lorvan::knit {

struct KnittingPlace {
    int step = 0; // the pass (0 = the first)
    int row = 1;  // the row of the piece shown for it
    bool operator==(const KnittingPlace&) const = default;
};

// "Resume/0123456789abcdef".
std::string resumeKeyOf(const PatternGrid& pattern);
// Nothing when no place is kept or what is kept cannot be read.
std::optional<KnittingPlace> loadPlace(const SettingsStore& store, const PatternGrid& pattern);
void savePlace(SettingsStore& store, const PatternGrid& pattern, const KnittingPlace& place);
// Forgets the place (the knitter starts again from the first row).
void forgetPlace(SettingsStore& store, const PatternGrid& pattern);

} // namespace lorvan::knit
