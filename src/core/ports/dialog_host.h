#pragma once
// Every modal window of the program is shown through this port. Each call
// fills the window as its caller's contract says, shows it modally centred
// over the main window, and hands back what the user chose.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "model/picture.h"
#include "ports/settings_store.h"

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
// Every caller says whether the chooser opens a file (a name that does not
// exist is refused) or saves one (an existing file is only replaced after
// "Vervang bestaande ...?"); a plain chooser checks names as neither. The
// title is only shown.
enum class ChooserMode { Plain, Open, Save };
struct FileFormRequest {
    std::string title;
    ChooserMode mode = ChooserMode::Plain;
    std::string dir;
    std::string nameBox;           // put into the name box before the filter is set
    std::string fileFilter;        // the file list's filter ("*.BPT")
    bool nameBeforeFilter = false; // true: name box set first, then replaced if the filter changes
    bool fileListEnabled = true;
    std::string ChooserFilter;
    // Folders that are chosen as a whole, like a file (a disk kept as a
    // folder of sector files), told by the names of the files they hold.
    // Such a folder is listed among the files, its name followed by the path
    // separator; picking it, or naming it in the name box, chooses it (its
    // name and the folder holding it), where any other folder is entered.
    // The directory list still enters it. Empty: no folder is chosen.
    std::function<bool(const std::vector<std::string>& fileNames)> folderIsFile;
    // Files (wildcards, ';' between them) that the caller writes into rather
    // than replaces: saving, an existing one is chosen without "Vervang
    // bestaande ...?", since the caller asks its own question.
    std::string writtenInto;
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

// `DiskTracks`: the tracks of a disk in a list, to pick one. Each line
// shows a track in columns (its number, the machine whose memory it holds,
// its patterns, and for saving whether it is in use); the texts are the
// caller's, ready to show.
struct DiskTracksRequest {
    std::string title;
    std::vector<std::string> headers;            // the columns' titles
    std::vector<std::vector<std::string>> lines; // a text per column, one line per track
    int current = 0;                             // the line selected at first
};
struct DiskTracksResult {
    bool Cancelled = true;
    int line = 0; // the line chosen, counted from 0
};

// `XYFact`: the gauge window. "OK" takes a valid gauge; "Annuleer", Escape
// and the close box leave it without changing anything (`Cancelled`).
struct GaugeResult {
    int StitchesPer10cm = 0;
    int RowsPer10cm = 0;
    bool Cancelled = false;
};

// The window a dialog is centred over: the main window, or the calculator
// when the calculator asks for the gauge.
enum class DialogOwner { Main, Calculator };

// `Settings`: the default-settings window. It shows the values its handlers
// hold and calls them as the knitter chooses; the handlers are the core's.
class SettingsForm {
  public:
    virtual ~SettingsForm() = default;
    virtual const SettingsValues& values() const = 0;
    virtual void Settings_Com_Port_Click(int index) = 0; // 1..4
    virtual void Settings_Enlarge_Click(int index) = 0;  // 0..3
    virtual void Settings_Raster_Click(int index) = 0;   // 0..3
    virtual void Settings_VoorCol_Click() = 0;
    virtual void Settings_AchterCol_Click() = 0;
    // The language of the texts from the next start on.
    virtual void Settings_Language_Click(UiLanguage language) = 0;
    // The machine "&Nieuw" of the send file makes a memory for: 930 or 940.
    virtual void Settings_Machine_Click(std::int16_t family) = 0;
    // The device each port number stands for, where the system names serial
    // devices by path (not on Windows, where port n is COMn): shown, and
    // changed by the knitter.
    virtual bool devicesShown() const = 0;
    virtual std::string device(int port) const = 0; // 1..4
    virtual void setDevice(int port, const std::string& device) = 0;
};

// `PrintQry`: the print options, the pattern's data labels and the extra
// text. Besides printing, the chart can go to a PDF file.
struct PrintQryRequest {
    std::string Print_Patname;
    std::string Print_PatOrg;
    std::string Print_Patsize;
    std::string Print_DateTime;
};
struct PrintQryResult {
    bool PrintCancelled = true; // "Annuleer"
    bool raster = false;        // "&Raster"
    bool toScale = false;       // "&Op Schaal"
    bool hatched = false;       // "&Arcering"
    bool numbers = false;       // "&Nummers": row and stitch numbers beside the chart
    bool key = false;           // "&Kleurensleutel": a key of the yarns
    std::string Print_text;
    bool toPdf = false; // the chart goes to a PDF file instead of the printer
};

// `InfoForm`: the about box.
struct InfoFormRequest {
    std::string caption;
    std::string Label1;
    std::string PhysMem;
    std::string Memcap;
};

// Asked by the calculator for the gauge: the gauge entered, after opening
// the gauge window over the calculator first when `ask` and none is set.
using GaugeSource = std::function<GaugeResult(bool ask)>;

// `TextInput`: the text window. It opens on the text, typeface and size of
// the state and measures the text against the pattern's size. "OK" hands
// back the text and typeface; "Annuleer", Escape and the close box leave it
// without changing anything (`Cancelled`).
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
    bool Cancelled = false;
};

