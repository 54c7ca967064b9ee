// The chart's two additions, worked out by hand on the 600 dpi page of the
// chart plan's tests (text block from y 600, six lines of 100 pixels, chart
// from y 1200): row and stitch numbers beside the chart, and the key of the
// yarns above it. Unasked, the chart is as it always was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knit/texts.h"
#include "print/chart_plan.h"
#include "print/draw_chart.h"
#include "print/texts.h"

namespace lorvan::print {
namespace {

constexpr PageMetrics k600dpi{4800, 6600, 600, 600};
constexpr int kLine = 100;

ChartRequest request(ChartOptions options) {
    ChartRequest r;
    r.options = options;
    r.page = k600dpi;
    r.lineHeight = kLine;
    r.text.Print_Patname = "NAAMLOOS";
    r.text.Print_Patsize = "12 Steken x 23 Toeren";
    r.text.Print_DateTime = "05-03-2024   14:07";
    return r;
}

ChartOptions with(bool numbers, bool key, bool raster = false, bool hatched = false) {
    ChartOptions o;
    o.raster = raster;
    o.hatched = hatched;
    o.numbers = numbers;
    o.key = key;
    return o;
}

std::vector<std::string> textsOf(const std::vector<ChartText>& texts) {
    std::vector<std::string> out;
    for (const ChartText& t : texts)
        out.push_back(t.text);
    return out;
}

// Every option and size the chart knows, with the additions off: no
// numbers, no key, and everything else as with both unset.
TEST(ChartAdditions, UnaskedTheChartIsUnchanged) {
    for (const ChartOptions base :
         {ChartOptions{}, ChartOptions{true, false, false}, ChartOptions{false, false, true}}) {
        for (const auto& [w, h] : {std::pair{12, 23}, std::pair{101, 100}, std::pair{200, 400}}) {
            PatternGrid pattern(w, h);
            pattern.set(0, 0, PaletteColor(4));
            const ChartPlan plan = planChart(pattern, request(base));
            for (const ChartSheet& s : plan.sheets) {
                EXPECT_TRUE(s.numbers.empty());
                EXPECT_TRUE(s.keyBoxes.empty());
                EXPECT_TRUE(s.keyTexts.empty());
            }
            // Numbers add to the sheets and leave the chart where it was.
            ChartOptions numbers = base;
            numbers.numbers = true;
            const ChartPlan numbered = planChart(pattern, request(numbers));
            ASSERT_EQ(numbered.sheets.size(), plan.sheets.size());
            EXPECT_EQ(numbered.chartTop, plan.chartTop);
            EXPECT_EQ(numbered.boxWidth, plan.boxWidth);
            for (std::size_t i = 0; i < plan.sheets.size(); ++i) {
                EXPECT_EQ(numbered.sheets[i].boxes, plan.sheets[i].boxes);
                EXPECT_EQ(numbered.sheets[i].frame, plan.sheets[i].frame);
                EXPECT_EQ(textsOf(numbered.sheets[i].texts), textsOf(plan.sheets[i].texts));
                EXPECT_FALSE(numbered.sheets[i].numbers.empty());
            }
        }
    }
}

TEST(ChartNumbers, RowsAtTheRightStitchesBelowCountedAsTheReadOut) {
    // 12 x 23 at 120 pixels a box: the chart spans x 300 … 1740, y 1200 … 3960.
    const ChartPlan plan = planChart(PatternGrid(12, 23), request(with(true, false)));
    ASSERT_EQ(plan.boxWidth, 120);
    const ChartSheet& s = plan.sheets[0];
    std::vector<ChartText> expected;
    // Row r is picture row 23 - r: its box from 1200 + (23 - r) x 120, the
    // number's line centred on it, 600 / 16 = 37 pixels right of the chart.
    for (int r : {20, 15, 10, 5, 1})
        expected.push_back(
            {1740 + 37, 1200 + (23 - r) * 120 + 60 - 50, std::to_string(r), ChartText::Align::Left});
    // Stitch n centred on its box, a quarter line below the chart.
    for (int n : {1, 5, 10})
        expected.push_back(
            {300 + (n - 1) * 120 + 60, 3960 + 25, std::to_string(n), ChartText::Align::Centre});
    EXPECT_EQ(s.numbers, expected);
}

TEST(ChartNumbers, EachSheetNumbersItsOwnRowsAndStitches) {
    // 200 x 400: eight sheets of 42-pixel boxes; the second sheet down holds
    // picture rows 100 … 200, rows 300 down to 200.
    const ChartPlan plan = planChart(PatternGrid(200, 400), request(with(true, false)));
    ASSERT_EQ(plan.sheets.size(), 8u);
    const ChartSheet& second = plan.sheets[1];
    std::vector<std::string> rows, stitches;
    for (const ChartText& t : second.numbers)
        (t.align == ChartText::Align::Left ? rows : stitches).push_back(t.text);
    EXPECT_EQ(rows.front(), "300");
    EXPECT_EQ(rows.back(), "200");
    EXPECT_EQ(rows.size(), 21u) << "300, 295, … 200";
    EXPECT_EQ(stitches.front(), "1");
    EXPECT_EQ(stitches[1], "10") << "at 42 pixels a stitch, 3-digit numbers go every 10th";
    EXPECT_EQ(stitches.back(), "100");
    const ChartSheet& fifth = plan.sheets[4]; // stitches 101 … 200
    std::vector<std::string> right;
    for (const ChartText& t : fifth.numbers)
        if (t.align == ChartText::Align::Centre) right.push_back(t.text);
    EXPECT_EQ(right.front(), "110");
    EXPECT_EQ(right.back(), "200");
    // The sheet label a line lower than without the numbers.
    EXPECT_EQ(second.texts.back().y, plan.chartTop + 101 * 42 + 150 + kLine);
}

TEST(ChartKey, TheYarnsBelowTheTextBlockInColumns) {
    // A colour-changer pattern: white main yarn, red then blue per pair.
    const PatternGrid pattern = PatternGrid::fromAscii({"F1FF", "F1FF", "FF4F", "4FFF"});
    ChartRequest r = request(with(false, true));
    r.BackColor = PaletteColor(15);
    const ChartPlan plan = planChart(pattern, r);
    const ChartSheet& s = plan.sheets[0];
    // After the text block (y 1200): the heading, one line of entries in
    // columns of 1500 pixels (4200 / 1500: two columns), and a blank line.
    ASSERT_EQ(s.keyTexts.size(), 4u);
    EXPECT_EQ(s.keyTexts[0], (ChartText{300, 1200, texts::kKeyHeading}));
    EXPECT_EQ(s.keyTexts[1], (ChartText{300 + 150, 1300, "wit (hoofddraad, garen 1)"}));
    EXPECT_EQ(s.keyTexts[2], (ChartText{1800 + 150, 1300, "rood (garen 2)"}));
    EXPECT_EQ(s.keyTexts[3], (ChartText{300 + 150, 1400, "blauw (garen 3)"}));
    ASSERT_EQ(s.keyBoxes.size(), 3u);
    EXPECT_EQ(s.keyBoxes[0], (ChartBox{300, 1312, 75, 75, PaletteColor(15), Fill::Solid}));
    EXPECT_EQ(s.keyBoxes[2], (ChartBox{300, 1412, 75, 75, PaletteColor(1), Fill::Solid}));
    EXPECT_EQ(plan.chartTop, 1600) << "the chart moves down below the key";

    // Hatched, the key shows each yarn's hatching in black.
    r.options.hatched = true;
    const ChartPlan hatched = planChart(pattern, r);
    const auto& boxes = hatched.sheets[0].keyBoxes;
    EXPECT_EQ(boxes[0].fill, Fill::None);
    EXPECT_EQ(boxes[1].fill, Fill::Vertical);
    EXPECT_EQ(boxes[2].fill, Fill::Horizontal);
    EXPECT_EQ(boxes[1].color, PaletteColor(0));
}

TEST(ChartKey, WithoutAMainYarnTheColourOfMostStitches) {
    const ChartPlan plan = planChart(PatternGrid::fromAscii({"000", "0F0"}), request(with(false, true)));
    EXPECT_EQ(plan.sheets[0].keyTexts[1].text, "zwart (hoofddraad)");
}

class RecordingSurface : public ChartSurface {
  public:
    std::vector<std::string> texts;
    int outlined = 0;
    std::optional<ChartPageInfo> begin() override { return ChartPageInfo{4800, 6600, 600, 600, 100}; }
    void setPenWidth(int) override {}
    void text(int x, int y, const std::string& text, bool alignRight) override {
        texts.push_back(std::to_string(x) + "," + std::to_string(y) + (alignRight ? " right " : " ") + text);
    }
    void centredText(int x, int y, const std::string& text) override {
        texts.push_back(std::to_string(x) + "," + std::to_string(y) + " centred " + text);
    }
    void box(int, int, int, int, std::optional<Rgb>, bool o) override { outlined += o; }
    void line(int, int, int, int) override {}
    void frame(int, int, int, int) override {}
    void newPage() override {}
    bool finish() override { return true; }
};

TEST(ChartAdditions, DrawnAfterTheChart) {
    // Two colours, white the main yarn: the key (heading, two entries) and
    // the chart from y 1500, boxes of 120, below it.
    const PatternGrid pattern = PatternGrid::fromAscii({"0F", "F0"});
    ChartRequest r = request(with(true, true));
    r.BackColor = PaletteColor(15);
    RecordingSurface surface;
    EXPECT_TRUE(drawChart(planChart(pattern, r), surface));
    EXPECT_EQ(surface.outlined, 2) << "no grid: only the key's boxes are outlined";
    ASSERT_GE(surface.texts.size(), 5u);
    const std::vector<std::string> tail(surface.texts.end() - 5, surface.texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"577,1630 1", "360,1765 centred 1",
                                              "300,1200 Kleuren:", "450,1300 wit (hoofddraad)",
                                              "1950,1300 zwart (kontrastdraad)"}));
}

} // namespace
} // namespace lorvan::print
