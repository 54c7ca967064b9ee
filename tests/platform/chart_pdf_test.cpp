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

    Written write(const PatternGrid& grid, print::ChartOptions options, const char* name = "chart.pdf") {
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
