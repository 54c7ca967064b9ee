#pragma once
// The per-user settings: five numbers under the program's settings key, and
// a few texts of our own (the serial device of each port number, the
// language of the program's texts).
#include <cstdint>
#include <optional>
#include <string>

namespace lorvan {

// The languages the program's own texts can be read in. Dutch is the
// language they are written in; the others come from a translation catalogue.
enum class UiLanguage : std::int16_t { Dutch, English };

// The five stored settings, with the defaults that apply when a value is
// missing or out of range: the port number of the machine (1..4), the zoom
// as a power of two (0..3 for 2, 4, 8, 16), the grid type (0..3), and the
// palette indices of the drawing and background colours. Beside them, the
// language of the texts, which takes effect at the next start, and the
// knitting machine a new send file is made for (930 or 940).
struct SettingsValues {
    std::int16_t ComPort = 2;
    std::int16_t Enlarge = 2;
    std::int16_t Raster = 0;
    std::int16_t ForeCol = 0;
    std::int16_t BackCol = 15;
    UiLanguage Language = UiLanguage::Dutch;
    std::int16_t KnitMachine = 940;
    bool operator==(const SettingsValues&) const = default;
};

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // Makes sure the settings group exists (an empty one when it did not).
    virtual void ensureGroup() = 0;
    virtual std::optional<std::int64_t> readNumber(const std::string& name) const = 0;
    virtual void writeNumber(const std::string& name, std::int64_t value) = 0;
    virtual std::optional<std::string> readText(const std::string& name) const = 0;
    virtual void writeText(const std::string& name, const std::string& value) = 0;
    virtual void sync() = 0;
};

} // namespace lorvan
