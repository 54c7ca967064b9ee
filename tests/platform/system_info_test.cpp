// The memory figures of the about box from the operating system, and the
// manual opened in the system's browser.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/system/host_facts.h"
#include "platform/system/qt_system_info.h"

namespace lorvan::platform {
namespace {

// The rules are told the facts of the system the program was built for: its
// separator is the one Qt writes native paths with.
TEST(HostFacts, AreThoseOfThisSystem) {
    EXPECT_EQ(hostFacts().pathSeparator(), QDir::separator().toLatin1());
#ifdef _WIN32
    EXPECT_EQ(hostFacts(), windowsFacts());
#else
    EXPECT_EQ(hostFacts(), unixFacts());
#endif
}

TEST(MemoryFigures, FromProcMeminfo) {
    const std::string text = "MemTotal:       16318460 kB\n"
                             "MemFree:         1034920 kB\n"
                             "MemAvailable:   12345678 kB\n"
                             "Buffers:          203944 kB\n";
    const auto m = parseMeminfo(text);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->totalBytes, 16318460ull * 1024);
    EXPECT_EQ(m->availableBytes, 12345678ull * 1024);

    // Kernels before 3.14: free memory with buffers and cache.
    const auto old = parseMeminfo("MemTotal: 4096 kB\nMemFree: 1000 kB\nBuffers: 24 kB\nCached: 1000 kB\n");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->availableBytes, 2024ull * 1024);

    EXPECT_FALSE(parseMeminfo("nonsense\n"));
    EXPECT_FALSE(parseMeminfo(""));
}

TEST(MemoryFigures, TheSystemTellsThem) {
    const auto m = QtSystemInfo().memory();
    ASSERT_TRUE(m);
    EXPECT_GT(m->totalBytes, 0u);
    EXPECT_LE(m->availableBytes, m->totalBytes);
}

// Catches the URLs that QDesktopServices would open in a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;
  public Q_SLOTS:
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST(Help, OpensTheStartPageBesideTheProgramFirst) {
    QTemporaryDir program, prefix;
    ASSERT_TRUE(program.isValid() && prefix.isValid());
    const auto write = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    };
    const QString installed = prefix.path() + "/share/lorvan-se/help/Lorvan Documentatie.html";
    write(installed);
    UrlCatcher catcher;
    QtHelpViewer viewer(program.path(), prefix.path());
    EXPECT_TRUE(viewer.openHelp());
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toLocalFile(), QFileInfo(installed).canonicalFilePath());
    // Where the knitter finds it when no browser opens it.
    EXPECT_EQ(QString::fromStdString(viewer.manualPlace()),
              QDir::toNativeSeparators(QFileInfo(installed).canonicalFilePath()));

    const QString beside = program.path() + "/help/Lorvan Documentatie.html";
    write(beside);
    EXPECT_TRUE(viewer.openHelp());
    EXPECT_EQ(catcher.opened.back().toLocalFile(), QFileInfo(beside).canonicalFilePath());
}

// The manual in the language the program speaks: English when English is
// chosen, the Dutch one where the English one is missing.
TEST(Help, OpensTheManualInTheChosenLanguage) {
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    const auto write = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    };
    const QString dutch = program.path() + "/help/Lorvan Documentatie.html";
    const QString english = program.path() + "/help/Lorvan Documentation.html";
    write(dutch);
    UrlCatcher catcher;
    QtHelpViewer inEnglish(program.path(), QString(), UiLanguage::English);
    EXPECT_TRUE(inEnglish.openHelp());
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.back().toLocalFile(), QFileInfo(dutch).canonicalFilePath())
        << "no English one yet";

    write(english);
    EXPECT_TRUE(inEnglish.openHelp());
    EXPECT_EQ(catcher.opened.back().toLocalFile(), QFileInfo(english).canonicalFilePath());
    QtHelpViewer inDutch(program.path(), QString(), UiLanguage::Dutch);
    EXPECT_TRUE(inDutch.openHelp());
    EXPECT_EQ(catcher.opened.back().toLocalFile(), QFileInfo(dutch).canonicalFilePath());
}

TEST(Help, NothingToOpenWithoutTheManual) {
    QTemporaryDir empty;
    UrlCatcher catcher;
    QtHelpViewer viewer(empty.path(), empty.path());
    EXPECT_FALSE(viewer.openHelp());
    EXPECT_TRUE(catcher.opened.isEmpty());
    // Where the package puts it.
    EXPECT_EQ(QString::fromStdString(viewer.manualPlace()),
              QDir::toNativeSeparators(empty.path() + "/share/lorvan-se/help/Lorvan Documentatie.html"));
}

} // namespace
} // namespace lorvan::platform

#include "system_info_test.moc"
