// The chart written to a real PDF file and rendered back to pictures: the
// boxes stand where the plan puts them, in their colours or hatched, one
// sheet a page. Skipped where pdftoppm (poppler-utils) is missing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/print/qt_chart_surface.h"
#include "print/chart_plan.h"
#include "print/draw_chart.h"
#include "support/qt/pdf_render.h"

namespace lorvan::test {
namespace {

constexpr int kDpi = 100; // the rendering; the PDF is drawn at 600 dpi

struct Written {
    print::ChartPlan plan;
    std::vector<QImage> pages;
};

class ChartPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!pdfRendererAvailable()) GTEST_SKIP() << "pdftoppm (Debian's poppler-utils) is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }

    Written write(const PatternGrid& grid, print::ChartOptions options, const char* name = "chart.pdf",
                  std::optional<Rgb> back = std::nullopt) {
        Written w;
        const QString path = m_dir.filePath(name);
        platform::PdfChartSurface surface(path, QPageSize(QPageSize::A4));
        const auto page = surface.begin();
        EXPECT_TRUE(page);
        if (!page) return w;
        print::ChartRequest r;
        r.options = options;
        r.page = print::pageMetricsOf(*page);
        r.lineHeight = page->lineHeight;
        r.text.Print_Patname = "TEST.BPT";
        r.BackColor = back;
        w.plan = print::planChart(grid, r);
        EXPECT_TRUE(print::drawChart(w.plan, surface));
        w.pages = renderPdf(path, kDpi);
        return w;
    }

    // The colour at the middle of the box of column `i`, row `j` (0-based,
    // row 0 at the top) on sheet `sheet`.
    static QColor middleOf(const Written& w, int sheet, int i, int j) {
        const print::ChartSheet& s = w.plan.sheets[static_cast<std::size_t>(sheet)];
        const double x = w.plan.left + (i - s.firstColumn + 0.5) * w.plan.boxWidth;
        const double y = w.plan.chartTop + (j - s.firstRow + 0.5) * w.plan.boxHeight;
        const double scale = static_cast<double>(kDpi) / w.plan.page.Rx;
        return w.pages[static_cast<std::size_t>(sheet)].pixelColor(static_cast<int>(x * scale),
                                                                   static_cast<int>(y * scale));
    }

    QTemporaryDir m_dir;
};

bool near(const QColor& c, Rgb expected, int tolerance = 40) {
    return std::abs(c.red() - redOf(expected)) <= tolerance &&
           std::abs(c.green() - greenOf(expected)) <= tolerance &&
           std::abs(c.blue() - blueOf(expected)) <= tolerance;
}

TEST_F(ChartPdf, A4AtSixHundredDotsPerInch) {
    const Written w = write(PatternGrid(20, 30), {});
    EXPECT_EQ(w.plan.page.Rx, 600);
    EXPECT_EQ(w.plan.page.Ry, 600);
    // A4 in PDF points (595 x 842) at 600 dpi.
    EXPECT_NEAR(w.plan.page.W, 4958, 1);
    EXPECT_NEAR(w.plan.page.H, 7016, 1);
    EXPECT_EQ(w.plan.boxWidth, 120) << "a fifth of an inch";
    ASSERT_EQ(w.pages.size(), 1u);
    EXPECT_EQ(w.pages[0].width(), 827); // 8.27 inches at 100 dpi
}

TEST_F(ChartPdf, BoxesInTheirColoursWhereThePlanPutsThem) {
    const Written w = write(PatternGrid::fromAscii({"0123", "4567", "89AB", "CDEF"}), {true, false, false});
    ASSERT_EQ(w.pages.size(), 1u);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(near(middleOf(w, 0, i, j), PaletteColor(4 * j + i)))
                << "column " << i << " row " << j << ": " << middleOf(w, 0, i, j).name().toStdString();
    // Left of the chart, half an inch in, the paper is white.
    const QColor margin =
        w.pages[0].pixelColor(w.plan.left * kDpi / 600 - 5, w.plan.chartTop * kDpi / 600 + 5);
    EXPECT_TRUE(near(margin, PaletteColor(15), 5));
}

TEST_F(ChartPdf, HatchedChartHasNoColours) {
    const Written w = write(PatternGrid::fromAscii({"0F", "4C"}), {false, false, true});
    ASSERT_EQ(w.pages.size(), 1u);
    EXPECT_TRUE(near(middleOf(w, 0, 0, 0), PaletteColor(0))) << "black: solid";
    EXPECT_TRUE(near(middleOf(w, 0, 1, 0), PaletteColor(15), 5)) << "white: paper";
    // Every pixel of the page is grey: black lines on white, nothing red.
    const QImage& page = w.pages[0];
    bool coloured = false;
    for (int y = 0; y < page.height() && !coloured; y += 2)
        for (int x = 0; x < page.width() && !coloured; x += 2) {
            const QColor c = page.pixelColor(x, y);
            coloured = std::abs(c.red() - c.green()) > 40 || std::abs(c.green() - c.blue()) > 40;
        }
    EXPECT_FALSE(coloured);
    // The red stitch is hatched: its box holds dark and light pixels.
    const double scale = kDpi / 600.0;
    int dark = 0, light = 0;
    for (int y = 0; y < w.plan.boxHeight * scale - 2; ++y)
        for (int x = 0; x < w.plan.boxWidth * scale - 2; ++x) {
            const QColor c =
                page.pixelColor(static_cast<int>(w.plan.left * scale) + 1 + x,
                                static_cast<int>((w.plan.chartTop + w.plan.boxHeight) * scale) + 1 + y);
            (c.lightness() < 128 ? dark : light)++;
        }
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, dark);
}

