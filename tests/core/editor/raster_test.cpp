// The figures of the drawing tools, drawn into small pictures and compared
// as ASCII art ('0' black stitches on 'F' white).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "editor/raster.h"

namespace lorvan::editor {
namespace {

// White is 'F' and black is '0' in the ASCII rows compared below.
const Rgb kWhite = PaletteColor(15);
const Rgb kBlack = PaletteColor(0);

using Figure = std::function<void(Area, StitchSink)>;

// Draws a figure in black on a white picture of w x h.
std::vector<std::string> draw(int w, int h, const Figure& figure) {
    PatternGrid g(w, h, kWhite);
    // Figures do not write into the picture themselves. They hand each stitch to the sink, here a
    // lambda that colours it black, and areaOf(g) gives them the bounds to clip against.
    figure(areaOf(g), [&](int x, int y) { g.set(x, y, kBlack); });
    return g.toAscii();
}

using Rows = std::vector<std::string>;

TEST(Line, BothEndStitchesAndEveryStepBetween) {
    // From (0,0) to (5,2) each of the three rows gets two stitches, and both end stitches are
    // drawn. A line from a stitch to itself still colours that one stitch.
    EXPECT_EQ(draw(6, 3, [](Area a, StitchSink s) { drawLine(0, 0, 5, 2, a, s); }),
              (Rows{"00FFFF", "FF00FF", "FFFF00"}));
    EXPECT_EQ(draw(3, 3, [](Area a, StitchSink s) { drawLine(2, 2, 1, 2, a, s); }),
              (Rows{"FFF", "FFF", "F00"}))
        << "a line to the neighbouring stitch colours both";
    EXPECT_EQ(draw(3, 3, [](Area a, StitchSink s) { drawLine(1, 1, 1, 1, a, s); }),
              (Rows{"FFF", "F0F", "FFF"}));
}

TEST(Line, PartOutsideThePatternIsLeftOut) {
    // The line from column -3 to 6 keeps only columns 0..3 of row 1. A line lying wholly outside
    // draws nothing.
    EXPECT_EQ(draw(4, 2, [](Area a, StitchSink s) { drawLine(-3, 1, 6, 1, a, s); }), (Rows{"FFFF", "0000"}));
    EXPECT_EQ(draw(4, 2, [](Area a, StitchSink s) { drawLine(-9, -9, -1, -1, a, s); }),
              (Rows{"FFFF", "FFFF"}));
}

TEST(Rectangle, OutlineAndBlockIncludeBothCorners) {
    // Corners at column 2, row 3 and column 5, row 7, given either way round.
    const Rows outline{"FFFFFFF", "FFFFFFF", "FFFFFFF", "FF0000F", "FF0FF0F",
                       "FF0FF0F", "FF0FF0F", "FF0000F", "FFFFFFF"};
    const Rows block{"FFFFFFF", "FFFFFFF", "FFFFFFF", "FF0000F", "FF0000F",
                     "FF0000F", "FF0000F", "FF0000F", "FFFFFFF"};
    EXPECT_EQ(draw(7, 9, [](Area a, StitchSink s) { drawRectangle(2, 3, 5, 7, false, a, s); }), outline);
    EXPECT_EQ(draw(7, 9, [](Area a, StitchSink s) { drawRectangle(5, 7, 2, 3, false, a, s); }), outline);
    // The corners may come in any order. The fill flag true colours the whole block from column 2
    // to 5 and row 3 to 7.
    EXPECT_EQ(draw(7, 9, [](Area a, StitchSink s) { drawRectangle(5, 3, 2, 7, true, a, s); }), block);
}

TEST(Rectangle, ClippedToThePattern) {
    // Only the top edge along row 1 (columns 0..2) and the right side at column 2 fall inside. The
    // left side at column -2 and the bottom at row 9 are outside, so they are dropped.
    EXPECT_EQ(draw(4, 3, [](Area a, StitchSink s) { drawRectangle(-2, 1, 2, 9, false, a, s); }),
              (Rows{"FFFF", "000F", "FF0F"}))
        << "only the parts of the outline inside are drawn";
    EXPECT_EQ(draw(3, 2, [](Area a, StitchSink s) { drawRectangle(-5, -5, 9, 9, true, a, s); }),
              (Rows{"000", "000"}));
}

TEST(Ellipse, HalfAxesByRadiusAndAspect) {
    struct Case {
        int radius;
        double aspect;
        HalfAxes want;
    };
    for (const Case& c : std::vector<Case>{
             {8, 2, {4, 8}},   // taller than wide by a whole factor
             {6, 0, {6, 0}},   // zero height
             {3, 1, {3, 3}},   // circle
             {5, 0.5, {5, 2}}, // 2.5 rounds to the even 2
             {7, 3, {2, 7}},   // 7 / 3 = 2.33
             {1, 4, {0, 1}},   // thinner than a stitch: a vertical line
         }) {
        // The radius is the longer half-axis. With an aspect above 1 it is the height and the
        // width is radius / aspect, so 8 / 2 = 4. Otherwise it is the width and the height is
        // radius x aspect: 5 x 0.5 = 2.5, rounded to 2, while 1 / 4 = 0.25 rounds to 0.
        const HalfAxes h = ellipseHalfAxes(c.radius, c.aspect);
        EXPECT_EQ(h.across, c.want.across) << c.radius << " / " << c.aspect;
        EXPECT_EQ(h.down, c.want.down) << c.radius << " / " << c.aspect;
    }
}

TEST(Ellipse, CircleOutlineAndDisc) {
    // Radius 3 and aspect 1 give 3 across and 3 down around (3,3), so the circle touches all four
    // picture edges. The second call fills it.
    EXPECT_EQ(draw(7, 7, [](Area a, StitchSink s) { drawEllipse(3, 3, 3, 1, false, a, s); }),
              (Rows{"FFF0FFF", "F00F00F", "0FFFFF0", "0FFFFF0", "0FFFFF0", "F00F00F", "FFF0FFF"}));
    EXPECT_EQ(draw(7, 7, [](Area a, StitchSink s) { drawEllipse(3, 3, 3, 1, true, a, s); }),
              (Rows{"FFF0FFF", "F00000F", "0000000", "0000000", "0000000", "F00000F", "FFF0FFF"}));
}

TEST(Ellipse, ReachesItsHalfAxesAndNoFurther) {
    // Radius 4, aspect 2: 2 across, 4 down.
    const Rows got = draw(7, 11, [](Area a, StitchSink s) { drawEllipse(3, 5, 4, 2, false, a, s); });
    // The rows are printed top first, so got[1] is centre row 5 minus 4.
    EXPECT_EQ(got[1], "FFF0FFF") << "top at centre row - 4";
    EXPECT_EQ(got[9], "FFF0FFF") << "bottom at centre row + 4";
    EXPECT_EQ(got[5], "F0FFF0F") << "sides at centre column +- 2";
    EXPECT_EQ(got[0], "FFFFFFF");
    EXPECT_EQ(got[10], "FFFFFFF");
}

TEST(Ellipse, AspectZeroIsALineAndRadiusZeroNothing) {
    // Aspect 0 gives half-axes 2 and 0: a flat line of five stitches, columns 1..5 on row 1.
    // Radius 0 draws nothing, even with filling on.
    EXPECT_EQ(draw(7, 3, [](Area a, StitchSink s) { drawEllipse(3, 1, 2, 0, false, a, s); }),
              (Rows{"FFFFFFF", "F00000F", "FFFFFFF"}));
    EXPECT_EQ(draw(3, 3, [](Area a, StitchSink s) { drawEllipse(1, 1, 0, 1, true, a, s); }),
              (Rows{"FFF", "FFF", "FFF"}));
}

TEST(Ellipse, ClippedAtTheCorner) {
    // A disc of radius 2 centred on (0,0) keeps only its lower-right quarter within the 3 x 3
    // picture.
    EXPECT_EQ(draw(3, 3, [](Area a, StitchSink s) { drawEllipse(0, 0, 2, 1, true, a, s); }),
              (Rows{"000", "000", "0FF"}));
}

// Rubber bands are drawn by inverting the view's pixels and taken away by
// drawing them again, which only works when no point comes twice.
TEST(Figures, EveryPointAtMostOnceAndInsideTheArea) {
    const Area area{12, 10};
    // Several figures reach past the 12 x 10 area on purpose, such as the line to row -4 and the
    // block from -3 to 20, so clipping is exercised together with the no-repeat rule.
    const std::vector<std::pair<const char*, Figure>> figures = {
        {"steep line", [](Area a, StitchSink s) { drawLine(3, 9, 5, -4, a, s); }},
        {"flat line", [](Area a, StitchSink s) { drawLine(11, 2, -3, 4, a, s); }},
        {"outline", [](Area a, StitchSink s) { drawRectangle(1, 1, 8, 6, false, a, s); }},
        {"one-row outline", [](Area a, StitchSink s) { drawRectangle(1, 4, 8, 4, false, a, s); }},
        {"one-column outline", [](Area a, StitchSink s) { drawRectangle(4, 1, 4, 8, false, a, s); }},
        {"two-row outline", [](Area a, StitchSink s) { drawRectangle(1, 4, 8, 5, false, a, s); }},
        {"block", [](Area a, StitchSink s) { drawRectangle(-3, 2, 20, 3, true, a, s); }},
        {"circle", [](Area a, StitchSink s) { drawEllipse(5, 5, 4, 1, false, a, s); }},
        {"tall ellipse", [](Area a, StitchSink s) { drawEllipse(5, 5, 6, 3, false, a, s); }},
        {"flat ellipse", [](Area a, StitchSink s) { drawEllipse(5, 5, 9, 0, false, a, s); }},
        {"disc", [](Area a, StitchSink s) { drawEllipse(5, 5, 7, 1, true, a, s); }},
    };
    for (const auto& [name, figure] : figures) {
        std::set<std::pair<int, int>> seen;
        int count = 0;
        figure(area, [&](int x, int y) {
            ++count;
            seen.insert({x, y});
            EXPECT_TRUE(area.contains(x, y)) << name << " at " << x << "," << y;
        });
        EXPECT_GT(count, 0) << name;
        // A stitch the figure sends twice is counted twice but stored in the set once, so the two
        // totals differ.
        EXPECT_EQ(static_cast<int>(seen.size()), count) << name << " emits a point twice";
    }
}

TEST(FloodFill, FillsTheAreaOfTheColourUnderTheStartThroughEdgesOnly) {
    PatternGrid g = PatternGrid::fromAscii({
        "FF0FF",
        "F0FFF",
        "0FF0F",
        "FF0FF",
    });
    // The fill replaces the white region under (3,0), moving only through shared edges. It returns
    // true because stitches changed.
    EXPECT_TRUE(floodFill(g, 3, 0, PaletteColor(4)));
    EXPECT_EQ(g.toAscii(), (Rows{"FF044", "F0444", "04404", "44044"}))
        << "the diagonal gaps between black stitches do not let the fill through";
}

TEST(FloodFill, SurroundsIslandsAndFillsAroundThem) {
    PatternGrid g = PatternGrid::fromAscii({
        "1111",
        "1221",
        "1111",
    });
    // The fill starting from the ring of 1s recolours the whole ring and leaves the two 2s inside
    // untouched.
    EXPECT_TRUE(floodFill(g, 0, 0, PaletteColor(9)));
    EXPECT_EQ(g.toAscii(), (Rows{"9999", "9229", "9999"}));
}

TEST(FloodFill, OnThePenColourOrOutsideChangesNothing) {
    PatternGrid g = PatternGrid::fromAscii({"F0", "0F"});
    const PatternGrid before = g;
    // It returns false and changes nothing when the start stitch already has the pen colour, or
    // when the start is outside the picture: column 2 of a 2-wide pattern, or column -1.
    EXPECT_FALSE(floodFill(g, 0, 0, kWhite));
    EXPECT_FALSE(floodFill(g, 2, 0, kBlack));
    EXPECT_FALSE(floodFill(g, -1, 0, kBlack));
    EXPECT_EQ(g, before);
}

TEST(FloodFill, AreaIsEmittedOnceWithoutChangingThePicture) {
    const PatternGrid g = PatternGrid::fromAscii({
        "F0FFF",
        "F0F0F",
        "FFF0F",
    });
    std::set<std::pair<int, int>> seen;
    int count = 0;
    floodArea(g, 0, 0, [&](int x, int y) {
        ++count;
        seen.insert({x, y});
    });
    // Four of the fifteen stitches are black. Every one of the other eleven white stitches links
    // to (0,0) through edges, running under the black column at (1,0)-(1,1) and over the black
    // stitches at column 3.
    EXPECT_EQ(count, 11);
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_FALSE(seen.count({1, 0}));
}

} // namespace
} // namespace lorvan::editor
