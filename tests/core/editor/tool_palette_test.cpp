// The tool palette's geometry: which press chooses which tool, where the
// selection frame lies, and the size and place of the clip's thumbnail.
#include <gtest/gtest.h>

#include "editor/tool_palette.h"
#include "editor/tool_table.h"

namespace lorvan::editor {
namespace {

// Columns split at x = 33 (x / 33 picks the column) and rows are 32 pixels high: gauge and
// calculator at y 0 to 31, then the drawing tools in rows from y 32, with the colour boxes below
// them.
TEST(ToolPalette, PressesChooseTools) {
    struct Case {
        int x;
        int y;
        int tool;
    };
    for (const Case& c : std::vector<Case>{
             {10, 40, kToolPencil},
             {40, 40, kToolLine},
             {10, 170, kToolText},
             {40, 170, kToolPaste},
             {10, 10, kToolGauge},
             {40, 10, kToolCalculator},
             {32, 40, kToolPencil}, // the dividing line still hits the left column: 32 \ 33 = 0
             {33, 40, kToolLine},
             {0, 64, kToolRectangle},
             {64, 127, kToolFilledEllipse},
             {20, 130, kToolFill},
             {50, 159, kToolCutOut},
             {1, 193, 16}, // margins of the colour boxes: no tool
             {64, 223, 17},
             {64, 224, 19}, // the palette's last pixel row lies below the seventh row of cells
         }) {
        // The message prints the point, as nothing else in the output tells which table row
        // failed.
        EXPECT_EQ(toolAt(c.x, c.y), c.tool) << "(" << c.x << ", " << c.y << ")";
    }
}

// The drawing tools are numbered in pairs, left then right, so (tool - 4) / 2 and (tool - 4) % 2
// give the cell's row and column only if kToolPencil is 4.
TEST(ToolPalette, EveryDrawingToolHasItsCellAndFrame) {
    for (int tool = kToolPencil; tool <= kToolPaste; ++tool) {
        const int row = (tool - 4) / 2, column = (tool - 4) % 2;
        const Block cell = toolCell(row, column);
        // Pressing five pixels inside the cell's corner must give back the same tool, which ties
        // toolCell and toolAt to one grid.
        EXPECT_EQ(toolAt(cell.left + 5, cell.top + 5), tool);
        // The frame starts one pixel inside a left cell (left 0 gives 1) but on the edge of a
        // right cell (left 33 gives 33).
        EXPECT_EQ(ToolFrameX(tool), cell.left + 1 - column) << "1 for the left column, 33 for the right";
        EXPECT_EQ(ToolFrameY(tool), cell.top + 1);
    }
    // Text is cell row 4, top 160, in the left column, so its frame lies at (1, 161).
    EXPECT_EQ(ToolFrameX(kToolText), 1);
    EXPECT_EQ(ToolFrameY(kToolText), 161);
    EXPECT_EQ(ToolFrameX(kToolLine), 33);
    EXPECT_EQ(ToolFrameY(kToolLine), 33);
    // With a 32-pixel frame, a top below -31 keeps even its bottom line above y 0.
    EXPECT_LT(ToolFrameY(0), -31) << "the frame of 'no tool yet' lies wholly above the picture";
}

TEST(ToolPalette, FramePressedAndRaised) {
    // The rectangle's cell is row 1 of the left column, top 64, so the first line runs down x = 1
    // from 65 to 96, 32 pixels.
    const auto pressed = frameLines(kToolRectangle, true);
    EXPECT_EQ(pressed[0].from, (Point{1, 65}));
    EXPECT_EQ(pressed[0].to, (Point{1, 96}));
    EXPECT_EQ(pressed[3].from, (Point{31, 66}));
    // Pressed, the first line is dark (8) and the third light (15); raised turns the shading
    // round, its first line light and its fourth dark.
    EXPECT_EQ(pressed[0].paletteIndex, 8);
    EXPECT_EQ(pressed[2].paletteIndex, 15);
    const auto raised = frameLines(kToolRectangle, false);
    EXPECT_EQ(raised[0].paletteIndex, 15);
    EXPECT_EQ(raised[3].paletteIndex, 8);
}

TEST(ToolPalette, ColourBoxesCoverTheBottomRowButItsMargins) {
    // The boxes' own corner pixels must answer 16 and 17, and both boxes must end inside the
    // palette's width and height.
    EXPECT_EQ(toolAt(kVoorColBox.left, kVoorColBox.top), 16);
    EXPECT_EQ(toolAt(kAchterColBox.left + kAchterColBox.width - 1, kAchterColBox.top), 17);
    EXPECT_LE(kAchterColBox.left + kAchterColBox.width, kToolsWidth);
    EXPECT_LE(kVoorColBox.top + kVoorColBox.height, kToolsHeight);
}

TEST(ClipThumbnail, LongerSideIs28) {
    struct Case {
        int w;
        int h;
        int tw;
        int th;
    };
    // The longer side becomes 28 and the shorter is scaled by 28 / longer: 3 x 2 gives 2 * 28 / 3
    // = 18.67, so 19; 400 x 1 gives 0.07, held at 1.
    for (const Case& c : std::vector<Case>{
             {10, 5, 28, 14},    // enlarged
             {200, 400, 14, 28}, // reduced
             {28, 28, 28, 28},
             {3, 2, 28, 19},  // 18.67
             {8, 1, 28, 4},   // 3.5 rounds to the even 4
             {400, 1, 28, 1}, // too thin to round up: kept at one pixel
         }) {
        const auto t = clipThumbnail(c.w, c.h, false, false);
        ASSERT_TRUE(t);
        // Unmirrored, every thumbnail starts at (35, 163) whatever its size.
        EXPECT_EQ(*t, (Thumbnail{35, 163, c.tw, c.th})) << c.w << " x " << c.h;
    }
    // A 1 x 1 clip counts as no clip, so the optional comes back empty.
    EXPECT_FALSE(clipThumbnail(1, 1, false, false)) << "no clip, no thumbnail";
}

TEST(ClipThumbnail, MirroredPlacementEndsAtTheSameEdges) {
    // A horizontal mirror puts x at the right edge, 35 + 28 - 1 = 62, with a negative width;
    // covered() turns that into a block from 62 - 14 + 1 = 49.
    const auto h = clipThumbnail(10, 20, true, false); // 14 x 28
    ASSERT_TRUE(h);
    EXPECT_EQ(*h, (Thumbnail{62, 163, -14, 28}));
    EXPECT_EQ(h->covered(), (Block{49, 163, 14, 28})) << "right edge at x = 62";
    const auto v = clipThumbnail(20, 10, false, true); // 28 x 14
    ASSERT_TRUE(v);
    // The vertical mirror does the same downwards: bottom 163 + 28 - 1 = 190, top 190 - 14 + 1 =
    // 177.
    EXPECT_EQ(*v, (Thumbnail{35, 190, 28, -14}));
    EXPECT_EQ(v->covered(), (Block{35, 177, 28, 14})) << "bottom edge at y = 190";
}

TEST(ClipThumbnail, PixelsStretchedAndMirrored) {
    // Each pixel of the 2 x 2 clip fills a 14 x 14 block, so (13, 14) lies in the lower-left
    // block, the clip's F.
    const PatternGrid clip = PatternGrid::fromAscii({"0F", "F4"});
    const PatternGrid plain = thumbnailPixels(clip, false, false);
    ASSERT_EQ(plain.width(), 28);
    EXPECT_EQ(plain.at(0, 0), PaletteColor(0));
    EXPECT_EQ(plain.at(27, 27), PaletteColor(4));
    EXPECT_EQ(plain.at(13, 14), PaletteColor(15));
    // Mirrored both ways the corners swap: the clip's bottom-right 4 lands at (0, 0).
    const PatternGrid both = thumbnailPixels(clip, true, true);
    EXPECT_EQ(both.at(0, 0), PaletteColor(4));
    EXPECT_EQ(both.at(27, 27), PaletteColor(0));
}

TEST(ToolTable, RowsForTheTenDrawingTools) {
    // The ten tools kToolPencil to kToolPaste each have a row; the gauge and the colour box number
    // 16 have none.
    for (int tool = kToolPencil; tool <= kToolPaste; ++tool)
        ASSERT_NE(drawingTool(tool), nullptr) << tool;
    EXPECT_EQ(drawingTool(kToolGauge), nullptr);
    EXPECT_EQ(drawingTool(16), nullptr);
    // Outline and filled twins differ only in the fill.
    for (auto [outline, filled] :
         {std::pair{kToolRectangle, kToolFilledRectangle}, {kToolEllipse, kToolFilledEllipse}}) {
        // The earlier loop's ASSERT stops the test on a null row, so these dereferences only run
        // once every row exists.
        const ToolDef& o = *drawingTool(outline);
        const ToolDef& f = *drawingTool(filled);
        EXPECT_EQ(o.figure, f.figure);
        EXPECT_EQ(o.move, f.move);
        EXPECT_FALSE(o.filled);
        EXPECT_TRUE(f.filled);
    }
    // The cut-out is the tool checked here for clamping to the view and for a release that takes a
    // clip from the block.
    EXPECT_TRUE(drawingTool(kToolCutOut)->clampsToView);
    EXPECT_EQ(drawingTool(kToolCutOut)->release, Release::ClipFromBlock);
}

} // namespace
} // namespace lorvan::editor
