/*
 * Reads and writes the program's defaults through a SettingsStore. One table of field pointers
 * drives both LoadSettings and SaveSettings, so both visit the same keys in the same order.
 * Parallel tables feed the settings window's option groups, languages and machines, each handed
 * out with its count. The colour and grid helpers return adjusted copies of the values and store
 * nothing.
 */
#include "tools/settings.h"

#include <iterator>

#include "tools/texts.h"

namespace lorvan {
namespace {
// Each row holds the key, the field, the lowest and highest valid values, and the fallback. For
// example, ComPort accepts 1..4 and falls back to 2.
const SettingRange kRanges[] = {
    {"ComPort", &SettingsValues::ComPort, 1, 4, 2},   {"Enlarge", &SettingsValues::Enlarge, 0, 3, 2},
    {"Raster", &SettingsValues::Raster, 0, 3, 0},     {"ForeCol", &SettingsValues::ForeCol, 0, 15, 0},
    {"BackCol", &SettingsValues::BackCol, 0, 15, 15},
};

const tools::LanguageOption kLanguages[] = {
    {UiLanguage::Dutch, "Nederlands"},
    {UiLanguage::English, "English"},
};
// Index 0 is Dutch and index 1 is English, in step with languageCode and languageOfCode.
const char* const kLanguageCodes[] = {"nl", "en"};

// The first entry is the default when no machine, or an unknown one, is stored.
const tools::MachineOption kMachines[] = {{940, "940"}, {930, "930"}};

// firstIndex is the value of the first option: the port options give 1..4, and the other groups
// start at 0.
const tools::OptionGroup kGroups[] = {
    {texts::kSettingsPortFrame, texts::kSettingsPortOptions, 4, 1, &SettingsValues::ComPort},
    {texts::kSettingsEnlargeFrame, texts::kSettingsEnlargeOptions, 4, 0, &SettingsValues::Enlarge},
    {texts::kSettingsRasterFrame, texts::kRasterOptions, 4, 0, &SettingsValues::Raster},
};
} // namespace

const SettingRange* settingRanges(int& count) {
    count = static_cast<int>(std::size(kRanges));
    return kRanges;
}

SettingsValues LoadSettings(SettingsStore& store) {
    store.ensureGroup();
    SettingsValues values;
    for (const auto& r : kRanges) {
        const auto v = store.readNumber(r.name);
        // A missing number and an out-of-range one both take the fallback. For example, a stored
        // Enlarge of 7 exceeds 3 and becomes 2.
        const bool valid = v && *v >= r.lowest && *v <= r.highest;
        values.*(r.field) = static_cast<std::int16_t>(valid ? *v : r.fallback);
    }
    values.Language = languageOfCode(store.readText(kLanguageKey).value_or(""));
    const std::string machine = store.readText(kMachineKey).value_or("");
    // Starts at 940; a stored text equal to a family number, such as "930", replaces it.
    values.KnitMachine = kMachines[0].family;
    // Stored as the machine's number, whatever the window calls it.
    for (const auto& m : kMachines)
        if (machine == std::to_string(m.family)) values.KnitMachine = m.family;
    return values;
}

void SaveSettings(SettingsStore& store, const SettingsValues& values) {
    store.ensureGroup();
    for (const auto& r : kRanges)
        store.writeNumber(r.name, values.*(r.field));
    store.writeText(kLanguageKey, languageCode(values.Language));
    // The machine text is written only when KnitMachine equals a listed family.
    for (const auto& m : kMachines)
        if (values.KnitMachine == m.family) store.writeText(kMachineKey, std::to_string(m.family));
    store.sync();
}

const char* languageCode(UiLanguage language) {
    return language == UiLanguage::English ? kLanguageCodes[1] : kLanguageCodes[0];
}

UiLanguage languageOfCode(const std::string& code) {
    return code == kLanguageCodes[1] ? UiLanguage::English : UiLanguage::Dutch;
}

namespace tools {

const OptionGroup* settingsOptionGroups(int& count) {
    count = static_cast<int>(std::size(kGroups));
    return kGroups;
}

const LanguageOption* languageOptions(int& count) {
    count = static_cast<int>(std::size(kLanguages));
    return kLanguages;
}

const MachineOption* machineOptions(int& count) {
    count = static_cast<int>(std::size(kMachines));
    return kMachines;
}

ForeColChoice foreColChosen(const SettingsValues& values, Rgb choice) {
    ForeColChoice r;
    r.values = values;
    // The colours are compared, not the indices; on a clash the values come back unchanged.
    if (choice == PaletteColor(values.BackCol)) {
        r.refused = true;
        return r;
    }
    if (const int index = paletteIndexOf(choice); index >= 0)
        r.values.ForeCol = static_cast<std::int16_t>(index);
    return r;
}

SettingsValues backColChosen(SettingsValues values, Rgb choice) {
    if (const int index = paletteIndexOf(choice); index >= 0)
        values.BackCol = static_cast<std::int16_t>(index);
    // The order matters: with BackCol 0 and ForeCol 0, the first check leaves 0 and the second
    // moves it to 15.
    if (values.ForeCol == values.BackCol) values.ForeCol = 0;
    if (values.ForeCol == values.BackCol) values.ForeCol = 15;
    return values;
}

RasterChoice rasterChoice(int type) {
    switch (type) {
    case 0:
        return {0, PaletteColor(0)};
    case 1:
        return {1, PaletteColor(8)};
    case 2:
        return {2, PaletteColor(15)};
    // Any type outside 0..2, including kRasterNone, has no colour.
    default:
        return {kRasterNone, std::nullopt};
    }
}

} // namespace tools
} // namespace lorvan
