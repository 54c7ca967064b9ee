/*
 * A colour picker: the palette boxes, a Current box and two buttons sit on a fixed-size body. The
 * body is centred in a window widened to fit its title. A click on a box sets m_choice and
 * Current, and Herstel returns both to m_start. Escape and close either press Herstel or abandon
 * the choice, depending on m_mayAbandon.
 */
#include "ui/pattern/palet_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "app/texts.h"
#include "pattern/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {
namespace {
constexpr int kBodyWidth = 198;
constexpr int kBodyHeight = 214;
} // namespace

void ColourBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qcolor(m_colour));
    p.setPen(Qt::black);
    // Shrunk by one pixel, so the right and bottom border lines fall inside the box.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

PaletDialog::PaletDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("Palet");
    // The boxes and buttons keep their places in a body of their own, in the
    // middle of a window made wider for a long title.
    m_body = new QWidget(this);
    m_body->setObjectName("Body");
    m_body->setFixedSize(kBodyWidth, kBodyHeight);
    setWindowTitle(trText(texts::kPaletCaption));
    // The body exists by now, so the width is fitted to the title at once.
    fitTitle();
    static const int xs[] = {40, 72, 104, 136};
    static const int ys[] = {48, 80, 112, 144};
    // Box i goes to column i%4 and row i/4 of a grid with a 32-pixel step. Box 5, for example,
    // sits at (72, 80).
    for (int i = 0; i < kPaletteSize; ++i) {
        auto* box = new ColourBox(m_body);
        box->setObjectName(QString("Col%1").arg(i));
        box->setGeometry(xs[i % 4], ys[i / 4], 25, 25);
        box->setColour(PaletteColor(i));
        connect(box, &ColourBox::clicked, this, [this, i] { Col_Click(i); });
        m_boxes[i] = box;
    }
    // The caption ends just before the box `Current`, as long as it is.
    auto* label = new QLabel(trText(texts::kPaletCurrentLabel), m_body);
    // Clamped to 100..126 pixels and ending at x=130, 6 pixels before Current. A 80-pixel hint
    // becomes 100 wide, starting at x 30.
    const int labelWidth = std::min(126, std::max(100, label->sizeHint().width()));
    label->setGeometry(130 - labelWidth, 12, labelWidth, 17);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_current = new ColourBox(m_body);
    m_current->setObjectName("Current");
    m_current->setGeometry(136, 8, 25, 25);
    m_ok = new QPushButton(trText(texts::kButtonOk), m_body);
    m_ok->setObjectName("OKBut");
    m_ok->setGeometry(24, 178, 70, 26);
    m_ok->setDefault(true);
    m_herstel = new QPushButton(trText(texts::kButtonReset), m_body);
    m_herstel->setObjectName("HertelBut");
    m_herstel->setGeometry(104, 178, 70, 26);
    // Keeps OK as the Enter button.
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

void PaletDialog::reject() {
    if (m_mayAbandon) {
        m_abandoned = true;
        QDialog::reject();
        return;
    }
    // Without abandon, Escape resets the choice instead of closing.
    HertelBut_Click(); // Escape presses "Herstel"
}

void PaletDialog::closeEvent(QCloseEvent* event) {
    // Without a control box the window is left through "OK" only, unless
    // its caller lets the knitter abandon the choice.
    if (m_mayAbandon && isVisible()) {
        // The close is always refused; with abandon allowed it runs reject instead.
        event->ignore();
        reject();
        return;
    }
    event->ignore();
}

void PaletDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A new title or font can change the width the title needs.
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange) fitTitle();
}

void PaletDialog::fitTitle() {
    // Does nothing until the body exists.
    if (!m_body) return;
    // Example: a title needing 260 pixels makes the window 260 wide and moves the body to x 31.
    const int width = std::max(kBodyWidth, titleBarWidth(*this));
    setFixedSize(width, kBodyHeight);
    m_body->move((width - kBodyWidth) / 2, 0);
}

} // namespace lorvan::ui
