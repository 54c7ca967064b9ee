/*
 * Puts a button face and a right-aligned read-out on the calculator `m_calc` in a window without
 * its own modal loop. Every button and key calls one of the calculator's methods and passes the
 * `CalcEvent` it returns to `handle`, which hides the window or warns through the prompter and
 * then redraws the read-out; calls that return nothing are followed by `handle(None)` just for the
 * redraw. Keys reach the calculator through an event filter installed on each button, so typing
 * works whichever button has the focus. The four conversion buttons go through `convert`, which
 * takes a gauge from the `m_gauge` callback and asks for one only when the calculator needs it.
 */
#include "ui/tools/calculator_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "tools/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/translation.h"

namespace lorvan::ui {

CalculatorWindow::CalculatorWindow(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_prompter(prompter) {
    setObjectName("Rekenmachine");
    setWindowTitle(trText(texts::kCalcCaption));
    // Not modal: the calculator stays open beside the other windows.
    setModal(false);
    auto* grid = new QGridLayout(this);
    m_readout = new QLabel;
    m_readout->setObjectName("readout");
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_readout->setMinimumHeight(28);
    // The read-out takes the width the buttons give it and keeps it, whatever
    // the length of the number (see showReadout).
    m_readout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The read-out font is 3 points larger than the label's default.
    QFont big = m_readout->font();
    big.setPointSize(big.pointSize() + 3);
    m_readout->setFont(big);
    // Six columns: 0 for Off, the two clear keys and 0; 1 to 3 for the digits; 4 for the
    // operators; 5 for the conversions.
    grid->addWidget(m_readout, 0, 0, 1, 6);

    // Auto-default is off on every button so only "=" answers Enter, and each button gets the
    // event filter so typed keys reach the calculator from any focused button.
    auto add = [&](const char* caption, const char* name, int row, int column, int span, auto onClick) {
        auto* b = new QPushButton(trText(caption));
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->installEventFilter(this);
        grid->addWidget(b, row, column, 1, span);
        connect(b, &QPushButton::clicked, this, onClick);
        return b;
    };
    add(texts::kCalcOff, "Off", 1, 0, 1, [this] { handle(m_calc.Off_Click()); });
    add(texts::kCalcClear, "Can", 2, 0, 1, [this] {
        m_calc.Can_Click();
        handle(tools::CalcEvent::None);
    });
    add(texts::kCalcClearEntry, "CanEntry", 3, 0, 1, [this] {
        m_calc.CanEntry_Click();
        handle(tools::CalcEvent::None);
    });
    // The digits 1..9 in three rows, 0 under them.
    static const char* const kDigitNames[] = {"Numbers0", "Numbers1", "Numbers2", "Numbers3", "Numbers4",
                                              "Numbers5", "Numbers6", "Numbers7", "Numbers8", "Numbers9"};
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Digit d goes to row 1 + (d-1)/3, column 1 + (d-1)%3: 1 lands at row 1, column 1; 5 at row 2,
    // column 2; 9 at row 3, column 3.
    for (int d = 1; d <= 9; ++d)
        add(kDigits[d], kDigitNames[d], 1 + (d - 1) / 3, 1 + (d - 1) % 3, 1, [this, d] {
            m_calc.Numbers_Click(d);
            handle(tools::CalcEvent::None);
        });
    add(kDigits[0], kDigitNames[0], 4, 0, 1, [this] {
        m_calc.Numbers_Click(0);
        handle(tools::CalcEvent::None);
    });
    add(texts::kCalcDot, "Dot", 4, 1, 1, [this] {
        m_calc.Dot_Click();
        handle(tools::CalcEvent::None);
    });
    // The group `Func` by index: "/", "X", "-" beside the digit rows, "="
    // and "+" under them.
    static const char* const kFuncNames[] = {"Func0", "Func1", "Func2", "Func3", "Func4"};
    // Indexed by `op`: "+" (op 4) sits at row 4, column 2 and spans two columns, to column 3; "="
    // (op 3) is at row 4, column 4.
    const int funcRow[] = {1, 2, 3, 4, 4};
    const int funcColumn[] = {4, 4, 4, 4, 2};
    const int funcSpan[] = {1, 1, 1, 1, 2};
    for (int op = 0; op < 5; ++op) {
        QPushButton* b = add(texts::kCalcOps[op], kFuncNames[op], funcRow[op], funcColumn[op], funcSpan[op],
                             [this, op] { handle(m_calc.Func_Click(op)); });
        // "=" is the default button: Enter presses it.
        if (op == tools::Rekenmachine::Equals) b->setDefault(true);
    }
    const struct {
        const char* caption;
        const char* name;
        tools::Conversion which;
    } conversions[] = {
        {texts::kCalcStCM, "StCM", tools::Conversion::StCM},
        {texts::kCalcToCM, "toCM", tools::Conversion::toCM},
        {texts::kCalcCMst, "CMst", tools::Conversion::CMst},
        {texts::kCalcCMto, "CMto", tools::Conversion::CMto},
    };
    int row = 1;
    for (const auto& c : conversions) {
        // `which` is copied out so each lambda captures its own conversion by value.
        const tools::Conversion which = c.which;
        // The conversions fill column 5, rows 1 to 4, and each registers its caption's accelerator
        // letter as a key.
        addConversionKey(add(c.caption, c.name, row++, 5, 1, [this, which] { convert(which); }), which);
    }
    // The window is fixed at its size hint but never narrower than its title needs.
    setFixedSize(sizeHint().expandedTo(QSize(titleBarWidth(*this), 0)));
    // The layout is applied now so the read-out already has its final width when `showReadout`
    // measures it; otherwise the first read-out would be fitted to a width not yet set.
    layout()->activate();
    showReadout();
}

QString CalculatorWindow::readout() const {
    // The calculator's full number, whereas `shownReadout` gives what the label shows, which may
    // be cut.
    return qs(m_calc.readout());
}

QString CalculatorWindow::shownReadout() const {
    return m_readout->text();
}

QLabel* CalculatorWindow::readoutLabel() const {
    return m_readout;
}

void CalculatorWindow::showReadout() {
    // A number longer than the read-out shows its end, where the digits
    // being typed appear; the whole number is in the tooltip.
    const QString full = qs(m_calc.readout());
    // The room is the contents width less both margins, the indent and half the width of an "x",
    // clamped at 0 below; with 200 pixels of contents, no margin or indent and an "x" 8 wide, it
    // is 196.
    const int room = m_readout->contentsRect().width() - 2 * m_readout->margin() - m_readout->indent() -
                     m_readout->fontMetrics().horizontalAdvance(u'x') / 2;
    // Left elision keeps the end of the number, where the digits being typed appear.
    const QString shown = m_readout->fontMetrics().elidedText(full, Qt::ElideLeft, std::max(room, 0));
    m_readout->setText(shown);
    // The tooltip is cleared when the whole number fits, and holds it when it was cut.
    m_readout->setToolTip(shown == full ? QString() : full);
}

QPushButton* CalculatorWindow::button(const char* objectName) const {
    return findChild<QPushButton*>(objectName);
}

tools::Gauge CalculatorWindow::gauge(bool ask) const {
    // Without a callback the gauge stays default-constructed and no window is asked for.
    if (!m_gauge) return {};
    const GaugeResult r = m_gauge(ask);
    return {r.StitchesPer10cm, r.RowsPer10cm};
}

void CalculatorWindow::convert(tools::Conversion which) {
    // The first try never asks; only when the calculator answers `NeedGauge` is the callback
    // called again with `ask` true.
    tools::CalcEvent e = m_calc.convert(which, gauge(false));
    // Without a gauge the gauge window comes first, over the calculator.
    if (e == tools::CalcEvent::NeedGauge) e = m_calc.convert(which, gauge(true));
    // A gauge still missing after asking only redraws the read-out, without a message.
    handle(e == tools::CalcEvent::NeedGauge ? tools::CalcEvent::None : e);
}

void CalculatorWindow::handle(tools::CalcEvent event) {
    switch (event) {
    case tools::CalcEvent::Hide:
        hide();
        break;
    case tools::CalcEvent::DivisionByZero:
        m_prompter.ask(
            {Icon::Exclamation, Buttons::Ok, Answer::Ok, texts::kCalcDivisionByZero, texts::kCalcTitle});
        break;
    case tools::CalcEvent::Overflow:
        m_prompter.ask({Icon::Exclamation, Buttons::Ok, Answer::Ok, texts::kCalcOverflow, texts::kCalcTitle});
        break;
    default:
        break;
    }
    // The read-out is redrawn after every event, even after hiding.
    showReadout();
}

void CalculatorWindow::reject() {
    // Escape and the close box take the Off button's path.
    handle(m_calc.Off_Click());
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Events other than key presses are handled as QDialog would.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter always means "=", whichever button has the focus.
        handle(m_calc.Func_Click(tools::Rekenmachine::Equals));
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Backspace:
        // Backspace reaches the calculator as the character '\b'.
        handle(m_calc.doKeyPress('\b', {}));
        return true;
    case Qt::Key_Space:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false; // a space presses the button that has the focus; Tab moves it
    default:
        break;
    }
    const QString text = key->text();
    // Only single printable ASCII characters go on; arrows, accented letters and the like pass to
    // the button unchanged.
    if (text.size() != 1 || text.at(0).unicode() > 0x7F || !text.at(0).isPrint()) return false;
    const char c = text.at(0).toLatin1();
    // Conversion letters are checked before the calculator sees the key, matched without regard to
    // case.
    for (const auto& [letter, which] : m_conversionKeys) {
        if (letter == text.at(0).toLower()) {
            convert(which);
            return true;
        }
    }
    // Every other printable character is consumed here, so the focused button never receives it.
    handle(m_calc.doKeyPress(c, {}));
    return true;
}

void CalculatorWindow::addConversionKey(const QPushButton* button, tools::Conversion which) {
    // The letter after the "&" of the caption ("&&" is a plain "&").
    const QString caption = button->text();
    // The loop stops one short of the end, since a final "&" has no letter after it.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') continue;
        // "&&" is skipped whole, so in "A&&B &Cm" the key is "c", not "&".
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        // Only the first accelerator counts; a caption without one registers no key.
        m_conversionKeys.append({caption.at(i + 1).toLower(), which});
        return;
    }
}

} // namespace lorvan::ui
