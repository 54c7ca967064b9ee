// Turning pictures into patterns: colour mapping, scaling in linear light,
// rows from the gauge, dithering, and above all that every result passes the
// machine's colour rules as the send file checks them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "picture/colour.h"
#include "picture/convert.h"
#include "picture/importer.h"
#include "sendfile/pattern_check.h"

namespace lorvan::picture {
namespace {

// A picture that behaves like a photograph: a hue sweep across, light
// falling off downwards, a bright disc, and grain.
Picture photoLike(int w, int h) {
    Picture p{w, h, {}};
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double grain = static_cast<double>(seed >> 24) / 255.0 * 40.0 - 20.0;
            const double t = static_cast<double>(x) / w, light = 1.0 - 0.6 * y / h;
            const double dx = x - w * 0.6, dy = y - h * 0.4;
            const double disc = dx * dx + dy * dy < (w * w) / 25.0 ? 80.0 : 0.0;
            const auto ch = [&](double v) {
                return static_cast<int>(std::clamp(v * light + disc + grain, 0.0, 255.0));
            };
            p.pixels.push_back(makeRgb(ch(255 * (1 - t)), ch(255 * std::sin(t * 3.14159)), ch(255 * t)));
        }
    return p;
}

Picture flat(int w, int h, Rgb c) {
    return {w, h, std::vector<Rgb>(static_cast<std::size_t>(w * h), c)};
}

TEST(PaletteMapping, ColoursGoToTheNearestPaletteColour) {
    struct Case {
        Rgb colour;
        int index;
    };
    const Case cases[] = {
        {makeRgb(10, 10, 10), 0},     {makeRgb(0, 0, 140), 1},     {makeRgb(0, 120, 10), 2},
        {makeRgb(10, 130, 120), 3},   {makeRgb(135, 5, 0), 4},     {makeRgb(120, 0, 135), 5},
        {makeRgb(130, 125, 10), 6},   {makeRgb(195, 190, 188), 7}, {makeRgb(125, 128, 131), 8},
        {makeRgb(20, 20, 245), 9},    {makeRgb(30, 250, 20), 10},  {makeRgb(20, 240, 250), 11},
        {makeRgb(250, 20, 10), 12},   {makeRgb(245, 10, 250), 13}, {makeRgb(250, 245, 30), 14},
        {makeRgb(250, 250, 250), 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearestPaletteIndex(c.colour), c.index) << std::hex << c.colour;
    for (int i = 0; i < kPaletteSize; ++i)
        EXPECT_EQ(nearestPaletteIndex(PaletteColor(i)), i);
}

TEST(PaletteMapping, MapsEveryStitchAndSaysWhenNeeded) {
    PatternGrid p = PatternGrid::fromAscii({"0F", "CF"});
    EXPECT_FALSE(hasColoursOutsidePalette(p));
    p.set(1, 0, makeRgb(250, 240, 20));
    EXPECT_TRUE(hasColoursOutsidePalette(p));
    EXPECT_EQ(mappedToPalette(p), PatternGrid::fromAscii({"0E", "CF"}));
}

TEST(Scaling, AveragesLightNotNumbers) {
    // A 2 x 2 checker of black and white: as 2 x 2 it stays itself; as one
    // stitch it is half the light of white, which looks light grey (an
    // average of the byte values would give dark grey).
    const Picture checker{2, 2, {PaletteColor(0), PaletteColor(15), PaletteColor(15), PaletteColor(0)}};
    const LinearImage same = scaleArea(linearImage(checker), 2, 2);
    EXPECT_EQ(rgbOf(same.at(0, 0)), PaletteColor(0));
    EXPECT_EQ(rgbOf(same.at(1, 0)), PaletteColor(15));
    const LinearImage one = scaleArea(linearImage(checker), 1, 1);
    EXPECT_NEAR(one.at(0, 0).r, 0.5f, 1e-5);
    EXPECT_EQ(nearestPaletteIndex(rgbOf(one.at(0, 0))), 7);
    // Enlarged 3 times across, each stitch takes the colour of its source.
    const LinearImage wide = scaleArea(linearImage(checker), 6, 2);
    EXPECT_EQ(rgbOf(wide.at(2, 0)), PaletteColor(0));
    EXPECT_EQ(rgbOf(wide.at(3, 0)), PaletteColor(15));
}

TEST(Rows, FollowTheProportionsAndTheGauge) {
    struct Case {
        int pw, ph, width;
        double rowsPerStitch;
        int limit, rows;
    };
    const Case cases[] = {
        {100, 100, 100, 40.0 / 28.0, 400, 142}, // 142.9 rows: the nearest even number
        {4000, 3000, 200, 1.0, 400, 150},
        {10, 10, 7, 1.0, 400, 8}, // 7 is odd: 8 is as near as 6, and rounds up
        {10, 1, 200, 1.0, 400, 20},
        {1, 10, 200, 1.0, 400, 400}, // at most 400
        {1000, 1, 1, 1.0, 400, 2},   // at least 2
        {100, 100, 100, 1.0, maxRows(KnitKind::MultiColourRows, 4), 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowsFor(c.pw, c.ph, c.width, c.rowsPerStitch, c.limit), c.rows) << c.pw << "x" << c.ph;
    EXPECT_EQ(maxRows(KnitKind::MultiColourRows, 4), 100);
    EXPECT_EQ(maxRows(KnitKind::MultiColourRows, 3), 132);
    EXPECT_EQ(maxRows(KnitKind::MultiColourRows, 2), 400);
    EXPECT_EQ(maxRows(KnitKind::ColourChanger, 8), 400);
}

TEST(Settings, AreBroughtWithinTheLimits) {
    ImportSettings s;
    s.width = 500;
    s.rows = 401;
    s.kind = KnitKind::MultiColourRows;
    s.colours = 9;
    s.threshold = 140;
    s.fixedYarns = true;
    s.yarns = {3, 3, 99, 12};
    const ImportSettings n = normalised(s, {4, 12, 0});
    EXPECT_EQ(n.width, 200);
    EXPECT_EQ(n.colours, 4);
    EXPECT_EQ(n.rows, 100);
    EXPECT_EQ(n.threshold, 100);
    EXPECT_EQ(n.yarns, (std::vector<int>{3, 12, 4, 0}));
    s.kind = KnitKind::TwoColours;
    s.rows = 143;
    EXPECT_EQ(normalised(s).colours, 2);
    EXPECT_EQ(normalised(s).rows, 142);
}

TEST(ChooseYarns, FindsThePicturesOwnColoursMostUsedFirst) {
    Picture p{10, 10, {}};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            p.pixels.push_back(x < 5 ? PaletteColor(12) : y < 3 ? PaletteColor(1) : PaletteColor(14));
    EXPECT_EQ(chooseYarns(linearImage(p), 3), (std::vector<int>{12, 14, 1}));
}

double lightShare(const PatternGrid& p) {
    int light = 0;
    for (Rgb c : p.pixels())
        light += c == PaletteColor(15);
    return static_cast<double>(light) / static_cast<double>(p.pixels().size());
}

ImportSettings blackAndWhite(Dither d, int threshold = 50) {
    ImportSettings s;
    s.fixedYarns = true;
    s.yarns = {0, 15};
    s.dither = d;
    s.threshold = threshold;
    return s;
}

TEST(Dithering, ErrorDiffusionKeepsTheLightOfAFlatGrey) {
    for (float light : {0.5f, 0.216f, 0.8f}) {
        const LinearImage grey{100, 100, std::vector<Linear>(10000, Linear{light, light, light})};
        const Conversion c = convert(grey, blackAndWhite(Dither::ErrorDiffusion));
        EXPECT_NEAR(lightShare(c.pattern), light, 0.02) << light;
    }
}

TEST(Dithering, OrderedScreenMixesAndNoneDoesNot) {
    const LinearImage grey{64, 64, std::vector<Linear>(64 * 64, Linear{0.5f, 0.5f, 0.5f})};
    EXPECT_NEAR(lightShare(convert(grey, blackAndWhite(Dither::Ordered)).pattern), 0.5, 0.05);
    // Without a screen a flat grey is one yarn (but one contrast stitch).
    const double none = lightShare(convert(grey, blackAndWhite(Dither::None)).pattern);
    EXPECT_TRUE(none > 0.99 || none < 0.01) << none;
}

TEST(Dithering, ThresholdShiftsTwoColoursTowardsDarkOrLight) {
    const LinearImage grey{20, 20, std::vector<Linear>(400, Linear{0.2f, 0.2f, 0.2f})};
    EXPECT_GT(lightShare(convert(grey, blackAndWhite(Dither::None, 0)).pattern), 0.99);
    EXPECT_LT(lightShare(convert(grey, blackAndWhite(Dither::None, 100)).pattern), 0.01);
    const double low = lightShare(convert(grey, blackAndWhite(Dither::ErrorDiffusion, 30)).pattern);
    const double high = lightShare(convert(grey, blackAndWhite(Dither::ErrorDiffusion, 70)).pattern);
    EXPECT_GT(low, high + 0.2);
}

// Every way of knitting, every dithering, many sizes and yarn counts: the
// send file's checks accept the result, with the main yarn as background.
TEST(Conversion, EveryResultPassesTheSendFileChecks) {
    struct Size {
        int width, rows;
    };
    const Size sizes[] = {{1, 2}, {2, 2}, {7, 10}, {60, 80}, {200, 24}, {3, 100}};
    const LinearImage photo = linearImage(photoLike(320, 240));
    const std::vector<Picture> flats = {flat(8, 8, PaletteColor(4)), flat(8, 8, makeRgb(100, 150, 200))};
    int runs = 0;
    for (KnitKind kind : {KnitKind::TwoColours, KnitKind::ColourChanger, KnitKind::MultiColourRows})
        for (int colours = 2; colours <= maxColours(kind); ++colours)
            for (Dither dither : {Dither::None, Dither::Ordered, Dither::ErrorDiffusion})
                for (const Size& size : sizes) {
                    const int rows = std::min(size.rows, maxRows(kind, colours));
                    ImportSettings s;
                    s.kind = kind;
                    s.colours = colours;
                    s.dither = dither;
                    s = normalised(s);
                    std::vector<LinearImage> sources = {scaleArea(photo, size.width, rows)};
                    for (const Picture& f : flats)
                        sources.push_back(scaleArea(linearImage(f), size.width, rows));
                    for (const LinearImage& scaled : sources) {
                        const Conversion c = convert(scaled, s);
                        ++runs;
                        const std::string what = "kind " + std::to_string(static_cast<int>(kind)) +
                                                 " colours " + std::to_string(colours) + " dither " +
                                                 std::to_string(static_cast<int>(dither)) + " size " +
                                                 std::to_string(size.width) + "x" + std::to_string(rows);
                        ASSERT_EQ(c.pattern.width(), size.width) << what;
                        ASSERT_EQ(c.pattern.height(), rows) << what;
                        const sendfile::SendFileCheck check =
                            sendfile::analyseForSendFile(c.pattern, c.BackColor);
                        EXPECT_FALSE(check.refusal.has_value()) << what << ": " << check.refusal->text;
                        EXPECT_FALSE(check.moreThan8Colours()) << what;
                        EXPECT_LE(check.ColourCount, colours) << what;
                        if (kind != KnitKind::MultiColourRows) {
                            EXPECT_FALSE(check.MultiColourRows) << what;
                        }
                        // The main yarn is the yarn of most stitches (the flat
                        // and tiny pictures included).
                        EXPECT_EQ(commonestColour(c.pattern), c.BackColor) << what;
                    }
                }
    EXPECT_GT(runs, 400);
}

// Where the rows the picture's proportions ask for are more than the limit,
// the pattern gets fewer stitches instead of being squashed; the knitter's
// own width stays in the settings, for when the limit goes.
TEST(Importer, NarrowsThePatternWhereTheRowLimitWouldSquashIt) {
    struct Case {
        int pictureWidth, pictureHeight;
        KnitKind kind;
        int colours, width;
        bool toScale;
        int usedWidth, rows;
        bool limited;
    };
    const Case cases[] = {
        // 100 x 190 / 100 x 40 / 28 = 271 rows wanted, at most 100: 37
        // stitches give 37 x 1.9 x 1.43 = 100.4, that is 100 rows.
        {100, 190, KnitKind::MultiColourRows, 4, 100, true, 37, 100, true},
        {100, 190, KnitKind::MultiColourRows, 3, 100, true, 48, 130, true}, // limit 132
        {100, 190, KnitKind::MultiColourRows, 2, 100, true, 100, 272, false},
        {100, 190, KnitKind::MultiColourRows, 4, 100, false, 53, 100, true}, // 54 x 1.9 = 102.6: 102
        {100, 190, KnitKind::TwoColours, 2, 200, true, 147, 400, true},      // limit 400
        {100, 190, KnitKind::ColourChanger, 4, 100, true, 100, 272, false},
        {100, 100, KnitKind::MultiColourRows, 4, 60, true, 60, 86, false}, // fits: as chosen
        {1, 1000, KnitKind::MultiColourRows, 4, 5, false, 1, 100, true},   // even 1 stitch is too tall
    };
    for (const Case& c : cases) {
        const Picture picture = flat(c.pictureWidth, c.pictureHeight, PaletteColor(4));
        Importer importer(picture, c.pictureWidth, c.pictureHeight);
        importer.setRowsPerStitch(40.0 / 28.0);
        ImportSettings s;
        s.kind = c.kind;
        s.colours = c.colours;
        s.width = c.width;
        s.toScale = c.toScale;
        importer.apply(s);
        const std::string what = std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight) +
                                 " kind " + std::to_string(static_cast<int>(c.kind)) + " colours " +
                                 std::to_string(c.colours) + " width " + std::to_string(c.width);
        EXPECT_EQ(importer.width(), c.usedWidth) << what;
        EXPECT_EQ(importer.rows(), c.rows) << what;
        EXPECT_EQ(importer.rowsLimited(), c.limited) << what;
        EXPECT_EQ(importer.result().pattern.width(), c.usedWidth) << what;
        EXPECT_EQ(importer.result().pattern.height(), c.rows) << what;
        EXPECT_EQ(importer.settings().width, c.width) << what;
        // Rows of the knitter's own are not the picture's proportions: the
        // width stays.
        s.rows = 20;
        importer.apply(s);
        EXPECT_EQ(importer.width(), c.width) << what;
        EXPECT_FALSE(importer.rowsLimited()) << what;
    }
}

TEST(Conversion, ColourChangerKeepsOneContrastYarnPerPairOfRows) {
    // Red on white in the lower half, blue on white in the upper half, with
    // a grey band crossing both: each pair of rows still has one contrast.
    Picture p{40, 40, {}};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            p.pixels.push_back(x % 10 < 3 ? (y < 20 ? PaletteColor(9) : PaletteColor(12))
                               : x > 30   ? PaletteColor(8)
                                          : PaletteColor(15));
    ImportSettings s;
    s.kind = KnitKind::ColourChanger;
    s.colours = 4;
    Importer importer(p, 40, 40);
    s.width = 40;
    importer.apply(s);
    const Conversion& c = importer.result();
    EXPECT_EQ(c.BackColor, PaletteColor(15));
    for (int y = 0; y < 40; y += 2) {
        std::set<Rgb> contrast;
        for (int yy = y; yy < y + 2; ++yy)
            for (int x = 0; x < 40; ++x)
                if (c.pattern.at(x, yy) != c.BackColor) contrast.insert(c.pattern.at(x, yy));
        EXPECT_LE(contrast.size(), 1u) << "pair at picture row " << y;
    }
    EXPECT_FALSE(sendfile::analyseForSendFile(c.pattern, c.BackColor).refusal.has_value());
}

TEST(Importer, KeepsChoicesWithinLimitsAndFollowsTheGauge) {
    Importer importer(photoLike(100, 100), 100, 100);
    importer.setRowsPerStitch(40.0 / 28.0);
    ImportSettings s;
    s.width = 100;
    importer.apply(s);
    EXPECT_EQ(importer.rows(), 100);
    s.toScale = true;
    importer.apply(s);
    EXPECT_EQ(importer.rows(), 142);
    EXPECT_EQ(importer.result().pattern.height(), 142);
    s.kind = KnitKind::MultiColourRows;
    s.colours = 4;
    importer.apply(s);
    // 4 passes per row: 100 rows make 400; 142 rows do not fit, so the
    // pattern is made narrower to keep its proportions.
    EXPECT_EQ(importer.rows(), 100);
    EXPECT_EQ(importer.width(), 70);
    s.rows = 40;
    importer.apply(s);
    EXPECT_EQ(importer.result().pattern.height(), 40);
    // Fixed yarns start from the automatic ones.
    const std::vector<int> automatic = importer.result().yarns;
    s.fixedYarns = true;
    importer.apply(s);
    EXPECT_EQ(importer.settings().yarns, automatic);
}

} // namespace
} // namespace lorvan::picture
