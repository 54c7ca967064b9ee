/*
 * Runs the calculator's state machine and the readout parsing and formatting it uses. Digits and
 * the point build up m_readout. Func_Click reads it with readoutValue, counts operands, and on the
 * second applies the operator stored by the previous press to m_calcValue, showing the result
 * through generalNumber. convert scales the readout by the gauge and shows the result through
 * convertedNumber. It sets m_conversionShown so that the next digit or point starts afresh.
 * doKeyPress routes typed characters to the same handlers.
 */
#include "tools/calculator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lorvan::tools {
namespace {

constexpr const char* kCleared = "0.";
// Indexed by Op (Divide 0 to Equals 4); these are the characters the switch in Func_Click
// compares.
constexpr char kOpCaptions[] = {'/', 'X', '-', '+', '='};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Integer division of a whole number by 10, cut towards 0.
double tenthCut(double whole) {
    // fmod keeps the sign of its argument, so 347 gives (347 - 7) / 10 = 34 and -347 gives (-347 +
    // 7) / 10 = -34.
    return (whole - std::fmod(whole, 10.0)) / 10.0;
}

} // namespace

double readoutValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // Only the part that reads as a number is handed to strtod, so that it
    // cannot take anything of its own (hexadecimal, "inf", a locale's point).
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    // A text with no digit, such as "", "-" or ".", is 0 without calling strtod.
    if (!digits) return 0;
    // The exponent is taken only with at least one digit after it, so "2E+" stops before the E and
    // reads as 2.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // For "  -1.5E3x", strtod gets "-1.5E3" and returns -1500.
    const std::string number = text.substr(start, i - start);
    return std::strtod(number.c_str(), nullptr);
}

