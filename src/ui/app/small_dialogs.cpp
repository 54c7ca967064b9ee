#include "ui/app/small_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/texts.h"
#include "common/text_format.h"
#include "pattern/new_pat.h"
#include "pattern/texts.h"
#include "sendfile/texts.h"
#include "tools/gauge.h"
#include "tools/texts.h"
#include "ui/app/number_box.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

using namespace lorvan::pattern;

RasterInstDialog::RasterInstDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("RasterInst");
    setWindowTitle(trText(texts::kRasterCaption));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(trText(texts::kRasterFrame));
    auto* inner = new QVBoxLayout(frame);
    const char* objects[] = {"R_Zwart", "R_Grijs", "R_Wit", "R_geen"};
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QRadioButton(trText(texts::kRasterOptions[i]));
        m_options[i]->setObjectName(objects[i]);
        inner->addWidget(m_options[i]);
        connect(m_options[i], &QRadioButton::clicked, this, [this, i] { m_type = i; });
    }
    layout->addWidget(frame);
    auto* ok = new QPushButton(trText(texts::kRasterOk));
    ok->setObjectName("Command1");
    ok->setDefault(true);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(sizeHint());
}

void RasterInstDialog::setType(int type) {
    m_type = type;
    if (type >= 0 && type < 4) m_options[type]->setChecked(true);
}

// Escape, the close box and "Annuleer" reject the window: the gauge stays
// as it was.
XYFactDialog::XYFactDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_prompter(prompter) {
    setObjectName("XYFact");
    setWindowTitle(trText(texts::kGaugeCaption));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(trText(texts::kGaugeIntro)), 0, 0, 1, 2);
    grid->addWidget(new QLabel(trText(texts::kGaugeStitchesLabel)), 1, 0);
    m_steken = new QLineEdit;
    m_steken->setObjectName("Steken");
    grid->addWidget(m_steken, 1, 1);
    grid->addWidget(new QLabel(trText(texts::kGaugeRowsLabel)), 2, 0);
    m_toeren = new QLineEdit;
    m_toeren->setObjectName("Toeren");
    grid->addWidget(m_toeren, 2, 1);
    auto* ok = new QPushButton(trText(texts::kGaugeOk));
    ok->setObjectName("OKbutt");
    ok->setDefault(true);
    auto* herstel = new QPushButton(trText(texts::kGaugeReset));
    herstel->setObjectName("Herstbutt");
    herstel->setAutoDefault(false);
    auto* cancel = new QPushButton(trText(texts::kButtonCancel));
    cancel->setObjectName("Annuleer");
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(herstel);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // At most three digits per box as they are typed (the leading blank does
    // not count); a pasted text is held to the same.
    const NumberBox::KeyRule threeDigits = tools::gaugeKeyAccepted;
    new NumberBox(m_steken, m_prompter, threeDigits);
    m_toerenBox = new NumberBox(m_toeren, m_prompter, threeDigits);
    for (QLineEdit* box : {m_steken, m_toeren})
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(" *[0-9]{0,3}"), box));
    connect(ok, &QPushButton::clicked, this, &XYFactDialog::okClicked);
    connect(herstel, &QPushButton::clicked, this, &XYFactDialog::Herstbutt_Click);
    connect(cancel, &QPushButton::clicked, this, &XYFactDialog::reject);
    // Room for the title in the title bar; the heading has its own from
    // the layout.
    setMinimumWidth(titleBarWidth(*this));
}

void XYFactDialog::prepare(int stitches, int rows) {
    m_stitches = stitches;
    m_rows = rows;
    m_steken->setText(qs(tools::gaugeBoxText(stitches)));
    m_toeren->setText(qs(tools::gaugeBoxText(rows)));
    // The window is kept between openings and would give the focus back to
    // the box that had it last: every opening starts in `Steken`, so that
    // stitches Tab rows Enter fills the boxes in their order.
    m_steken->setFocus();
    m_toerenBox->resetFocusCount();
}

int XYFactDialog::toerenFocusCount() const {
    return m_toerenBox->focusCount();
}

void XYFactDialog::Herstbutt_Click() {
    prepare(m_stitches, m_rows);
}

void XYFactDialog::okClicked() {
    const tools::GaugeCheck check =
        tools::checkGauge(ss(m_steken->text()), ss(m_toeren->text()), m_toerenBox->focusCount());
    if (check.warning) warn(m_prompter, check.warning);
    if (!check.accepted) {
        (check.focus == tools::GaugeFocus::Steken ? m_steken : m_toeren)->setFocus();
        return;
    }
    m_stitches = check.gauge.StitchesPer10cm;
    m_rows = check.gauge.RowsPer10cm;
    accept();
}

} // namespace lorvan::ui
