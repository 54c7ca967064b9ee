#pragma once
// The stitch gauge: the stitches and rows the knitter measured over 10 cm of
// knitted fabric. It turns counts into lengths (the millimetre read-out, the
// calculator's conversions) and gives the proportions of a stitch for the
// to-scale view and the to-scale chart.
//
// The gauge window `XYFact` has two number boxes, `Steken` and `Toeren`. They
// show their value as the program writes numbers, with a leading blank
// (" 28"), take digits and Backspace, and hold at most three digits: a gauge
// over 10 cm is below 1000 in any fabric, and the values are kept as 16-bit
// numbers, so a longer entry could only go wrong.
#include <string>

namespace lorvan::tools {

struct Gauge {
    int StitchesPer10cm = 0; // 0: no gauge entered yet
    int RowsPer10cm = 0;
    // Both values are there, so that nothing divides by 0.
    bool entered() const { return StitchesPer10cm > 0 && RowsPer10cm > 0; }
    bool operator==(const Gauge&) const = default;
};

inline constexpr int kGaugeMaxDigits = 3;

// What a gauge box shows for a value (" 0" while no gauge is set).
std::string gaugeBoxText(int value);

// The number in a box: leading blanks skipped, then the digits up to the
// first other character; 0 when there are none. Never above 32767.
int gaugeBoxValue(const std::string& text);

// Whether a key typed into a box is taken. `text` is the box's text before
// the key, `selStart` and `selLength` its selection (the typed key replaces
// it). Digits are taken while the box then holds at most three digits (the
// leading blank does not count, so " 150" is a full box and not cut to
// " 15"); Backspace always; anything else is refused with a beep.
bool gaugeKeyAccepted(const std::string& text, int selStart, int selLength, char key);

// "OK" of the gauge window. A box that reads 0 refuses: stitches first, with
// its warning; rows then, where the warning is only given once `Toeren` had
// the focus (`toerenFocusCount` counts the times since the window opened or
// "Herstel"), so Enter in `Steken` just moves on to `Toeren`.
enum class GaugeFocus { None, Steken, Toeren };
struct GaugeCheck {
    bool accepted = false;
    const char* warning = nullptr; // a warning to show, or none
    GaugeFocus focus = GaugeFocus::None;
    Gauge gauge; // the values read, when accepted
};
GaugeCheck checkGauge(const std::string& steken, const std::string& toeren, int toerenFocusCount);

// `RowFactor` of a gauge: rows per stitch, to the nearest whole number with a
// half going to the even neighbour (1.5 gives 2, 2.5 gives 2). 1 when the
// gauge is not entered.
int rowFactorOf(const Gauge& gauge);

// Whether a row factor can be shown to scale: rows per stitch from 1 to 4
// (a quotient below 0.25 rounds to 0 and is refused with it).
bool rowFactorFits(int rowFactor);

// "&Op Schaal" and `RowFactor` after the gauge window took a new gauge: a
// factor out of range takes the check mark away (without a message), and
// without the mark the factor is 1.
struct ScaleState {
    bool checked = false;
    int RowFactor = 1;
    bool operator==(const ScaleState&) const = default;
};
ScaleState scaleAfterGauge(const Gauge& gauge, bool checked);

// A click on "&Op Schaal": `checked` is the mark after the click toggled it,
// `gauge` the entered gauge. A factor out of range while checked is refused:
// warning, mark removed, factor 1 and no new layout. Otherwise the view is
// laid out again with the factor (1 without the mark).
struct ScaleClick {
    ScaleState state;
    bool warn = false;     // show that the ratio exceeds 1:4
    bool relayout = false; // lay the edit view out again
};
ScaleClick scaleClicked(bool checked, const Gauge& gauge);

// The cell of the to-scale edit view at `zoom`: as high, relative to its
// width, as a knitted row is relative to a stitch; the longer side stays
// `zoom`, the other is cut to a whole number, and never below 1.
struct CellSize {
    int width = 1;
    int height = 1;
    bool operator==(const CellSize&) const = default;
};
CellSize scaledCell(int zoom, const Gauge& gauge);

// The whole millimetres that `count` stitches (or rows) measure at
// `per10cm` per 10 cm: the whole part of count x 100 / per10cm, worked out
// exactly. 0 when `per10cm` is not above 0.
long long millimetres(long long count, int per10cm);

} // namespace lorvan::tools
