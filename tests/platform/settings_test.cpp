#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/qt_settings.h"
#include "tools/settings.h"

namespace lorvan::test {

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
