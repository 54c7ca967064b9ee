#pragma once
// The five default settings: read at start-up, changed in the settings window
// `Settings` and stored there, and the grid window `RasterInst`, which changes
// the grid of the edit view without storing it.
#include <cstdint>
#include <optional>
#include <string>

#include "model/palette.h"
#include "ports/settings_store.h"

namespace lorvan {

struct SettingRange {
    const char* name;
    std::int16_t SettingsValues::*field;
    int lowest;
    int highest;
    int fallback;
};

// The stored values in the order they are read and written, with their valid
// ranges and defaults.
const SettingRange* settingRanges(int& count);

// Reads the five values, the language and the machine; a missing value, or one outside
// its valid range, takes its default. Never reports an error. "Annuleer" of the settings
// window reads them back the same way, which undoes every change made there.
SettingsValues LoadSettings(SettingsStore& store);

// "OK" of the settings window: writes the five values as numbers, in the
// order "ComPort", "Enlarge", "Raster", "ForeCol", "BackCol", then the
// language and the machine as texts, creating the settings
// group when it is missing.
// Failures of the store are not reported.
void SaveSettings(SettingsStore& store, const SettingsValues& values);

// The language is stored as a text under kLanguageKey: its code ("nl",
// "en"). A missing or unknown code reads as Dutch.
inline constexpr const char* kLanguageKey = "Language";
const char* languageCode(UiLanguage language);
UiLanguage languageOfCode(const std::string& code);

// The knitting machine is stored as a text under kMachineKey: "930" or
// "940". A missing or other value reads as 940.
inline constexpr const char* kMachineKey = "Machine";

namespace tools {

// The option groups of the settings window: how many options, and the index
// of the first (the ports are numbered 1..4, the others 0..3).
struct OptionGroup {
    const char* frame;
    const char* const* captions;
    int count;
    int firstIndex;
    std::int16_t SettingsValues::*field;
};
// "Comm poort", "Vergroting" and "Raster soort", in that order.
const OptionGroup* settingsOptionGroups(int& count);

// The language group of the settings window: each language under its own
// name, as a knitter looks for it whatever the language shown.
struct LanguageOption {
    UiLanguage language;
    const char* caption;
};
const LanguageOption* languageOptions(int& count);

// The machine group of the settings window ("Breimachine"): the families,
// 940 first, each under its number.
struct MachineOption {
    std::int16_t family;
    const char* caption;
};
const MachineOption* machineOptions(int& count);

// A drawing colour chosen in the palette window: refused while it is the
// background colour of the settings (the palette is then shown again on the
// old drawing colour); otherwise `ForeCol` becomes the first palette index
// of that colour, unchanged for a colour outside the palette.
struct ForeColChoice {
    bool refused = false;
    SettingsValues values;
};
ForeColChoice foreColChosen(const SettingsValues& values, Rgb choice);

// A background colour chosen in the palette window: `BackCol` becomes the
// first palette index of that colour (unchanged outside the palette). A
// drawing colour equal to it moves to colour 0, or to 15 when the background
// is colour 0.
SettingsValues backColChosen(SettingsValues values, Rgb choice);

// The grid of the edit view by its type: 0 black, 1 dark grey, 2 white, each
// with its colour; 3 "Geen" draws no grid, and its colour is not used.
inline constexpr int kRasterNone = 3;
struct RasterChoice {
    int RasterType = 0;
    std::optional<Rgb> RasterColor; // none for "Geen"
};
RasterChoice rasterChoice(int type);

} // namespace tools
} // namespace lorvan
