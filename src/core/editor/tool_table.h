#pragma once
// The drawing tools of the edit view as data: how each one starts at the
// press, what it does while the pointer moves with a button held, and what
// its release leaves in the pattern. The mouse handlers read this table and
// carry the steps out; the figures themselves are in raster.h.
#include <array>
#include <string_view>

namespace lorvan::editor {

// Tool numbers (`CurrentTool`). 0 and 1 open the gauge and the calculator and
// never become the current tool; 2 to 5 do not exist; 16 and 17 are the
// margins around the colour boxes.
inline constexpr int kToolGauge = 0;
inline constexpr int kToolCalculator = 1;
inline constexpr int kToolPencil = 6;
inline constexpr int kToolLine = 7;
inline constexpr int kToolRectangle = 8;
inline constexpr int kToolEllipse = 9;
inline constexpr int kToolFilledRectangle = 10;
inline constexpr int kToolFilledEllipse = 11;
inline constexpr int kToolFill = 12;
inline constexpr int kToolCutOut = 13;
inline constexpr int kToolText = 14;
inline constexpr int kToolPaste = 15;

enum class Press {
    ColourStitch, // colour the stitch under the pointer at once
    StartDrag,    // start a drag at the centre of the pressed cell
    FloodFill,    // fill the area under the pointer
    PlaceText,    // measure the text and show its box at the pointer
    PlaceClip,    // show the clip's box at the pointer
};

enum class Move {
    ColourStitch,  // colour each stitch passed over
    RubberLine,    // a line from the start to the cell under the pointer
    RubberBox,     // a box from the start to the cell under the pointer
    RubberEllipse, // an ellipse around the start
    MoveBox,       // the text's or clip's box follows the pointer
    Nothing,
};

enum class Release {
    Nothing,
    DrawFigure,    // the figure goes into the pattern
    ClipFromBlock, // the dragged block becomes the clip
    StampText,     // the text goes into the pattern at its box
    StampClip,     // the clip goes into the pattern at its box
};

enum class Figure { None, Line, Rectangle, Ellipse };

enum class Pointer { Arrow, Cross, Move };

struct ToolDef {
    int number;
    std::string_view name;
    Press press;
    Move move;
    Release release;
    Figure figure;
    bool filled;
    bool shiftSquares;   // Shift makes the rubber box square / the ellipse a circle
    bool clampsToView;   // the pointer is kept inside the view
    Pointer dragPointer; // the pointer shown while the operation runs
};

inline constexpr std::array<ToolDef, 10> kToolTable = {{
    {kToolPencil, "pencil", Press::ColourStitch, Move::ColourStitch, Release::Nothing, Figure::None, false,
     false, false, Pointer::Arrow},
    {kToolLine, "line", Press::StartDrag, Move::RubberLine, Release::DrawFigure, Figure::Line, false, false,
     false, Pointer::Cross},
    {kToolRectangle, "rectangle", Press::StartDrag, Move::RubberBox, Release::DrawFigure, Figure::Rectangle,
     false, true, false, Pointer::Cross},
    {kToolEllipse, "ellipse", Press::StartDrag, Move::RubberEllipse, Release::DrawFigure, Figure::Ellipse,
     false, true, false, Pointer::Cross},
    {kToolFilledRectangle, "filled rectangle", Press::StartDrag, Move::RubberBox, Release::DrawFigure,
     Figure::Rectangle, true, true, false, Pointer::Cross},
    {kToolFilledEllipse, "filled ellipse", Press::StartDrag, Move::RubberEllipse, Release::DrawFigure,
     Figure::Ellipse, true, true, false, Pointer::Cross},
    {kToolFill, "fill", Press::FloodFill, Move::Nothing, Release::Nothing, Figure::None, true, false, false,
     Pointer::Arrow},
    {kToolCutOut, "cut-out", Press::StartDrag, Move::RubberBox, Release::ClipFromBlock, Figure::Rectangle,
     false, true, true, Pointer::Cross},
    {kToolText, "text", Press::PlaceText, Move::MoveBox, Release::StampText, Figure::None, true, false, false,
     Pointer::Move},
    {kToolPaste, "paste", Press::PlaceClip, Move::MoveBox, Release::StampClip, Figure::None, true, false,
     false, Pointer::Move},
}};

// The row of a drawing tool (6..15), or nullptr for any other number.
constexpr const ToolDef* drawingTool(int number) {
    for (const ToolDef& t : kToolTable)
        if (t.number == number) return &t;
    return nullptr;
}

// Whether an operation begun with this tool is a drag with a rubber band
// (the tools whose release is skipped when the drag end never left the start).
constexpr bool isDragTool(const ToolDef& t) {
    return t.press == Press::StartDrag;
}

} // namespace lorvan::editor
