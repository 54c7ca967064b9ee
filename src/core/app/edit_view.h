#pragma once
// The zoomed edit view: its layout (cell size, view size, scroll bars), the
// mapping of view pixels to stitches and rows, and the commands that change
// the view (zoom, to scale, grid, read-out unit, scrolling, click-to-centre).
//
// The scroll bars' values live in the view state. A value the program sets is
// stored without running the change handler, which is how the program's own
// settings are told apart from the user's scrolls.
#include <functional>

#include "app/command_registry.h"
#include "ports/dialog_host.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

inline constexpr int kEditPicLeft = 267;
inline constexpr int kEditPicTop = 18;
inline constexpr int kViewMargin = 20;
inline constexpr int kPatternTop = 18;
// Below this inner size of the window the edit view is hidden.
inline constexpr int kSmallestViewHeight = 75;
inline constexpr int kSmallestViewWidth = 100;

class EditView {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        ViewState& view;
        SendFileState& sendFile;
        const PatternState& pattern;
        GaugeState& gauge;
    };

    EditView(Slices state, MainView& view, DialogHost& dialogs, Prompter& prompter,
             std::function<void()> saveUndo)
        : m_state(state), m_view(view), m_dialogs(dialogs), m_prompter(prompter),
          m_saveUndo(std::move(saveUndo)) {}

    void registerCommands(CommandRegistry& commands);

    void LayoutEditView(bool resetScroll);
    void HideEditView();
    void ShowEditView();
    void PaintEditPic() { m_view.PaintEditPic(); }
    int ViewToStitch(int x) const;
    int ViewToRow(int y) const;
    void ClearPosLabels();

    void Form_Resize(bool minimisedOrHidden);
    // The knitter moved a scroll bar: take the undo snapshot and repaint.
    // The window does not call these when the program itself sets a value.
    void HScroll_Change(int value);
    void VScroll_Change(int value);
    void IDM_Groter_Click();
    void IDM_Kleiner_Click();
    void IDM_Schaal_Click();
    void IDM_raster_Click();
    void IDM_Pos_ST_Click();
    void IDM_Pos_CM_Click();
    void Pattern_MouseDown(int x, int y);

    // Grid colour for a grid type (black, grey, white; none for type 3).
    static Rgb rasterColorFor(int rasterType);
    // Whether the edit view draws its grid: only over cells of at least 4 x 4
    // pixels, and not for grid type 3 (no grid).
    static bool gridShown(int cellWidth, int cellHeight, int rasterType);

  private:
    Slices m_state;
    MainView& m_view;
    DialogHost& m_dialogs;
    Prompter& m_prompter;
    std::function<void()> m_saveUndo;
};

} // namespace lorvan
