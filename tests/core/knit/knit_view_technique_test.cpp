// The knitted view of a technique: every stitch drawn by its look (a hole
// shows through, a float or a loop lies across the stitch in its yarn), the
// places that break a rule marked through their middle, the rulers counting
// the rows the machine knits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knit/knit_view.h"

namespace lorvan::knit {
namespace {

const Rgb kWhite = PaletteColor(15);

KnitViewOptions optionsOf(Technique t, NeedleRange needles, int rowPixels, bool machineSide = false) {
    KnitViewOptions o;
    o.needles = needles;
    o.repeats = 1;
    o.rowPixels = rowPixels;
    o.machineSide = machineSide;
    o.technique = defaultSettings(t);
    return o;
}

RgbImage wholeFabric(const KnitView& view) {
    RgbImage img(view.fabricWidth(), view.fabricHeight());
    view.paintFabric(img, 0, 0);
    return img;
}

// How many pixels of a stitch show `p`.
int pixelsOf(const KnitView& view, const RgbImage& img, int c, int r, Pixel p) {
    int n = 0;
    for (int y = view.rowTop(r); y < view.rowTop(r + 1); ++y)
        for (int x = view.columnLeft(c); x < view.columnLeft(c + 1); ++x)
            n += img.at(x, y) == p ? 1 : 0;
    return n;
}

TEST(KnitViewTechnique, EachLookDrawnInItsYarnsAtEverySize) {
    // Transfer lace: a hole beside a doubled stitch in the first plain row.
    // Slip on the purl side: the red float across the slipped white stitch.
    const PatternGrid lace = PatternGrid::fromAscii({"FFFFFF", "FFFFFF", "FF0FFF"});
    const PatternGrid slip = PatternGrid::fromAscii({"444444", "F0FFFF", "FFFFFF"});
    for (const int rowPixels : {3, 8, 16}) {
        const KnitView laceView(lace, kWhite, optionsOf(Technique::Lace, {-3, 3}, rowPixels));
        ASSERT_EQ(laceView.techniqueFabric().look[laceView.techniqueFabric().index(2, 1)], StitchLook::Hole);
        const RgbImage l = wholeFabric(laceView);
        EXPECT_GT(pixelsOf(laceView, l, 2, 1, kSeeThroughPixel), 0) << "the hole, at " << rowPixels;
        EXPECT_EQ(pixelsOf(laceView, l, 3, 1, kSeeThroughPixel), 0) << "the doubled stitch, at " << rowPixels;
        EXPECT_EQ(pixelsOf(laceView, l, 2, 0, kSeeThroughPixel), 0)
            << "the second plain row, at " << rowPixels;

        // A colour changer: rows 1-2 knit black, the pair's contrast yarn.
        // Every needle slips on row 1 and most on row 2, so their stitches
        // were last knitted in the main yarn (white): white, with the black
        // yarn floating across them on the purl side.
        KnitViewOptions o = optionsOf(Technique::Slip, {-3, 3}, rowPixels, true);
        o.technique.reversed = false;
        const KnitView slipView(slip, kWhite, o);
        const TechniqueFabric& f = slipView.techniqueFabric();
        int slipped = -1;
        for (int c = 0; c < f.columns; ++c)
            if (f.look[f.index(c, 1)] == StitchLook::Float) slipped = c;
        ASSERT_GE(slipped, 0);
        EXPECT_EQ(f.colour[f.index(slipped, 1)], kWhite);
        EXPECT_EQ(f.second[f.index(slipped, 1)], PaletteColor(0)) << "the row's yarn: its contrast colour";
    }
}

TEST(KnitViewTechnique, TheBrokenRulesAreMarkedAndTold) {
    // Tuck, reversed on KC I: needle R1 tucks five rows in a row.
    const PatternGrid pattern = PatternGrid::fromAscii({"FFFF", "F0FF", "F0FF", "F0FF", "F0FF", "F0FF"});
    const KnitView view(pattern, kWhite, optionsOf(Technique::Tuck, {-2, 2}, 8));
    ASSERT_EQ(view.warnings().size(), 1u);
    EXPECT_EQ(view.warnings()[0].rule, Rule::TuckRows);
    const RgbImage img = wholeFabric(view);
    // Column 1 is R1; picture rows 1 … 5 are knitted rows 5 … 1.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool marked = c == 1 && r >= 1;
            EXPECT_EQ(view.warningAt(c, r) != nullptr, marked) << c << "," << r;
            const int dark = pixelsOf(view, img, c, r, kFloatMarkDarkPixel);
            const int light = pixelsOf(view, img, c, r, kFloatMarkLightPixel);
            EXPECT_EQ(dark + light > 0, marked) << c << "," << r;
        }
    EXPECT_EQ(view.warningAt(1, 1), &view.warnings()[0]);
}

TEST(KnitViewTechnique, FairIsleAsDrawnMarksItsFloatsAsBefore) {
    const PatternGrid pattern = PatternGrid::fromAscii({"FFFFFFFF", "0FFFFFF0"});
    KnitViewOptions o = optionsOf(Technique::FairIsle, {-4, 4}, 8);
    const KnitView view(pattern, kWhite, o);
    EXPECT_FALSE(view.drawsTechnique());
    EXPECT_EQ(view.longFloats(), 1);
    ASSERT_EQ(view.warnings().size(), 1u);
    EXPECT_NE(view.warningAt(3, 1), nullptr);
    EXPECT_EQ(view.warningAt(0, 1), nullptr);
    o.technique.technique = Technique::Tuck;
    EXPECT_TRUE(KnitView(pattern, kWhite, o).drawsTechnique());
}

TEST(KnitViewTechnique, TheRowRulerCountsTheKnittedRowsOfLace) {
    // Two repeats of one sequence of three passes, three plain rows each.
    KnitViewOptions o = optionsOf(Technique::Lace, {-2, 2}, 4);
    o.repeats = 2;
    o.technique.lacePlainRows = 3;
    const KnitView view(PatternGrid::fromAscii({"FFFF", "FFFF", "F0FF"}), kWhite, o);
    EXPECT_EQ(view.fabric().rows, 6);
    EXPECT_EQ(view.fabric().patHeight, 3);
    EXPECT_EQ(view.fabricHeight(), 24);
}

} // namespace
} // namespace lorvan::knit
