/*
 * A file chooser window that is only a view over a FileChooser. Each user event is forwarded to a
 * chooser method, and most are followed by afterEvent. afterEvent closes the window once the
 * chooser is no longer visible: it accepts when a file was chosen and rejects otherwise. While the
 * chooser stays visible, afterEvent calls sync, which copies the chooser's title, name box, lists,
 * drive and select request back into the widgets. m_syncing is set for the length of sync, and the
 * name box handler ignores edits while it is set.
 */
#include "ui/pattern/file_form_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "app/texts.h"
#include "pattern/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

using namespace lorvan::pattern;
namespace {

// Item data role holding a directory row's full path. The shown text is indented, so directory
// clicks read this role and never the text.
constexpr int kPathRole = Qt::UserRole + 1;
// Pixel width shared by the current-directory label, its elision and the directory list's minimum
// width.
constexpr int kCurrentDirWidth = 200;

// A list in which moving with the keyboard (arrows, Home, End, page keys, a
// typed first letter) counts as a click on the item reached.
class ChooserList : public QListWidget {
  public:
    std::function<void(QListWidgetItem*)> onKeyMove;

  protected:
    // Compares the current item before and after the base key handling. Only a real move fires
    // onKeyMove, so Up on the first row does nothing.
    void keyPressEvent(QKeyEvent* event) override {
        QListWidgetItem* before = currentItem();
        QListWidget::keyPressEvent(event);
        QListWidgetItem* now = currentItem();
        if (now && now != before && onKeyMove) onKeyMove(now);
    }
};

} // namespace

// Custom hints with only the title hint, so the frame carries no system buttons.
FileFormDialog::FileFormDialog(FileChooser& chooser, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_chooser(chooser) {
    setObjectName("FileForm");
    setWindowTitle(trText(texts::kChooserTitle));
    auto* grid = new QGridLayout(this);

    auto* nameLabel = new QLabel(trText(texts::kFileNameLabel));
    nameLabel->setObjectName("LAB_FileName");
    m_name = new QLineEdit;
    m_name->setObjectName("Pattern");
    nameLabel->setBuddy(m_name);
    auto* files = new ChooserList;
    m_files = files;
    m_files->setObjectName("File1");
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 1, 0);
    grid->addWidget(m_files, 2, 0, 3, 1);

    auto* dirLabel = new QLabel(trText(texts::kDirectoriesLabel));
    dirLabel->setObjectName("LAB_Directories");
    // Shows the untranslated start text until the first sync.
    m_currentDir = new QLabel(texts::kCurrentDirStart);
    m_currentDir->setObjectName("LAB_CurrentDir");
    m_currentDir->setFixedWidth(kCurrentDirWidth);
    auto* dirs = new ChooserList;
    m_dirs = dirs;
    m_dirs->setObjectName("Dir1");
    dirLabel->setBuddy(m_dirs);
    auto* driveLabel = new QLabel(trText(texts::kDrivesLabel));
    driveLabel->setObjectName("LAB_Drives");
    m_drives = new QComboBox;
    m_drives->setObjectName("Drive1");
    m_drives->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Keeps the combo box wide enough for at least 12 characters.
    m_drives->setMinimumContentsLength(12);
    driveLabel->setBuddy(m_drives);
    grid->addWidget(dirLabel, 0, 1);
    grid->addWidget(m_currentDir, 1, 1);
    grid->addWidget(m_dirs, 2, 1);
    grid->addWidget(driveLabel, 3, 1);
    grid->addWidget(m_drives, 4, 1);

    auto* buttons = new QVBoxLayout;
    m_ok = new QPushButton(trText(texts::kButtonOk));
    m_ok->setObjectName("BTN_Ok");
    // With OK as default and Cancel not auto-default, Enter presses OK even while Cancel has
    // focus.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(trText(texts::kButtonCancel));
    m_cancel->setObjectName("BTN_Cancel");
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 2, 4, 1);
    m_files->setMinimumSize(160, 180);
    m_dirs->setMinimumSize(kCurrentDirWidth, 180);
    // A fixed frame: the window keeps the size its controls need.
    setFixedSize(sizeHint());

    // Typing calls no afterEvent, so the widgets are not refreshed from the chooser on each
    // keystroke.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!m_syncing) m_chooser.Pattern_Change(ss(t));
    });
    // A click on a file, or a step onto it with the keyboard, puts its name
    // into the name box; on a directory it only selects it for "OK".
    const auto fileClicked = [this](QListWidgetItem* item) {
        m_chooser.File1_Click(ss(item->text()));
        afterEvent();
    };
    const auto dirClicked = [this](QListWidgetItem* item) {
        // Sends the stored full path and calls no afterEvent, so the list is not rebuilt and the
        // selection stays.
        m_chooser.Dir1_Click(ss(item->data(kPathRole).toString()));
    };
    files->onKeyMove = fileClicked;
    dirs->onKeyMove = dirClicked;
    // A mouse click and a keyboard move share one handler.
    connect(m_files, &QListWidget::itemClicked, this, fileClicked);
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // afterEvent may close the window here if the chooser turned invisible.
        m_chooser.File1_DblClick(ss(item->text()));
        afterEvent();
    });
    connect(m_dirs, &QListWidget::itemClicked, this, dirClicked);
    connect(m_dirs, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Opening a directory changes what the list shows, so the following sync rebuilds it.
        m_chooser.setDirectory(ss(item->data(kPathRole).toString()));
        afterEvent();
    });
    // `activated` fires only on a user choice, not on the setCurrentText in sync, so sync does not
    // loop back into the chooser.
    connect(m_drives, &QComboBox::activated, this, [this](int index) {
        m_chooser.Drive1_Change(ss(m_drives->itemText(index)));
        afterEvent();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_chooser.BTN_Ok_Click();
        afterEvent();
    });
    // Cancel goes through the overridden reject, the same path as Escape and close.
    connect(m_cancel, &QPushButton::clicked, this, &FileFormDialog::reject);
}

