#pragma once
// Keeping the computer awake through the freedesktop screen-saver interface
// on the session bus (org.freedesktop.ScreenSaver: Inhibit(application,
// reason) gives a cookie, UnInhibit(cookie) ends it), which the common
// desktops offer and which also keeps them from going to sleep. The calls
// never block the window: the cookie is kept when it comes, and a release
// that comes first ends the hold as soon as it does. Where no desktop offers
// the interface, nothing happens.
#include <QDBusConnection>
#include <QObject>
#include <cstdint>
#include <string>

#include "ports/keep_awake.h"

namespace lorvan {

class QtKeepAwake : public QObject, public KeepAwake {
    Q_OBJECT
  public:
    // On the session bus, or on the bus given (tests use a private one).
    explicit QtKeepAwake(QObject* parent = nullptr);
    explicit QtKeepAwake(const QDBusConnection& bus, QObject* parent = nullptr);
    ~QtKeepAwake() override;

    void hold(const std::string& reason) override;
    void release() override;

    bool held() const { return m_held; }

  private:
    void inhibited(std::uint32_t cookie);
    void unInhibit(std::uint32_t cookie);

    QDBusConnection m_bus;
    bool m_held = false;  // the knitter's side: a hold is wanted
    bool m_asked = false; // Inhibit sent, its cookie not back yet
    bool m_haveCookie = false;
    std::uint32_t m_cookie = 0;
};

} // namespace lorvan
