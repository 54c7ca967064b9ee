#pragma once
// Message boxes and the notice window `Msg` on Qt Widgets.
#include <QDialog>
#include <QPointer>

#include "ports/prompter.h"

class QLabel;
class QWidget;

namespace lorvan::ui {

class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* owner = nullptr);
    ~QtPrompter() override;
    // The main window: it shows the hourglass while the program is busy.
    void setOwner(QWidget* owner);

    Answer ask(const Prompt& prompt) override;
    void ShowMsg(const std::string& text) override;
    void HideMsg() override;
    void beep() override;
    void setBusy(bool busy) override;

    QDialog* msgWindow() const { return m_msg; }
    QString msgText() const;
    bool busy() const { return m_busy; }

  private:
    QPointer<QWidget> m_owner;
    // A window of the owner's (it goes with it), kept above it.
    QPointer<QDialog> m_msg;
    QLabel* m_msgLabel = nullptr;
    bool m_busy = false;
};

} // namespace lorvan::ui
