#pragma once
// The mouse on the edit view (x, y in view pixels; button 1 left, 2 right,
// 4 middle, and in a move the buttons held; shift bit 1 = Shift held): the
// position and memo read-outs on a move, memo digits stepped on a press while
// memo editing is on, and otherwise the drawing tools of the palette.
//
// An operation begins at a press, runs through the moves with the button
// held and ends when that button is released. Rubber bands (lines, boxes,
// ellipses, the boxes of text and clip) are inverted on the screen only; the
// pattern changes once, at the release (the pencil and the fill at once).
// Nothing here takes the undo copy: "&Herstel" goes back to the copy taken
// when the knitter last left the drawing (a menu, the palette, a scroll).
#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/memo_commands.h"
#include "app/tool_palette.h"
#include "editor/drag_geometry.h"
#include "editor/tool_table.h"
#include "ports/dialog_host.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "ports/text_rasteriser.h"
#include "state/globals.h"

namespace lorvan {

class EditPicMouse {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        ViewState& view;
        PatternState& pattern;
        ToolState& tool;
        DrawState& draw;
        ClipState& clip;
        const TextToolState& text;
        GaugeState& gauge;
    };

    EditPicMouse(Slices state, Prompter& prompter, DialogHost& dialogs, MainView& view, TextRasteriser& text,
                 MemoCommands& memo, EditView& editView, ToolPalette& tools)
        : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_view(view), m_text(text), m_memo(memo),
          m_editView(editView), m_tools(tools) {}

    // "&Herstel" and "&Opnieuw".
    void registerCommands(CommandRegistry& commands);

    void EditPic_MouseMove(int buttons, int shift, int x, int y);
    void EditPic_MouseDown(int button, int shift, int x, int y);
    void EditPic_MouseUp(int button, int shift, int x, int y);
    // "&Herstel" (Ctrl+Z): the last stroke taken back.
    void IDM_Herstel_Click();
    // "&Opnieuw" (Ctrl+Y): the stroke last taken back is drawn again.
    void IDM_Opnieuw_Click();

    // An operation is running (a button went down on the view and has not
    // come up): the wheel leaves the view alone meanwhile.
    bool operationRunning() const { return m_state.draw.PenButton != 0; }

  private:
    editor::ViewGeometry geometry() const;
    void readOut(int x, int y);
    void pencil();
    void fill(int x, int y);
    void patternChanged();
    void endOperation();
    void abandonOperation(const editor::ToolDef& tool);

    // The rubber band of the current tool, inverted on the screen.
    void invertRubber(const editor::ToolDef& tool);
    void eraseRubber(const editor::ToolDef& tool);
    void moveRubber(const editor::ToolDef& tool, int shift, int x, int y);
    void releaseFigure(const editor::ToolDef& tool, int shift, int x, int y);

    // The boxes of the text and the clip.
    void pressBox(const editor::ToolDef& tool, int x, int y);
    void moveBox(const editor::ToolDef& tool, int x, int y);
    void releaseBox(const editor::ToolDef& tool);
    void invertPlacedBox(const editor::ToolDef& tool);

    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    MainView& m_view;
    TextRasteriser& m_text;
    MemoCommands& m_memo;
    EditView& m_editView;
    ToolPalette& m_tools;
};

} // namespace lorvan
