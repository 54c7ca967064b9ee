#pragma once
// The knitting window "&Breien": the pass the knitter is on, readable from a
// few steps away (the row number takes a quarter of the window's height),
// the row drawn large across the needles in work with a few rows below and
// above it, the yarn in each feeder, the carriage's direction, the row
// counter and the repeat. Space, Enter, Page Down or a click step forward;
// Backspace or Page Up step back; digits typed and Enter jump to that row.
#include <QWidget>

#include "app/knitting_guide.h"
#include "knit/fabric.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"
#include "state/globals.h"

class QPushButton;

namespace lorvan::ui {

class KnittingWindow : public QWidget {
    Q_OBJECT
  public:
    KnittingWindow(const Globals& g, Prompter& prompter, SettingsStore& settings, QWidget* mainWindow);

    // Opens the guide for the pattern on show with the knitted view's
    // settings (and offers to go on where the knitter stopped).
    void openForPattern();
    const KnittingGuide& guide() const { return m_guide; }
    const QString& typedRow() const { return m_typed; }
    QPushButton* printButton() const { return m_print; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void printSheet();
    void paintRow(QPainter& p, const QRect& area, int row, bool large);

    const Globals& m_g;
    Prompter& m_prompter;
    KnittingGuide m_guide;
    knit::KnittedRepeat m_repeat;
    knit::NeedleRange m_needles;
    QString m_typed;
    QPushButton* m_print = nullptr;
};

} // namespace lorvan::ui
