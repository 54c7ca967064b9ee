#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <set>

#include "platform/qt_settings.h"
#include "tools/settings.h"

namespace lorvan::test {
namespace {

// The registry as QSettings meets it, for a system without one: a key
// exists once a value has been written into it (or into a key below it) and
// stays when its values are removed; an empty key holds nothing QSettings
// could read back. The values live in the file QSettings names, the keys
// beside it.
std::set<QString> g_registryKeys;

bool readRegistry(QIODevice& device, QSettings::SettingsMap& map) {
    QDataStream in(&device);
    in >> map;
    return in.status() == QDataStream::Ok;
}
bool writeRegistry(QIODevice& device, const QSettings::SettingsMap& map) {
    for (auto it = map.begin(); it != map.end(); ++it)
        for (qsizetype slash = it.key().indexOf('/'); slash > 0; slash = it.key().indexOf('/', slash + 1))
            g_registryKeys.insert(it.key().left(slash));
    QDataStream out(&device);
    out << map;
    return out.status() == QDataStream::Ok;
}

} // namespace

TEST(SettingsRegistry, AMissingKeyIsMadeEmptyAtStartUp) {
    static const QSettings::Format registry =
        QSettings::registerFormat("registry", readRegistry, writeRegistry);
    g_registryKeys.clear();
    QTemporaryDir dir;
    {
        QtSettingsStore store(std::make_unique<QSettings>(dir.filePath("HKCU"), registry),
                              QtSettingsStore::Place::RegistryKey);
        const SettingsValues v = LoadSettings(store);
        EXPECT_EQ(v.ComPort, 2);
        EXPECT_EQ(v.BackCol, 15);
    }
    EXPECT_EQ(g_registryKeys, std::set<QString>{"Settings"}) << "the key was not made";
    EXPECT_TRUE(QSettings(dir.filePath("HKCU"), registry).allKeys().isEmpty()) << "the key is not empty";

    // Stored values are found there afterwards, and nothing is added to them.
    {
        QSettings knitter(dir.filePath("HKCU"), registry);
        knitter.setValue("Settings/ComPort", 3);
    }
    QtSettingsStore again(std::make_unique<QSettings>(dir.filePath("HKCU"), registry),
                          QtSettingsStore::Place::RegistryKey);
    EXPECT_EQ(LoadSettings(again).ComPort, 3);
    EXPECT_EQ(QSettings(dir.filePath("HKCU"), registry).allKeys(), QStringList{"Settings/ComPort"});
}

TEST(SettingsFile, NothingStoredGivesTheDefaultsAndMakesTheGroup) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("Lorvan-SE.conf").toStdString();
    QtSettingsStore store(path);
    const SettingsValues v = LoadSettings(store);
    EXPECT_EQ(v.ComPort, 2);
    EXPECT_EQ(v.Enlarge, 2);
    EXPECT_EQ(v.BackCol, 15);
    store.sync();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
}

TEST(SettingsFile, StoredValuesAreReadBackAndGarbageFallsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Lorvan-SE.conf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Settings]\nComPort=3\nEnlarge=0\nRaster=2\nForeCol=12\nBackCol=abc\n");
    }
    QtSettingsStore store(path.toStdString());
    const SettingsValues v = LoadSettings(store);
    EXPECT_EQ(v.ComPort, 3);
    EXPECT_EQ(v.Enlarge, 0);
    EXPECT_EQ(v.Raster, 2);
    EXPECT_EQ(v.ForeCol, 12);
    EXPECT_EQ(v.BackCol, 15);
}

TEST(SettingsFile, WrittenNumbersAndTextsSurviveAReopen) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("s.conf").toStdString();
    {
        QtSettingsStore store(path);
        store.writeNumber("ComPort", 4);
        store.writeText("Com4", "/dev/ttyUSB1");
        store.sync();
    }
    QtSettingsStore again(path);
    EXPECT_EQ(again.readNumber("ComPort"), 4);
    EXPECT_EQ(again.readText("Com4"), std::string("/dev/ttyUSB1"));
    EXPECT_FALSE(again.readNumber("Enlarge").has_value());
}

} // namespace lorvan::test
