// Where the drawing tools start and end on the edit view: cell centres and
// corners, the rectangle's far corner, Shift squares, the ellipse's radius
// and aspect, the cut-out's block and the placing of text and clip boxes.
#include <gtest/gtest.h>

#include "editor/drag_geometry.h"

namespace lorvan::editor {
namespace {

ViewGeometry cells(int w, int h = 0, int hScroll = 0, int vScroll = 0) {
    return {hScroll, vScroll, w, h ? h : w, 40 * w, 40 * (h ? h : w)};
}

// A pointer somewhere inside the cell (column, row) of the view.
Point in(const ViewGeometry& v, int column, int row) {
    return {column * v.cellWidth + v.cellWidth - 1, row * v.cellHeight + (v.cellHeight > 1 ? 1 : 0)};
}

TEST(ViewMapping, StitchAndRowOfAViewPointWithScrolling) {
    const ViewGeometry v = cells(8, 8, 5, 30);
    EXPECT_EQ(ViewToStitch(v, 20), 7);
    EXPECT_EQ(ViewToRow(v, 5), 30);
    EXPECT_EQ(ViewToStitch(v, -3), 4) << "a pointer left of the view is over the column hidden there";
    EXPECT_EQ(ViewToStitch(v, -9), 3);
    EXPECT_EQ(ViewToRow(v, -1), 29);
}

TEST(ViewMapping, CentresAndCorners) {
    struct Case {
        int cell;
        int x;
        int centre;
        int corner;
    };
    for (const Case& c : std::vector<Case>{
             {8, 19, 20, 20}, // even cells: both the middle
             {3, 4, 4, 5},    // odd cells: 1.5 rounds to the even 2
             {5, 5, 7, 7},    // 2.5 rounds to the even 2
             {1, 6, 6, 6},
         }) {
        const ViewGeometry v = cells(c.cell);
        EXPECT_EQ(cellCentre(v, {c.x, c.x}), (Point{c.centre, c.centre})) << "cell " << c.cell;
        EXPECT_EQ(boxCorner(v, {c.x, c.x}), (Point{c.corner, c.corner})) << "cell " << c.cell;
    }
}

TEST(RectangleDrag, FromColumn2Row3ToColumn5Row7CoversBothCorners) {
    for (int cell : {2, 3, 8, 16}) {
        const ViewGeometry v = cells(cell);
        const Point start = cellCentre(v, in(v, 2, 3));
        const Point end = boxCorner(v, in(v, 5, 7));
        EXPECT_EQ(rectangleStitches(v, start, end), (StitchCorners{{2, 3}, {5, 7}})) << "cell " << cell;
        // And dragged the other way.
        EXPECT_EQ(rectangleStitches(v, cellCentre(v, in(v, 5, 7)), boxCorner(v, in(v, 2, 3))),
                  (StitchCorners{{5, 7}, {2, 3}}))
            << "cell " << cell;
    }
}

TEST(RectangleDrag, WithOnePixelCellsTheFarCornerIsTheStitchBefore) {
    const ViewGeometry v = cells(1);
    EXPECT_EQ(rectangleStitches(v, {2, 3}, {5, 7}), (StitchCorners{{2, 3}, {4, 6}}));
}

TEST(SquareDragEnd, EqualCellsTakeTheLongerSide) {
    const ViewGeometry v = cells(8);
    const Point start = cellCentre(v, in(v, 2, 3));
    const Point end = SquareDragEnd(start, boxCorner(v, in(v, 5, 7)), 8, 8);
    EXPECT_EQ(rectangleStitches(v, start, end), (StitchCorners{{2, 3}, {6, 7}})) << "5 x 5 stitches";
    const Point wide = SquareDragEnd(start, boxCorner(v, in(v, 9, 1)), 8, 8);
    EXPECT_EQ(rectangleStitches(v, start, wide), (StitchCorners{{2, 3}, {9, -4}})) << "8 x 8, upwards";
}

TEST(SquareDragEnd, UnequalCellsSetTheShortSideFromTheOther) {
    // Cells 8 wide and 4 high: the height follows the width, so the square
    // is square on screen (the rows run at twice the number of stitches).
    EXPECT_EQ(SquareDragEnd({20, 10}, {44, 30}, 8, 4), (Point{44, 10 + 28}));
    EXPECT_EQ(SquareDragEnd({20, 10}, {44, 2}, 8, 4), (Point{44, 10 - 28}));
    // Cells 4 wide and 8 high: the width follows the height.
    EXPECT_EQ(SquareDragEnd({10, 20}, {2, 44}, 4, 8), (Point{10 - 28, 44}));
}

TEST(SquareDragEnd, OnTheStartRowItCollapsesToALine) {
    EXPECT_EQ(SquareDragEnd({20, 28}, {60, 28}, 8, 8), (Point{60, 28}));
    EXPECT_EQ(SquareDragEnd({20, 28}, {20, 60}, 8, 8), (Point{20, 60}));
}

TEST(EllipseRelease, RadiusAndAspectFromTheCellsMoved) {
    const ViewGeometry v = cells(8);
    const Point centre = cellCentre(v, in(v, 10, 10));
    struct Case {
        int column;
        int row;
        int radius;
        int aspect;
    };
    for (const Case& c : std::vector<Case>{
             {13, 13, 2, 1}, // three cells right and below count one less: radius 2
             {7, 7, 3, 1},   // three cells left and above: a circle of radius 3
             {6, 2, 8, 2},   // dx = 4, dy = 8: radius 8, aspect 2
             {4, 8, 6, 0},   // dx = 6, dy = 2: aspect 0
             {15, 5, 5, 1},  // dx = 4, dy = 5: 1.25 rounds to 1
         }) {
        const auto e = releasedEllipse(v, centre, in(v, c.column, c.row), false, 0, 1);
        ASSERT_TRUE(e) << c.column << "," << c.row;
        EXPECT_EQ(*e, (EllipseFigure{{10, 10}, c.radius, c.aspect})) << c.column << "," << c.row;
    }
}

TEST(EllipseRelease, NothingWithoutExtentOnBothAxesUnlessShift) {
    const ViewGeometry v = cells(8);
    const Point centre = cellCentre(v, in(v, 10, 10));
    EXPECT_FALSE(releasedEllipse(v, centre, in(v, 14, 10), false, 0, 1));
    EXPECT_FALSE(releasedEllipse(v, centre, in(v, 10, 10), true, 0, 1));
    EXPECT_FALSE(releasedEllipse(v, centre, in(v, 11, 11), false, 0, 1)) << "the neighbouring cell is 0 away";
}

TEST(EllipseRelease, ShiftDrawsTheLastRubberCircleWithTheRowFactor) {
    const ViewGeometry v = cells(8, 4);
    const Point centre = cellCentre(v, in(v, 10, 10));
    const auto e = releasedEllipse(v, centre, in(v, 14, 10), true, 30, 2);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, (EllipseFigure{{10, 10}, 8, 2})) << "30 pixels / 4 = 7.5 rounds to 8";
}

TEST(RubberEllipse, PixelRadiusAndAspect) {
    const ViewGeometry v = cells(8);
    const Point centre = cellCentre(v, in(v, 10, 10)); // (84, 84)
    EXPECT_EQ(rubberEllipse(v, centre, in(v, 13, 11), false), (RubberEllipse{24, 0})) << "dx 24, dy 8";
    EXPECT_EQ(rubberEllipse(v, centre, in(v, 11, 14), false), (RubberEllipse{32, 4})) << "dx 8, dy 32";
    EXPECT_EQ(rubberEllipse(v, centre, in(v, 11, 14), true), (RubberEllipse{32, 1}));
    EXPECT_EQ(rubberEllipse(cells(1), {5, 5}, {5, 9}, false).radius, 0) << "no width: nothing on screen";
}

TEST(CutOut, SameBlockWhicheverWayItIsDragged) {
    const ViewGeometry v = cells(4, 4, 3, 7);
    const Block want{3 + 2, 7 + 1, 4, 3};
    EXPECT_EQ(cutOutBlock(v, {9, 5}, {22, 14}), want);
    EXPECT_EQ(cutOutBlock(v, {22, 5}, {9, 14}), want) << "top-right to bottom-left";
}

TEST(CutOut, PointerKeptInsideTheView) {
    const ViewGeometry v{0, 0, 8, 8, 80, 40};
    EXPECT_EQ(clampIntoView(v, {-5, 100}), (Point{1, 38}));
    EXPECT_EQ(clampIntoView(v, {79, 0}), (Point{78, 1}));
}

TEST(Pencil, PaintsTheCellLessTheGridEdge) {
    const ViewGeometry v{2, 3, 8, 8, 80, 80};
    EXPECT_EQ(pencilCell(v, 4, 5, 1), (Block{17, 17, 7, 7}));
    EXPECT_EQ(pencilCell(v, 1, 5, 1).width, 0) << "scrolled out of the view";
}

TEST(PlaceBox, StandsOnTheCellUnderThePointer) {
    // Cells 2 wide, no scrolling: the pointer in the cell of column 10,
    // pixel row 20, a clip of 4 rows lands with its top-left at column 10,
    // pixel row 16.
    const ViewGeometry v{0, 0, 2, 2, 200, 100};
    const Point p = placeBox(v, {21, 41}, 3 * 2, 4 * 2);
    EXPECT_EQ(ViewToStitch(v, p.x), 10);
    EXPECT_EQ(ViewToRow(v, p.y), 16);
}

TEST(PlaceBox, NearTheCornersStaysInsideTheView) {
    const ViewGeometry v{0, 0, 8, 8, 80, 80};
    EXPECT_EQ(placeBox(v, {3, 3}, 24, 16), (Point{0, 0})) << "top-left";
    EXPECT_EQ(placeBox(v, {79, 79}, 24, 16), (Point{56, 56})) << "bottom-right: right edge at the view's";
    EXPECT_EQ(placeBox(v, {79, 2}, 80, 80), (Point{0, 0})) << "as large as the view";
}

TEST(PlaceBox, FitsExactlyButNotOneCellMore) {
    const ViewGeometry v{0, 0, 8, 8, 80, 80};
    EXPECT_TRUE(boxFitsView(v, 80, 80));
    EXPECT_FALSE(boxFitsView(v, 88, 8));
    EXPECT_FALSE(boxFitsView(v, 8, 88));
}

} // namespace
} // namespace lorvan::editor
