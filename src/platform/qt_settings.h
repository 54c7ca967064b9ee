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
    // Where the settings are kept: a key of the registry, which exists only
    // once something has made it, or a settings file.
    enum class Place { RegistryKey, File };

    QtSettingsStore();                                 // the user's own settings
    explicit QtSettingsStore(const std::string& file); // a given settings file (tests)
    // The settings of `settings`, kept at a place of kind `place` (tests
    // stand in for the registry with a format of their own).
    QtSettingsStore(std::unique_ptr<QSettings> settings, Place place);
    ~QtSettingsStore() override;

    void ensureGroup() override;
    std::optional<std::int64_t> readNumber(const std::string& name) const override;
    void writeNumber(const std::string& name, std::int64_t value) override;
    std::optional<std::string> readText(const std::string& name) const override;
    void writeText(const std::string& name, const std::string& value) override;
    void sync() override;

    // The settings themselves, for what the windows keep beside the
    // program's settings in a group of their own.
    QSettings& qsettings() { return *m_settings; }

  private:
    std::unique_ptr<QSettings> m_settings;
    Place m_place = Place::File;
};

} // namespace lorvan
