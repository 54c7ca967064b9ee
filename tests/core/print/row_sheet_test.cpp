// The row sheet: every pass of the carriage on one line, page after page in
// knitting order, each with a box to tick, the heads on every page and a
// line where the pattern starts again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/row_sheet.h"
#include "print/texts.h"

namespace lorvan::print {
namespace {

// Palette index 15, the "F" of the pictures, used as the background of every sequence.
const Rgb kWhite = PaletteColor(15);

// Builds the pass sequence of an ASCII picture, repeated `repeats` times, with the default
// settings of technique `t`.
knit::RowSequence sequence(const std::vector<std::string>& picture, int repeats,
                           knit::Technique t = knit::Technique::FairIsle) {
    return knit::rowSequence(PatternGrid::fromAscii(picture), kWhite, knit::defaultSettings(t), {-10, 10},
                             repeats);
}

RowSheetRequest request() {
    RowSheetRequest r;
    r.page = {1000, 1400, 100, 100};
    r.lineHeight = 20; // lines 30 apart, the table from 90 down
    r.title = "Toerenlijst: p.bpt";
    return r;
}

// 100 rows repeated four times give 400 steps, one per row in Fair Isle. With 1400 high pages and
// the table from 90 down, (1400 - 90 - 30) / 30 = 42 lines fit per page, so 400 steps need (400 +
// 41) / 42 = 10 pages.
TEST(RowSheet, EveryPassOnceInOrderWithAHeadOnEveryPage) {
    std::vector<std::string> picture;
    for (int y = 0; y < 100; ++y)
        picture.push_back(y % 3 ? "0F" : "F0");
    const knit::RowSequence seq = sequence(picture, 4);
    ASSERT_EQ(seq.steps.size(), 400u);
    const RowSheetPlan plan = planRowSheet(seq, request());
    EXPECT_EQ(plan.linesPerPage, (1400 - 90 - 30) / 30);
    ASSERT_EQ(plan.pages.size(), (400u + 41) / 42);
    // Holds the last row number seen, carried across pages. Each page's firstStep must equal it,
    // so the pages cover the sequence with no gap and no overlap.
    int next = 0;
    int repeatLines = 0;
    for (const RowSheetPage& page : plan.pages) {
        EXPECT_EQ(page.firstStep, next);
        EXPECT_EQ(page.boxes.size(), static_cast<std::size_t>(page.steps));
        for (const char* head : {texts::kRowSheetRow, texts::kRowSheetCounter, texts::kRowSheetFeederA,
                                 texts::kRowSheetFeederB, texts::kRowSheetDirection, texts::kRowSheetDone})
            EXPECT_TRUE(std::any_of(page.texts.begin(), page.texts.end(), [&](const ChartText& t) {
                return t.text == head;
            })) << head;
        // The row numbers of the page, top to bottom, are the next rows.
        for (const ChartText& t : page.texts)
            if (t.x == 0 && t.y >= 90) EXPECT_EQ(t.text, std::to_string(++next));
        for (const ChartBox& b : page.boxes)
            EXPECT_LE(b.y + b.height, 1400);
        // Counts every line of the page but one. Over four repeats, the three lines found are the
        // ones where repeats 2 to 4 begin.
        repeatLines += static_cast<int>(page.lines.size()) - 1;
    }
    EXPECT_EQ(next, 400);
    EXPECT_EQ(repeatLines, 3) << "a line where each repeat after the first starts";
}

// One line of the sheet: the sequence, the index of a step in it, and the cell texts that step
// must give.
struct CellsCase {
    const char* what;
    knit::RowSequence seq;
    std::size_t step;
    std::vector<std::string> cells;
};

// Each case picks one step and lists its eight cells in column order, empty cells included. The
// lace cases show a lace-carriage pass and a plain row taken from the same two-row picture.
TEST(RowSheet, CellsOfAPass) {
    const CellsCase cases[] = {
        {"two colours",
         sequence({"0F", "F0"}, 2),
         2,
         {"3", "1 (herhaling 2)", "", "003", "wit", "zwart", "naar rechts", ""}},
        {"colour passes: a pair in six passes",
         sequence({"F12", "F12"}, 1),
         3,
         {"1-2", "1 (herhaling 1)", "4/6", "004", "blauw", "", "naar links", ""}},
        {"transfer lace: the lace carriage",
         sequence({"FF", "0F"}, 1, knit::Technique::Lace),
         0,
         {"1", "1 (herhaling 1)", "", "000", "wit", "", "kantslede naar links", ""}},
        {"transfer lace: a plain row",
         sequence({"FF", "0F"}, 1, knit::Technique::Lace),
         2,
         {"vlak", "", "1/2", "001", "wit", "", "naar links", ""}},
    };
    for (const CellsCase& c : cases) {
        // Guards the index before steps is read.
        ASSERT_LT(c.step, c.seq.steps.size()) << c.what;
        EXPECT_EQ(rowSheetCells(c.seq.steps[c.step]), c.cells) << c.what;
    }
}

// Fails the test on any filled or unoutlined box or on any frame. pages starts at 1 because the
// first page opens without a newPage call.
class RecordingSurface : public ChartSurface {
  public:
    int pages = 1;
    int boxes = 0;
    bool finished = false;
    std::optional<ChartPageInfo> begin() override { return ChartPageInfo{1000, 1400, 100, 100, 20}; }
    void setPenWidth(int) override {}
    void text(int, int, const std::string&, bool) override {}
    void box(int, int, int, int, std::optional<Rgb> fill, bool outlined) override {
        EXPECT_FALSE(fill);
        EXPECT_TRUE(outlined);
        ++boxes;
    }
    void line(int, int, int, int) override {}
    void frame(int, int, int, int) override { ADD_FAILURE() << "no frame on a row sheet"; }
    void newPage() override { ++pages; }
    bool finish() override {
        finished = true;
        return true;
    }
};

TEST(RowSheet, DrawsEveryPageAndBox) {
    // Two rows repeated 40 times give 80 passes, so 80 tick boxes over the plan's pages.
    const knit::RowSequence seq = sequence({"0F", "F0"}, 40);
    const RowSheetPlan plan = planRowSheet(seq, request());
    RecordingSurface surface;
    EXPECT_TRUE(drawRowSheet(plan, surface));
    EXPECT_TRUE(surface.finished);
    // newPage is called only between pages, so together with the first page the count equals the
    // plan's pages.
    EXPECT_EQ(surface.pages, static_cast<int>(plan.pages.size()));
    EXPECT_EQ(surface.boxes, 80);
}

} // namespace
} // namespace lorvan::print
