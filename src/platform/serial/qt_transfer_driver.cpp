/*
 * Times the session's pause with a single-shot timer and blocks waitForEnd in a local event loop
 * that transferEnded quits.
 */
#include "platform/serial/qt_transfer_driver.h"

namespace lorvan {

QtTransferDriver::QtTransferDriver(QObject* parent) : QObject(parent) {
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        if (m_session) m_session->pauseElapsed();
    });
}

void QtTransferDriver::startPause(int ms) {
    m_pause.start(ms);
}

void QtTransferDriver::cancelPause() {
    m_pause.stop();
}

void QtTransferDriver::transferEnded() {
    m_ended = true;
    m_pause.stop();
    m_loop.quit();
}

void QtTransferDriver::waitForEnd() {
    // Without the flag, an end reported before the wait would leave exec running with nothing left
    // to quit it.
    if (!m_ended) m_loop.exec();
}

} // namespace lorvan
