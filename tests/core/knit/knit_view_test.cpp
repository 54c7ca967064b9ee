// The knitted view's picture: stitches in knitted proportions, the colours
// of the yarns, float marks, the mirror of the machine side, the part of the
// picture a window shows, and the needle and row numbers beside it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "knit/knit_view.h"

namespace lorvan::knit {
namespace {

const Rgb kWhite = PaletteColor(15);

KnitViewOptions options(NeedleRange needles, int repeats, int rowPixels, int S = 0, int R = 0) {
    KnitViewOptions o;
    o.needles = needles;
    o.repeats = repeats;
    o.rowPixels = rowPixels;
    o.StitchesPer10cm = S;
    o.RowsPer10cm = R;
    return o;
}

RgbImage wholeFabric(const KnitView& view) {
    RgbImage img(view.fabricWidth(), view.fabricHeight());
    view.paintFabric(img, 0, 0);
    return img;
}

// The colour in the middle of the stitch at column c, picture row r.
Pixel middleOf(const KnitView& view, const RgbImage& img, int c, int r) {
    return img.at((view.columnLeft(c) + view.columnLeft(c + 1)) / 2, view.rowTop(r));
}

TEST(KnitView, StitchesInTheProportionsOfTheGauge) {
    struct Case {
        const char* name;
        int S, R, rowPixels;
        bool square;
        int width200; // the whole bed's width in pixels
    };
    const Case cases[] = {
        {"28/40: a stitch 10/7 as wide as high", 28, 40, 7, false, 2000},
        {"no gauge: square", 0, 0, 7, true, 1400},
        {"only stitches entered: square", 28, 0, 7, true, 1400},
        {"50 rows to 10 stitches is beyond 1:4: square", 10, 50, 7, true, 1400},
        {"fractional widths add up: 3 x 40 / 28 = 4.29", 28, 40, 3, false, 857},
    };
    const PatternGrid pattern = PatternGrid::fromAscii({"0F", "F0"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KnitView view(pattern, kWhite, options({}, 2, c.rowPixels, c.S, c.R));
        EXPECT_EQ(view.square(), c.square);
        EXPECT_EQ(view.fabricWidth(), c.width200);
        EXPECT_EQ(view.fabricHeight(), 4 * c.rowPixels);
        for (int col = 0; col < 200; ++col) {
            const int w = view.columnLeft(col + 1) - view.columnLeft(col);
            EXPECT_LE(std::abs(w - c.width200 / 200.0), 1.0) << "column " << col;
        }
    }
}

TEST(KnitView, EveryStitchInItsYarnAndOutsideTheFabricGrey) {
    const PatternGrid pattern = PatternGrid::fromAscii({"0124", "F0F0"});
    const KnitView view(pattern, kWhite, options({-2, 2}, 1, 4));
    const RgbImage img = wholeFabric(view);
    ASSERT_EQ(img.width, 16);
    ASSERT_EQ(img.height, 8);
    // Three contrast colours in one row: multi-colour rows, which knit the
    // odd row (the bottom one) for both rows.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(middleOf(view, img, 0, r), pixelOf(PaletteColor(15)));
        EXPECT_EQ(middleOf(view, img, 1, r), pixelOf(PaletteColor(0)));
    }
    RgbImage beyond(4, 4);
    view.paintFabric(beyond, 14, 6);
    EXPECT_EQ(beyond.at(0, 0), pixelOf(PaletteColor(0)));
    EXPECT_EQ(beyond.at(3, 3), kOutsidePixel);
    EXPECT_EQ(beyond.at(1, 2), kOutsidePixel);
}

TEST(KnitView, TheMachineSideIsTheMirrorImage) {
    const PatternGrid pattern = PatternGrid::fromAscii({"01234", "56789"});
    const KnitView right(pattern, kWhite, options({-20, 20}, 2, 2));
    KnitViewOptions o = right.options();
    o.machineSide = true;
    const KnitView machine(pattern, kWhite, o);
    const RgbImage a = wholeFabric(right), b = wholeFabric(machine);
    ASSERT_EQ(a.width, b.width);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            ASSERT_EQ(a.at(x, y), b.at(a.width - 1 - x, y)) << x << ", " << y;
}

TEST(KnitView, LongFloatsAreMarkedThroughTheirMiddle) {
    // Row 1 has a run of six white stitches; row 2 none longer than one.
    const PatternGrid pattern = PatternGrid::fromAscii({"0F0F0F0F", "0FFFFFF0"});
    const KnitView view(pattern, kWhite, options({-4, 4}, 1, 8));
    ASSERT_EQ(view.longFloats(), 1);
    EXPECT_TRUE(view.textured());
    const RgbImage img = wholeFabric(view);
    // The mark lies on the middle pixel rows of row 1 (picture row 1), from
    // a pixel inside its first stitch to a pixel inside its last.
    const FloatRun& f = view.floats()[0];
    const int y = view.rowTop(1) + 4;
    for (int c = f.first; c < f.first + f.length; ++c)
        EXPECT_FALSE(isFloatMark(middleOf(view, img, c, 1))) << "the top of the stitch stays white";
    for (int x = view.columnLeft(f.first) + 1; x < view.columnLeft(f.first + f.length) - 1; ++x)
        EXPECT_EQ(img.at(x, y), floatMarkAt(x)) << x;
    EXPECT_FALSE(isFloatMark(img.at(view.columnLeft(f.first + f.length) + 2, y)))
        << "the black stitch after it";
    for (int x = 0; x < img.width; ++x)
        EXPECT_FALSE(isFloatMark(img.at(x, view.rowTop(0) + 4))) << "row 2 has no long float";
}

// The mark must read as a mark over every yarn: it is no yarn colour, it
// changes colour along its length (no knitted stitch does), and over every
// yarn one of its colours stands out.
TEST(KnitView, TheFloatMarkStandsOutOnEveryYarn) {
    const auto distance = [](Pixel a, Pixel b) {
        int d = 0;
        for (int shift : {0, 8, 16})
            d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return d;
    };
    for (int i = 0; i < kPaletteSize; ++i) {
        const Pixel yarn = pixelOf(PaletteColor(i));
        EXPECT_FALSE(isFloatMark(yarn)) << i;
        EXPECT_GE(std::max(distance(yarn, kFloatMarkDarkPixel), distance(yarn, kFloatMarkLightPixel)), 250)
            << "palette colour " << i;
    }
    std::set<Pixel> along;
    for (int x = 0; x < 2 * kFloatMarkDash; ++x)
        along.insert(floatMarkAt(x));
    EXPECT_EQ(along.size(), 2u);
}

// A window paints the part it shows; any part equals that part of the
// whole picture, flat or with the stitches' V.
TEST(KnitView, APartIsThatPartOfTheWhole) {
    const PatternGrid pattern = PatternGrid::fromAscii({"0FFFFFFF0", "F00FF0F0F", "FFFFFFFFF", "00000FFFF"});
    for (int rowPixels : {3, 8}) {
        SCOPED_TRACE(rowPixels);
        KnitViewOptions o = options({-30, 17}, 10, rowPixels, 28, 40);
        o.floatLimit = 3;
        const KnitView view(pattern, kWhite, o);
        EXPECT_EQ(view.textured(), rowPixels == 8);
        const RgbImage whole = wholeFabric(view);
        for (const auto [left, top, w, h] :
             {std::array{0, 0, 50, 20}, std::array{37, 11, 91, 33},
              std::array{view.fabricWidth() - 30, view.fabricHeight() - 7, 30, 7}}) {
            RgbImage part(w, h);
            view.paintFabric(part, left, top);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(part.at(x, y), whole.at(left + x, top + y)) << left + x << ", " << top + y;
        }
    }
}

// Where the rulers have ink: a tick at the middle of a needle's column and
// the needle's name centred under it.
bool inkAt(const RgbImage& img, int x, int y) {
    return img.at(x, y) == 0xFF000000u;
}

TEST(KnitViewRulers, NeedleNumbersUnderTheirColumns) {
    const PatternGrid pattern = PatternGrid::fromAscii({"0F"});
    const KnitView view(pattern, kWhite, options({}, 1, 4, 28, 40)); // 5.7 pixels a needle
    const RgbImage ruler = view.needleRuler(0, view.fabricWidth());
    ASSERT_EQ(ruler.height, kNeedleRulerHeight);
    // The right side has R100 at the left: column c holds needle 100 - c
    // right of the centre and L(c - 99) left of it.
    for (int c = 0; c < 200; ++c) {
        const int needle = view.fabric().needleOfColumn[static_cast<std::size_t>(c)];
        const int middle = (view.columnLeft(c) + view.columnLeft(c + 1)) / 2;
        const bool labelled = std::abs(needle) % 10 == 0;
        EXPECT_EQ(inkAt(ruler, middle, 5), labelled) << needleName(needle);
        if (labelled) {
            bool text = false;
            for (int x = middle - 10; x <= middle + 10; ++x)
                text = text || (x >= 0 && x < ruler.width && inkAt(ruler, x, 12));
            EXPECT_TRUE(text) << needleName(needle);
        }
    }
    // The centre of the bed between L1 and R1 is marked red.
    EXPECT_EQ(ruler.at(view.columnLeft(100), 3), kCentrePixel);
    // A part of the ruler is that part of the whole.
    const RgbImage part = view.needleRuler(300, 120);
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < kNeedleRulerHeight; ++y)
            ASSERT_EQ(part.at(x, y), ruler.at(300 + x, y)) << x << ", " << y;
}

TEST(KnitViewRulers, RowNumbersAndTheStartOfEachRepeat) {
    const PatternGrid pattern(4, 30, kWhite);
    const KnitView view(pattern, kWhite, options({-2, 2}, 3, 2));
    const RgbImage ruler = view.rowRuler(0, view.fabricHeight());
    ASSERT_EQ(ruler.width, kRowRulerWidth);
    ASSERT_EQ(ruler.height, 180);
    // Two pixels a row: a number every 10 rows, a tick every 5.
    for (int row = 1; row <= 90; ++row) {
        const int y = view.rowTop(90 - row) + 1;
        EXPECT_EQ(inkAt(ruler, kRowRulerWidth - 6, y), row % 10 == 0) << "row " << row;
        EXPECT_EQ(inkAt(ruler, kRowRulerWidth - 2, y), row % 5 == 0) << "row " << row;
    }
    // Repeats begin at rows 31 and 61: a line under each.
    for (int y = 0; y < 180; ++y)
        EXPECT_EQ(ruler.at(2, y) == kRepeatLinePixel, y == 119 || y == 59) << y;
}

// The numbers at the ends of the fabric are read whole in a picture of the
// fabric alone (as the window shows one that fills its view): drawn on a
// ruler wider than the fabric, no ink falls beyond the fabric's ends, for
// needles L30 ... R30 and L50 ... R50 and for the top row's number.
TEST(KnitViewRulers, TheNumbersAtTheEndsStayWithinTheFabric) {
    const PatternGrid pattern(4, 10, kWhite);
    for (const NeedleRange needles : {NeedleRange{-30, 30}, NeedleRange{-50, 50}, NeedleRange{-50, -11}}) {
        for (const int rowPixels : {2, 3, 4}) {
            SCOPED_TRACE(needleName(needles.left) + " ... " + needleName(needles.right) + ", rows of " +
                         std::to_string(rowPixels));
            const KnitView view(pattern, kWhite, options(needles, 2, rowPixels, 28, 40));
            const int margin = 40;
            const RgbImage needlesWide = view.needleRuler(-margin, view.fabricWidth() + 2 * margin);
            for (int y = 8; y < kNeedleRulerHeight; ++y)
                for (int x = 0; x < needlesWide.width; ++x)
                    if (inkAt(needlesWide, x, y))
                        ASSERT_TRUE(x >= margin && x < margin + view.fabricWidth())
                            << "needle label at " << x;
            const RgbImage rowsTall = view.rowRuler(-margin, view.fabricHeight() + 2 * margin);
            bool topNumber = false;
            for (int y = 0; y < rowsTall.height; ++y)
                for (int x = 0; x < kRowRulerWidth - 9; ++x)
                    if (inkAt(rowsTall, x, y)) {
                        ASSERT_TRUE(y >= margin && y < margin + view.fabricHeight()) << "row number at " << y;
                        topNumber = topNumber || y < margin + 3 * rowPixels;
                    }
            EXPECT_TRUE(topNumber || view.fabric().rowNumber(0) % 10 != 0);
        }
    }
}

TEST(KnitView, TheWholePictureHasTheRulersBesideTheFabric) {
    const PatternGrid pattern = PatternGrid::fromAscii({"0F0", "FFF"});
    const KnitView view(pattern, kWhite, options({-10, 10}, 2, 3, 28, 40));
    const RgbImage picture = knittedPicture(view);
    EXPECT_EQ(picture.width, kRowRulerWidth + view.fabricWidth());
    EXPECT_EQ(picture.height, view.fabricHeight() + kNeedleRulerHeight);
    const RgbImage fabric = wholeFabric(view);
    EXPECT_EQ(picture.at(kRowRulerWidth + 5, 4), fabric.at(5, 4));
    EXPECT_EQ(picture.at(0, picture.height - 1), kRulerPixel);

    // Straight from the pattern, with the figures to tell.
    KnitViewOptions o = view.options();
    o.floatLimit = 1;
    const KnittedPicture same = knittedPicture(pattern, kWhite, o);
    EXPECT_EQ(same.image.pixels, knittedPicture(KnitView(pattern, kWhite, o)).pixels);
    EXPECT_EQ(same.longFloats, KnitView(pattern, kWhite, o).longFloats());
    EXPECT_GT(same.longFloats, 0);
    EXPECT_TRUE(same.floatsCounted);
    EXPECT_FALSE(same.square);
}

TEST(KnitView, ZoomSteps) {
    EXPECT_EQ(zoomedRowPixels(3, 1), 4);
    EXPECT_EQ(zoomedRowPixels(3, -2), 1);
    EXPECT_EQ(zoomedRowPixels(1, -1), 1);
    EXPECT_EQ(zoomedRowPixels(32, 1), 32);
    EXPECT_EQ(zoomedRowPixels(7, 1), 8) << "between two steps: from the one below";
}

} // namespace
} // namespace lorvan::knit
