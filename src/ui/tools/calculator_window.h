#pragma once
// The knitting calculator `Rekenmachine`: a thin window over the core's
// calculator. Every button, and every key typed whichever button has the
// focus, goes to the calculator; the readout shows what it holds.
#include <QDialog>
#include <QList>
#include <QPair>

#include "ports/dialog_host.h"
#include "ports/prompter.h"
#include "tools/calculator.h"

class QLabel;
class QPushButton;

namespace lorvan::ui {

class CalculatorWindow : public QDialog {
    Q_OBJECT
  public:
    CalculatorWindow(Prompter& prompter, QWidget* parent = nullptr);
    // How the conversions get the gauge: asked for when `ask` and none is set.
    void setGaugeSource(GaugeSource gauge) { m_gauge = std::move(gauge); }

    const tools::Rekenmachine& calculator() const { return m_calc; }
    // What the calculator holds, and what the read-out shows of it.
    QString readout() const;
    QString shownReadout() const;
    QLabel* readoutLabel() const;
    QPushButton* button(const char* objectName) const;

  public Q_SLOTS:
    void reject() override; // Escape: "&Uit"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void handle(tools::CalcEvent event);
    void showReadout();
    void convert(tools::Conversion which);
    tools::Gauge gauge(bool ask) const;
    void addConversionKey(const QPushButton* button, tools::Conversion which);

    Prompter& m_prompter;
    GaugeSource m_gauge;
    tools::Rekenmachine m_calc;
    QLabel* m_readout = nullptr;
    // The letter that runs each conversion: its button's access key, in the
    // language the captions are shown in.
    QList<QPair<QChar, tools::Conversion>> m_conversionKeys;
};

} // namespace lorvan::ui