// `ImportPicture`: the import window. It shows the choices and the preview
// that its form holds, and hands every change the knitter makes to the form,
// which converts again; the form is the core's.
class ImportPictureForm {
  public:
    virtual ~ImportPictureForm() = default;
    // The choices as they stand, brought within the limits.
    virtual const ImportSettings& settings() const = 0;
    // The stitches in use: the chosen width, or fewer where the row limit
    // would otherwise squash the picture's proportions.
    virtual int width() const = 0;
    virtual int rows() const = 0; // the rows in use, automatic or chosen
    virtual int maxRows() const = 0;
    virtual int maxColours() const = 0;
    // The pattern the choices give, and the palette indices of its yarns.
    virtual const PatternGrid& preview() const = 0;
    virtual std::vector<int> yarns() const = 0;
    // A stitch's height over its width in the preview: below 1 (a stitch
    // wider than it is tall) in knitted proportions, else 1.
    virtual double stitchAspect() const = 0;
    // The knitter changed a choice. Knitted proportions without a gauge
    // open the gauge window first.
    virtual void change(const ImportSettings& settings) = 0;
    // The knitter clicked the colour of fixed yarn `i`: the colour chooser.
    virtual void chooseYarn(int i) = 0;
};

// Each window left as it is answers as a window that the knitter closes at
// once without choosing anything: cancelled where it can be cancelled, the
// values it was opened on otherwise. A host without windows (a benchmark, a
// tool) then overrides only the windows it answers.
class DialogHost {
  public:
    virtual ~DialogHost() = default;
    virtual NewPatResult NewPat(int /*stitches*/, int /*rows*/) { return {}; }
    virtual Rgb Palet(const PaletRequest& request) { return request.PaletteChoice; }
    // `Palet` for a question the knitter may decline: Escape and the close
    // box leave the window without a colour (none), which abandons what
    // asked. A host whose chooser cannot be left that way asks `Palet`.
    virtual std::optional<Rgb> PaletMayAbandon(const PaletRequest& request) { return Palet(request); }
    virtual FileFormResult FileForm(const FileFormRequest& /*request*/) { return {}; }
    virtual PatternsResult Patterns(const PatternsRequest& /*request*/) { return {}; }
    virtual DiskTracksResult DiskTracks(const DiskTracksRequest& /*request*/) { return {}; }
    virtual GaugeResult XYFact(int stitchesPer10cm, int rowsPer10cm, DialogOwner /*over*/) {
        return {stitchesPer10cm, rowsPer10cm, true};
    }
    // `RasterInst`: the grid window; returns the grid type chosen (0..3).
    virtual int RasterInst(int rasterType) { return rasterType; }
    // `Settings`: true when closed with "OK", false with "Annuleer".
    virtual bool Settings(SettingsForm& /*form*/) { return false; }
    virtual PrintQryResult PrintQry(const PrintQryRequest& /*request*/) { return {}; }
    // `InfoForm`: the about box with the texts given. True when the knitter
    // closed it with its close box, which unloads it; "OK" only hides it.
    virtual bool InfoForm(const InfoFormRequest& /*request*/) { return false; }
    // `Rekenmachine`: shows the calculator beside the main window, without
    // waiting for it; it keeps its readout while hidden.
    virtual void Rekenmachine(const GaugeSource& /*gauge*/) {}
    virtual TextInputResult TextInput(const TextInputRequest& /*request*/) {
        TextInputResult cancelled;
        cancelled.Cancelled = true;
        return cancelled;
    }
    // `ImportPicture`: true when closed with "OK".
    virtual bool ImportPicture(ImportPictureForm& /*form*/) { return false; }
};

} // namespace lorvan
