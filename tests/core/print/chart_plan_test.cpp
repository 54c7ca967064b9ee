// The chart plan against values worked out by hand: sheets across and down
// with the repeated seam, box sizes on a 600 dpi page, the to-scale aspect,
// box places with and without the grid, hatching, the text block and the
// sheet labels.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "print/chart_labels.h"
#include "print/chart_plan.h"
#include "print/texts.h"
#include "support/scripted_lookup.h"

namespace lorvan::print {
namespace {

// An A4-like printable area at 600 dpi, with a text line of 100 pixels: the
// text block starts at y 600 and takes six lines without "Bron:", so the
// chart starts at 1200 and the usable area is 4200 x 4800.
constexpr PageMetrics k600dpi{4800, 6600, 600, 600};
constexpr int kLine = 100;

ChartRequest request(ChartOptions options = {}, int stitches = 0, int rows = 0, PageMetrics page = k600dpi) {
    ChartRequest r;
    r.options = options;
    r.StitchesPer10cm = stitches;
    r.RowsPer10cm = rows;
    r.page = page;
    r.lineHeight = kLine;
    r.text.Print_Patname = "NAAMLOOS";
    r.text.Print_Patsize = "20 Steken x 30 Toeren";
    r.text.Print_DateTime = "05-03-2024   14:07";
    return r;
}

struct Range {
    int firstColumn, lastColumn, firstRow, lastRow;
    bool operator==(const Range&) const = default;
};
std::vector<Range> rangesOf(const ChartPlan& plan) {
    std::vector<Range> out;
    for (const ChartSheet& s : plan.sheets)
        out.push_back({s.firstColumn, s.lastColumn, s.firstRow, s.lastRow});
    return out;
}

std::vector<std::string> labelsOf(const ChartPlan& plan) {
    std::vector<std::string> out;
    for (const ChartSheet& s : plan.sheets)
        for (const ChartText& t : s.texts)
            if (t.align == ChartText::Align::Right) out.push_back(t.text);
    return out;
}

struct SizeCase {
    const char* name;
    int width, height;
    ChartOptions options;
    int stitches, rows;
    PageMetrics page;
    int sheetsAcross, sheetsDown;
    int boxWidth, boxHeight;
    bool ratioWarning;
};
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ChartSizes, SheetsAndBoxes) {
    const SizeCase& c = GetParam();
    const ChartPlan plan =
        planChart(PatternGrid(c.width, c.height), request(c.options, c.stitches, c.rows, c.page));
    EXPECT_EQ(plan.sheetsAcross, c.sheetsAcross);
    EXPECT_EQ(plan.sheetsDown, c.sheetsDown);
    EXPECT_EQ(static_cast<int>(plan.sheets.size()), c.sheetsAcross * c.sheetsDown);
    EXPECT_EQ(plan.boxWidth, c.boxWidth);
    EXPECT_EQ(plan.boxHeight, c.boxHeight);
    EXPECT_EQ(plan.ratioWarning, c.ratioWarning);
}

constexpr ChartOptions kSquare{};
constexpr ChartOptions kToScale{false, true, false};
// 600 across, 300 down: text from y 300, chart from 900, usable 4200 x 2100.
constexpr PageMetrics kUneven{4800, 3300, 600, 300};

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ChartSizes,
    ::testing::Values(
        // A = 4200 / 20 = 210, B = 4800 / 30 = 160, at most 600 / 5 = 120.
        SizeCase{"LargestBoxIsAFifthOfAnInch", 20, 30, kSquare, 0, 0, k600dpi, 1, 1, 120, 120, false},
        SizeCase{"HundredByHundredOneSheet", 100, 100, kSquare, 0, 0, k600dpi, 1, 1, 42, 42, false},
        // Several sheets across: the width is shared by 100 columns.
        SizeCase{"HundredAndOneAcross", 101, 100, kSquare, 0, 0, k600dpi, 2, 1, 42, 42, false},
        SizeCase{"TallAndNarrow", 10, 100, kSquare, 0, 0, k600dpi, 1, 1, 48, 48, false},
        SizeCase{"TwoHundredByFourHundred", 200, 400, kSquare, 0, 0, k600dpi, 2, 4, 42, 42, false},
        // R = 40 / 28: h = 210 / R = 147, cut to 120; width Int(R x 120) = 171.
        SizeCase{"ToScale28By40", 20, 30, kToScale, 28, 40, k600dpi, 1, 1, 171, 120, false},
        // 4200 / 100 = 42 across: h = 42 / R = 29.4, width Int(R x 29.4) = 42.
        SizeCase{"ToScaleLimitedByTheWidth", 100, 100, kToScale, 28, 40, k600dpi, 1, 1, 42, 29, false},
        // R = 0.25 exactly is still taken: h = 840, cut to 160 by B, then 120.
        SizeCase{"ToScaleQuarterIsTaken", 20, 30, kToScale, 40, 10, k600dpi, 1, 1, 30, 120, false},
        SizeCase{"ToScaleBeyondOneToFourIsSquare", 20, 30, kToScale, 10, 50, k600dpi, 1, 1, 120, 120, true},
        SizeCase{"ToScaleBelowAQuarterIsSquare", 20, 30, kToScale, 50, 10, k600dpi, 1, 1, 120, 120, true},
        SizeCase{"SquareIgnoresTheGauge", 20, 30, kSquare, 10, 50, k600dpi, 1, 1, 120, 120, false},
        // R = 2: A = 210, h = 105, B = 2100 / 30 = 70, at most 300 / 5 = 60.
        SizeCase{"UnevenResolutionSquareOnPaper", 20, 30, kSquare, 0, 0, kUneven, 1, 1, 120, 60, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartSheets, SeamColumnAndRowRepeated) {
    const ChartPlan two = planChart(PatternGrid(101, 100), request());
    EXPECT_EQ(rangesOf(two), (std::vector<Range>{{0, 100, 0, 99}, {100, 100, 0, 99}}));
    EXPECT_EQ(two.sheets[0].boxes.size(), 101u * 100u);
    EXPECT_EQ(two.sheets[1].boxes.size(), 100u);
    EXPECT_EQ(labelsOf(two), (std::vector<std::string>{"Bladzijde 1 van 2", "Bladzijde 2 van 2"}));

    // Down a column of sheets first.
    const ChartPlan eight = planChart(PatternGrid(200, 400), request());
    EXPECT_EQ(rangesOf(eight), (std::vector<Range>{{0, 100, 0, 100},
                                                   {0, 100, 100, 200},
                                                   {0, 100, 200, 300},
                                                   {0, 100, 300, 399},
                                                   {100, 199, 0, 100},
                                                   {100, 199, 100, 200},
                                                   {100, 199, 200, 300},
                                                   {100, 199, 300, 399}}));
    EXPECT_EQ(labelsOf(eight).back(), "Bladzijde 8 van 8");
    std::size_t boxes = 0;
    for (const ChartSheet& s : eight.sheets)
        boxes += s.boxes.size();
    EXPECT_EQ(boxes, 101u * 403u + 100u * 403u);

    const ChartPlan one = planChart(PatternGrid(100, 100), request());
    EXPECT_EQ(rangesOf(one), (std::vector<Range>{{0, 99, 0, 99}}));
    EXPECT_TRUE(labelsOf(one).empty()) << "a chart of one sheet has no sheet label";
}

TEST(ChartPlaces, GridBoxesShareTheirLines) {
    const ChartPlan plan = planChart(PatternGrid(20, 30), request({true, false, false}));
    ASSERT_EQ(plan.sheets.size(), 1u);
    const ChartSheet& sheet = plan.sheets[0];
    EXPECT_EQ(plan.chartTop, 1200);
    EXPECT_TRUE(sheet.outlined);
    EXPECT_FALSE(sheet.frame);
    // Column 5, row 7: columns are the outer loop, 30 rows each.
    EXPECT_EQ(sheet.boxes[5 * 30 + 7], (ChartBox{300 + 5 * 120, 1200 + 7 * 120, 120, 120, PaletteColor(15)}));
    EXPECT_EQ(sheet.boxes[0], (ChartBox{300, 1200, 120, 120, PaletteColor(15)}));
}

TEST(ChartPlaces, WithoutTheGridBoxesOverlapAndAFrameSurroundsEachSheet) {
    const ChartPlan plan = planChart(PatternGrid(101, 100), request());
    const ChartSheet& first = plan.sheets[0];
    const ChartSheet& second = plan.sheets[1];
    EXPECT_FALSE(first.outlined);
    // Column 100, row 0 of the first sheet, one pixel left of and above its place.
    EXPECT_EQ(first.boxes[100 * 100], (ChartBox{300 + 100 * 42 - 1, 1199, 43, 43, PaletteColor(15)}));
    EXPECT_EQ(second.boxes[0], (ChartBox{299, 1199, 43, 43, PaletteColor(15)}));
    EXPECT_EQ(first.frame, (ChartRect{300, 1200, 300 + 101 * 42, 1200 + 100 * 42}));
    EXPECT_EQ(second.frame, (ChartRect{300, 1200, 342, 5400}));
    // The label ends half an inch from the right edge, a quarter of an inch below the chart.
    const ChartText label = second.texts.back();
    EXPECT_EQ(label, (ChartText{4800 - 300, 5400 + 150, "Bladzijde 2 van 2", ChartText::Align::Right}));
}

TEST(ChartPlaces, TopRowOfThePatternAtTheTop) {
    const ChartPlan plan = planChart(PatternGrid::fromAscii({"04", "F2"}), request({true, false, false}));
    const auto& boxes = plan.sheets[0].boxes;
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].color, PaletteColor(0));
    EXPECT_EQ(boxes[1].color, PaletteColor(15));
    EXPECT_EQ(boxes[1].y, boxes[0].y + plan.boxHeight);
    EXPECT_EQ(boxes[2].color, PaletteColor(4));
    EXPECT_EQ(boxes[2].x, boxes[0].x + plan.boxWidth);
    for (const ChartBox& b : boxes)
        EXPECT_EQ(b.fill, Fill::Solid) << "in colour every box is filled with its stitch's colour";
}