TEST_F(ChartPdf, OneSheetAPageWithTheSeamRepeated) {
    PatternGrid grid(101, 100, PaletteColor(15));
    grid.set(100, 0, PaletteColor(4)); // the seam column: on both sheets
    const Written w = write(grid, {true, false, false});
    ASSERT_EQ(w.pages.size(), 2u);
    EXPECT_TRUE(near(middleOf(w, 0, 100, 0), PaletteColor(4)));
    EXPECT_TRUE(near(middleOf(w, 1, 100, 0), PaletteColor(4)));
    EXPECT_TRUE(near(middleOf(w, 0, 99, 0), PaletteColor(15), 5));
}

// Dark pixels of page `page` in a rectangle of chart pixels: darker than
// `lightness` (a thin line comes out grey at the rendering's resolution).
int darkIn(const Written& w, int page, int left, int top, int right, int bottom, int lightness = 128) {
    const double scale = static_cast<double>(kDpi) / w.plan.page.Rx;
    const QImage& img = w.pages[static_cast<std::size_t>(page)];
    int dark = 0;
    for (int y = static_cast<int>(top * scale); y < static_cast<int>(bottom * scale); ++y)
        for (int x = static_cast<int>(left * scale); x < static_cast<int>(right * scale); ++x)
            dark += img.pixelColor(x, y).lightness() < lightness;
    return dark;
}

TEST_F(ChartPdf, NumbersBesideTheChartOnlyWhenAsked) {
    PatternGrid grid(12, 23, PaletteColor(15));
    grid.set(0, 22, PaletteColor(0));
    print::ChartOptions numbers;
    numbers.numbers = true;
    const Written plain = write(grid, {}, "plain.pdf");
    const Written numbered = write(grid, numbers, "numbered.pdf");
    ASSERT_EQ(plain.pages.size(), 1u);
    ASSERT_EQ(numbered.pages.size(), 1u);
    const print::ChartPlan& p = numbered.plan;
    const int right = p.left + 12 * p.boxWidth, bottom = p.chartTop + 23 * p.boxHeight;
    // Right of the chart (the row numbers) and below it (the stitch numbers).
    const int rx = p.page.Rx;
    EXPECT_EQ(darkIn(plain, 0, right + 10, p.chartTop, right + rx / 2, bottom), 0);
    EXPECT_GT(darkIn(numbered, 0, right + 10, p.chartTop, right + rx / 2, bottom), 0);
    EXPECT_EQ(darkIn(plain, 0, p.left, bottom + 10, right, bottom + rx / 4), 0);
    EXPECT_GT(darkIn(numbered, 0, p.left, bottom + 10, right, bottom + rx / 4), 0);
    // The row number beside row 1, not beside row 2.
    EXPECT_GT(darkIn(numbered, 0, right + 10, bottom - p.boxHeight, right + rx / 2, bottom), 0);
    EXPECT_EQ(darkIn(numbered, 0, right + 10, bottom - 2 * p.boxHeight + 10, right + rx / 2,
                     bottom - p.boxHeight - 10),
              0);
    // The chart itself is the same picture.
    EXPECT_EQ(numbered.plan.chartTop, plain.plan.chartTop);
    const QImage a = plain.pages[0].copy(0, 0, (right + 2) * kDpi / rx, (bottom + 2) * kDpi / rx);
    const QImage b = numbered.pages[0].copy(0, 0, (right + 2) * kDpi / rx, (bottom + 2) * kDpi / rx);
    EXPECT_EQ(a, b);
}

TEST_F(ChartPdf, TheKeyShowsEachYarnInItsColour) {
    const PatternGrid grid = PatternGrid::fromAscii({"F4FF", "FF4F", "FFF1", "1FFF"});
    print::ChartOptions key;
    key.key = true;
    const Written w = write(grid, key, "key.pdf", PaletteColor(15));
    ASSERT_EQ(w.pages.size(), 1u);
    const auto& boxes = w.plan.sheets[0].keyBoxes;
    ASSERT_EQ(boxes.size(), 3u);
    const double scale = static_cast<double>(kDpi) / w.plan.page.Rx;
    const auto middle = [&](const print::ChartBox& b) {
        return w.pages[0].pixelColor(static_cast<int>((b.x + b.width / 2) * scale),
                                     static_cast<int>((b.y + b.height / 2) * scale));
    };
    // White main yarn, then the pairs' yarns from the bottom: blue, red.
    EXPECT_TRUE(near(middle(boxes[0]), PaletteColor(15), 5));
    EXPECT_TRUE(near(middle(boxes[1]), PaletteColor(1)));
    EXPECT_TRUE(near(middle(boxes[2]), PaletteColor(4)));
    // Each key box has its black outline.
    EXPECT_GT(darkIn(w, 0, boxes[0].x - 6, boxes[0].y - 6, boxes[0].x + 6, boxes[0].y + boxes[0].height, 230),
              0);
    // The names beside the boxes.
    EXPECT_GT(darkIn(w, 0, boxes[0].x + 2 * boxes[0].width, boxes[0].y, boxes[0].x + 8 * boxes[0].width,
                     boxes[0].y + boxes[0].height),
              0);
}

TEST_F(ChartPdf, AnExistingFileIsReplacedWholeAndAFailedOneLeavesNothing) {
    const QString path = m_dir.filePath("old.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    write(PatternGrid(4, 4), {}, "old.pdf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));

    platform::PdfChartSurface nowhere(m_dir.filePath("no/such/dir/x.pdf"), QPageSize(QPageSize::A4));
    EXPECT_FALSE(nowhere.begin());
    EXPECT_FALSE(nowhere.errorText().empty());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("no/such/dir/x.pdf")));
}

} // namespace
} // namespace lorvan::test
