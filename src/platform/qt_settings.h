#pragma once
// The per-user settings through QSettings: on Windows the registry key
// HKEY_CURRENT_USER\Software\KelmorData\Lorvan-SE\Settings (numbers as
// 32-bit values), elsewhere the native per-user settings file of organisation
// "KelmorData", application "Lorvan-SE", group "Settings".
#include <memory>

#include "ports/settings_store.h"

class QSettings;

namespace lorvan {

class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();                                 // the user's own settings
    explicit QtSettingsStore(const std::string& file); // a given settings file (tests)
    ~QtSettingsStore() override;

    void ensureGroup() override;
    std::optional<std::int64_t> readNumber(const std::string& name) const override;
    void writeNumber(const std::string& name, std::int64_t value) override;
    std::optional<std::string> readText(const std::string& name) const override;
    void writeText(const std::string& name, const std::string& value) override;
    void sync() override;

    std::string location() const;

  private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace lorvan
