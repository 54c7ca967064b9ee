#pragma once
// The about box `InfoForm`: the program's name and version and the
// computer's memory. "OK" hides it; its close box unloads it.
#include <QDialog>

#include "ports/dialog_host.h"

class QLabel;

namespace lorvan::ui {

class InfoFormDialog : public QDialog {
    Q_OBJECT
  public:
    explicit InfoFormDialog(QWidget* parent = nullptr);
    void fill(const InfoFormRequest& texts);
    // Shows the box modally; true when it was closed with its close box.
    bool run();

    QLabel* label(const char* objectName) const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* m_label1 = nullptr;
    QLabel* m_physMem = nullptr;
    QLabel* m_memcap = nullptr;
    bool m_closedByBox = false;
};

} // namespace lorvan::ui
