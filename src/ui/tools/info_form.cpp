/*
 * Builds the about box with an information icon, a large red title and two plain-text memory lines
 * above an OK button, and lets the caller put the texts in and then show it. fill sets the caption
 * and the three labels and then fixes the window at the size they need, so it is called before
 * run. run clears the close-box flag, shows the box modally and reports whether closeEvent fired
 * in the meantime. OK goes through accept, which hides the dialog without a close event, so it
 * leaves the flag false.
 */
#include "ui/tools/info_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "tools/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

InfoFormDialog::InfoFormDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("InfoForm");
    auto* grid = new QGridLayout(this);
    auto* picture = new QLabel;
    picture->setObjectName("Picture1");
    picture->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    grid->addWidget(picture, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    m_label1 = new QLabel;
    m_label1->setObjectName("Label1");
    m_label1->setAlignment(Qt::AlignCenter);
    QFont big = m_label1->font();
    // Eight points larger than the label's default font, so the title stands out from the memory
    // lines.
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    m_label1->setFont(big);
    m_label1->setStyleSheet("color: #c00000;");
    grid->addWidget(m_label1, 0, 1);
    m_physMem = new QLabel;
    m_physMem->setObjectName("PhysMem");
    m_memcap = new QLabel;
    m_memcap->setObjectName("Memcap");
    // The labels keep their blanks: "Vrij geheugen" is followed by four.
    for (QLabel* l : {m_physMem, m_memcap})
        l->setTextFormat(Qt::PlainText);
    grid->addWidget(m_physMem, 1, 1);
    grid->addWidget(m_memcap, 2, 1);
    auto* ok = new QPushButton(trText(texts::kAboutOk));
    ok->setObjectName("Command1");
    ok->setDefault(true);
    grid->addWidget(ok, 3, 1, Qt::AlignRight);
    // "OK" is the default and the cancel button: Enter and Escape hide the box.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void InfoFormDialog::fill(const InfoFormRequest& texts) {
    setWindowTitle(qs(texts.caption));
    m_label1->setText(qs(texts.Label1));
    m_physMem->setText(qs(texts.PhysMem));
    m_memcap->setText(qs(texts.Memcap));
    // adjustSize first lets the layout take the new texts' sizes; setFixedSize then pins that
    // size, so the box follows each fill but cannot be resized by hand.
    adjustSize();
    setFixedSize(sizeHint());
}

bool InfoFormDialog::run() {
    // Reset on every run, so a close box used the time before does not count again.
    m_closedByBox = false;
    exec();
    return m_closedByBox;
}

QLabel* InfoFormDialog::label(const char* objectName) const {
    // findChild gives null when no label has that object name.
    return findChild<QLabel*>(objectName);
}

void InfoFormDialog::closeEvent(QCloseEvent* event) {
    m_closedByBox = true;
    QDialog::closeEvent(event);
}

} // namespace lorvan::ui
