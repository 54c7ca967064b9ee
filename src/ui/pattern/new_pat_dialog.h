#pragma once
// `NewPat`: asks the size of a new pattern.
#include <QDialog>

#include "ports/prompter.h"

class QLineEdit;
class QPushButton;

namespace lorvan::ui {
class NumberBox;
}

namespace lorvan::ui {

class NewPatDialog : public QDialog {
    Q_OBJECT
  public:
    NewPatDialog(Prompter& prompter, QWidget* parent = nullptr);

    // Fills the boxes with the values (each with a leading blank) and resets
    // the focus counter; call before exec().
    void prepare(int stitches, int rows);
    int stitches() const { return m_stitches; }
    int rows() const { return m_rows; }
    int toerenFocusCount() const;

    QLineEdit* steken() const { return m_steken; }
    QLineEdit* toeren() const { return m_toeren; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

  private:
    void okClicked();

    Prompter& m_prompter;
    QLineEdit* m_steken;
    QLineEdit* m_toeren;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    NumberBox* m_toerenBox;
    int m_stitches = 0;
    int m_rows = 0;
};

} // namespace lorvan::ui