TEST(ChartHatching, FillByPaletteColourAllInBlack) {
    PatternGrid grid = PatternGrid::fromAscii({"0123456789ABCDEF"});
    const ChartPlan plan = planChart(grid, request({false, false, true}));
    const std::vector<Fill> expected = {
        Fill::Solid,        Fill::Horizontal,   Fill::Horizontal,   Fill::Horizontal,
        Fill::Vertical,     Fill::Vertical,     Fill::Vertical,     Fill::Cross,
        Fill::Cross,        Fill::UpDiagonal,   Fill::UpDiagonal,   Fill::UpDiagonal,
        Fill::DownDiagonal, Fill::DownDiagonal, Fill::DownDiagonal, Fill::None,
    };
    std::vector<Fill> fills;
    for (const ChartBox& b : plan.sheets[0].boxes) {
        fills.push_back(b.fill);
        EXPECT_EQ(b.color, PaletteColor(0)) << "no colour is printed";
    }
    EXPECT_EQ(fills, expected);
}

// Sixteen yarns, hatched: each yarn's boxes, in the chart and in the key,
// are drawn with lines of their own, so no two yarns look alike on paper.
TEST(ChartHatching, EveryYarnHasAHatchingOfItsOwn) {
    const PatternGrid grid = PatternGrid::fromAscii({"0123456789ABCDEF", "0123456789ABCDEF"});
    ChartRequest r = request({false, false, true});
    r.options.key = true;
    const ChartPlan plan = planChart(grid, r);
    // What a box looks like: its fill and its lines, from its top-left corner.
    const auto look = [&plan](const ChartBox& b) {
        std::vector<int> drawn{static_cast<int>(b.fill)};
        for (const ChartLine& l : hatchLines(b, plan.hatchSpacing))
            drawn.insert(drawn.end(), {l.x1 - b.x, l.y1 - b.y, l.x2 - b.x, l.y2 - b.y});
        return drawn;
    };
    const ChartSheet& sheet = plan.sheets[0];
    ASSERT_EQ(sheet.keyBoxes.size(), 16u);
    std::map<std::vector<int>, std::string> keyLooks;
    for (std::size_t i = 0; i < sheet.keyBoxes.size(); ++i) {
        const auto [it, added] = keyLooks.emplace(look(sheet.keyBoxes[i]), sheet.keyTexts[i + 1].text);
        EXPECT_TRUE(added) << sheet.keyTexts[i + 1].text << " is hatched as " << it->second << " in the key";
    }
    // In the chart, column by column: the two boxes of a column alike, every
    // column unlike the others.
    std::set<std::vector<int>> chartLooks;
    ASSERT_EQ(sheet.boxes.size(), 32u);
    for (std::size_t column = 0; column < 16; ++column) {
        const ChartBox& top = sheet.boxes[2 * column];
        const ChartBox& bottom = sheet.boxes[2 * column + 1];
        EXPECT_EQ(look(top), look(bottom)) << "colour " << column;
        EXPECT_TRUE(chartLooks.insert(look(top)).second) << "colour " << column << " is hatched as another";
    }
    // Close lines stay apart, wide ones still cross a box.
    for (const ChartBox& b : sheet.boxes) {
        if (b.fill != Fill::Solid && b.fill != Fill::None) {
            EXPECT_FALSE(hatchLines(b, plan.hatchSpacing).empty());
        }
    }
}

