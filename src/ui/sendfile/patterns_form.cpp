/*
 * Shows the patterns of a `PatternsRequest` as one list line each under a heading, both in a
 * fixed-width font, and turns the chosen line into the pattern's slot number. The request is
 * copied into the form, so `OKButt_Click` can later check the row count and read the slot at the
 * same position as the line. Accepting fills `m_result`; every rejection resets it to a default
 * `PatternsResult`, and `runPatternsForm` returns it either way once the modal loop ends. Refusals
 * go through the prompter when one was given, else through a message box of the form's own.
 */
#include "ui/sendfile/patterns_form.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/texts.h"
#include "sendfile/patterns_list.h"
#include "sendfile/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

using namespace lorvan::sendfile;

PatternsForm::PatternsForm(const PatternsRequest& request, Prompter* prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_request(request),
      m_prompter(prompter) {
    setObjectName("Patterns");
    setWindowTitle(trText(texts::kPatternsCaption));
    setModal(true);
    // The columns line up in a font whose characters are all equally wide.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    m_label = new QLabel(trText(texts::kPatternsHeading), this);
    m_label->setObjectName("Label1");
    m_label->setFont(fixed);
    m_label->setFrameStyle(QFrame::Box | QFrame::Plain);

    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setFont(fixed);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // At most `count` lines and at most `kDirectorySlots`; line i stands for index i of `rows` and
    // `slots`, which `OKButt_Click` relies on.
    for (int i = 0; i < request.count && i < kDirectorySlots; ++i)
        m_list->addItem(qs(request.lines[static_cast<std::size_t>(i)]));
    // The first line starts selected so Enter picks at once; an empty list keeps row -1, which
    // "OK" ignores.
    if (m_list->count() > 0) m_list->setCurrentRow(0);
    // The heading's text starts where the lines' text starts (inside the
    // list's frame and its items' text margin), so that the numbers stand
    // under their headings.
    const int textMargin = m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
    m_label->setMargin(0);
    // The indent is the list's frame plus the item text margin, less the label's own frame, never
    // below 0; with a list frame of 2, a margin of 3 and a label frame of 1 the heading text moves
    // 4 pixels right.
    m_label->setIndent(std::max(0, m_list->frameWidth() + textMargin - m_label->frameWidth()));

    m_ok = new QPushButton(trText(texts::kButtonOk), this);
    m_ok->setObjectName("OKButt");
    m_ok->setDefault(true);
    m_stop = new QPushButton(trText(texts::kButtonCancel), this);
    m_stop->setObjectName("StopButt");
    m_stop->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &PatternsForm::OKButt_Click);
    connect(m_stop, &QPushButton::clicked, this, &PatternsForm::StopButt_Click);
    // A double click runs the same checks as "OK".
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { OKButt_Click(); });
    setFixedSize(sizeHint());
}

void PatternsForm::refuse(const std::string& text) {
    // With a prompter the message goes there and no box of the form's own is shown.
    if (m_prompter) {
        lorvan::refuse(*m_prompter, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, trText(kAppTitle), displayText(text), QMessageBox::Ok, this);
    box.exec();
}

void PatternsForm::OKButt_Click() {
    const int position = m_list->currentRow();
    // No selection (-1) or a row beyond `count` does nothing and leaves the form open.
    if (position < 0 || position >= m_request.count) return;
    // A pattern with too many rows is refused and the form stays open, so another line can be
    // chosen.
    if (m_request.rows[static_cast<std::size_t>(position)] > kPatternsMaxRows) {
        refuse(texts::kTooManyRows);
        return;
    }
    m_result.Cancelled = false;
    // The slot, not the line's position, is what the caller gets back.
    m_result.ChosenPatNo = m_request.slots[static_cast<std::size_t>(position)];
    accept();
}

void PatternsForm::StopButt_Click() {
    reject();
}

void PatternsForm::reject() {
    // As the override of `reject`, this also runs for Escape and other closes, so any earlier
    // result is wiped.
    m_result = PatternsResult{};
    QDialog::reject();
}

PatternsResult runPatternsForm(QWidget* parent, const PatternsRequest& request, Prompter* prompter) {
    PatternsForm form(request, prompter, parent);
    centreOver(&form, parent);
    // The return value of `exec` is not needed: `m_result` already tells accept from cancel.
    form.exec();
    return form.result();
}

} // namespace lorvan::ui
