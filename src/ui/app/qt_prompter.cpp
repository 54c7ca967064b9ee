#include "ui/app/qt_prompter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {
namespace {

QMessageBox::StandardButton toQt(Answer a) {
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

Answer fromQt(int b, Buttons buttons) {
    switch (b) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // Closed by the window's close box or Escape without a cancel button.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QMessageBox::StandardButtons buttonsOf(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(Icon i) {
    switch (i) {
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtPrompter::QtPrompter(QWidget* owner) : m_owner(owner) {}

QtPrompter::~QtPrompter() {
    delete m_msg.data();
}

Answer QtPrompter::ask(const Prompt& prompt) {
    QMessageBox box(iconOf(prompt.icon), trText(prompt.title), displayText(prompt.text),
                    buttonsOf(prompt.buttons), m_owner);
    box.setDefaultButton(toQt(prompt.defaultButton));
    if (!prompt.details.empty()) box.setDetailedText(displayText(prompt.details));
    if (prompt.buttons == Buttons::YesNo) box.setEscapeButton(QMessageBox::No);
    // The box is a window of its own: it shows the normal pointer while the
    // main window shows the hourglass.
    return fromQt(box.exec(), prompt.buttons);
}

void QtPrompter::ShowMsg(const std::string& text) {
    if (!m_msg) {
        // A tool window of the owner's: the window manager keeps it above the
        // main window, where a window of its own would open underneath.
        m_msg = new QDialog(m_owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool);
        m_msg->setObjectName("Msg");
        m_msg->setWindowTitle(trText(texts::kMsgCaption));
        m_msg->setModal(false);
        auto* layout = new QVBoxLayout(m_msg);
        m_msgLabel = new QLabel(m_msg);
        m_msgLabel->setObjectName("Text");
        m_msgLabel->setWordWrap(true);
        m_msgLabel->setMinimumWidth(260);
        layout->addWidget(m_msgLabel);
        if (m_busy) m_msg->setCursor(Qt::WaitCursor);
    }
    setBusy(true);
    if (!text.empty()) m_msgLabel->setText(displayText(text));
    centreOver(m_msg, m_owner);
    m_msg->show();
    m_msg->raise();
    m_msgLabel->repaint();
}

void QtPrompter::HideMsg() {
    if (m_msg) m_msg->hide();
    setBusy(false);
}

QString QtPrompter::msgText() const {
    return m_msg && m_msgLabel ? m_msgLabel->text() : QString();
}

void QtPrompter::beep() {
    QApplication::beep();
}

void QtPrompter::setOwner(QWidget* owner) {
    if (owner == m_owner) return;
    const bool busy = m_busy;
    setBusy(false);
    m_owner = owner;
    if (m_msg) {
        const bool shown = m_msg->isVisible();
        m_msg->setParent(owner, m_msg->windowFlags());
        if (shown) {
            centreOver(m_msg, m_owner);
            m_msg->show();
            m_msg->raise();
        }
    }
    setBusy(busy);
}

void QtPrompter::setBusy(bool busy) {
    // The hourglass is on or off, not nested. It is the main window's pointer
    // (and the notice window's, which only tells what the program is doing),
    // not the whole program's: a window that waits for the knitter, such as
    // the file chooser or the colour chooser opened while work runs, shows
    // the normal pointer.
    if (busy == m_busy) return;
    m_busy = busy;
    for (QWidget* w : {m_owner.data(), static_cast<QWidget*>(m_msg.data())}) {
        if (!w) continue;
        if (busy)
            w->setCursor(Qt::WaitCursor);
        else
            w->unsetCursor();
    }
}

} // namespace lorvan::ui