TEST(ChartHatching, AColourOutsideThePaletteKeepsTheFillBeforeIt) {
    PatternGrid grid = PatternGrid::fromAscii({"5", "5", "F"});
    grid.set(0, 1, makeRgb(1, 2, 3));
    const ChartPlan plan = planChart(grid, request({false, false, true}));
    const auto& boxes = plan.sheets[0].boxes;
    EXPECT_EQ(boxes[1].fill, Fill::Vertical);
    EXPECT_EQ(boxes[2].fill, Fill::None);
}

TEST(ChartText, TextBlockOnTheFirstSheetOnly) {
    ChartRequest r = request();
    r.text.Print_PatOrg = "/home/anna/Breien";
    r.text.Print_text = "Voor Anna";
    const ChartPlan plan = planChart(PatternGrid(101, 30), r);
    const std::vector<ChartText> expected = {
        {300, 600, texts::kPrintPatternLabel},
        {1500, 600, "NAAMLOOS"},
        {300, 700, texts::kPrintSourceLabel},
        {1500, 700, "/home/anna/Breien"},
        {300, 800, texts::kPrintSizeLabel},
        {1500, 800, "20 Steken x 30 Toeren"},
        {300, 900, texts::kPrintDateLabel},
        {1500, 900, "05-03-2024   14:07"},
        {300, 1100, "Voor Anna"}, // after a blank line
        {4500, 1300 + 30 * 42 + 150, "Bladzijde 1 van 2", ChartText::Align::Right},
    };
    EXPECT_EQ(plan.sheets[0].texts, expected);
    EXPECT_EQ(plan.chartTop, 1300) << "seven lines with \"Bron:\"";
    ASSERT_EQ(plan.sheets[1].texts.size(), 1u);
    EXPECT_EQ(plan.sheets[1].texts[0].text, "Bladzijde 2 van 2");
    EXPECT_EQ(plan.sheets[1].boxes[0].y, 1299) << "every sheet's chart starts at the same place";

    // An empty extra text still takes its line.
    const ChartPlan plain = planChart(PatternGrid(10, 10), request());
    EXPECT_EQ(plain.chartTop, 1200);
    EXPECT_EQ(plain.sheets[0].texts.size(), 6u);
}

