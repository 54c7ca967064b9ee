#pragma once
// Answers modal windows as they come up: each step gets the active modal
// window and acts on it (types, clicks). A step runs once per showing of a
// window (a window shown again, such as the colour chooser, gets the next
// step); the script checks every few milliseconds.
//
// A window the test cannot answer would keep its event loop, and the test,
// waiting for ever. So a step that fails (an assertion in it, or in a step of
// a window it opened) closes its window, and `ModalGuard` closes and reports
// any modal window that no script is there to answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace lorvan::test {

namespace modal_detail {

// How many failures the running test has recorded so far.
inline int failuresSoFar() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return 0;
    const ::testing::TestResult* result = info->result();
    int n = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        if (result->GetTestPartResult(i).failed()) ++n;
    return n;
}

// The window's class, title and, for a message box, its text.
inline std::string describe(const QWidget* w) {
    std::string s = std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
    if (const auto* box = qobject_cast<const QMessageBox*>(w)) s += ": \"" + box->text().toStdString() + "\"";
    return s;
}

// Ends the window's event loop whatever the window thinks of it: some of the
// program's windows refuse Escape and the close box on purpose.
inline void forceClose(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
        d->QDialog::done(QDialog::Rejected);
    else
        w->close();
    if (w->isVisible()) w->hide();
}

} // namespace modal_detail

class ModalScript : public QObject {
  public:
    using Step = std::function<void(QWidget*)>;
    ModalScript() {
        live().push_back(this);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }
    ~ModalScript() override { live().erase(std::find(live().begin(), live().end(), this)); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& then(Step step) {
        m_steps.push_back(std::move(step));
        return *this;
    }
    bool done() const { return m_steps.empty(); }

    // Whether a live script will answer `w`, or already has and waits for it
    // to close.
    static bool answers(const QWidget* w) {
        for (const ModalScript* s : live())
            if (!s->m_steps.empty() || (w && s->m_last == w)) return true;
        return false;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == m_last.data()) {
            watched->removeEventFilter(this);
            m_last = nullptr;
        }
        return false;
    }

  private:
    static std::vector<ModalScript*>& live() {
        static std::vector<ModalScript*> scripts;
        return scripts;
    }
    // Of several live scripts with steps left, the oldest answers: two
    // scripts must never act on one window.
    bool isFirstWithSteps() const {
        for (const ModalScript* s : live())
            if (!s->m_steps.empty()) return s == this;
        return false;
    }
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_last || m_steps.empty() || !isFirstWithSteps()) return;
        m_last = w;
        w->installEventFilter(this);
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        // Run the step from the event loop, not from this timer: a step that
        // opens the next modal window must not keep the timer from firing.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, this, [step = std::move(step), target] {
            if (!target) return;
            const std::string name = modal_detail::describe(target);
            const int before = modal_detail::failuresSoFar();
            bool fatal = false;
            {
                // Sees an assertion of the step also where a test has taken
                // over the reporting of failures (a test of this script).
                ::testing::internal::HasNewFatalFailureHelper watch;
                step(target);
                fatal = watch.has_new_fatal_failure();
            }
            const bool failed = fatal || modal_detail::failuresSoFar() != before;
            if (!failed || !target || !target->isVisible()) return;
            ADD_FAILURE() << "a step failed on " << name << "; the window is closed";
            modal_detail::forceClose(target);
        });
    }
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<Step> m_steps;
};

// Watches for modal windows that no ModalScript answers: each is reported as
// a failure of the running test and closed, so that the test goes on to its
// end instead of waiting for a click. A window gets a moment first, for tests
// that answer it from a timer of their own. When the same test keeps meeting
// such windows, the code under test is asking again and again: the test
// program stops.
class ModalGuard : public QObject {
  public:
    ModalGuard() {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(20);
    }

  private:
    static constexpr int kGraceMs = 250;
    static constexpr int kMaxStrays = 20;

    // Modal windows that stay up while the program works, and close
    // themselves: the transfer window and the drive's window.
    static bool closesItself(const QWidget* w) {
        return w->objectName() == "RecForm" || w->objectName() == "DriveForm";
    }

    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || closesItself(w) || ModalScript::answers(w)) {
            m_seen = nullptr;
            return;
        }
        if (m_seen != w) {
            m_seen = w;
            m_since.start();
            return;
        }
        if (m_since.elapsed() < kGraceMs) return;
        m_seen = nullptr;

        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        if (info != m_test) {
            m_test = info;
            m_strays = 0;
        }
        const std::string name = modal_detail::describe(w);
        if (++m_strays > kMaxStrays) {
            std::fprintf(stderr, "modal window %s keeps coming back; the program is asking for ever\n",
                         name.c_str());
            std::fflush(stderr);
            std::abort();
        }
        ADD_FAILURE() << "unexpected modal window " << name << "; it is closed";
        modal_detail::forceClose(w);
    }

    QTimer m_timer;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
    const ::testing::TestInfo* m_test = nullptr;
    int m_strays = 0;
};

} // namespace lorvan::test
