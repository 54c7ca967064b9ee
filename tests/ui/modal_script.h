#pragma once
// Answers modal windows as they come up: each step gets the active modal
// window and acts on it (types, clicks). A step runs once per window; the
// script checks every few milliseconds.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

namespace lorvan::test {

class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;
    ModalScript() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    ModalScript& then(Step step) {
        m_steps.push_back(std::move(step));
        return *this;
    }
    bool done() const { return m_steps.empty(); }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_last || m_steps.empty()) {
            if (!w) m_last = nullptr;
            return;
        }
        m_last = w;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        // Run the step from the event loop, not from this timer: a step that
        // opens the next modal window must not keep the timer from firing.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, [step = std::move(step), target] {
            if (target) step(target);
        });
    }
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<Step> m_steps;
};

} // namespace lorvan::test
