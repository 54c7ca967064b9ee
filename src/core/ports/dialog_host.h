#pragma once
// Every modal window of the program is shown through this port. Each call
// fills the window as its caller's contract says, shows it modally centred
// over the main window, and hands back what the user chose.
#include <array>
#include <optional>
#include <string>

#include "model/palette.h"

namespace lorvan {

// `NewPat`: the new-pattern dialog. It shows the two values it is given.
struct NewPatResult {
    bool Cancelled = true;
    int NewPatStitches = 0;
    int NewPatRows = 0;
};

// `Palet`: the colour chooser. `currentFill` is left out by callers that
// keep the box `Current` as the previous use left it.
struct PaletRequest {
    std::string caption;
    Rgb PaletteChoice = 0;
    Rgb PaletteStart = 0;
    std::optional<Rgb> currentFill;
};

// `FileForm`: the program's own file chooser. The request carries what the
// caller sets before showing it; an empty `dir` leaves the directory list
// where the last use left it.
struct FileFormRequest {
    std::string title;
    std::string dir;
    std::string nameBox;           // put into the name box before the filter is set
    std::string fileFilter;        // the file list's filter ("*.BPT")
    bool nameBeforeFilter = false; // true: name box set first, then replaced if the filter changes
    bool fileListEnabled = true;
    std::string ChooserFilter;
};
struct FileFormResult {
    std::string ChosenFile; // empty when cancelled
    std::string ChosenDir;
};

// `Patterns`: the chooser of a stored pattern ("Kies Patroonnummer").
struct PatternsRequest {
    std::array<std::string, 99> lines{}; // one line per slot in use, in slot order
    int count = 0;
    std::array<int, 99> slots{}; // the directory slot of each line
    std::array<int, 99> rows{};  // the rows of each line: "OK" refuses more than 400
};
struct PatternsResult {
    bool Cancelled = true;
    int ChosenPatNo = 0; // the slot 0..98
};

// `XYFact`: the gauge window. It cannot be left without a gauge.
struct GaugeResult {
    int StitchesPer10cm = 0;
    int RowsPer10cm = 0;
};

// `TextInput`: the text window. It opens on the text, typeface and size of
// the state, measures the text against the pattern's size, and can only be
// left with "OK".
struct TextInputRequest {
    std::string TextContent;
    std::string TextFontName;
    int TextFontIndex = 0;
    int TextSizeIndex = 0;
    int PatWidth = 0;
    int PatHeight = 0;
};
struct TextInputResult {
    std::string TextContent;
    bool TextReady = false;
    std::string TextFontName;
    int TextFontIndex = 0;
    int TextSizeIndex = 0;
    int TextFontSize = 12;
};

class DialogHost {
  public:
    virtual ~DialogHost() = default;
    virtual NewPatResult NewPat(int stitches, int rows) = 0;
    virtual Rgb Palet(const PaletRequest& request) = 0;
    virtual FileFormResult FileForm(const FileFormRequest& request) = 0;
    virtual PatternsResult Patterns(const PatternsRequest& request) = 0;
    virtual GaugeResult XYFact(int stitchesPer10cm, int rowsPer10cm) = 0;
    // `RasterInst`: the grid window; returns the grid type chosen (0..3).
    virtual int RasterInst(int rasterType) = 0;
    virtual TextInputResult TextInput(const TextInputRequest& request) = 0;
};

} // namespace lorvan
