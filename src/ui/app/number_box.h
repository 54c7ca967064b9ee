#pragma once
// The behaviour of the program's number boxes (the stitch and row boxes of
// the new-pattern and gauge windows): digits and Backspace are taken, any
// other character is refused with a beep, the text is selected when the box
// gets the focus, and the times it got the focus are counted.
#include <QObject>
#include <functional>
#include <string>

#include "ports/prompter.h"

class QLineEdit;

namespace lorvan::ui {

class NumberBox : public QObject {
    Q_OBJECT
  public:
    // Decides on a typed character from the box's text and selection before
    // it; none takes digits and Backspace.
    using KeyRule = std::function<bool(const std::string& text, int selStart, int selLength, char key)>;
    NumberBox(QLineEdit* box, Prompter& prompter, KeyRule rule = {});
    int focusCount() const { return m_focusCount; }
    void resetFocusCount() { m_focusCount = 0; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* m_box;
    Prompter& m_prompter;
    KeyRule m_rule;
    int m_focusCount = 0;
};

} // namespace lorvan::ui
