// The calculator driven by its keys, as a table of key sequences and what the
// readout shows after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/calculator.h"

namespace lorvan::tools {
namespace {

// One row of the table: the gauge passed with every key, the key characters, the expected readout
// and the events expected in order.
struct KeyCase {
    const char* name;
    Gauge gauge;
    std::string keys; // each character through doKeyPress; '\b' is Backspace
    std::string readout;
    std::vector<CalcEvent> events = {}; // every event other than None, in order
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

// The same gauge goes with every key. Events equal to None are dropped, so a case with no events
// expects an empty list.
TEST_P(CalculatorKeys, ReadoutAfterTheKeys) {
    const KeyCase& c = GetParam();
    Rekenmachine calc;
    std::vector<CalcEvent> events;
    for (char key : c.keys)
        if (const CalcEvent e = calc.doKeyPress(key, c.gauge); e != CalcEvent::None) events.push_back(e);
    EXPECT_EQ(calc.readout(), c.readout) << "keys \"" << c.keys << "\"";
    EXPECT_EQ(events, c.events);
}

// 28 stitches and 40 rows per 10 cm. kNone is the value-initialised gauge, which the conversion
// keys answer with NeedGauge.
constexpr Gauge k28by40{28, 40};
constexpr Gauge kNone{};
// Four hundred nines lie beyond the double range, so the operand is refused. Three hundred nines
// round to 1E+300; squaring that overflows, and the readout keeps 1E+300.
const std::string k400Nines(400, '9');
const std::string k300Nines(300, '9');

// Worked conversions with 28/40: 10 stitches are 10 / 28 x 10 = 3.57 cm, cut to " 3.5". 12.3 cm is
// 12.3 x 2.8 = 34.44, giving " 34". Rows: 10 / 40 x 10 = 2.5. Conversion results get a leading
// blank that "=" results lack. In ExponentReadBackAsOperand the readout "1E+17" is parsed back
// before dividing by 100.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CalculatorKeys,
    ::testing::Values(
        KeyCase{"Cleared", kNone, "", "0."}, KeyCase{"Sum", kNone, "5+3=", "8"},
        KeyCase{"ResultIsTheNextFirstOperand", kNone, "5+3=X2=", "16"},
        KeyCase{"EachOperatorFinishesThePreviousOne", kNone, "5+3X", "8"},
        KeyCase{"DivisionByZeroKeepsTheRunningResult", kNone, "7/0=", "7", {CalcEvent::DivisionByZero}},
        KeyCase{"ShortestFormHidesBinaryNoise", kNone, "0.1+0.2=", "0.3"},
        KeyCase{"FifteenSignificantDigits", kNone, "1/3=", "0.333333333333333"},
        KeyCase{"Fraction", kNone, "10/4=", "2.5"}, KeyCase{"Negative", kNone, "2-5=", "-3"},
        KeyCase{"LargeResultWithExponent", kNone, "1000000000000000X10=", "1E+16"},
        KeyCase{"ExponentReadBackAsOperand", kNone, "1000000000000000X100=/100=", "1E+15"},
        KeyCase{"TimesKeys", kNone, "3*4=2x3=", "6"}, KeyCase{"CommaIsThePoint", kNone, "2,5X2=", "5"},
        KeyCase{"OperatorAfterClearOnlyRemembered", kNone, "+5=", "5"},
        KeyCase{"PointFirstGivesZeroPoint", kNone, ".", "0."},
        KeyCase{"DigitsFollowThePoint", kNone, ".5", "0.5"},
        KeyCase{"SecondPointIgnored", kNone, "1.2.3", "1.23"},
        KeyCase{"BackspaceInANumber", kNone, "123\b", "12"},
        KeyCase{"BackspaceAfterAnOperatorDoesNothing", kNone, "12+\b", "12"},
        KeyCase{"BackspaceAfterClearDoesNothing", kNone, "\b", "0."},
        KeyCase{"PointAgainAfterItWasTakenAway", kNone, "1.\b.5", "1.5"},
        KeyCase{"ClearAll", kNone, "5+3c", "0."},
        KeyCase{"ClearAllForgetsTheOperation", kNone, "5+3c2=", "2"},
        KeyCase{"ClearEntryKeepsTheOperation", kNone, "5+3e2=", "7"},
        KeyCase{"UnknownKeysDoNothing", kNone, "4a#?", "4"},
        KeyCase{"OffOnlyHides", kNone, "4+u", "4", {CalcEvent::Hide}},
        // The operand too large for a number is refused; the running result (0) stays.
        KeyCase{"OperandTooLarge", kNone, k400Nines + "+1=", "1", {CalcEvent::Overflow}},
        KeyCase{"ResultTooLarge", kNone, k300Nines + "X" + k300Nines + "=", "1E+300", {CalcEvent::Overflow}},
        // Conversions by a gauge of 28 stitches and 40 rows per 10 cm.
        KeyCase{"StitchesToCm", k28by40, "28s", " 10"},
        KeyCase{"StitchesToCmCutToMillimetres", k28by40, "10s", " 3.5"},
        KeyCase{"NoZeroBeforeThePoint", k28by40, "1s", " .3"}, KeyCase{"RowsToCm", k28by40, "10t", " 2.5"},
        KeyCase{"CmToStitches", k28by40, "12.3m", " 34"},
        KeyCase{"CmToStitchesHalfUp", k28by40, "12.5m", " 35"}, KeyCase{"CmToRows", k28by40, "10n", " 40"},
        KeyCase{"UpperCaseLetters", k28by40, "10S", " 3.5"},
        KeyCase{"ConvertsOnlyOnce", k28by40, "10ss", " 3.5"},
        KeyCase{"DigitAfterConversionStartsANewNumber", k28by40, "12m5", "5"},
        KeyCase{"PointAfterConversionStartsANewNumber", k28by40, "12m.5", "0.5"},
        KeyCase{"ConvertedValueIsAnOperand", k28by40, "12m+3=", "37"},
        KeyCase{"ConversionOfAResult", k28by40, "5X2=t", " 2.5"},
        KeyCase{"ConversionWithoutGaugeAsksForIt", kNone, "28s", "28", {CalcEvent::NeedGauge}}),
    [](const auto& info) { return std::string(info.param.name); });

// NeedGauge leaves the typed 28 in place and shows no conversion. The second call finds that 28
// still there and converts it: 28 / 28 x 10 = 10.
TEST(Calculator, ConversionAfterTheGaugeWindowConverts) {
    Rekenmachine calc;
    calc.doKeyPress('2', kNone);
    calc.doKeyPress('8', kNone);
    EXPECT_EQ(calc.StCM_Click(kNone), CalcEvent::NeedGauge);
    EXPECT_FALSE(calc.ConversionShown());
    // The window then repeats the conversion with the gauge just entered.
    EXPECT_EQ(calc.StCM_Click(k28by40), CalcEvent::None);
    EXPECT_EQ(calc.readout(), " 10");
}

// A row conversion with 0 rows per 10 cm is answered like a missing gauge, and the readout keeps
// the typed 5.
TEST(Calculator, AGaugeWithoutRowsIsNoGauge) {
    Rekenmachine calc;
    calc.Numbers_Click(5);
    EXPECT_EQ(calc.toCM_Click(Gauge{28, 0}), CalcEvent::NeedGauge);
    EXPECT_EQ(calc.readout(), "5");
}

// The button methods and doKeyPress change one shared state. "=" leaves the result as the single
// operand for the next operation. Off_Click only reports Hide; Can_Click is what resets the
// readout, operand count, pending operator and last input kind.
TEST(Calculator, ButtonsAndKeysShareTheState) {
    Rekenmachine calc;
    calc.Numbers_Click(5);
    EXPECT_EQ(calc.Func_Click(Rekenmachine::Plus), CalcEvent::None);
    EXPECT_EQ(calc.PendingOp(), '+');
    EXPECT_EQ(calc.OperandCount(), 1);
    EXPECT_EQ(calc.LastInputKind(), Rekenmachine::InputKind::Ops);
    calc.doKeyPress('3', kNone);
    calc.Func_Click(Rekenmachine::Equals);
    EXPECT_EQ(calc.readout(), "8");
    EXPECT_DOUBLE_EQ(calc.CalcValue(), 8);
    EXPECT_EQ(calc.OperandCount(), 1);
    // "&Uit" keeps everything for the next time the window is shown.
    EXPECT_EQ(calc.Off_Click(), CalcEvent::Hide);
    EXPECT_EQ(calc.readout(), "8");
    calc.Can_Click();
    EXPECT_EQ(calc.readout(), "0.");
    EXPECT_EQ(calc.OperandCount(), 0);
    EXPECT_EQ(calc.PendingOp(), ' ');
    EXPECT_EQ(calc.LastInputKind(), Rekenmachine::InputKind::None);
}

// readoutValue reads the leading number and ignores what follows ("7x" is 7, "1E" is 1). "inf",
// "0x10", "." and the empty text read as 0, and leading blanks from conversions are skipped.
TEST(CalculatorNumbers, ReadoutValues) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"", 0}, Case{"0.", 0}, Case{" 34", 34}, Case{" .3", 0.3}, Case{"-3", -3},
                          Case{"12.5", 12.5}, Case{"1E+16", 1e16}, Case{"2.5E-05", 2.5e-5}, Case{"7x", 7},
                          Case{"1E", 1}, Case{"inf", 0}, Case{"0x10", 0}, Case{".", 0}})
        EXPECT_DOUBLE_EQ(readoutValue(c.text), c.value) << '"' << c.text << '"';
}

// generalNumber prints the shortest form without a blank, and -0 prints as "0". convertedNumber
// puts a blank before non-negative values and drops the zero before the point (0.25 gives " .25",
// -0.3 gives "-.3"). Both use a two-digit exponent past their range, as in "1E-05".
TEST(CalculatorNumbers, ResultAndConversionForms) {
    struct Case {
        double value;
        const char* general;
        const char* converted;
    };
    for (const Case& c :
         {Case{8, "8", " 8"}, Case{2.5, "2.5", " 2.5"}, Case{0.25, "0.25", " .25"}, Case{-3, "-3", "-3"},
          Case{-0.3, "-0.3", "-.3"}, Case{0, "0", " 0"}, Case{-0.0, "0", " 0"}, Case{1e20, "1E+20", " 1E+20"},
          Case{0.00001, "1E-05", " 1E-05"}}) {
        EXPECT_EQ(generalNumber(c.value), c.general) << c.value;
        EXPECT_EQ(convertedNumber(c.value), c.converted) << c.value;
    }
}

} // namespace
} // namespace lorvan::tools
