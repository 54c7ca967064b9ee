#pragma once
// The grid window `RasterInst` and the gauge window `XYFact`.
#include <QDialog>

#include "ports/prompter.h"

class QLineEdit;
class QRadioButton;

namespace lorvan::ui {

class NumberBox;

class RasterInstDialog : public QDialog {
    Q_OBJECT
  public:
    explicit RasterInstDialog(QWidget* parent = nullptr);
    void setType(int type);
    int type() const { return m_type; }
    QRadioButton* option(int type) const { return m_options[type]; }

  public Q_SLOTS:
    void reject() override {} // closed through "OK" only

  private:
    QRadioButton* m_options[4] = {};
    int m_type = 0;
};

class XYFactDialog : public QDialog {
    Q_OBJECT
  public:
    XYFactDialog(Prompter& prompter, QWidget* parent = nullptr);
    void prepare(int stitches, int rows);
    int stitches() const { return m_stitches; }
    int rows() const { return m_rows; }
    // How often `Toeren` got the focus since the opening or "Herstel".
    int toerenFocusCount() const;

  private:
    void okClicked();
    // "Herstel": the boxes show the gauge again.
    void Herstbutt_Click();

    Prompter& m_prompter;
    QLineEdit* m_steken;
    QLineEdit* m_toeren;
    NumberBox* m_toerenBox;
    int m_stitches = 0;
    int m_rows = 0;
};

} // namespace lorvan::ui
