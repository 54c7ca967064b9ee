#pragma once
// The application state: one plain struct of slices, one slice per owning
// subsystem. The composition root owns the single instance and hands each
// controller the slices it works on.
#include <cstdint>
#include <string>

#include "editor/clip.h"
#include "model/palette.h"
#include "model/pattern_grid.h"
#include "pattern/texts.h"
#include "state/knit_view_state.h"
#include "state/link_state.h"
#include "state/open_pattern.h"
#include "state/sendfile_state.h"
#include "tools/settings.h"

namespace lorvan {

// The text tool: the typeface and size chosen in the text window, and the
// text itself, kept while the window is closed.
struct TextToolState {
    std::int16_t TextFontSize = 0;
    std::int16_t TextSizeIndex = 0;
    std::int16_t TextFontIndex = 0;
    bool TextReady = false;
    std::string TextFontName;
    std::string TextContent;
};

// The tool chosen in the palette and whether the mouse is dragging with it.
struct ToolState {
    std::int16_t CurrentTool = 0;
    std::int16_t CellInset = 1; // the grid line's share of a cell, kept by the pencil
    bool Dragging = false;
};

// The answer of the last question or dialog that could be cancelled, for the
// step that asked it.
struct DialogState {
    bool Cancelled = false;
};

// What the position read-out over the edit view counts in: stitch and row
// numbers, or millimetres by the gauge ("&Steken,Toeren" / "&Millimeters").
enum class PositionUnit { StitchesRows, Millimetres };

struct ViewState {
    std::int16_t Zoom = 0;
    // "&Op Schaal": the cells are as high, relative to their width, as a
    // knitted row is relative to a stitch.
    bool toScale = false;
    PositionUnit posUnit = PositionUnit::StitchesRows;
    std::int16_t CellWidth = 0;
    std::int16_t CellHeight = 0;
    std::int16_t ViewWidth = 0;
    std::int16_t ViewHeight = 0;
    std::int16_t MaxViewWidth = 0;
    std::int16_t MaxViewHeight = 0;
    bool HScrollOn = false;
    bool VScrollOn = false;
    std::string posLabelText; // `EditPiclabel`
    int LastStitch = 0;       // stitch and row of the last read-out
    int LastRow = 0;
    int MouseStitch = 0;
    int MouseRow = 0;
    std::int16_t RowFactor = 1;
    int hValue = 0, hMax = 0, hLarge = 1; // `HScroll`
    int vValue = 0, vMax = 0, vLarge = 1; // `VScroll`
    bool editVisible = false;             // `EditPic` and `EditPiclabel` shown
    bool hScrollVisible = false;
    bool vScrollVisible = false;
    bool fillerVisible = false;
    std::int16_t RasterType = 0; // the grid lines between the cells
    Rgb RasterColor = 0;
};

// The open pattern (see OpenPattern) and the colours and answers that go
// with drawing on it and making a new one.
struct PatternState : OpenPattern {
    Rgb DrawColor = 0;
    Rgb BackColor = 0;
    std::int16_t NewPatStitches = 0;
    std::int16_t NewPatRows = 0;
    Rgb PaletteChoice = 0;
    Rgb PaletteStart = 0;
};

struct ChooserState {
    std::string PatFilter = "*.BPT"; // the pattern files the chooser lists
    std::string ChosenFile;
    std::string ChosenDir;
    std::string ChooserFilter;
};

struct GaugeState {
    std::int16_t StitchesPer10cm = 0;
    std::int16_t RowsPer10cm = 0;
};

struct PrintState {
    bool PrintCancelled = false; // "Annuleer" in the print window
};

// The clip (`ClipPic`, its background colour, `ClipMirrorH`, `ClipMirrorV`),
// and whether the system clipboard offered a picture when the clip menu last
// opened.
struct ClipState : editor::Clip {
    bool clipboardOffersImage = false;
};

// The operation the mouse is carrying out on the edit view, in view pixels.
struct DrawState {
    int PenButton = 0; // 1 left, 2 any other, 0 none
    Rgb PenColor = 0;
    int DragStartX = 0, DragStartY = 0;
    int DragEndX = 0, DragEndY = 0;
    int RubberEndX = 0, RubberEndY = 0;
    int RubberRadius = 0;
    int RubberAspect = 1;
    bool rubberShown = false; // a rubber band is inverted on the screen now
    int ToolFrameX = 0, ToolFrameY = 0;
    int TextPlaceLeft = 0, TextPlaceTop = 0, TextPlaceWidth = 0, TextPlaceHeight = 0;
    int ClipBoxLeft = 0, ClipBoxTop = 0, ClipBoxWidth = 0, ClipBoxHeight = 0;
    bool boxPlaced = false; // the text's or clip's box follows the pointer
    // The stitch the pencil coloured last in this stroke (column, pixel row
    // from the top): the next move is joined to it by a line, so a quick
    // stroke leaves no gaps. Unset between strokes.
    bool pencilStroke = false;
    int pencilLastColumn = 0, pencilLastRow = 0;
};

struct Globals {
    SettingsValues settings;
    TextToolState text;
    ToolState tool;
    DialogState dialog;
    ViewState view;
    PatternState pattern;
    ChooserState chooser;
    SendFileState sendFile;
    LinkState link;
    GaugeState gauge;
    ClipState clip;
    PrintState print;
    DrawState draw;
    KnitViewState knit;
};

} // namespace lorvan
