#pragma once
// `Palet`: the colour chooser with the 16 palette colours, the box `Current`
// showing the colour now chosen, "OK" and "Herstel". It is left through "OK";
// where its caller allows it, Escape and the close box leave it without a
// choice (`abandoned`), else Escape is "Herstel" and the close box does
// nothing. The window is as wide as its title needs.
#include <QDialog>

#include "model/palette.h"

class QPushButton;

namespace lorvan::ui {

class ColourBox;

class PaletDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PaletDialog(QWidget* parent = nullptr);

    void setChoice(Rgb c) { m_choice = c; }
    void setStart(Rgb c) { m_start = c; }
    void setCurrent(Rgb c);
    Rgb choice() const { return m_choice; }
    // Whether Escape and the close box may leave the window without a choice.
    void setMayAbandon(bool may) { m_mayAbandon = may; }
    bool abandoned() const { return m_abandoned; }
    // Before each showing: no choice abandoned yet.
    void prepareShowing() { m_abandoned = false; }

    void Col_Click(int index);
    void HertelBut_Click();
    void OKBut_Click() { accept(); }

    QPushButton* okButton() const { return m_ok; }

  public Q_SLOTS:
    void reject() override; // Escape

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fitTitle();

    QWidget* m_body = nullptr;
    ColourBox* m_boxes[kPaletteSize] = {};
    ColourBox* m_current = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_herstel = nullptr;
    Rgb m_choice = 0;
    Rgb m_start = 0;
    bool m_mayAbandon = false;
    bool m_abandoned = false;
};

// A plain filled box, clickable.
class ColourBox : public QWidget {
    Q_OBJECT
  public:
    explicit ColourBox(QWidget* parent = nullptr) : QWidget(parent) {}
    void setColour(Rgb c) {
        m_colour = c;
        update();
    }
    Rgb colour() const { return m_colour; }

  Q_SIGNALS:
    void clicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override { Q_EMIT clicked(); }

  private:
    Rgb m_colour = 0;
};

} // namespace lorvan::ui
