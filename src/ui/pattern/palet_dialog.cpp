#include "ui/pattern/palet_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/texts.h"
#include "pattern/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

void ColourBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qcolor(m_colour));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

PaletDialog::PaletDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("Palet");
    setWindowTitle(trText(texts::kPaletCaption));
    setFixedSize(198, 214);
    static const int xs[] = {40, 72, 104, 136};
    static const int ys[] = {48, 80, 112, 144};
    for (int i = 0; i < kPaletteSize; ++i) {
        auto* box = new ColourBox(this);
        box->setObjectName(QString("Col%1").arg(i));
        box->setGeometry(xs[i % 4], ys[i / 4], 25, 25);
        box->setColour(PaletteColor(i));
        connect(box, &ColourBox::clicked, this, [this, i] { Col_Click(i); });
        m_boxes[i] = box;
    }
    auto* label = new QLabel(trText(texts::kPaletCurrentLabel), this);
    label->setGeometry(30, 12, 100, 17);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_current = new ColourBox(this);
    m_current->setObjectName("Current");
    m_current->setGeometry(136, 8, 25, 25);
    m_ok = new QPushButton(trText(texts::kButtonOk), this);
    m_ok->setObjectName("OKBut");
    m_ok->setGeometry(24, 178, 70, 26);
    m_ok->setDefault(true);
    m_herstel = new QPushButton(trText(texts::kButtonReset), this);
    m_herstel->setObjectName("HertelBut");
    m_herstel->setGeometry(104, 178, 70, 26);
    m_herstel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &PaletDialog::OKBut_Click);
    connect(m_herstel, &QPushButton::clicked, this, &PaletDialog::HertelBut_Click);
}

void PaletDialog::setCurrent(Rgb c) {
    m_current->setColour(c);
}

void PaletDialog::Col_Click(int index) {
    m_choice = m_boxes[index]->colour();
    m_current->setColour(m_choice);
}

void PaletDialog::HertelBut_Click() {
    m_choice = m_start;
    m_current->setColour(m_choice);
}

void PaletDialog::closeEvent(QCloseEvent* event) {
    // Without a control box the window is left through "OK" only.
    event->ignore();
}

} // namespace lorvan::ui
