#pragma once
// Answers modal windows as they come up: each step gets the active modal
// window and acts on it (types, clicks). A step runs once per showing of a
// window (a window shown again, such as the colour chooser, gets the next
// step); the script checks every few milliseconds.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

namespace lorvan::test {

class ModalScript : public QObject {
  public:
    using Step = std::function<void(QWidget*)>;
    ModalScript() {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }
    ModalScript& then(Step step) {
        m_steps.push_back(std::move(step));
        return *this;
    }
    bool done() const { return m_steps.empty(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == m_last.data()) {
            watched->removeEventFilter(this);
            m_last = nullptr;
        }
        return false;
    }

  private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_last || m_steps.empty()) return;
        m_last = w;
        w->installEventFilter(this);
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        // Run the step from the event loop, not from this timer: a step that
        // opens the next modal window must not keep the timer from firing.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, this, [step = std::move(step), target] {
            if (target) step(target);
        });
    }
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<Step> m_steps;
};

} // namespace lorvan::test
