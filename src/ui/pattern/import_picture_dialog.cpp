/*
 * A dialog and a preview widget share one ImportPictureForm. changed writes every control into the
 * form's settings, and the form converts them. showValues then copies the form's settings and
 * limits back into the controls and repaints ImportPreview. The preview draws form.preview()
 * scaled to cells of the form's stitch aspect. m_showing keeps the signals raised by showValues'
 * own setters from calling changed again. Yarn buttons call chooseYarn directly and then only
 * redisplay.
 */
#include "ui/pattern/import_picture_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "picture/importer.h"
#include "picture/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

ImportPreview::ImportPreview(ImportPictureForm& form, QWidget* parent) : QWidget(parent), m_form(form) {
    setObjectName("Voorbeeld");
    setMinimumSize(200, 200);
}

// The cell width is limited by the widget's width per stitch or by its height per row divided by
// the aspect. Example: 400x300 pixels, a 100x50 pattern and aspect 0.75 give min(4, 8) = 4, so the
// cell is 4x3. An empty preview gives a null size.
QSizeF ImportPreview::cell() const {
    const PatternGrid& p = m_form.preview();
    if (p.empty()) return {};
    const double aspect = m_form.stitchAspect();
    const double w = std::min(width() / static_cast<double>(p.width()), height() / (p.height() * aspect));
    return {w, w * aspect};
}

// The background is filled first, so an empty preview leaves a blank area.
void ImportPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const PatternGrid& p = m_form.preview();
    if (p.empty()) return;
    const QSizeF c = cell();
    // One pixel per stitch, later stretched to the cell size.
    QImage image(p.width(), p.height(), QImage::Format_RGB32);
    for (int y = 0; y < p.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < p.width(); ++x)
            line[x] = qcolor(p.at(x, y)).rgb();
    }
    // Anchored at the top left. Space beyond the pattern keeps the background.
    const QRectF target(0, 0, c.width() * p.width(), c.height() * p.height());
    painter.drawImage(target, image);
}

ImportPictureDialog::ImportPictureDialog(ImportPictureForm& form, QWidget* parent)
    : QDialog(parent), m_form(form) {
    setObjectName("ImportPicture");
    setWindowTitle(trText(texts::kImportCaption));
    auto* fields = new QFormLayout;
    m_width = new QSpinBox(this);
    m_width->setObjectName("Breedte");
    m_width->setRange(1, 200);
    fields->addRow(trText(texts::kImportWidth), m_width);
    auto* rowsLine = new QHBoxLayout;
    m_rows = new QSpinBox(this);
    m_rows->setObjectName("Toeren");
    // The range is set in showValues, from 2 to the form's maxRows.
    m_rows->setSingleStep(2);
    m_rowsAuto = new QCheckBox(trText(texts::kImportRowsAuto), this);
    m_rowsAuto->setObjectName("ToerenAutomatisch");
    rowsLine->addWidget(m_rows);
    rowsLine->addWidget(m_rowsAuto);
    fields->addRow(trText(texts::kImportRows), rowsLine);
    m_rowsLimit = new QLabel(this);
    m_rowsLimit->setObjectName("ToerenGrens");
    fields->addRow(QString(), m_rowsLimit);
    m_toScale = new QCheckBox(trText(texts::kImportToScale), this);
    m_toScale->setObjectName("Breiverhouding");
    fields->addRow(QString(), m_toScale);
    m_kind = new QComboBox(this);
    m_kind->setObjectName("Breiwijze");
    // The item order is the KnitKind order, because changed and showValues cast the index
    // directly.
    m_kind->addItems(
        {trText(texts::kImportKindTwo), trText(texts::kImportKindChanger), trText(texts::kImportKindMulti)});
    fields->addRow(trText(texts::kImportKind), m_kind);
    m_colours = new QSpinBox(this);
    m_colours->setObjectName("Kleuren");
    fields->addRow(trText(texts::kImportColours), m_colours);
    m_auto = new QRadioButton(trText(texts::kImportAutoYarns), this);
    m_fixed = new QRadioButton(trText(texts::kImportFixedYarns), this);
    m_fixed->setObjectName("EigenGaren");
    fields->addRow(QString(), m_auto);
    fields->addRow(QString(), m_fixed);
    auto* yarns = new QHBoxLayout;
    for (std::size_t i = 0; i < m_yarnButtons.size(); ++i) {
        auto* b = new QPushButton(this);
        // Buttons are named Garen0 to Garen7, one per array slot.
        b->setObjectName(QString("Garen%1").arg(i));
        b->setFixedSize(24, 24);
        b->setToolTip(trText(texts::kImportYarnTip));
        // The form holds the choice itself, so only showValues follows, not changed.
        connect(b, &QPushButton::clicked, this, [this, i] {
            m_form.chooseYarn(static_cast<int>(i));
            showValues();
        });
        yarns->addWidget(b);
        m_yarnButtons[i] = b;
    }
    yarns->addStretch();
    fields->addRow(QString(), yarns);
    m_dither = new QComboBox(this);
    m_dither->setObjectName("Rasteren");
    // The item order is the Dither order, cast like the knit kind.
    m_dither->addItems({trText(texts::kImportDitherNone), trText(texts::kImportDitherOrdered),
                        trText(texts::kImportDitherDiffusion)});
    fields->addRow(trText(texts::kImportDither), m_dither);
    m_threshold = new QSlider(Qt::Horizontal, this);
    m_threshold->setObjectName("Drempel");
    m_threshold->setRange(0, 100);
    m_thresholdLabel = new QLabel(trText(texts::kImportThreshold), this);
    fields->addRow(m_thresholdLabel, m_threshold);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(trText(texts::kImportOk), QDialogButtonBox::AcceptRole)->setObjectName("OK");
    buttons->addButton(trText(texts::kImportCancel), QDialogButtonBox::RejectRole)->setObjectName("Annuleer");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_preview = new ImportPreview(form, this);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch();
    left->addWidget(buttons);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    // A stretch factor of 1 gives the preview all the extra width.
    all->addWidget(m_preview, 1);

    // A single handler rereads every control, whichever one changed.
    const auto onChange = [this] { changed(); };
    connect(m_width, &QSpinBox::valueChanged, this, onChange);
    connect(m_rows, &QSpinBox::valueChanged, this, onChange);
    connect(m_rowsAuto, &QCheckBox::toggled, this, onChange);
    connect(m_toScale, &QCheckBox::toggled, this, onChange);
    connect(m_kind, &QComboBox::currentIndexChanged, this, onChange);
    connect(m_colours, &QSpinBox::valueChanged, this, onChange);
    connect(m_fixed, &QRadioButton::toggled, this, onChange);
    connect(m_dither, &QComboBox::currentIndexChanged, this, onChange);
    connect(m_threshold, &QSlider::valueChanged, this, onChange);
    // Fills the controls from the form. m_showing keeps this from running changed.
    showValues();
}

