#include "ui/link/rec_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "link/texts.h"
#include "model/palette.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {
namespace {
constexpr int kStripWidth = 258;
constexpr int kStripHeight = 18;
constexpr int kPixelsPerBlock = 8;
constexpr int kBarHeight = 16;

QColor paletteQColor(int index) {
    const Rgb c = PaletteColor(index);
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
} // namespace

ProgressStrip::ProgressStrip(QWidget* parent)
    : QWidget(parent), m_picture(kStripWidth, kStripHeight, QImage::Format_RGB32) {
    setObjectName("Picture1");
    setFixedSize(kStripWidth, kStripHeight);
    m_picture.fill(Qt::white);
}

void ProgressStrip::showBlock(int block) {
    if (block < 0) return;
    QPainter p(&m_picture);
    p.fillRect(QRect(0, 0, kPixelsPerBlock * (block + 1), kBarHeight), paletteQColor(9));
    p.end();
    repaint(); // now, not when the event loop gets round to it
}

int ProgressStrip::filledWidth() const {
    const QRgb fill = paletteQColor(9).rgb();
    int w = 0;
    while (w < m_picture.width() && m_picture.pixel(w, 0) == fill)
        ++w;
    return w;
}

void ProgressStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

RecForm::RecForm(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_main(mainWindow) {
    setObjectName("RecForm");
    setWindowTitle(trText(texts::kRecFormCaption));
    // The main window takes no commands while a transfer runs; this window
    // itself stays usable, and the transfer goes on without waiting for it.
    setWindowModality(Qt::ApplicationModal);

    m_label1 = new QLabel(this);
    m_label1->setObjectName("Label1");
    m_label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_label1->setWordWrap(true);
    m_label1->setMinimumHeight(40);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label2 = new QLabel(trText(texts::kRecFormStatus), this);
    m_label2->setObjectName("Label2");
    m_picture1 = new ProgressStrip(this);
    m_stopButt = new QPushButton(trText(texts::kRecFormStop), this);
    m_stopButt->setObjectName("StopButt");
    m_stopButt->setDefault(true); // Enter presses it, and so does Escape (reject)
    connect(m_stopButt, &QPushButton::clicked, this, &RecForm::RecForm_StopButt_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_label2);
    layout->addWidget(m_picture1);
    layout->addWidget(m_stopButt, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed border
    // Wide enough for the title in the title bar.
    const QMargins margins = layout->contentsMargins();
    m_label1->setMinimumWidth(std::max(kStripWidth, titleBarWidth(*this) - margins.left() - margins.right()));
}

void RecForm::RecForm_StopButt_Click() {
    if (m_stop) m_stop();
}

void RecForm::reject() {
    RecForm_StopButt_Click();
}

void RecForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isVisible()) RecForm_StopButt_Click();
}

void RecForm::showCentred() {
    ensurePolished();
    layout()->activate();
    adjustSize();
    show();
    // Placed once shown, when the size of its frame is known.
    centreOver(this, m_main);
    raise();
    activateWindow();
}

void RecForm::setInstruction(const std::string& text) {
    m_label1->setText(trText(text));
    m_label1->repaint();
}

void RecForm::showProgress(int block) {
    m_picture1->showBlock(block);
}

void RecForm::hide() {
    QDialog::hide();
}

} // namespace lorvan::ui
