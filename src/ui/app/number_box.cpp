#include "ui/app/number_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "pattern/new_pat.h"

namespace lorvan::ui {

using namespace lorvan::pattern;
NumberBox::NumberBox(QLineEdit* box, Prompter& prompter, KeyRule rule)
    : QObject(box), m_box(box), m_prompter(prompter), m_rule(std::move(rule)) {
    box->installEventFilter(this);
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_box) return false;
    if (event->type() == QEvent::FocusIn) {
        ++m_focusCount;
        // Select after the focus change has settled, so that a mouse click
        // does not undo the selection.
        QLineEdit* box = m_box;
        QTimer::singleShot(0, box, [box] { box->setSelection(0, 10); });
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace) return false;
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint()) return false; // navigation, Enter, Escape
        if (text.size() == 1) {
            const char c = text.at(0).toLatin1();
            if (!m_rule && newPatKeyAccepted(c)) return false;
            if (m_rule) {
                const int start =
                    m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
                const int length =
                    m_box->hasSelectedText() ? static_cast<int>(m_box->selectedText().size()) : 0;
                if (m_rule(m_box->text().toStdString(), start, length, c)) return false;
            }
        }
        m_prompter.beep();
        return true;
    }
    return false;
}

} // namespace lorvan::ui
