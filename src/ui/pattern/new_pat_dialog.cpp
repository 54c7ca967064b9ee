/*
 * Asks for stitches and rows in two line edits, each wrapped in a NumberBox. OK passes both texts
 * and the rows box's focus count to checkNewPat. That check decides the warning, the focus and the
 * acceptance. Accepted values are stored before the dialog accepts. prepare fills the boxes before
 * each showing.
 */
#include "ui/pattern/new_pat_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/texts.h"
#include "common/text_format.h"
#include "pattern/new_pat.h"
#include "pattern/texts.h"
#include "ui/app/number_box.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

using namespace lorvan::pattern;

NewPatDialog::NewPatDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_prompter(prompter) {
    setObjectName("NewPat");
    setWindowTitle(trText(texts::kNewPatCaption));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(trText(texts::kNewPatPrompt)), 0, 0, 1, 2);
    grid->addWidget(new QLabel(trText(texts::kNewPatStitchesLabel)), 1, 0);
    m_steken = new QLineEdit;
    m_steken->setObjectName("Steken");
    m_steken->setToolTip(trText(texts::kNewPatStitchesTip));
    grid->addWidget(m_steken, 1, 1);
    grid->addWidget(new QLabel(trText(texts::kNewPatRowsLabel)), 2, 0);
    m_toeren = new QLineEdit;
    m_toeren->setObjectName("Toeren");
    m_toeren->setToolTip(trText(texts::kNewPatRowsTip));
    grid->addWidget(m_toeren, 2, 1);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(trText(texts::kButtonOk));
    m_ok->setObjectName("OK");
    m_ok->setToolTip(trText(texts::kNewPatOkTip));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(trText(texts::kButtonCancel));
    m_cancel->setObjectName("Annuleer");
    m_cancel->setToolTip(trText(texts::kNewPatCancelTip));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // Only the rows box is kept, because its focus count feeds the check.
    new NumberBox(m_steken, m_prompter);
    m_toerenBox = new NumberBox(m_toeren, m_prompter);
    connect(m_ok, &QPushButton::clicked, this, &NewPatDialog::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

void NewPatDialog::prepare(int stitches, int rows) {
    m_steken->setText(qs(Str(stitches)));
    m_toeren->setText(qs(Str(rows)));
    // Each showing starts counting focus from zero.
    m_toerenBox->resetFocusCount();
    m_steken->setFocus();
    // Selects up to 10 characters, covering the number text.
    m_steken->setSelection(0, 10);
}

int NewPatDialog::toerenFocusCount() const {
    return m_toerenBox->focusCount();
}

void NewPatDialog::okClicked() {
    const NewPatCheck r = checkNewPat(ss(m_steken->text()), ss(m_toeren->text()), m_toerenBox->focusCount());
    // The warning comes before the focus moves.
    if (!r.warning.empty()) warn(m_prompter, r.warning);
    if (r.focus == NewPatFocus::Steken) m_steken->setFocus();
    if (r.focus == NewPatFocus::Toeren) m_toeren->setFocus();
    // Refused input leaves the window open with the earlier stored values.
    if (!r.accepted) return;
    m_stitches = r.stitches;
    m_rows = r.rows;
    accept();
}

} // namespace lorvan::ui