// In another language every label of the printout is looked up, and the
// numbers go between the pieces as in Dutch.
TEST(ChartText, LabelsInTheKnittersLanguage) {
    test::ScriptedLookup english({
        {texts::kPrintPatternLabel, "Pattern:    "},
        {texts::kPrintSizeLabel, "Size:      "},
        {texts::kPrintDateLabel, "Printed:   "},
        {texts::kSheetLabel, "Page"},
        {texts::kSheetOf, " of"},
        {texts::kPrintStitches, " Stitches x"},
        {texts::kPrintRows, " Rows"},
    });
    EXPECT_EQ(Print_Patsize(26, 35), "26 Stitches x 35 Rows");
    const ChartPlan plan = planChart(PatternGrid(101, 30), request());
    std::vector<std::string> texts;
    for (const ChartText& t : plan.sheets[0].texts)
        texts.push_back(t.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Pattern:    ", "NAAMLOOS", "Size:      ", "20 Steken x 30 Toeren",
                                        "Printed:   ", "05-03-2024   14:07", "Page 1 of 2"}));
}

TEST(ChartHatching, LinesStayInsideTheirBox) {
    const ChartBox box{100, 200, 12, 12, 0, Fill::Horizontal};
    EXPECT_EQ(hatchLines(box, 4),
              (std::vector<ChartLine>{{100, 202, 111, 202}, {100, 206, 111, 206}, {100, 210, 111, 210}}));
    ChartBox vertical = box;
    vertical.fill = Fill::Vertical;
    EXPECT_EQ(hatchLines(vertical, 4),
              (std::vector<ChartLine>{{102, 200, 102, 211}, {106, 200, 106, 211}, {110, 200, 110, 211}}));
    ChartBox cross = box;
    cross.fill = Fill::Cross;
    EXPECT_EQ(hatchLines(cross, 4).size(), 6u);
    for (Fill f : {Fill::None, Fill::Solid})
        EXPECT_TRUE(hatchLines(ChartBox{0, 0, 12, 12, 0, f}, 4).empty());

    for (Fill f : {Fill::UpDiagonal, Fill::DownDiagonal}) {
        for (int size : {3, 12, 43, 171}) {
            const ChartBox d{50, 60, size, size * 2 / 3 + 1, 0, f};
            const auto lines = hatchLines(d, 5);
            EXPECT_FALSE(lines.empty()) << size;
            for (const ChartLine& l : lines) {
                EXPECT_GE(std::min(l.x1, l.x2), d.x);
                EXPECT_LT(std::max(l.x1, l.x2), d.x + d.width);
                EXPECT_GE(std::min(l.y1, l.y2), d.y);
                EXPECT_LT(std::max(l.y1, l.y2), d.y + d.height);
                EXPECT_EQ(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) << "45 degrees";
                if (f == Fill::UpDiagonal)
                    EXPECT_LE(l.y2, l.y1) << "from the lower left to the upper right";
                else
                    EXPECT_GE(l.y2, l.y1) << "from the upper left to the lower right";
            }
        }
    }
}

