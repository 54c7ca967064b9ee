/*
 * Reads and checks the gauge boxes, and derives from a gauge the row factor, the to-scale cell and
 * lengths in millimetres. gaugeKeyAccepted and gaugeBoxValue hold a box to three digits and a
 * bounded value. checkGauge turns the two box texts into a Gauge. rowFactorOf feeds both
 * scaleAfterGauge and scaleClicked, which fall back to factor 1 when the mark is off or the factor
 * is out of range.
 */
#include "tools/gauge.h"

#include <algorithm>

#include "common/text_format.h"
#include "tools/texts.h"

namespace lorvan::tools {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Counts the digits in the half-open range [from, to) of text.
int digitsIn(const std::string& text, std::size_t from, std::size_t to) {
    return static_cast<int>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(from),
                                          text.begin() + static_cast<std::ptrdiff_t>(to), isDigit));
}

} // namespace

std::string gaugeBoxText(int value) {
    return Str(value);
}

int gaugeBoxValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = std::min(32767, value * 10 + (text[i] - '0'));
    return value;
}

bool gaugeKeyAccepted(const std::string& text, int selStart, int selLength, char key) {
    if (key == '\b') return true;
    if (!isDigit(key)) return false;
    const std::size_t size = text.size();
    // A negative start counts as 0, and a start or end past the text counts as its end.
    const std::size_t from = std::min(size, static_cast<std::size_t>(std::max(selStart, 0)));
    const std::size_t to = std::min(size, from + static_cast<std::size_t>(std::max(selLength, 0)));
    // The digits that remain once the selection is replaced. " 150" with nothing selected keeps 3
    // and refuses a fourth; with "5" selected it keeps 2 and takes the key.
    const int kept = digitsIn(text, 0, size) - digitsIn(text, from, to);
    return kept + 1 <= kGaugeMaxDigits;
}

GaugeCheck checkGauge(const std::string& steken, const std::string& toeren, int toerenFocusCount) {
    GaugeCheck r;
    const int stitches = gaugeBoxValue(steken);
    const int rows = gaugeBoxValue(toeren);
    if (stitches == 0) {
        r.warning = texts::kGaugeStitchesZero;
        r.focus = GaugeFocus::Steken;
        return r;
    }
    if (rows == 0) {
        // Before Toeren has had the focus, the focus only moves to it, with no warning.
        if (toerenFocusCount > 0) r.warning = texts::kGaugeRowsZero;
        r.focus = GaugeFocus::Toeren;
        return r;
    }
    r.accepted = true;
    r.gauge = {stitches, rows};
    return r;
}

int rowFactorOf(const Gauge& gauge) {
    if (!gauge.entered()) return 1;
    // 28 stitches and 40 rows give 1.43, so the factor is 1. 10 stitches and 50 rows give 5, which
    // rowFactorFits refuses.
    return static_cast<int>(roundHalfEven(static_cast<double>(gauge.RowsPer10cm) / gauge.StitchesPer10cm));
}

bool rowFactorFits(int rowFactor) {
    return rowFactor >= 1 && rowFactor <= 4;
}

ScaleState scaleAfterGauge(const Gauge& gauge, bool checked) {
    const int factor = rowFactorOf(gauge);
    // Out of range the mark goes silently, and the factor returns to 1.
    if (!rowFactorFits(factor)) checked = false;
    return {checked, checked ? factor : 1};
}

ScaleClick scaleClicked(bool checked, const Gauge& gauge) {
    const int factor = rowFactorOf(gauge);
    ScaleClick r;
    // Only checking can be refused; unchecking always lays the view out again with factor 1.
    if (checked && !rowFactorFits(factor)) {
        r.warn = true;
        r.state = {false, 1};
        return r;
    }
    r.state = {checked, checked ? factor : 1};
    r.relayout = true;
    return r;
}

CellSize scaledCell(int zoom, const Gauge& gauge) {
    CellSize cell{zoom, zoom};
    if (gauge.entered()) {
        // The shorter side is scaled, cut by integer division: zoom 10 with 28 stitches and 40
        // rows gives 10 x 7.
        if (gauge.StitchesPer10cm < gauge.RowsPer10cm)
            cell.height = zoom * gauge.StitchesPer10cm / gauge.RowsPer10cm;
        else
            cell.width = zoom * gauge.RowsPer10cm / gauge.StitchesPer10cm;
    }
    // At zoom 1, 28 stitches and 40 rows give a height of 0, raised here to 1.
    cell.width = std::max(cell.width, 1);
    cell.height = std::max(cell.height, 1);
    return cell;
}

long long millimetres(long long count, int per10cm) {
    if (per10cm <= 0) return 0;
    // 34 stitches at 28 per 10 cm give 3400 / 28 = 121 mm, cut down. long long keeps count x 100
    // from overflowing.
    return count * 100 / per10cm;
}

} // namespace lorvan::tools
