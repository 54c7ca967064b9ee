#include "platform/qt_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace lorvan {
namespace {
constexpr const char* kGroup = "Settings";
QString key(const std::string& name) {
    return QString(kGroup) + "/" + QString::fromStdString(name);
}
} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "KelmorData",
                                             "Lorvan-SE")) {}

QtSettingsStore::QtSettingsStore(const std::string& file)
    : m_settings(std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

void QtSettingsStore::ensureGroup() {
    // QSettings creates the key or file on the first write; an empty group is
    // made by touching it, so that the place exists afterwards as the user
    // expects to find it.
    m_settings->beginGroup(kGroup);
    m_settings->endGroup();
    m_settings->sync();
    if (m_settings->format() != QSettings::NativeFormat || QSysInfo::productType() != "windows") {
        const QString file = m_settings->fileName();
        if (!QFile::exists(file)) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile f(file);
            if (f.open(QIODevice::WriteOnly)) f.write("[Settings]\n");
        }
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

std::string QtSettingsStore::location() const {
    return m_settings->fileName().toStdString();
}

} // namespace lorvan
