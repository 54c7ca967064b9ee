#pragma once
// Reading the five default settings at start-up.
#include <cstdint>

#include "ports/settings_store.h"

namespace lorvan::tools {

// The five stored settings, with the defaults that apply when a value is
// missing or out of range.
struct SettingsValues {
    std::int16_t ComPort = 2;
    std::int16_t Enlarge = 2;
    std::int16_t Raster = 0;
    std::int16_t ForeCol = 0;
    std::int16_t BackCol = 15;
};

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

} // namespace lorvan::tools

// The settings slice of the shared state and the start-up read use these
// under their short names.
namespace lorvan {
using tools::LoadSettings;
using tools::SettingsValues;
} // namespace lorvan
