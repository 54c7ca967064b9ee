#pragma once
// `TextInput` ("Tekst invoer"): the knitter types a line of text and chooses
// a typeface from the system's fonts (or a stitch alphabet) and a size; the window shows how many
// stitches wide and rows high the text will be, in light red when it is
// larger than the pattern. It measures with the same font machinery as the
// text tool stamps with. "OK" hands the choice back; "Annuleer", Escape and
// the close box leave it without changing anything.
#include <QDialog>
#include <QStringList>

#include "ports/dialog_host.h"
#include "ports/text_rasteriser.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lorvan::ui {

class TextInputForm : public QDialog {
    Q_OBJECT
  public:
    // `families`: the typefaces to offer, in the system's order; a stitch
    // alphabet among them is shown under its name in the knitter's language.
    TextInputForm(TextRasteriser& text, QStringList families, QWidget* parent = nullptr);

    // Fills the window from the state (before it is shown).
    void Form_Load(const TextInputRequest& request);
    // What "OK" handed back, or `Cancelled`.
    const TextInputResult& result() const { return m_result; }

    QLineEdit* textEdit() const { return m_text1; }
    QLabel* widthLabel() const { return m_tb; }
    QLabel* heightLabel() const { return m_th; }
    QListWidget* fontList() const { return m_list1; }
    QListWidget* sizeList() const { return m_sizes; }
    QLabel* sample() const { return m_voorbeeld; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* clearButton() const { return m_wis; }
    QPushButton* cancelButton() const { return m_cancel; }

  protected:
    void reject() override; // "Annuleer", Escape and the close box

  private:
    void Text1_Change();
    void Fontgrootte_Click();
    void List1_Click();
    void OKButt_Click();
    void Wisbutt_Click();
    // Shows `Th` and `Tb`: the height of `heightOf` and the width of the text.
    void readOut(const QString& heightOf);
    // The sample in the chosen typeface.
    void showSample();

    TextRasteriser& m_textFont;
    QStringList m_families;
    QLineEdit* m_text1;
    QLabel* m_tb;
    QLabel* m_th;
    QListWidget* m_list1;
    QListWidget* m_sizes;
    QLabel* m_voorbeeld;
    QPushButton* m_ok;
    QPushButton* m_wis;
    QPushButton* m_cancel;
    bool m_formLoading = false;
    std::string m_fontName;
    int m_fontSize = 12;
    int m_patWidth = 0;
    int m_patHeight = 0;
    TextInputResult m_result;
};

} // namespace lorvan::ui
