#pragma once
// `FileForm`: the program's own file chooser window over FileChooser, in a
// fixed frame. A click on a file puts its name into the name box and a double
// click picks it; a click on a directory selects it for "OK" and a double
// click opens it. Moving through either list with the keyboard acts as a
// click; Enter is "OK".
#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>

#include "pattern/file_chooser.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lorvan::ui {

class FileFormDialog : public QDialog {
    Q_OBJECT
  public:
    FileFormDialog(pattern::FileChooser& chooser, QWidget* parent = nullptr);

    // Brings the controls in line with the chooser (after the caller's
    // settings or an event).
    void sync();

    QLineEdit* nameBox() const { return m_name; }
    QListWidget* fileList() const { return m_files; }
    QListWidget* dirList() const { return m_dirs; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* currentDirLabel() const { return m_currentDir; }

  public Q_SLOTS:
    void reject() override; // Escape and any close: as "Annuleer"

  private:
    void afterEvent();

    pattern::FileChooser& m_chooser;
    QLineEdit* m_name;
    QListWidget* m_files;
    QListWidget* m_dirs;
    QComboBox* m_drives;
    QLabel* m_currentDir;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_syncing = false;
    // What the lists show now (the directory list as shown text and path).
    QStringList m_shownFiles;
    QList<QPair<QString, QString>> m_shownDirs;
    QStringList m_shownDrives;
};

} // namespace lorvan::ui
