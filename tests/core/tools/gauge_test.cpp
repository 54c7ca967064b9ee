// The gauge window's checks, its digit limit, and the arithmetic the gauge
// feeds: the row factor, "&Op Schaal", the to-scale cell and millimetres.
#include <gtest/gtest.h>

#include "tools/gauge.h"
#include "tools/texts.h"

namespace lorvan::tools {
namespace {

// The focus count tells checkGauge how often the Toeren box has had the focus; the expected gauge
// is compared only for accepted cases.
TEST(GaugeWindow, OkChecksStitchesThenRows) {
    struct Case {
        const char* steken;
        const char* toeren;
        int toerenFocusCount;
        bool accepted;
        const char* warning;
        GaugeFocus focus;
        Gauge gauge;
    };
    // Stitches are checked first: an empty or zero Steken box warns even when the rows are valid.
    // Zero rows warn only once Toeren has had the focus; before that, Enter just moves the focus
    // there.
    const Case cases[] = {
        {" 0", " 0", 0, false, texts::kGaugeStitchesZero, GaugeFocus::Steken, {}},
        {"", "40", 1, false, texts::kGaugeStitchesZero, GaugeFocus::Steken, {}},
        // Enter in `Steken` before `Toeren` ever had the focus moves on quietly.
        {"28", " 0", 0, false, nullptr, GaugeFocus::Toeren, {}},
        {"28", " 0", 1, false, texts::kGaugeRowsZero, GaugeFocus::Toeren, {}},
        {"28", "000", 2, false, texts::kGaugeRowsZero, GaugeFocus::Toeren, {}},
        {"28", "40", 0, true, nullptr, GaugeFocus::None, {28, 40}},
        {" 150", " 200", 1, true, nullptr, GaugeFocus::None, {150, 200}},
    };
    for (const Case& c : cases) {
        const GaugeCheck r = checkGauge(c.steken, c.toeren, c.toerenFocusCount);
        SCOPED_TRACE(std::string("\"") + c.steken + "\" \"" + c.toeren + "\"");
        EXPECT_EQ(r.accepted, c.accepted);
        // The texts by their characters: one constant may stand at different
        // addresses in different files.
        EXPECT_EQ(std::string(r.warning ? r.warning : "-"), std::string(c.warning ? c.warning : "-"));
        EXPECT_EQ(r.focus, c.focus);
        if (c.accepted) {
            EXPECT_EQ(r.gauge, c.gauge);
        }
    }
}

// gaugeBoxText puts a blank before the value, and gaugeBoxValue reads past it. A number beyond 16
// bits is held at 32767 rather than wrapping.
TEST(GaugeWindow, BoxesShowTheValueWithItsLeadingBlank) {
    EXPECT_EQ(gaugeBoxText(0), " 0");
    EXPECT_EQ(gaugeBoxText(150), " 150");
    EXPECT_EQ(gaugeBoxValue(" 150"), 150);
    EXPECT_EQ(gaugeBoxValue("99999999"), 32767) << "a pasted long number stays a 16-bit value";
}

// The limit is three digits, not counting the leading blank. The key replaces the selection first:
// replacing "1" in " 150" keeps three digits, while replacing the blank would make four. Only
// digits and Backspace are let through.
TEST(GaugeWindow, AtMostThreeDigitsAsTheyAreTyped) {
    struct Case {
        const char* text;
        int selStart;
        int selLength;
        char key;
        bool accepted;
    };
    const Case cases[] = {
        {" 150", 4, 0, '1', false},                          // a full box, the blank not counted
        {" 15", 3, 0, '0', true},                            // " 150" is not cut to " 15"
        {" 150", 0, 10, '2', true},                          // the selection made on focus is replaced
        {" 150", 1, 1, '2', true},                           // one digit replaced
        {" 150", 0, 1, '2', false},                          // replacing the blank adds a digit
        {"", 0, 0, '5', true},      {" 0", 2, 0, '7', true}, // " 07" reads 7
        {" 0", 2, 0, '\b', true},   {" 150", 4, 0, '\b', true}, {" 15", 3, 0, 'a', false},
        {" 15", 3, 0, ',', false},  {" 15", 3, 0, '-', false},  {" 15", 3, 0, '.', false},
        {" 15", 99, 5, '3', true}, // a selection past the end is clamped
    };
    // The streamed context shows the text, the selection and the key's character code for a
    // failing case.
    for (const Case& c : cases)
        EXPECT_EQ(gaugeKeyAccepted(c.text, c.selStart, c.selLength, c.key), c.accepted)
            << '"' << c.text << "\" at " << c.selStart << "+" << c.selLength << " key " << int(c.key);
}

// The factor is rows / stitches rounded half to even: 40/28 = 1.43 gives 1, 30/20 = 1.5 gives 2,
// 50/20 = 2.5 gives 2, 45/10 = 4.5 gives 4, and 10/20 = 0.5 gives 0. Only factors 1 to 4 fit. The
// empty gauge yields 1.
TEST(GaugeArithmetic, RowFactorRoundsHalvesToEven) {
    struct Case {
        Gauge gauge;
        int factor;
        bool fits;
    };
    const Case cases[] = {
        {{28, 40}, 1, true},  // 1.43
        {{20, 30}, 2, true},  // 1.5
        {{20, 50}, 2, true},  // 2.5
        {{10, 45}, 4, true},  // 4.5
        {{10, 50}, 5, false}, // beyond 1:4
        {{30, 14}, 0, false}, // 0.47
        {{20, 10}, 0, false}, // 0.5
        {{0, 0}, 1, true},    // no gauge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowFactorOf(c.gauge), c.factor) << c.gauge.StitchesPer10cm << "/" << c.gauge.RowsPer10cm;
        EXPECT_EQ(rowFactorFits(c.factor), c.fits) << c.factor;
    }
}

// A new gauge keeps "&Op Schaal" checked only if it was checked and the new factor fits; then the
// factor is stored. In every other case it ends unchecked with factor 1: 10/50 gives factor 5, and
// 30/14 gives 0.
TEST(GaugeArithmetic, NewGaugeAndTheScaleMark) {
    struct Case {
        Gauge gauge;
        bool checked;
        ScaleState after;
    };
    const Case cases[] = {
        {{28, 40}, true, {true, 1}},  {{20, 50}, true, {true, 2}},   {{10, 50}, true, {false, 1}},
        {{30, 14}, true, {false, 1}}, {{20, 50}, false, {false, 1}}, {{10, 50}, false, {false, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleAfterGauge(c.gauge, c.checked), c.after)
            << c.gauge.StitchesPer10cm << "/" << c.gauge.RowsPer10cm << (c.checked ? " checked" : "");
}

// Switching on with 10/50 (factor 5) warns and changes nothing. Switching on with 10/45 (4.5,
// rounded to 4) takes the factor and asks for a new layout. Switching off always lays out again
// with factor 1.
TEST(GaugeArithmetic, ScaleMenuClick) {
    const ScaleClick refused = scaleClicked(true, {10, 50});
    EXPECT_TRUE(refused.warn);
    EXPECT_FALSE(refused.relayout);
    EXPECT_EQ(refused.state, (ScaleState{false, 1}));

    const ScaleClick accepted = scaleClicked(true, {10, 45});
    EXPECT_FALSE(accepted.warn);
    EXPECT_TRUE(accepted.relayout);
    EXPECT_EQ(accepted.state, (ScaleState{true, 4}));

    const ScaleClick off = scaleClicked(false, {10, 50});
    EXPECT_FALSE(off.warn) << "switching off never warns";
    EXPECT_TRUE(off.relayout);
    EXPECT_EQ(off.state, (ScaleState{false, 1}));
}

// The side for the larger count keeps the zoom, and the other shrinks by the ratio, truncated.
// With zoom 8 and 28/40 the height is 8 x 28 / 40 = 5.6, giving 5. A side never drops below 1 (1 x
// 20 / 50 = 0.4 gives 1). The empty gauge keeps both sides at the zoom.
TEST(GaugeArithmetic, ToScaleCells) {
    struct Case {
        int zoom;
        Gauge gauge;
        CellSize cell;
    };
    const Case cases[] = {
        {4, {20, 30}, {4, 2}}, {8, {28, 40}, {8, 5}}, {8, {40, 28}, {5, 8}},
        {4, {20, 20}, {4, 4}}, {1, {20, 50}, {1, 1}}, {16, {0, 0}, {16, 16}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaledCell(c.zoom, c.gauge), c.cell)
            << "zoom " << c.zoom << " " << c.gauge.StitchesPer10cm << "/" << c.gauge.RowsPer10cm;
}

// Count / per-10-cm x 100, truncated: 5 / 30 x 100 = 16.67 gives 16, 7 / 40 x 100 = 17.5 gives 17,
// and 200 / 28 x 100 = 714.3 gives 714. A zero gauge gives 0 instead of dividing.
TEST(GaugeArithmetic, WholeMillimetres) {
    EXPECT_EQ(millimetres(5, 30), 16);
    EXPECT_EQ(millimetres(7, 40), 17);
    EXPECT_EQ(millimetres(29, 100), 29) << "29 / 100 x 100 in floating point is 28.999...";
    EXPECT_EQ(millimetres(200, 28), 714);
    EXPECT_EQ(millimetres(0, 28), 0);
    EXPECT_EQ(millimetres(10, 0), 0);
}

} // namespace
} // namespace lorvan::tools
