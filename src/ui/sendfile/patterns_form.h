#pragma once
// `Patterns`, "Kies Patroonnummer": the chooser of a pattern stored in the
// memory image. One line per stored pattern under the heading
// "Patroon      Steken      Toeren"; "OK" (Enter, or a double click on a
// line) takes the selected pattern unless it has more than 400 rows,
// "Annuleer" (Escape) cancels.
#include <QDialog>

#include "ports/dialog_host.h"
#include "ports/prompter.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lorvan::ui {

class PatternsForm : public QDialog {
    Q_OBJECT
  public:
    // Messages go through `prompter` when given, else a message box of its own.
    PatternsForm(const PatternsRequest& request, Prompter* prompter = nullptr, QWidget* parent = nullptr);

    // What the form hands back once closed; cancelled until "OK" accepts.
    PatternsResult result() const { return m_result; }

    QLabel* heading() const { return m_label; }
    QListWidget* list() const { return m_list; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* stopButton() const { return m_stop; }

    void OKButt_Click();
    void StopButt_Click();

  protected:
    void reject() override; // Escape and any other close count as "Annuleer"

  private:
    void refuse(const std::string& text);

    PatternsRequest m_request;
    Prompter* m_prompter;
    PatternsResult m_result;
    QLabel* m_label;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_stop;
};

// Shows the form modally, centred over `parent`, and returns the choice.
PatternsResult runPatternsForm(QWidget* parent, const PatternsRequest& request, Prompter* prompter = nullptr);

} // namespace lorvan::ui