void ImportPictureDialog::changed() {
    // Updates made by showValues' setters return here.
    if (m_showing) return;
    // Starts from the form's settings, so fields with no control keep their values.
    ImportSettings s = m_form.settings();
    s.width = m_width->value();
    // A rows value of 0 means automatic.
    s.rows = m_rowsAuto->isChecked() ? 0 : m_rows->value();
    s.toScale = m_toScale->isChecked();
    s.kind = static_cast<KnitKind>(m_kind->currentIndex());
    s.colours = m_colours->value();
    s.fixedYarns = m_fixed->isChecked();
    s.dither = static_cast<Dither>(m_dither->currentIndex());
    s.threshold = m_threshold->value();
    m_form.change(s);
    showValues();
}

void ImportPictureDialog::showValues() {
    m_showing = true;
    const ImportSettings& s = m_form.settings();
    m_width->setValue(s.width);
    // The range is set before the value, so the new value is not clamped by the old range.
    m_rows->setRange(2, m_form.maxRows());
    // Shows the form's row count even in automatic mode, where the box is disabled.
    m_rows->setValue(m_form.rows());
    m_rows->setEnabled(s.rows != 0);
    m_rowsAuto->setChecked(s.rows == 0);
    m_rowsLimit->setText(
        QString::fromStdString(picture::rowsLimitText(m_form.maxRows(), m_form.width(), s.width)));
    m_toScale->setChecked(s.toScale);
    m_kind->setCurrentIndex(static_cast<int>(s.kind));
    m_colours->setRange(2, m_form.maxColours());
    m_colours->setValue(s.colours);
    // With a maximum of 2 colours there is nothing to choose.
    m_colours->setEnabled(m_form.maxColours() > 2);
    m_auto->setChecked(!s.fixedYarns);
    m_fixed->setChecked(s.fixedYarns);
    const std::vector<int> yarns = m_form.yarns();
    for (std::size_t i = 0; i < m_yarnButtons.size(); ++i) {
        QPushButton* b = m_yarnButtons[i];
        // Buttons beyond the yarn count are hidden. They are enabled only for fixed yarns.
        b->setVisible(i < yarns.size());
        b->setEnabled(s.fixedYarns);
        if (i < yarns.size())
            b->setStyleSheet(QString("background-color: %1").arg(qcolor(PaletteColor(yarns[i])).name()));
    }
    m_dither->setCurrentIndex(static_cast<int>(s.dither));
    m_threshold->setValue(s.threshold);
    // The threshold applies only to two-colour knitting.
    m_threshold->setVisible(s.kind == KnitKind::TwoColours);
    m_thresholdLabel->setVisible(s.kind == KnitKind::TwoColours);
    m_preview->update();
    m_showing = false;
}

} // namespace lorvan::ui