// If the chooser stays visible after BTN_Cancel_Click, the window stays open.
void FileFormDialog::reject() {
    m_chooser.BTN_Cancel_Click();
    afterEvent();
}

void FileFormDialog::afterEvent() {
    if (!m_chooser.visible()) {
        // Calls the base reject, because calling the override would recurse back into this method.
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
    setWindowTitle(trText(m_chooser.title()));
    // Compares first so that an unchanged text keeps its cursor and selection.
    if (m_name->text() != qs(m_chooser.nameBox())) m_name->setText(qs(m_chooser.nameBox()));
    const QString current = qs(m_chooser.currentDir());
    // Elides on the left so the deepest folder stays visible. The full path goes in the tooltip.
    m_currentDir->setText(m_currentDir->fontMetrics().elidedText(current, Qt::ElideLeft, kCurrentDirWidth));
    m_currentDir->setToolTip(current);

    // The lists are filled again only when what they show has changed: an
    // item under the mouse must outlive the first click of a double click,
    // and the keyboard's place in a list stays where it was.
    QStringList files;
    for (const auto& f : m_chooser.files())
        files << qs(f);
    if (files != m_shownFiles) {
        m_files->clear();
        m_files->addItems(files);
        m_shownFiles = files;
    }
    m_files->setEnabled(m_chooser.fileListEnabled());

    // The directory list: the open folders from the root down to the current
    // one, then its subfolders.
    QList<QPair<QString, QString>> dirs; // shown text, full path
    int depth = 0;
    dirs.emplaceBack("/", "/");
    QString path = "/";
    for (const QString& part : current.split('/', Qt::SkipEmptyParts)) {
        // Avoids a double slash below the root.
        path = path == "/" ? "/" + part : path + "/" + part;
        // Example: "/home/ann" gives "/" (/), "  home" (/home), "    ann" (/home/ann). A subfolder
        // "x" then gets six spaces and the path /home/ann/x.
        dirs.emplaceBack(QString(++depth * 2, ' ') + part, path);
    }
    // The last open folder, row 2 in the example above.
    const int currentRow = static_cast<int>(dirs.size()) - 1;
    for (const auto& d : m_chooser.directories())
        dirs.emplaceBack(QString((depth + 1) * 2, ' ') + qs(d),
                         current == "/" ? "/" + qs(d) : current + "/" + qs(d));
    if (dirs != m_shownDirs) {
        m_dirs->clear();
        for (const auto& [label, full] : dirs) {
            auto* item = new QListWidgetItem(label, m_dirs);
            item->setData(kPathRole, full);
        }
        // The row is set only on rebuild, so a clicked directory stays selected.
        m_dirs->setCurrentRow(currentRow);
        m_shownDirs = dirs;
    }

    QStringList drives;
    for (const auto& d : m_chooser.drives())
        drives << qs(d);
    if (drives != m_shownDrives) {
        m_drives->clear();
        m_drives->addItems(drives);
        m_shownDrives = drives;
    }
    // Set on every sync. This fires no `activated` signal.
    m_drives->setCurrentText(qs(m_chooser.currentDrive()));

    if (m_chooser.takeSelectRequest()) {
        m_name->selectAll();
        // Focus is given only while the window is shown.
        if (isVisible()) m_name->setFocus();
    }
    m_syncing = false;
}

} // namespace lorvan::ui
