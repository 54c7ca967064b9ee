#include "ui/app/small_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/texts.h"
#include "common/text_format.h"
#include "pattern/new_pat.h"
#include "tools/texts.h"
#include "ui/app/number_box.h"
#include "ui/app/qt_util.h"

namespace lorvan::ui {

using namespace lorvan::pattern;

RasterInstDialog::RasterInstDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("RasterInst");
    setWindowTitle(texts::kRasterInstCaption);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(texts::kRasterInstFrame);
    auto* inner = new QVBoxLayout(frame);
    const char* names[] = {texts::kRasterBlack, texts::kRasterGrey, texts::kRasterWhite, texts::kRasterNone};
    const char* objects[] = {"R_Zwart", "R_Grijs", "R_Wit", "R_geen"};
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QRadioButton(names[i]);
        m_options[i]->setObjectName(objects[i]);
        inner->addWidget(m_options[i]);
        connect(m_options[i], &QRadioButton::clicked, this, [this, i] { m_type = i; });
    }
    layout->addWidget(frame);
    auto* ok = new QPushButton(texts::kButtonOk);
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

XYFactDialog::XYFactDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_prompter(prompter) {
    setObjectName("XYFact");
    setWindowTitle(texts::kXYFactCaption);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(texts::kXYFactPrompt), 0, 0, 1, 2);
    grid->addWidget(new QLabel(texts::kXYFactStitchesLabel), 1, 0);
    m_steken = new QLineEdit;
    m_steken->setObjectName("Steken");
    grid->addWidget(m_steken, 1, 1);
    grid->addWidget(new QLabel(texts::kXYFactRowsLabel), 2, 0);
    m_toeren = new QLineEdit;
    m_toeren->setObjectName("Toeren");
    grid->addWidget(m_toeren, 2, 1);
    auto* ok = new QPushButton(texts::kButtonOk);
    ok->setObjectName("OKbutt");
    ok->setDefault(true);
    auto* herstel = new QPushButton(texts::kButtonReset);
    herstel->setObjectName("Herstbutt");
    herstel->setAutoDefault(false);
    grid->addWidget(ok, 3, 0);
    grid->addWidget(herstel, 3, 1);
    new NumberBox(m_steken, m_prompter);
    m_toerenBox = new NumberBox(m_toeren, m_prompter);
    connect(ok, &QPushButton::clicked, this, &XYFactDialog::okClicked);
    connect(herstel, &QPushButton::clicked, this, &XYFactDialog::reject);
}

void XYFactDialog::prepare(int stitches, int rows) {
    m_stitches = stitches;
    m_rows = rows;
    m_steken->setText(qs(Str(stitches)));
    m_toeren->setText(qs(Str(rows)));
    m_toerenBox->resetFocusCount();
}

void XYFactDialog::reject() {
    prepare(m_stitches, m_rows);
}

void XYFactDialog::okClicked() {
    const int s = leadingNumber(ss(m_steken->text()));
    const int r = leadingNumber(ss(m_toeren->text()));
    if (s == 0) {
        warn(m_prompter, texts::kGaugeStitchesZero);
        m_steken->setFocus();
        return;
    }
    if (r == 0) {
        if (m_toerenBox->focusCount() > 0) warn(m_prompter, texts::kGaugeRowsZero);
        m_toeren->setFocus();
        return;
    }
    m_stitches = s;
    m_rows = r;
    accept();
}

} // namespace lorvan::ui
