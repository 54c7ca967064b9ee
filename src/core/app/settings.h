#pragma once
// Reading the five default settings at start-up.
#include "app/globals.h"
#include "ports/settings_store.h"

namespace lorvan {

struct SettingRange {
    const char* name;
    std::int16_t SettingsValues::*field;
    int lowest;
    int highest;
    int fallback;
};

// The stored values in the order they are read, with their valid ranges and
// defaults.
const SettingRange* settingRanges(int& count);

// Reads the five values; a missing value, or one outside its valid range,
// takes its default. Never reports an error.
SettingsValues LoadSettings(SettingsStore& store);

} // namespace lorvan
