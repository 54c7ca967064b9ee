/*
 * Builds the print query window from three group boxes (option check boxes, the pattern's data
 * labels, one line of extra text) and a row of three buttons, and is filled and read in two steps.
 * `load` resets the options and the text and sets the labels before each showing. `run` opens the
 * window modally and, only when it was accepted, copies the boxes, the text and the printer-or-PDF
 * choice into a `PrintQryResult`. The OK and PDF buttons differ only in the `m_toPdf` flag they
 * set before accepting. `option` and `label` find widgets by the object names given here.
 */
#include "ui/print/print_qry_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "print/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

PrintQryDialog::PrintQryDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("PrintQry");
    setWindowTitle(trText(texts::kPrintCaption));
    auto* layout = new QVBoxLayout(this);

    auto* options = new QGroupBox(trText(texts::kPrintOptionsFrame));
    auto* optionsLayout = new QHBoxLayout(options);
    // Each box gets the object name that `option` later looks up; the lambda holds `optionsLayout`
    // by reference, so it is only used inside this constructor.
    auto check = [&](const char* caption, const char* name) {
        auto* box = new QCheckBox(trText(caption));
        box->setObjectName(name);
        optionsLayout->addWidget(box);
        return box;
    };
    m_raster = check(texts::kPrintRaster, "Print_Raster");
    m_opSchaal = check(texts::kPrintOpSchaal, "Print_OpSchaal");
    m_arceer = check(texts::kPrintArceer, "Print_Arceer");
    m_nummers = check(texts::kPrintNumbers, "Print_Nummers");
    m_sleutel = check(texts::kPrintKey, "Print_Sleutel");
    layout->addWidget(options);

    auto* data = new QGroupBox(trText(texts::kPrintDataFrame));
    auto* dataLayout = new QVBoxLayout(data);
    auto label = [&](const char* name) {
        auto* l = new QLabel;
        l->setObjectName(name);
        // Pattern data is shown literally, never read as rich text.
        l->setTextFormat(Qt::PlainText);
        dataLayout->addWidget(l);
        return l;
    };
    m_patname = label("Print_Patname");
    m_patOrg = label("Print_PatOrg");
    m_patsize = label("Print_Patsize");
    m_dateTime = label("Print_DateTime");
    layout->addWidget(data);

    auto* extra = new QGroupBox(trText(texts::kPrintTextFrame));
    auto* extraLayout = new QVBoxLayout(extra);
    m_text = new QLineEdit;
    m_text->setObjectName("Print_text");
    m_text->setMinimumWidth(320);
    extraLayout->addWidget(m_text);
    layout->addWidget(extra);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(trText(texts::kPrintOk));
    ok->setObjectName("OKButt");
    // Only OK is a default button; PDF and Cancel have auto-default off, so Enter prints even when
    // one of them has the focus.
    ok->setDefault(true);
    auto* pdf = new QPushButton(trText(texts::kPrintPdf));
    pdf->setObjectName("PdfButt");
    pdf->setAutoDefault(false);
    auto* cancel = new QPushButton(trText(texts::kPrintCancel));
    cancel->setObjectName("StopButt");
    cancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(pdf);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The flag is set before `accept`, so `run` reads the right choice once `exec` returns.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_toPdf = false;
        accept();
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        m_toPdf = true;
        accept();
    });
    // Rejection skips all reading in `run`, which then returns `r` as it was constructed.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintQryDialog::load(const PrintQryRequest& labels) {
    for (QCheckBox* box : {m_raster, m_opSchaal, m_arceer, m_nummers, m_sleutel})
        box->setChecked(false);
    m_text->clear();
    m_patname->setText(qs(labels.Print_Patname));
    m_patOrg->setText(qs(labels.Print_PatOrg));
    m_patsize->setText(qs(labels.Print_Patsize));
    m_dateTime->setText(qs(labels.Print_DateTime));
    // A PDF choice from the last showing must not carry over to this one.
    m_toPdf = false;
    // The labels' new texts change the size hint; the window is first fitted to them, then fixed
    // at that size so it cannot be resized.
    adjustSize();
    setFixedSize(sizeHint());
}

PrintQryResult PrintQryDialog::run() {
    PrintQryResult r;
    // The focus starts in the text line, so typing goes straight into the extra text.
    m_text->setFocus();
    // Anything but an accept (Cancel, Escape) returns before any widget is read; only here does
    // `PrintCancelled` become false.
    if (exec() != QDialog::Accepted) return r;
    r.PrintCancelled = false;
    r.raster = m_raster->isChecked();
    r.toScale = m_opSchaal->isChecked();
    r.hatched = m_arceer->isChecked();
    r.numbers = m_nummers->isChecked();
    r.key = m_sleutel->isChecked();
    r.Print_text = ss(m_text->text());
    r.toPdf = m_toPdf;
    return r;
}

QCheckBox* PrintQryDialog::option(const char* objectName) const {
    // `findChild` returns nullptr when no check box carries that name.
    return findChild<QCheckBox*>(objectName);
}

QLabel* PrintQryDialog::label(const char* objectName) const {
    return findChild<QLabel*>(objectName);
}

} // namespace lorvan::ui
