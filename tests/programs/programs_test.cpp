// The two programs as built, started as a knitter or a script starts them:
// what they print and how they end.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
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

} // namespace
} // namespace lorvan::test
