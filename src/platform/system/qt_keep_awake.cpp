/*
 * Asks the bus's screen-saver service for an inhibit cookie without waiting, and gives the cookie
 * back on release. m_held is the wanted state, m_asked marks a request in flight and m_haveCookie
 * a cookie in hand, so a release that comes before the answer is settled when the cookie arrives.
 */
#include "platform/system/qt_keep_awake.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace lorvan {
namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
} // namespace

QtKeepAwake::QtKeepAwake(QObject* parent) : QtKeepAwake(QDBusConnection::sessionBus(), parent) {}

QtKeepAwake::QtKeepAwake(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

QtKeepAwake::~QtKeepAwake() {
    release();
}

void QtKeepAwake::hold(const std::string& reason) {
    if (m_held) return;
    m_held = true;
    // A hold while a request is pending or a cookie is held sends nothing; without a connected bus
    // the hold is only recorded.
    if (m_asked || m_haveCookie || !m_bus.isConnected()) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("Lorvan-SE") << QString::fromStdString(reason);
    m_asked = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        // Cleared even on error, so after a release the next hold can send a fresh Inhibit.
        m_asked = false;
        if (reply.isError()) return; // no desktop offers it: nothing to hold
        inhibited(reply.value());
    });
}

void QtKeepAwake::inhibited(std::uint32_t cookie) {
    if (!m_held) {
        // Released while the answer was on its way.
        unInhibit(cookie);
        return;
    }
    m_cookie = cookie;
    m_haveCookie = true;
}

void QtKeepAwake::release() {
    if (!m_held) return;
    m_held = false;
    if (!m_haveCookie) return; // a cookie still to come is given back when it comes
    m_haveCookie = false;
    unInhibit(m_cookie);
}

void QtKeepAwake::unInhibit(std::uint32_t cookie) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << static_cast<uint>(cookie);
    // NoBlock sends UnInhibit without waiting for a reply, so a release, including the one from
    // the destructor, never stalls the window.
    m_bus.call(call, QDBus::NoBlock);
}

} // namespace lorvan
