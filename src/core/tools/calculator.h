#pragma once
// The knitting calculator `Rekenmachine`: a pocket calculator with the four
// operations, and four conversions between stitch or row counts and
// centimetres by the stitch gauge.
//
// It is a pure state machine: each button (or key) goes in, and what the
// window must do comes out; the readout is read back with readout(). It
// never opens a window itself.
//
// How it computes, as on a simple pocket calculator:
//
//   input      effect
//   digit      starts a new number after anything but a digit or the point
//              (and after a conversion), otherwise is appended
//   "."        "0." as the start of a new number; a second point in the same
//              number is ignored
//   operator   (/ X - + =) finishes the operation the previous operator began
//              and shows its result; "=" only shows it. An operator right
//              after another one only replaces it.
//   "&C"       clears everything; "C&E" clears the number being typed, the
//              pending operation stays
//   conversion converts the number shown, once; the result can be used as
//              the next operand
//
// The readout: "0." when cleared; a typed number as typed; a result in its
// shortest form with up to 15 significant digits and no leading blank ("8",
// "2.5", "0.3", "-3"); a conversion with a leading blank for 0 or more and
// no zero before the point (" 34", " 3.5", " .3"). Numbers too large for
// that are shown with an exponent ("1E+20").
#include <string>

#include "tools/gauge.h"

namespace lorvan::tools {

// What the window has to do after an input.
enum class CalcEvent {
    None,
    Hide,           // "&Uit": hide the window; everything is kept
    DivisionByZero, // warn (title "Calculator"); the running result stays
    Overflow,       // warn (title "Calculator"); the running result stays
    NeedGauge,      // open the gauge window over the calculator, then repeat the conversion
};

// The four conversion buttons.
enum class Conversion {
    StCM, // "&steken naar cm": stitches to centimetres
    toCM, // "&toeren naar cm": rows to centimetres
    CMst, // "c&m naar steken": centimetres to stitches
    CMto, // "cm &naar toeren": centimetres to rows
};

class Rekenmachine {
  public:
    // The operator buttons, by their index in the group `Func`.
    enum Op { Divide = 0, Times = 1, Minus = 2, Plus = 3, Equals = 4 };

    Rekenmachine() { Form_Load(); }

    void Form_Load();
    void Numbers_Click(int digit);
    void Dot_Click();
    CalcEvent Func_Click(int index);
    void Can_Click();
    void CanEntry_Click();
    CalcEvent Off_Click();
    // The conversions need an entered gauge: without one they change nothing
    // and ask for it.
    CalcEvent convert(Conversion which, const Gauge& gauge);
    CalcEvent StCM_Click(const Gauge& gauge) { return convert(Conversion::StCM, gauge); }
    CalcEvent toCM_Click(const Gauge& gauge) { return convert(Conversion::toCM, gauge); }

    // A typed character, whichever button has the focus: digits, / x X * - +
    // = . , and the letters of the buttons (u c e s t m n, either case);
    // Backspace (8) takes the last character of a number being typed.
    // Anything else does nothing. Enter and Escape are the default and
    // cancel buttons ("=" and "&Uit") and do not come here.
    CalcEvent doKeyPress(char key, const Gauge& gauge);

    const std::string& readout() const { return m_readout; }

    // The window's variables, for tests and diagnostics.
    enum class InputKind { None, Nums, Ops, CE };
    double CalcValue() const { return m_calcValue; }
    int OperandCount() const { return m_operandCount; }
    InputKind LastInputKind() const { return m_lastInputKind; }
    char PendingOp() const { return m_pendingOp; } // ' ' or the operator's caption "/X-+="
    bool ConversionShown() const { return m_conversionShown; }

  private:
    void backspace();

    std::string m_readout;
    double m_calcValue = 0;
    double m_calcOperand = 0;
    bool m_decimalEntered = false;
    int m_operandCount = 0;
    InputKind m_lastInputKind = InputKind::None;
    char m_pendingOp = ' ';
    bool m_conversionShown = false;
};

// The value of a readout: leading blanks skipped, an optional sign, digits
// with "." as the only decimal point and an optional exponent; reading stops
// at the first character that does not fit. An empty text is 0.
double readoutValue(const std::string& text);

// A result as the readout shows it: shortest form, up to 15 significant
// digits, no leading blank ("8", "2.5", "0.3", "-3", "1E+20").
std::string generalNumber(double v);

// A conversion result: one leading blank for 0 or more, no zero before the
// point (" 34", " 3.5", " .3", "-.3").
std::string convertedNumber(double v);

} // namespace lorvan::tools
