// The plan drawn on a surface that records what it is asked to draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/draw_chart.h"

namespace lorvan::print {
namespace {

// Implements every ChartSurface call by appending a readable string to calls, so a test can
// compare the exact order of drawing. Boxes and lines are only counted. Only the first two boxes
// are written out, which keeps the expected list short whatever the grid size.
class RecordingSurface : public ChartSurface {
  public:
    std::vector<std::string> calls;
    int boxes = 0;
    int lines = 0;
    // Returned by finish(), so a test can make the document fail without any other change.
    bool finishResult = true;

    // planFor reads the page geometry and line height from here, so every plan in this file is
    // laid out for this one page; the last field is the line height, and the header texts below
    // sit 100 apart.
    std::optional<ChartPageInfo> begin() override { return ChartPageInfo{4800, 6600, 600, 600, 100}; }
    void setPenWidth(int width) override { calls.push_back("pen " + std::to_string(width)); }
    void text(int x, int y, const std::string& text, bool alignRight) override {
        calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) +
                        (alignRight ? " right " : " ") + text);
    }
    void box(int x, int y, int width, int height, std::optional<Rgb> fill, bool outlined) override {
        ++boxes;
        // Boxes after the second still raise the count, so tests check their number through boxes
        // rather than through calls.
        if (boxes <= 2)
            calls.push_back("box " + std::to_string(x) + "," + std::to_string(y) + " " +
                            std::to_string(width) + "x" + std::to_string(height) +
                            (fill ? " fill " + std::to_string(*fill) : " empty") +
                            (outlined ? " outlined" : ""));
    }
    // Coordinates are ignored; the hatching test needs only how many segments were drawn.
    void line(int, int, int, int) override { ++lines; }
    void frame(int left, int top, int right, int bottom) override {
        calls.push_back("frame " + std::to_string(left) + "," + std::to_string(top) + " " +
                        std::to_string(right) + "," + std::to_string(bottom));
    }
    void newPage() override { calls.push_back("page"); }
    bool finish() override {
        calls.push_back("finish");
        return finishResult;
    }
};

// Lays the plan out for the page that the surface itself reports, so the positions in the expected
// strings follow from begin(). The pattern name "GOLF" is set here to appear in the header.
ChartPlan planFor(const PatternGrid& grid, ChartOptions options, RecordingSurface& surface) {
    ChartRequest r;
    r.options = options;
    const ChartPageInfo page = *surface.begin();
    r.page = pageMetricsOf(page);
    r.lineHeight = page.lineHeight;
    r.text.Print_Patname = "GOLF";
    return planChart(grid, r);
}

// A 2x2 grid with the first option set fits on one sheet, so no "page" call and no frame appear.
// Only the pen width, the first two boxes, the header texts and finish are recorded.
TEST(DrawChart, OneSheetInColourWithTheGrid) {
    RecordingSurface s;
    const ChartPlan plan = planFor(PatternGrid::fromAscii({"04", "F2"}), {true, false, false}, s);
    EXPECT_TRUE(drawChart(plan, s));
    // The second box lies 120 below the first at the same x: picture cell (0,1), the "F" of row
    // "F2", follows cell (0,0). Cells therefore go down a column before moving right. All boxes
    // come before the header texts.
    const std::vector<std::string> expected = {
        "pen 2",
        "box 300,1200 120x120 fill " + std::to_string(PaletteColor(0)) + " outlined",
        "box 300,1320 120x120 fill " + std::to_string(PaletteColor(15)) + " outlined",
        "text 300,600 Patroon:    ",
        "text 1500,600 GOLF",
        "text 300,700 Afmeting:  ",
        "text 300,800 Afgedrukt: ",
        "finish",
    };
    EXPECT_EQ(s.calls, expected);
    // One box for each of the four cells, and no lines because hatching is off.
    EXPECT_EQ(s.boxes, 4);
    EXPECT_EQ(s.lines, 0);
}

TEST(DrawChart, SheetsOnPagesOfTheirOwnWithFramesAndLabels) {
    RecordingSurface s;
    // 101 stitches are too wide for one sheet here, so the plan holds two: one framed, labelled
    // sheet each, and one newPage between them.
    const ChartPlan plan = planFor(PatternGrid(101, 30), {}, s);
    EXPECT_TRUE(drawChart(plan, s));
    int pages = 0, frames = 0, labels = 0;
    for (const std::string& c : s.calls) {
        pages += c == "page";
        // rfind at position 0 is a starts-with test.
        frames += c.rfind("frame", 0) == 0;
        labels += c.find(" right Bladzijde") != std::string::npos;
    }
    EXPECT_EQ(pages, 1) << "no page after the last sheet";
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(labels, 2);
    // Every cell is boxed, plus 30 further boxes.
    EXPECT_EQ(s.boxes, 101 * 30 + 30);
    EXPECT_EQ(s.calls.back(), "finish");
}

TEST(DrawChart, HatchingDrawsLinesAndLeavesWhiteEmpty) {
    RecordingSurface s;
    // Third option on: black is filled, blue (1) is hatched with lines, and white draws nothing.
    const ChartPlan plan = planFor(PatternGrid::fromAscii({"0", "1", "F"}), {false, false, true}, s);
    drawChart(plan, s);
    EXPECT_EQ(s.boxes, 1) << "only the black box is filled; white stays paper";
    // boxes[1] is the middle cell, the blue one, so every line drawn comes from its hatching at
    // the plan's spacing.
    EXPECT_EQ(s.lines, static_cast<int>(hatchLines(plan.sheets[0].boxes[1], plan.hatchSpacing).size()));
    EXPECT_GT(s.lines, 0);
}

// A false result from finish() must come back from drawChart.
TEST(DrawChart, AFailedDocumentIsReported) {
    RecordingSurface s;
    s.finishResult = false;
    EXPECT_FALSE(drawChart(planFor(PatternGrid(2, 2), {}, s), s));
}

} // namespace
} // namespace lorvan::print