TEST(ChartLabels, DataLabelsOfThePrintWindow) {
    EXPECT_EQ(Print_Patname("Patroon 901"), "Patroon 901");
    EXPECT_EQ(Print_Patname("m2.bpt"), "m2.bpt");
    EXPECT_EQ(Print_Patname("Golf.BPT"), "Golf.BPT");
    EXPECT_EQ(Print_Patsize(26, 35), "26 Steken x 35 Toeren");
    EXPECT_EQ(Print_Patsize(5, 12), "5 Steken x 12 Toeren");
    EXPECT_EQ(Print_Patsize(200, 400), "200 Steken x 400 Toeren");
    EXPECT_EQ(Print_DateTime({2024, 3, 5, 14, 7}), "05-03-2024   14:07");
    EXPECT_EQ(Print_DateTime({1999, 12, 31, 0, 0}), "31-12-1999   00:00");
    EXPECT_EQ(sheetLabel(2, 8), "Bladzijde 2 van 8");
}

// Where the pattern comes from, as each system writes a path: with "/" and
// the letter case kept where case tells files apart; with "\\" and in
// capitals where it does not.
TEST(ChartLabels, OriginIsWrittenAsTheSystemWritesPaths) {
    const PlatformFacts posix = unixFacts();
    const PlatformFacts win = windowsFacts();
    struct Case {
        const PlatformFacts& system;
        int SourcePatNo;
        const char* SendFileName;
        const char* SendFileDir;
        const char* PatFileName;
        const char* PatDir;
        const char* origin;
    };
    const Case cases[] = {
        {posix, 901, "Winter.bvb", "/home/anna/Data", "", "", "/home/anna/Data/Winter.bvb"},
        {posix, 901, "winter.bvb", "/", "", "", "/winter.bvb"},
        {posix, 901, "winter.bvb", "/data/", "", "", "/data/winter.bvb"},
        {posix, 901, "winter.bvb", "", "", "", "winter.bvb"}, // named without a folder
        {posix, 0, "winter.bvb", "/data", "Sjaal.BPT", "/home/anna/Patronen", "/home/anna/Patronen"},
        {posix, 0, "", "", "", "", ""},            // a new pattern
        {posix, 902, "", "", "", "", ""},          // taken from a send file that has no name yet
        {posix, 902, "", "", "oud.bpt", "/x", ""}, // a file name left from before does not count
        {win, 901, "winter.bvb", "c:\\data", "", "", "C:\\DATA\\WINTER.BVB"},
        {win, 901, "winter.bvb", "C:\\", "", "", "C:\\WINTER.BVB"},           // a drive's root
        {win, 901, "winter.bvb", "c:/data/", "", "", "C:\\DATA\\WINTER.BVB"}, // as the file system gives it
        {win, 0, "", "", "Sjaal.BPT", "c:/Breien/Patronen", "C:\\BREIEN\\PATRONEN"},
        {win, 0, "", "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            Print_PatOrg(c.system, c.SourcePatNo, c.SendFileName, c.SendFileDir, c.PatFileName, c.PatDir),
            c.origin)
            << c.SourcePatNo << " " << c.SendFileName << " " << c.SendFileDir << " " << c.PatFileName;
}

TEST(ChartLabels, ExactTexts) {
    struct Case {
        const char* constant;
        const char* literal;
    };
    const Case cases[] = {
        {texts::kPrintCaption, "Patroon Afdrukken"},
        {texts::kPrintOptionsFrame, "Kies afdruk opties"},
        {texts::kPrintRaster, "&Raster"},
        {texts::kPrintOpSchaal, "&Op Schaal"},
        {texts::kPrintArceer, "&Arcering"},
        {texts::kPrintDataFrame, "Patroon gegevens"},
        {texts::kPrintTextFrame, "Eventuele extra &tekst"},
        {texts::kPrintCancel, "Annuleer"},
        {texts::kPrinting, "Patroon wordt afgedrukt ..."},
        {texts::kPrinterProblem, "Printer probleem"},
        {texts::kPrintPatternLabel, "Patroon:    "},
        {texts::kPrintSourceLabel, "Bron:       "},
        {texts::kPrintSizeLabel, "Afmeting:  "},
        {texts::kPrintDateLabel, "Afgedrukt: "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.constant), std::string(c.literal));
}

} // namespace
} // namespace lorvan::print
