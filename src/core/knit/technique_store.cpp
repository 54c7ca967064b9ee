/*
 * Keeps each pattern's technique in the settings store under a key hashed from the pattern itself.
 * Loading and saving both derive it with techniqueKeyOf, so changing the size or any stitch's
 * colour finds no stored technique.
 */
#include "knit/technique_store.h"

#include <cstdint>

namespace lorvan::knit {

std::string techniqueKeyOf(const PatternGrid& pattern) {
    // FNV-1a over the size and the stitches' colours.
    std::uint64_t h = 14695981039346656037ull;
    // Feeds a value's four bytes into the hash, lowest byte first.
    const auto mix = [&h](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    mix(static_cast<std::uint32_t>(pattern.width()));
    mix(static_cast<std::uint32_t>(pattern.height()));
    for (const Rgb c : pattern.pixels())
        mix(static_cast<std::uint32_t>(c));
    // Sixteen lowercase hex digits, most significant first, after the prefix.
    static const char digits[] = "0123456789abcdef";
    std::string key = "Technique/";
    for (int i = 15; i >= 0; --i)
        key += digits[(h >> (4 * i)) & 0xFu];
    return key;
}

std::optional<TechniqueSettings> loadTechnique(const SettingsStore& store, const PatternGrid& pattern) {
    const auto text = store.readText(techniqueKeyOf(pattern));
    // Nothing stored gives nothing, and so does stored text that settingsOfText cannot read.
    if (!text) return std::nullopt;
    return settingsOfText(*text);
}

void saveTechnique(SettingsStore& store, const PatternGrid& pattern, const TechniqueSettings& settings) {
    // The store calls run in this order: group, write, sync.
    store.ensureGroup();
    store.writeText(techniqueKeyOf(pattern), settingsText(settings));
    store.sync();
}

} // namespace lorvan::knit
