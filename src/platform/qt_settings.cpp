#include "platform/qt_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace lorvan {
namespace {
constexpr const char* kGroup = "Settings";
// The value that makes an empty registry key; it never stays.
constexpr const char* kGroupMaker = "LorvanGroupMaker";
QString key(const std::string& name) {
    return QString(kGroup) + "/" + QString::fromStdString(name);
}
} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "KelmorData",
                                             "Lorvan-SE")) {
#ifdef Q_OS_WIN
    m_place = Place::RegistryKey;
#endif
}

QtSettingsStore::QtSettingsStore(const std::string& file)
    : m_settings(std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat)) {}

QtSettingsStore::QtSettingsStore(std::unique_ptr<QSettings> settings, Place place)
    : m_settings(std::move(settings)), m_place(place) {}

QtSettingsStore::~QtSettingsStore() = default;

void QtSettingsStore::ensureGroup() {
    // The place of the settings exists afterwards, empty when nothing was
    // stored yet, as the knitter expects to find it.
    m_settings->sync();
    if (m_place == Place::RegistryKey) {
        // QSettings makes a key only to hold a value: one is written and
        // taken out again, which leaves the key, empty.
        if (m_settings->childGroups().contains(kGroup)) return;
        m_settings->setValue(key(kGroupMaker), 0);
        m_settings->sync();
        m_settings->remove(key(kGroupMaker));
        m_settings->sync();
        return;
    }
    // A settings file keeps no empty group of its own accord: a missing file
    // is written with the group's header alone.
    const QString file = m_settings->fileName();
    if (!QFile::exists(file)) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly)) f.write("[Settings]\n");
    }
}

std::optional<std::int64_t> QtSettingsStore::readNumber(const std::string& name) const {
    const QVariant v = m_settings->value(key(name));
    if (!v.isValid()) return std::nullopt;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok) return std::nullopt;
    // A stored number is a 32-bit value; anything wider is not one of ours.
    if (n < INT32_MIN || n > UINT32_MAX) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

void QtSettingsStore::writeNumber(const std::string& name, std::int64_t value) {
    m_settings->setValue(key(name), static_cast<int>(value));
}

std::optional<std::string> QtSettingsStore::readText(const std::string& name) const {
    const QVariant v = m_settings->value(key(name));
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

void QtSettingsStore::writeText(const std::string& name, const std::string& value) {
    m_settings->setValue(key(name), QString::fromStdString(value));
}

void QtSettingsStore::sync() {
    m_settings->sync();
}

} // namespace lorvan