std::string generalNumber(double v) {
    // -0.0 compares equal to 0, and assigning 0 makes it +0.
    if (v == 0) v = 0; // no "-0"
    char buffer[40];
    // %.15g uses an exponent for large or tiny values: 1e20 prints "1e+20", which becomes "1E+20"
    // below.
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    std::string s = buffer;
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string convertedNumber(double v) {
    std::string s = generalNumber(v);
    // Only a zero directly at the start before the point goes: "0.3" becomes ".3" and "-0.3"
    // becomes "-.3". "10.5" is left alone.
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s[0] == '-' ? s : " " + s;
}

// m_calcValue is left as it is. With m_operandCount 0, the next operator after a number takes that
// number as the first operand before anything reads the old value.
void Rekenmachine::Form_Load() {
    m_readout = kCleared;
    m_decimalEntered = false;
    m_operandCount = 0;
    m_lastInputKind = InputKind::None;
    m_pendingOp = ' ';
    m_conversionShown = false;
}

void Rekenmachine::Can_Click() {
    Form_Load();
}

// m_operandCount and m_pendingOp stay. Because the kind is CE, an operator right after this does
// not count the "0." as an operand.
void Rekenmachine::CanEntry_Click() {
    m_readout = kCleared;
    m_decimalEntered = false;
    m_lastInputKind = InputKind::CE;
}

CalcEvent Rekenmachine::Off_Click() {
    return CalcEvent::Hide;
}

void Rekenmachine::Numbers_Click(int digit) {
    if (digit < 0 || digit > 9) return;
    // The point also sets the kind Nums, so digits after "0." are appended to it.
    if (m_lastInputKind != InputKind::Nums || m_conversionShown) {
        m_readout.clear();
        m_decimalEntered = false;
    }
    m_conversionShown = false;
    m_readout += static_cast<char>('0' + digit);
    m_lastInputKind = InputKind::Nums;
}

void Rekenmachine::Dot_Click() {
    // After a conversion the point starts a new number, as a digit does;
    // appended to the result it would be lost at the next digit.
    if (m_lastInputKind != InputKind::Nums || m_conversionShown)
        m_readout = kCleared;
    else if (!m_decimalEntered)
        m_readout += '.';
    m_conversionShown = false;
    // Set after "0." too, so a further point in that number is ignored.
    m_decimalEntered = true;
    m_lastInputKind = InputKind::Nums;
}

CalcEvent Rekenmachine::Func_Click(int index) {
    if (index < 0 || index > 4) return CalcEvent::None;
    CalcEvent event = CalcEvent::None;
    // Only a number typed since the last operator counts. Two operators in a row leave the count,
    // and the second only replaces m_pendingOp.
    if (m_lastInputKind == InputKind::Nums) ++m_operandCount;
    if (m_operandCount == 1) {
        const double value = readoutValue(m_readout);
        if (std::isfinite(value)) {
            m_calcValue = value;
        } else {
            event = CalcEvent::Overflow;
            m_readout = generalNumber(m_calcValue);
        }
    } else if (m_operandCount == 2) {
        m_calcOperand = readoutValue(m_readout);
        double result = m_calcValue;
        switch (m_pendingOp) {
        case '+':
            result = m_calcValue + m_calcOperand;
            break;
        case '-':
            result = m_calcValue - m_calcOperand;
            break;
        case 'X':
            result = m_calcValue * m_calcOperand;
            break;
        // The result stays the running value, which is kept and shown again.
        case '/':
            if (m_calcOperand != 0)
                result = m_calcValue / m_calcOperand;
            else
                event = CalcEvent::DivisionByZero;
            break;
        // After "=", a newly typed number replaces the running value: "8 = 3 +" continues with 3.
        case '=':
            result = m_calcOperand;
            m_conversionShown = false;
            break;
        default:
            break;
        }
        // For example, 1E300 X 1E300 is infinite: Overflow, and the running value is unchanged.
        if (!std::isfinite(result) || !std::isfinite(m_calcOperand))
            event = CalcEvent::Overflow;
        else
            m_calcValue = result;
        m_readout = generalNumber(m_calcValue);
        // Back to 1, so the next number is the second operand of a chained operation: "2 + 3 X"
        // shows 5, then waits for the multiplier.
        m_operandCount = 1;
    }
    m_lastInputKind = InputKind::Ops;
    m_pendingOp = kOpCaptions[index];
    return event;
}

CalcEvent Rekenmachine::convert(Conversion which, const Gauge& gauge) {
    if (!gauge.entered()) return CalcEvent::NeedGauge;
    // A conversion result is converted again only after a digit, the point or a pending "=" clears
    // m_conversionShown.
    if (m_conversionShown) return CalcEvent::None;
    const double x = readoutValue(m_readout);
    double result = 0;
    switch (which) {
    case Conversion::StCM:
        // Cut to one decimal towards 0. For 34 stitches at 28 per 10 cm: 3400 / 28 = 121.4, cut to
        // 121, giving 12.1 cm.
        result = std::trunc(100 * x / gauge.StitchesPer10cm) / 10;
        break;
    case Conversion::toCM:
        result = std::trunc(100 * x / gauge.RowsPer10cm) / 10;
        break;
    case Conversion::CMst:
        // x times the gauge is ten times the count; adding 5 and cutting a tenth rounds halves up.
        // For 12.1 cm at 28: 338.8 + 5 rounds to 344, giving 34.
        result = tenthCut(std::nearbyint(x * gauge.StitchesPer10cm + 5));
        break;
    case Conversion::CMto:
        result = tenthCut(std::nearbyint(x * gauge.RowsPer10cm + 5));
        break;
    }
    // On overflow the readout and m_conversionShown stay as they were.
    if (!std::isfinite(result)) return CalcEvent::Overflow;
    m_conversionShown = true;
    m_readout = convertedNumber(result);
    return CalcEvent::None;
}

void Rekenmachine::backspace() {
    // An empty readout reads as 0 in readoutValue.
    if (m_lastInputKind != InputKind::Nums || m_readout.empty()) return;
    // Taking the point away lets it be typed again.
    if (m_readout.back() == '.') m_decimalEntered = false;
    m_readout.pop_back();
}

CalcEvent Rekenmachine::doKeyPress(char key, const Gauge& gauge) {
    if (isDigit(key)) {
        Numbers_Click(key - '0');
        return CalcEvent::None;
    }
    switch (key) {
    case '/':
        return Func_Click(Divide);
    case 'x':
    case 'X':
    case '*':
        return Func_Click(Times);
    case '-':
        return Func_Click(Minus);
    case '+':
        return Func_Click(Plus);
    case '=':
        return Func_Click(Equals);
    case '.':
    case ',':
        Dot_Click();
        return CalcEvent::None;
    case 'u':
    case 'U':
        return Off_Click();
    case 'c':
    case 'C':
        Can_Click();
        return CalcEvent::None;
    case 'e':
    case 'E':
        CanEntry_Click();
        return CalcEvent::None;
    case 's':
    case 'S':
        return convert(Conversion::StCM, gauge);
    case 't':
    case 'T':
        return convert(Conversion::toCM, gauge);
    case 'm':
    case 'M':
        return convert(Conversion::CMst, gauge);
    case 'n':
    case 'N':
        return convert(Conversion::CMto, gauge);
    case '\b':
        backspace();
        return CalcEvent::None;
    default:
        return CalcEvent::None;
    }
}

} // namespace lorvan::tools
