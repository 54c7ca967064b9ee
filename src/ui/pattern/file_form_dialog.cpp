#include "ui/pattern/file_form_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/qt_util.h"

namespace lorvan::ui {
namespace {
constexpr int kPathRole = Qt::UserRole + 1;
}

FileFormDialog::FileFormDialog(FileChooser& chooser, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_chooser(chooser) {
    setObjectName("FileForm");
    setWindowTitle("Bestanden");
    auto* grid = new QGridLayout(this);

    auto* nameLabel = new QLabel("&Bestandsnaam:");
    nameLabel->setObjectName("LAB_FileName");
    m_name = new QLineEdit;
    m_name->setObjectName("Pattern");
    nameLabel->setBuddy(m_name);
    m_files = new QListWidget;
    m_files->setObjectName("File1");
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 1, 0);
    grid->addWidget(m_files, 2, 0, 3, 1);

    auto* dirLabel = new QLabel("&Mappen:");
    dirLabel->setObjectName("LAB_Directories");
    m_currentDir = new QLabel("---");
    m_currentDir->setObjectName("LAB_CurrentDir");
    m_currentDir->setMaximumWidth(220);
    m_dirs = new QListWidget;
    m_dirs->setObjectName("Dir1");
    dirLabel->setBuddy(m_dirs);
    auto* driveLabel = new QLabel("&Drives:");
    driveLabel->setObjectName("LAB_Drives");
    m_drives = new QComboBox;
    m_drives->setObjectName("Drive1");
    driveLabel->setBuddy(m_drives);
    grid->addWidget(dirLabel, 0, 1);
    grid->addWidget(m_currentDir, 1, 1);
    grid->addWidget(m_dirs, 2, 1);
    grid->addWidget(driveLabel, 3, 1);
    grid->addWidget(m_drives, 4, 1);

    auto* buttons = new QVBoxLayout;
    m_ok = new QPushButton("OK");
    m_ok->setObjectName("BTN_Ok");
    m_ok->setDefault(true);
    m_cancel = new QPushButton("Annuleer");
    m_cancel->setObjectName("BTN_Cancel");
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 2, 4, 1);
    m_files->setMinimumSize(160, 180);
    m_dirs->setMinimumSize(200, 180);

    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!m_syncing) m_chooser.Pattern_Change(ss(t));
    });
    connect(m_files, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_chooser.File1_Click(ss(item->text()));
        afterEvent();
    });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_chooser.File1_DblClick(ss(item->text()));
        afterEvent();
    });
    connect(m_dirs, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_chooser.Dir1_Click(ss(item->data(kPathRole).toString())); });
    connect(m_dirs, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_chooser.setDirectory(ss(item->data(kPathRole).toString()));
        afterEvent();
    });
    connect(m_drives, &QComboBox::activated, this, [this](int index) {
        m_chooser.Drive1_Change(ss(m_drives->itemText(index)));
        afterEvent();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_chooser.BTN_Ok_Click();
        afterEvent();
    });
    connect(m_cancel, &QPushButton::clicked, this, &FileFormDialog::reject);
}

void FileFormDialog::reject() {
    m_chooser.BTN_Cancel_Click();
    afterEvent();
}

void FileFormDialog::afterEvent() {
    if (!m_chooser.visible()) {
        if (m_chooser.ChosenFile().empty())
            QDialog::reject();
        else
            accept();
        return;
    }
    sync();
}

void FileFormDialog::sync() {
    m_syncing = true;
    setWindowTitle(qs(m_chooser.title()));
    if (m_name->text() != qs(m_chooser.nameBox())) m_name->setText(qs(m_chooser.nameBox()));
    m_currentDir->setText(qs(m_chooser.currentDir()));
    m_currentDir->setToolTip(qs(m_chooser.currentDir()));

    m_files->clear();
    for (const auto& f : m_chooser.files())
        m_files->addItem(qs(f));
    m_files->setEnabled(m_chooser.fileListEnabled());

    // The directory list: the open folders from the root down to the current
    // one, then its subfolders.
    m_dirs->clear();
    const QString current = qs(m_chooser.currentDir());
    QStringList parts = current.split('/', Qt::SkipEmptyParts);
    QString path = "/";
    auto addDir = [this](const QString& label, const QString& full, int depth) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + label, m_dirs);
        item->setData(kPathRole, full);
    };
    addDir("/", "/", 0);
    int depth = 1;
    for (const QString& part : parts) {
        path = path == "/" ? "/" + part : path + "/" + part;
        addDir(part, path, depth++);
    }
    if (auto* last = m_dirs->item(m_dirs->count() - 1)) m_dirs->setCurrentItem(last);
    for (const auto& d : m_chooser.directories())
        addDir(qs(d), current == "/" ? "/" + qs(d) : current + "/" + qs(d), depth);

    m_drives->clear();
    for (const auto& d : m_chooser.drives())
        m_drives->addItem(qs(d));
    m_drives->setCurrentText(qs(m_chooser.currentDrive()));

    if (m_chooser.takeSelectRequest()) {
        m_name->selectAll();
        if (isVisible()) m_name->setFocus();
    }
    m_syncing = false;
}

} // namespace lorvan::ui
