#pragma once
// The per-user settings: five numbers under the program's settings key, and
// a few texts of our own (the serial device of each port number).
#include <cstdint>
#include <optional>
#include <string>

namespace lorvan {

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
