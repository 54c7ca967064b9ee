#include "ui/app/number_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "pattern/new_pat.h"

namespace lorvan::ui {

using namespace lorvan::pattern;

NumberBox::NumberBox(QLineEdit* box, Prompter& prompter) : QObject(box), m_box(box), m_prompter(prompter) {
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
        if (text.size() == 1 && newPatKeyAccepted(text.at(0).toLatin1())) return false;
        m_prompter.beep();
        return true;
    }
    return false;
}

} // namespace lorvan::ui
