#pragma once
// The import window "Afbeelding importeren": the knitter's choices and a
// live preview of the pattern at stitch proportions. Every change goes to the
// core's form, which converts again; the window only shows what it holds.
#include <QDialog>
#include <QWidget>
#include <array>

#include "ports/dialog_host.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace lorvan::ui {

// The preview: the pattern drawn as large as fits, each stitch a cell of
// the form's proportions.
class ImportPreview : public QWidget {
  public:
    explicit ImportPreview(ImportPictureForm& form, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {420, 420}; }
    // The cell of one stitch as last drawn (width, height in pixels).
    QSizeF cell() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    ImportPictureForm& m_form;
};

class ImportPictureDialog : public QDialog {
  public:
    explicit ImportPictureDialog(ImportPictureForm& form, QWidget* parent = nullptr);

    QSpinBox* widthBox() const { return m_width; }
    QSpinBox* rowsBox() const { return m_rows; }
    QCheckBox* rowsAuto() const { return m_rowsAuto; }
    QLabel* rowsLimit() const { return m_rowsLimit; }
    QCheckBox* toScale() const { return m_toScale; }
    QComboBox* kind() const { return m_kind; }
    QSpinBox* colours() const { return m_colours; }
    QRadioButton* fixedYarns() const { return m_fixed; }
    QPushButton* yarnButton(int i) const { return m_yarnButtons[static_cast<std::size_t>(i)]; }
    QComboBox* dither() const { return m_dither; }
    QSlider* threshold() const { return m_threshold; }
    ImportPreview* preview() const { return m_preview; }

  private:
    void changed();
    void showValues();

    ImportPictureForm& m_form;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_rows = nullptr;
    QCheckBox* m_rowsAuto = nullptr;
    QLabel* m_rowsLimit = nullptr;
    QCheckBox* m_toScale = nullptr;
    QComboBox* m_kind = nullptr;
    QSpinBox* m_colours = nullptr;
    QRadioButton* m_auto = nullptr;
    QRadioButton* m_fixed = nullptr;
    std::array<QPushButton*, 8> m_yarnButtons{};
    QComboBox* m_dither = nullptr;
    QSlider* m_threshold = nullptr;
    QLabel* m_thresholdLabel = nullptr;
    ImportPreview* m_preview = nullptr;
    bool m_showing = false;
};

} // namespace lorvan::ui
