// Keeping the computer awake, against a real message bus: a private
// dbus-daemon started for the test, with a stand-in screen-saver service on
// it that records every call it gets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "platform/system/qt_keep_awake.h"

namespace lorvan::test {
namespace {

// The desktop's screen saver: Inhibit gives cookies 41, 42, ...; every call
// is kept as "Inhibit <application> <reason>" or "UnInhibit <cookie>".
class StandInScreenSaver : public QDBusVirtualObject {
  public:
    QStringList calls;
    uint nextCookie = 41;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != "org.freedesktop.ScreenSaver") return false;
        const QVariantList args = message.arguments();
        if (message.member() == "Inhibit" && args.size() == 2) {
            calls << "Inhibit " + args[0].toString() + " " + args[1].toString();
            connection.send(message.createReply(QVariant::fromValue(nextCookie++)));
            return true;
        }
        if (message.member() == "UnInhibit" && args.size() == 1) {
            calls << "UnInhibit " + QString::number(args[0].toUInt());
            connection.send(message.createReply());
            return true;
        }
        calls << "unexpected " + message.member();
        return false;
    }
};

class KeepAwakeOnABus : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        ASSERT_TRUE(m_daemon.waitForStarted(5000));
        ASSERT_TRUE(m_daemon.waitForReadyRead(5000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        ASSERT_FALSE(m_address.isEmpty());
    }
    void TearDown() override {
        QDBusConnection::disconnectFromBus("keep-awake-service");
        QDBusConnection::disconnectFromBus("keep-awake-client");
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    // The stand-in service on the bus, under the screen saver's name.
    void offerScreenSaver() {
        QDBusConnection service = QDBusConnection::connectToBus(m_address, "keep-awake-service");
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerVirtualObject("/org/freedesktop/ScreenSaver", &screenSaver));
        ASSERT_TRUE(service.registerService("org.freedesktop.ScreenSaver"));
    }
    QDBusConnection client() { return QDBusConnection::connectToBus(m_address, "keep-awake-client"); }
    bool callsBecome(const QStringList& want) {
        return QTest::qWaitFor([&] { return screenSaver.calls == want; }, 5000);
    }

    StandInScreenSaver screenSaver;

  private:
    QProcess m_daemon;
    QString m_address;
};

TEST_F(KeepAwakeOnABus, HeldWhileAStepRunsAndReleasedAtItsEnd) {
    offerScreenSaver();
    QtKeepAwake keepAwake(client());
    keepAwake.hold("Overdracht loopt");
    EXPECT_TRUE(callsBecome({"Inhibit Lorvan-SE Overdracht loopt"}))
        << screenSaver.calls.join("; ").toStdString();
    keepAwake.hold("Overdracht loopt"); // held already: no second call
    keepAwake.release();
    EXPECT_TRUE(callsBecome({"Inhibit Lorvan-SE Overdracht loopt", "UnInhibit 41"}))
        << screenSaver.calls.join("; ").toStdString();
    keepAwake.release(); // released already
    QTest::qWait(100);
    EXPECT_EQ(screenSaver.calls.size(), 2);

    // A second step gets a new cookie and gives that one back.
    {
        KeptAwake awake(&keepAwake, "Overdracht loopt");
        EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver.calls.size() == 3; }, 5000));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver.calls.size() == 4; }, 5000));
    EXPECT_EQ(screenSaver.calls.value(3), "UnInhibit 42");
}

TEST_F(KeepAwakeOnABus, AReleaseBeforeTheCookieCameGivesItBackWhenItComes) {
    offerScreenSaver();
    QtKeepAwake keepAwake(client());
    keepAwake.hold("Overdracht loopt");
    keepAwake.release(); // at once: the answer to Inhibit is still on its way
    EXPECT_TRUE(callsBecome({"Inhibit Lorvan-SE Overdracht loopt", "UnInhibit 41"}))
        << screenSaver.calls.join("; ").toStdString();
}

TEST_F(KeepAwakeOnABus, ADesktopWithoutTheServiceChangesNothing) {
    QtKeepAwake keepAwake(client());
    keepAwake.hold("Overdracht loopt");
    QTest::qWait(200);
    keepAwake.release();
    EXPECT_FALSE(keepAwake.held());
    EXPECT_TRUE(screenSaver.calls.isEmpty());
}

} // namespace
} // namespace lorvan::test
