#pragma once
// The application state: one plain struct of slices, one slice per owning
// subsystem. The composition root owns the single instance and hands each
// controller the slices it works on.
#include <cstdint>
#include <string>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "state/link_state.h"
#include "state/menu_table.h"
#include "state/sendfile_state.h"
#include "tools/settings.h"

namespace lorvan {

struct ShellState {
    SettingsValues settings;
    std::int16_t TextFontSize = 0;
    std::int16_t TextSizeIndex = 0;
    std::int16_t TextFontIndex = 0;
    bool TextReady = false;
    std::string TextFontName;
    std::int16_t CurrentTool = 0;
    std::int16_t CellInset = 1;
    bool Dragging = false;
    std::int16_t RasterType = 0;
    Rgb RasterColor = 0;
    std::string PatFilter = "*.BPT";
    bool Cancelled = false;
};

struct ViewState {
    std::int16_t Zoom = 0;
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
};

struct PatternState {
    PatternGrid Pattern;
    PatternGrid EditBak;
    bool PatLoaded = false;
    bool PatChanged = false;
    std::int16_t PatWidth = 0;
    std::int16_t PatHeight = 0;
    std::string PatFileName;
    std::string PatTitle;
    std::string PatDir;
    std::string label = "Geen Patroon"; // the text of `Patternlabel`
    Rgb DrawColor = 0;
    Rgb BackColor = 0;
    std::int16_t SourcePatNo = 0;
    std::int16_t NewPatStitches = 0;
    std::int16_t NewPatRows = 0;
    Rgb PaletteChoice = 0;
    Rgb PaletteStart = 0;
    bool HerstelEnabled = false; // "&Herstel"
};

struct ChooserState {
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

struct ClipState {
    PatternGrid ClipPic{1, 1};
    bool ClipMirrorH = false;
    bool ClipMirrorV = false;
};

struct Globals {
    ShellState shell;
    ViewState view;
    PatternState pattern;
    ChooserState chooser;
    SendFileState sendFile;
    LinkState link;
    GaugeState gauge;
    ClipState clip;
    PrintState print;
    MenuState menu;
};

} // namespace lorvan
