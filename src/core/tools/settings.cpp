#include "tools/settings.h"

namespace lorvan::tools {
namespace {
const SettingRange kRanges[] = {
    {"ComPort", &SettingsValues::ComPort, 1, 4, 2},   {"Enlarge", &SettingsValues::Enlarge, 0, 3, 2},
    {"Raster", &SettingsValues::Raster, 0, 3, 0},     {"ForeCol", &SettingsValues::ForeCol, 0, 15, 0},
    {"BackCol", &SettingsValues::BackCol, 0, 15, 15},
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
        const bool valid = v && *v >= r.lowest && *v <= r.highest;
        values.*(r.field) = static_cast<std::int16_t>(valid ? *v : r.fallback);
    }
    return values;
}

} // namespace lorvan::tools
