// The two programs as built, started as a knitter or a script starts them:
// what they print and how they end.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "tools/version.h"

namespace lorvan::test {
namespace {

// QProcess wants an application object; no display is needed for it.
class ProcessEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_programs";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) m_app = new QCoreApplication(argc, argv);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

  private:
    QCoreApplication* m_app = nullptr;
};
const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new ProcessEnvironment);

struct Ran {
    int status = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// Runs `program` with `args` in `env`; a program that does not end within
// the wait is killed and counts as crashed (the test's own timeout is
// longer).
Ran runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Ran r;
    if (!p.waitForStarted(10000)) return r;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        r.crashed = true;
    }
    r.crashed = r.crashed || p.exitStatus() != QProcess::NormalExit;
    r.status = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// A session with no display at all: no X server, no Wayland, no platform
// chosen; settings and runtime folders of its own.
QProcessEnvironment withoutDisplay(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("HOME", home.path());
    return env;
}

TEST(DesktopProgram, VersionAndHelpAnswerWithoutADisplay) {
    QTemporaryDir home;
    const QProcessEnvironment env = withoutDisplay(home);
    const Ran version = runProgram(LORVAN_SE_PROGRAM, {"--version"}, env);
    EXPECT_FALSE(version.crashed) << version.err.toStdString();
    EXPECT_EQ(version.status, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QString("Lorvan-SE %1\n").arg(kProgramVersion));

    for (const char* help : {"--help", "-h"}) {
        const Ran r = runProgram(LORVAN_SE_PROGRAM, {help}, env);
        EXPECT_FALSE(r.crashed) << help << ": " << r.err.toStdString();
        EXPECT_EQ(r.status, 0) << help << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("--version")) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("bestand")) << r.out.toStdString();
    }
    EXPECT_FALSE(QFile::exists(home.filePath("config"))) << "nothing is read or written for them";
}

// The language the knitter chose in the window's settings, read from the
// settings file by both programs: the command-line tool's messages and the
// desktop program's --help come in it, and asking for them writes nothing.
TEST(BothPrograms, SpeakTheLanguageChosenInTheSettings) {
    struct Case {
        const char* code;
        const char* notASendFile;
        const char* helpLine;
        const char* fileArgument;
    };
    const Case cases[] = {
        {"en", " is not a valid send file\n", "Pattern file (.BPT) or send file (.BVB) to open", "[file]"},
        {"nl", " is geen geldig verzendbestand\n",
         "Patroonbestand (.BPT) of verzendbestand (.BVB) om te openen", "[bestand]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QTemporaryDir home;
        const QProcessEnvironment env = withoutDisplay(home);
        ASSERT_TRUE(QDir().mkpath(home.filePath("config/KelmorData")));
        const QString settingsFile = home.filePath("config/KelmorData/Lorvan-SE.conf");
        const QByteArray settings = QByteArray("[Settings]\nLanguage=") + c.code + "\nComPort=2\n";
        {
            QFile f(settingsFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(settings);
        }
        QFile shortFile(home.filePath("kort.bvb"));
        ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(QByteArray(100, '\0'));
        shortFile.close();

        const Ran cli = runProgram(LORVAN_CLI_PROGRAM, {"list", shortFile.fileName()}, env);
        EXPECT_FALSE(cli.crashed);
        EXPECT_EQ(cli.status, 1);
        EXPECT_EQ(cli.err, shortFile.fileName() + c.notASendFile);

        const Ran help = runProgram(LORVAN_SE_PROGRAM, {"--help"}, env);
        EXPECT_FALSE(help.crashed) << help.err.toStdString();
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.contains(c.helpLine)) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(c.fileArgument)) << help.out.toStdString();

        QFile after(settingsFile);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), settings) << "the settings are only read";
    }
}

// A photo whose end is missing (a copy cut short): the picture readers' own
// complaints stay out of what the command prints.
TEST(CommandLineProgram, ThePictureReadersSayNothingOfTheirOwn) {
    QTemporaryDir dir;
    QImage noise(96, 64, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImageWriter(&buffer, "jpeg").write(noise));
    }
    QFile cut(dir.filePath("kort.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(jpeg.left(jpeg.size() / 2));
    cut.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const Ran r =
        runProgram(LORVAN_CLI_PROGRAM,
                   {"import", dir.filePath("kort.jpg"), dir.filePath("uit.bpt"), "--width", "20"}, env);
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "") << "only the program's own words";
}

// The commands that print a sheet draw text, which needs fonts: they work in
// a session with no display at all, as a script on a server runs them.
TEST(CommandLineProgram, ThePrintedSheetsAreWrittenWithoutADisplay) {
    QTemporaryDir dir;
    QImage pattern(8, 6, QImage::Format_RGB32);
    pattern.fill(QColor(255, 255, 255));
    for (int x = 0; x < 8; x += 2)
        pattern.setPixel(x, 1, qRgb(0, 0, 0));
    ASSERT_TRUE(pattern.save(dir.filePath("golf.bpt"), "BMP"));
    for (const QString& command : {QString("chart"), QString("rows")}) {
        SCOPED_TRACE(command.toStdString());
        const QString out = dir.filePath(command + ".pdf");
        const Ran r =
            runProgram(LORVAN_CLI_PROGRAM, {command, dir.filePath("golf.bpt"), out}, withoutDisplay(dir));
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        QFile pdf(out);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "no " << out.toStdString();
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
    }
}

} // namespace
} // namespace lorvan::test
