#pragma once
// The print window `PrintQry`: three options, and our own two (numbers
// beside the chart, a key of the yarns), that all start unchecked, the
// pattern's data labels, one line of extra text, and the choice between the
// printer ("OK") and a PDF file.
#include <QDialog>

#include "ports/dialog_host.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace lorvan::ui {

class PrintQryDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PrintQryDialog(QWidget* parent = nullptr);
    // `PrintQry_Form_Load`: the options unchecked, the text empty, the labels filled.
    void load(const PrintQryRequest& labels);
    // Shows the window modally and reads it back.
    PrintQryResult run();

    QCheckBox* option(const char* objectName) const;
    QLabel* label(const char* objectName) const;
    QLineEdit* textBox() const { return m_text; }

  private:
    QCheckBox* m_raster = nullptr;
    QCheckBox* m_opSchaal = nullptr;
    QCheckBox* m_arceer = nullptr;
    QCheckBox* m_nummers = nullptr;
    QCheckBox* m_sleutel = nullptr;
    QLabel* m_patname = nullptr;
    QLabel* m_patOrg = nullptr;
    QLabel* m_patsize = nullptr;
    QLabel* m_dateTime = nullptr;
    QLineEdit* m_text = nullptr;
    bool m_toPdf = false;
};

} // namespace lorvan::ui
