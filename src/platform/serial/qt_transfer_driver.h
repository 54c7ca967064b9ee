#pragma once
// Runs a transfer session on Qt's event loop: the pause of the dialogue is a
// timer, and waiting for the end is a local event loop, so the command runs
// from start to end while the program stays responsive (the stop button, a
// repaint, Ctrl-C).
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "ports/transfer.h"

namespace lorvan {

class QtTransferDriver : public QObject, public TransferDriver {
    Q_OBJECT
  public:
    explicit QtTransferDriver(QObject* parent = nullptr);

    void setSession(PauseListener* session) { m_session = session; }

    void startPause(int ms) override;
    void cancelPause() override;
    void transferEnded() override;

    // Returns once the session has ended (at once when it has already).
    void waitForEnd();
    bool ended() const { return m_ended; }

  private:
    PauseListener* m_session = nullptr;
    QTimer m_pause;
    QEventLoop m_loop;
    bool m_ended = false;
};

} // namespace lorvan
