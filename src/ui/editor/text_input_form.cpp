/*
 * A dialog for typing a text for the pattern. The knitter picks a typeface from the given families
 * (system fonts and stitch alphabets) and a size from a fixed list, and sees the text's width and
 * height read out against the pattern's size. Form_Load fills the boxes from a request. The list
 * and text handlers then keep m_fontName and m_fontSize current and redo the read-outs through the
 * TextRasteriser. OK copies the choices into m_result; reject resets it with Cancelled set.
 */
#include "ui/editor/text_input_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/texts.h"
#include "editor/stitch_alphabets.h"
#include "editor/text_stamp.h"
#include "editor/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {
namespace {

QLabel* label(const char* text) {
    return new QLabel(trText(text));
}

// The core picks a palette colour for each read-out, and the label gets it through a style sheet.
void showReadout(QLabel* target, const editor::SizeReadout& r) {
    target->setText(qs(r.text));
    target->setStyleSheet(QString("QLabel { color: %1; }").arg(qcolor(PaletteColor(r.paletteIndex)).name()));
}

} // namespace

TextInputForm::TextInputForm(TextRasteriser& text, QStringList families, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_textFont(text), m_families(std::move(families)) {
    setObjectName("TextInput");
    setWindowTitle(trText(texts::kTextInputCaption));

    // Laid out from its texts, so that every caption has its room in either
    // language and in the desktop's font: the text box, the two size
    // read-outs, then the typeface list, the sizes and the sample side by
    // side under their captions, and the buttons.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(texts::kTextTypeHere));
    m_text1 = new QLineEdit;
    m_text1->setObjectName("Text1");
    m_text1->setMinimumWidth(353);
    layout->addWidget(m_text1);

    auto* sizes = new QGridLayout;
    const auto readout = [](const char* name) {
        auto* l = new QLabel;
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(40);
        return l;
    };
    m_tb = readout("Tb");
    m_th = readout("Th");
    sizes->addWidget(label(texts::kTextWidthLabel), 0, 0);
    sizes->addWidget(m_tb, 0, 1);
    sizes->addWidget(label(texts::kTextHeightLabel), 1, 0);
    sizes->addWidget(m_th, 1, 1);
    sizes->setColumnStretch(2, 1);
    layout->addLayout(sizes);

    auto* lists = new QGridLayout;
    lists->addWidget(label(texts::kTextFontLabel), 0, 0);
    m_list1 = new QListWidget;
    m_list1->setObjectName("List1");
    m_list1->setFixedSize(200, 110);
    lists->addWidget(m_list1, 1, 0);
    QLabel* sizeLabel = label(texts::kTextSizeLabel);
    lists->addWidget(sizeLabel, 0, 1);
    m_sizes = new QListWidget;
    m_sizes->setObjectName("Fontgrootte");
    // The size list is at least as wide as its caption, so a longer caption in the other language
    // is not cut off; otherwise it is 50 pixels.
    m_sizes->setFixedSize(std::max(50, sizeLabel->sizeHint().width()), 110);
    lists->addWidget(m_sizes, 1, 1);
    lists->addWidget(label(texts::kTextPreviewLabel), 0, 2);
    m_voorbeeld = new QLabel;
    m_voorbeeld->setObjectName("Voorbeeld");
    m_voorbeeld->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_voorbeeld->setAlignment(Qt::AlignCenter);
    m_voorbeeld->setFixedSize(87, 60);
    lists->addWidget(m_voorbeeld, 1, 2, Qt::AlignTop);
    lists->setColumnStretch(3, 1);
    layout->addLayout(lists);

    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(trText(texts::kTextOkButton));
    m_ok->setObjectName("OKButt");
    m_ok->setMinimumWidth(80);
    m_ok->setDefault(true);
    m_wis = new QPushButton(trText(texts::kTextClearButton));
    m_wis->setObjectName("Wisbutt");
    m_wis->setMinimumWidth(80);
    m_wis->setAutoDefault(false);
    m_cancel = new QPushButton(trText(texts::kButtonCancel));
    m_cancel->setObjectName("Annuleer");
    m_cancel->setMinimumWidth(80);
    m_cancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_wis);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    // The room the title needs in the title bar, too.
    layout->activate();
    // activate() makes sizeHint reflect the finished layout. The window is fixed to that size,
    // widened when the title needs more room in the title bar.
    setFixedSize(sizeHint().expandedTo(QSize(titleBarWidth(*this), 0)));

    connect(m_text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(m_sizes, &QListWidget::currentRowChanged, this, [this] { Fontgrootte_Click(); });
    connect(m_list1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { OKButt_Click(); });
    connect(m_wis, &QPushButton::clicked, this, [this] { Wisbutt_Click(); });
    connect(m_cancel, &QPushButton::clicked, this, &TextInputForm::reject);
}

void TextInputForm::Form_Load(const TextInputRequest& request) {
    // While m_formLoading is set, the handlers below do not move the focus; the text box gets it
    // once, at the end.
    m_formLoading = true;
    m_patWidth = request.PatWidth;
    m_patHeight = request.PatHeight;
    m_fontName = request.TextFontName;
    m_fontSize = editor::fontSizeForIndex(request.TextSizeIndex);
    {
        // Blocking the signal keeps the clearing from triggering a measurement; the read-out for
        // an empty text follows directly.
        const QSignalBlocker block(m_text1);
        m_text1->clear();
    }
    readOut(QString());

    m_sizes->blockSignals(true);
    m_sizes->clear();
    for (const std::string& entry : editor::fontSizeEntries())
        m_sizes->addItem(qs(entry));
    m_sizes->blockSignals(false);
    // Setting -1 first means the next setCurrentRow is a real change and emits currentRowChanged,
    // so Fontgrootte_Click runs now that signals are back on. The clamp turns an index past the
    // end into the last size and a negative one into the first.
    m_sizes->setCurrentRow(-1);
    m_sizes->setCurrentRow(std::clamp(request.TextSizeIndex, 0, editor::kFontSizeCount - 1));

    m_list1->blockSignals(true);
    m_list1->clear();
    // The stitch alphabets under their names in the knitter's language.
    for (const QString& family : m_families)
        m_list1->addItem(editor::findStitchAlphabet(ss(family)) ? trText(ss(family)) : family);
    m_list1->blockSignals(false);
    // The typeface of the state, where the list holds it; else the entry at
    // its index (the system's fonts can change between two runs).
    int row = static_cast<int>(m_families.indexOf(qs(request.TextFontName)));
    // For example, a stored name that is no longer among the families selects the row at
    // TextFontIndex 2 when there are three families; with TextFontIndex 5 it selects row 0.
    if (row < 0) row = request.TextFontIndex < m_families.size() ? request.TextFontIndex : 0;
    m_list1->setCurrentRow(-1);
    if (!m_families.isEmpty()) m_list1->setCurrentRow(row);

    showSample();
    m_text1->setText(qs(request.TextContent));
    // An empty request text leaves the cleared box unchanged, so no textChanged is sent;
    // Text1_Change is called directly so both read-outs are redone.
    Text1_Change();
    m_formLoading = false;
    m_text1->setFocus();
}

// heightOf is measured for the height read-out and the whole box text for the width read-out, both
// in the current typeface and size. Each is then compared with the pattern's height or width.
void TextInputForm::readOut(const QString& heightOf) {
    const TextExtent height = m_textFont.measure(m_fontName, m_fontSize, ss(heightOf));
    const TextExtent width = m_textFont.measure(m_fontName, m_fontSize, ss(m_text1->text()));
    showReadout(m_th, editor::sizeReadout(height.height, m_patHeight));
    showReadout(m_tb, editor::sizeReadout(width.width, m_patWidth));
}

void TextInputForm::Text1_Change() {
    readOut(m_text1->text());
}

void TextInputForm::Fontgrootte_Click() {
    const int row = m_sizes->currentRow();
    if (row < 0) return;
    m_fontSize = editor::fontSizeForIndex(row);
    // After a size or typeface change, the height is read out for "A" rather than for the typed
    // text.
    readOut("A");
    if (!m_formLoading) m_text1->setFocus();
}

void TextInputForm::List1_Click() {
    const int row = m_list1->currentRow();
    if (row < 0) return;
    m_fontName = ss(m_families.at(row));
    // The sample shows the typeface, always at 18 points.
    QFont sample(m_families.at(row));
    sample.setPixelSize(editor::pointsToPixels(18));
    m_voorbeeld->setFont(sample);
    showSample();
    readOut("A");
    if (!m_formLoading) m_text1->setFocus();
}

void TextInputForm::showSample() {
    const QString sample = QString::fromUtf8(texts::kTextPreviewSample);
    if (!editor::findStitchAlphabet(m_fontName)) {
        m_voorbeeld->setText(sample);
        return;
    }
    // A stitch alphabet has no system font to show it: its stitches, drawn
    // as small squares.
    constexpr int kStitch = 3;
    const GlyphMask mask = m_textFont.render(m_fontName, m_fontSize, ss(sample));
    // Each mask cell becomes a kStitch by kStitch block, so a 10×7 mask gives a 30×21 image. The
    // max keeps an empty mask from giving an empty image; it gives a 1×1 transparent one.
    QImage image(std::max(1, mask.width * kStitch), std::max(1, mask.height * kStitch),
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y))
                for (int dy = 0; dy < kStitch; ++dy)
                    for (int dx = 0; dx < kStitch; ++dx)
                        image.setPixel(x * kStitch + dx, y * kStitch + dy, qRgb(0, 0, 0));
    m_voorbeeld->setPixmap(QPixmap::fromImage(image));
}

void TextInputForm::OKButt_Click() {
    m_result.TextContent = ss(m_text1->text());
    // TextReady tells whether anything was typed, and the text is copied either way. A list with
    // no selection (row -1) is stored as index 0.
    m_result.TextReady = !m_text1->text().isEmpty();
    m_result.TextSizeIndex = std::max(0, m_sizes->currentRow());
    m_result.TextFontIndex = std::max(0, m_list1->currentRow());
    m_result.TextFontName = m_fontName;
    m_result.TextFontSize = m_fontSize;
    m_result.Cancelled = false;
    accept();
}

void TextInputForm::Wisbutt_Click() {
    m_text1->clear();
    if (!m_formLoading) m_text1->setFocus();
}

void TextInputForm::reject() {
    // Cancel, Escape and the close box all end here. The result goes back to its defaults, so
    // nothing from an earlier OK is left in it.
    m_result = TextInputResult{};
    m_result.Cancelled = true;
    QDialog::reject();
}

} // namespace lorvan::ui
