/*
 * Turns mouse events on the pattern view into drawing. MouseDown picks the pen from the button and
 * starts the tool's press action, MouseMove updates the position read-out and carries on the
 * tool's move action, and MouseUp performs the release action and ends the operation. The tool
 * table from editor::drawingTool decides the press, move and release of each tool. Rubber figures
 * and placed boxes are drawn by inverting pixels, so each is inverted twice to vanish; rubberShown
 * and boxPlaced record whether one is on screen. Every operation ends in endOperation, which
 * closes the stroke as one undo step.
 */
#include "app/edit_pic_mouse.h"

#include <algorithm>

#include "app/gauge.h"
#include "app/texts.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "editor/clip.h"
#include "editor/raster.h"
#include "editor/text_stamp.h"
#include "editor/texts.h"
#include "tools/gauge.h"

namespace lorvan {

using editor::Figure;
using editor::Point;
using editor::ToolDef;

namespace {

// Any editor pointer other than Cross and Move shows the arrow.
EditPointer pointerFor(editor::Pointer p) {
    switch (p) {
    case editor::Pointer::Cross:
        return EditPointer::Cross;
    case editor::Pointer::Move:
        return EditPointer::Move;
    default:
        return EditPointer::Arrow;
    }
}

// The mouse's buttons as an operation counts them: 1 the left, 2 any
// other (the middle one works as the right), 0 none.
int asPenButton(int button) {
    // Bit 1 wins, so the left button together with another counts as the left: 3 gives 1, 4 gives
    // 2.
    if (button & 1) return 1;
    return button != 0 ? 2 : 0;
}

// A sink that colours pattern stitches.
auto painter(PatternGrid& pattern, Rgb pen) {
    // Writes into the row without a range check; each caller passes the pattern's area to the
    // drawing routine together with this sink.
    return [&pattern, pen](int x, int y) { pattern.row(y)[x] = pen; };
}

} // namespace

void EditPicMouse::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_Herstel, [this] { IDM_Herstel_Click(); });
    commands.add(MenuId::IDM_Opnieuw, [this] { IDM_Opnieuw_Click(); });
}

// Cell sizes are kept at least 1, so the conversions between pixels and stitches never receive a
// zero cell size.
editor::ViewGeometry EditPicMouse::geometry() const {
    const auto& v = m_state.view;
    return {v.hValue,    v.vValue,    std::max<int>(1, v.CellWidth), std::max<int>(1, v.CellHeight),
            v.ViewWidth, v.ViewHeight};
}

// Turns the view pixel into a stitch counted from 1 and a row counted from the bottom: on a
// pattern 100 rows high, view row index 0 gives row 100.
void EditPicMouse::readOut(int x, int y) {
    auto& v = m_state.view;
    const auto& p = m_state.pattern;
    v.editVisible = true;
    const editor::ViewGeometry geo = geometry();
    v.MouseStitch = editor::ViewToStitch(geo, x) + 1;
    v.MouseRow = p.PatHeight() - editor::ViewToRow(geo, y);
    // The label is rebuilt only when the stitch or row changed on a loaded pattern, or while it is
    // still empty. Outside the pattern the old text stays, but the last position is still
    // recorded.
    if ((p.PatLoaded() && (v.MouseStitch != v.LastStitch || v.MouseRow != v.LastRow)) ||
        v.posLabelText.empty()) {
        if (v.MouseStitch >= 1 && v.MouseStitch <= p.PatWidth() && v.MouseRow >= 1 &&
            v.MouseRow <= p.PatHeight()) {
            long a = v.MouseStitch, b = v.MouseRow;
            const char* unit = texts::kPosUnitStitchesRows;
            // Once the gauge is not entered, the unit is switched back for good, so later moves do
            // not ask again.
            if (m_state.view.posUnit == PositionUnit::Millimetres) {
                const tools::Gauge gauge =
                    ensureGauge({m_state.gauge, m_state.view}, m_dialogs, DialogOwner::Main);
                if (gauge.entered()) {
                    a = tools::millimetres(v.MouseStitch, gauge.StitchesPer10cm);
                    b = tools::millimetres(v.MouseRow, gauge.RowsPer10cm);
                    unit = texts::kPosUnitMillimetres;
                } else {
                    // The gauge window was cancelled: stitches and rows
                    // again, rather than the window at every move.
                    m_state.view.posUnit = PositionUnit::StitchesRows;
                }
            }
            std::string text = Str(a) + "," + Str(b);
            // Pads the numbers to 15 characters so the unit stays in one column; "12,34" gets ten
            // spaces.
            if (text.size() < 15) text.append(15 - text.size(), ' ');
            v.posLabelText = text + tr(unit);
            m_memo.showMemoDigit(v.MouseRow);
        }
        v.LastStitch = v.MouseStitch;
        v.LastRow = v.MouseRow;
    }
}

void EditPicMouse::EditPic_MouseMove(int buttons, int shift, int x, int y) {
    const bool memo = m_memo.memoEditing();
    // With the cut-out tool the point is held inside the view, so both the read-out and the drag
    // end stay within it.
    if (m_state.tool.CurrentTool == editor::kToolCutOut && !memo) {
        const Point p = editor::clampIntoView(geometry(), {x, y});
        x = p.x;
        y = p.y;
    }
    readOut(x, y);
    // Moves without a button, or while memo digits are edited, only update the read-out.
    if (memo || buttons == 0) return;
    // PenButton 0 means no operation began with a press here, so a button held from elsewhere
    // draws nothing.
    if (m_state.draw.PenButton == 0 || !m_state.pattern.PatLoaded()) return;
    const ToolDef* tool = editor::drawingTool(m_state.tool.CurrentTool);
    if (!tool) return;
    switch (tool->move) {
    case editor::Move::ColourStitch:
        pencil();
        break;
    case editor::Move::RubberLine:
    case editor::Move::RubberBox:
    case editor::Move::RubberEllipse:
        // Rubber tools follow the mouse only after StartDrag has set Dragging.
        if (m_state.tool.Dragging) moveRubber(*tool, shift, x, y);
        break;
    case editor::Move::MoveBox:
        moveBox(*tool, x, y);
        break;
    case editor::Move::Nothing:
        break;
    }
}

void EditPicMouse::EditPic_MouseDown(int button, int /*shift*/, int x, int y) {
    if (m_memo.memoEditing()) {
        // While memo digits are edited, a press changes the memo digit of the row under the mouse
        // instead of drawing.
        m_memo.EditMemoDigit(button, m_state.view.MouseRow);
        return;
    }
    auto& d = m_state.draw;
    // One operation at a time. Every button but the left one works as the
    // right one: it draws in the background colour.
    button = asPenButton(button);
    if (!m_state.pattern.PatLoaded() || button == 0) return;
    const ToolDef* tool = editor::drawingTool(m_state.tool.CurrentTool);
    if (!tool) return;
    if (d.PenButton != 0) {
        // The other button while an operation runs: it carries on.
        if ((button & d.PenButton) == 0) return;
        // Its own button pressed again: the release never came (a window
        // took the mouse meanwhile). It ends here, and a new one begins.
        abandonOperation(*tool);
    }
    // The left button draws in DrawColor and any other in BackColor, which is how the right button
    // rubs out.
    if (button & 1) {
        d.PenButton = 1;
        d.PenColor = m_state.pattern.DrawColor;
    } else {
        d.PenButton = 2;
        d.PenColor = m_state.pattern.BackColor;
    }
    switch (tool->press) {
    case editor::Press::ColourStitch:
        // The press colours its stitch by running the move path once, with the pressed button (1
        // or 2) as the held one.
        EditPic_MouseMove(button, 0, x, y);
        break;
    case editor::Press::StartDrag: {
        // Start, end and rubber end all begin at the centre of the pressed cell, so a release
        // without moving counts as a drag that never left its start.
        const Point c = editor::cellCentre(geometry(), {x, y});
        d.DragStartX = d.DragEndX = d.RubberEndX = c.x;
        d.DragStartY = d.DragEndY = d.RubberEndY = c.y;
        d.RubberRadius = 0;
        d.rubberShown = false;
        m_state.tool.Dragging = true;
        m_view.setEditPointer(pointerFor(tool->dragPointer));
        break;
    }
    case editor::Press::FloodFill:
        fill(x, y);
        break;
    case editor::Press::PlaceText:
    case editor::Press::PlaceClip:
        pressBox(*tool, x, y);
        break;
    }
}

void EditPicMouse::EditPic_MouseUp(int button, int shift, int x, int y) {
    if (m_memo.memoEditing()) return;
    auto& d = m_state.draw;
    // A release of a button that did not start the operation is ignored, and the operation goes
    // on.
    if ((asPenButton(button) & d.PenButton) == 0) return;
    const ToolDef* tool = editor::drawingTool(m_state.tool.CurrentTool);
    // With no tool definition the operation is still ended, so PenButton does not stay set.
    if (!tool) {
        endOperation();
        return;
    }
    if (tool->clampsToView) {
        const Point p = editor::clampIntoView(geometry(), {x, y});
        x = p.x;
        y = p.y;
    }
    if (editor::isDragTool(*tool) && d.DragEndX == d.DragStartX && d.DragEndY == d.DragStartY) {
        // The drag never left its start: nothing is drawn, and whatever the
        // moves left on the screen goes.
        eraseRubber(*tool);
        endOperation();
        return;
    }
    switch (tool->release) {
    case editor::Release::DrawFigure:
        releaseFigure(*tool, shift, x, y);
        break;
    case editor::Release::ClipFromBlock: {
        eraseRubber(*tool);
        const editor::Block block =
            editor::cutOutBlock(geometry(), {d.DragStartX, d.DragStartY}, {d.DragEndX, d.DragEndY});
        // Only the editor::Clip part of the clip state is assigned; the rest of ClipState keeps
        // its values. The palette is repainted so its paste cell shows the new clip.
        static_cast<editor::Clip&>(m_state.clip) =
            editor::clipFromBlock(m_state.pattern.Pattern(), block, m_state.pattern.BackColor);
        m_tools.Tools_Paint();
        break;
    }
    case editor::Release::StampText:
    case editor::Release::StampClip:
        releaseBox(*tool);
        break;
    case editor::Release::Nothing:
        break;
    }
    endOperation();
}

void EditPicMouse::abandonOperation(const ToolDef& tool) {
    eraseRubber(tool);
    // A placed box is on screen in inverted form, so inverting it once more removes it.
    if (m_state.draw.boxPlaced) invertPlacedBox(tool);
    endOperation();
}

void EditPicMouse::endOperation() {
    auto& d = m_state.draw;
    // Every operation flag is reset here, so the next press starts with no operation running,
    // whichever path ended this one.
    d.PenButton = 0;
    d.rubberShown = false;
    d.boxPlaced = false;
    d.pencilStroke = false;
    m_state.tool.Dragging = false;
    m_view.setEditPointer(EditPointer::Arrow);
    // What the stroke drew is one step for "&Herstel".
    m_state.pattern.endStroke();
}

void EditPicMouse::patternChanged() {
    m_state.pattern.markEdited();
}

void EditPicMouse::pencil() {
    const auto& v = m_state.view;
    auto& d = m_state.draw;
    auto& p = m_state.pattern;
    // The mouse's stitch and row count from 1, with rows from the bottom, while the grid counts
    // from 0 at the top: stitch 1, row 1 on a 100-row pattern is column 0, grid row 99.
    const int c = v.MouseStitch - 1;
    const int r = p.PatHeight() - v.MouseRow;
    // The mouse reports only some of the points a quick stroke passes over:
    // each move is joined to the stitch of the one before by a straight line,
    // as the line tool draws it. The press colours its stitch alone.
    const int fromC = d.pencilStroke ? d.pencilLastColumn : c;
    const int fromR = d.pencilStroke ? d.pencilLastRow : r;
    d.pencilStroke = true;
    d.pencilLastColumn = c;
    d.pencilLastRow = r;
    const Rgb pen = d.PenColor;
    // The grid lies on each cell's first column and row; where there is no
    // grid the whole cell is painted.
    const editor::ViewGeometry geo = geometry();
    const int inset = EditView::gridShown(geo.cellWidth, geo.cellHeight, m_state.view.RasterType)
                          ? m_state.tool.CellInset
                          : 0;
    bool changed = false;
    editor::drawLine(fromC, fromR, c, r, editor::areaOf(p.Pattern()), [&](int x, int y) {
        // Stitches already in the pen colour are skipped, so a stroke over them neither repaints a
        // cell nor marks the pattern edited.
        if (p.Pattern().at(x, y) == pen) return;
        p.editableGrid().set(x, y, pen);
        const editor::Block cell = editor::pencilCell(geo, x, y, inset);
        // A cell that the inset leaves with no width or height is changed in the grid but not
        // painted.
        if (cell.width > 0 && cell.height > 0)
            m_view.paintCell(cell.left, cell.top, cell.width, cell.height, pen);
        changed = true;
    });
    if (changed) patternChanged();
}

void EditPicMouse::fill(int x, int y) {
    const editor::ViewGeometry geo = geometry();
    // The pressed pixel is converted to stitch and row for the fill, and the whole view is
    // repainted afterwards because this code does not know the filled area.
    editor::floodFill(m_state.pattern.editableGrid(), editor::ViewToStitch(geo, x), editor::ViewToRow(geo, y),
                      m_state.draw.PenColor);
    // Set even when the area already had the pen colour.
    patternChanged();
    m_view.PaintEditPic();
}

// Inverts the current rubber figure, once to show it and once more to erase it. Figure::None
// returns before the flag is set.
void EditPicMouse::invertRubber(const ToolDef& tool) {
    auto& d = m_state.draw;
    switch (tool.figure) {
    case Figure::Line:
        m_view.invertLine(d.DragStartX, d.DragStartY, d.RubberEndX, d.RubberEndY);
        break;
    case Figure::Rectangle:
        m_view.invertBox(d.DragStartX, d.DragStartY, d.RubberEndX, d.RubberEndY, tool.filled);
        break;
    case Figure::Ellipse:
        m_view.invertEllipse(d.DragStartX, d.DragStartY, d.RubberRadius, d.RubberAspect, tool.filled);
        break;
    case Figure::None:
        return;
    }
    d.rubberShown = true;
}

void EditPicMouse::eraseRubber(const ToolDef& tool) {
    // Inverting only when shown keeps the inversions paired; an unpaired one would draw the figure
    // back.
    if (!m_state.draw.rubberShown) return;
    invertRubber(tool);
    m_state.draw.rubberShown = false;
}

void EditPicMouse::moveRubber(const ToolDef& tool, int shift, int x, int y) {
    auto& d = m_state.draw;
    const editor::ViewGeometry geo = geometry();
    const Point start{d.DragStartX, d.DragStartY};
    eraseRubber(tool);
    Point end;
    switch (tool.figure) {
    case Figure::Line:
        end = editor::cellCentre(geo, {x, y});
        break;
    case Figure::Rectangle:
        // With Shift held, the box end is made square from the start point.
        end = editor::boxCorner(geo, {x, y});
        if (shift & 1) end = editor::SquareDragEnd(start, end, geo.cellWidth, geo.cellHeight);
        break;
    case Figure::Ellipse: {
        // The ellipse stores its drag end at the cell origin and takes radius and aspect from
        // rubberEllipse. A radius of 0 or less shows nothing, leaving rubberShown false after the
        // erase and the rubber end unchanged.
        end = editor::cellOrigin(geo, {x, y});
        d.DragEndX = end.x;
        d.DragEndY = end.y;
        const editor::RubberEllipse e = editor::rubberEllipse(geo, start, {x, y}, (shift & 1) != 0);
        d.RubberRadius = e.radius;
        if (e.radius <= 0) return;
        d.RubberAspect = e.aspect;
        invertRubber(tool);
        d.RubberEndX = end.x;
        d.RubberEndY = end.y;
        return;
    }
    case Figure::None:
        return;
    }
    // For lines and boxes the drag end and the rubber end move together.
    d.DragEndX = d.RubberEndX = end.x;
    d.DragEndY = d.RubberEndY = end.y;
    invertRubber(tool);
}

void EditPicMouse::releaseFigure(const ToolDef& tool, int shift, int x, int y) {
    auto& d = m_state.draw;
    auto& pattern = m_state.pattern.editableGrid();
    const editor::ViewGeometry geo = geometry();
    const editor::Area area = editor::areaOf(pattern);
    const Point start{d.DragStartX, d.DragStartY};
    // The rubber is erased first, while the stored ends still match the inverted pixels on screen.
    eraseRubber(tool);
    switch (tool.figure) {
    case Figure::Line:
        editor::drawLine(editor::ViewToStitch(geo, d.DragStartX), editor::ViewToRow(geo, d.DragStartY),
                         editor::ViewToStitch(geo, d.DragEndX), editor::ViewToRow(geo, d.DragEndY), area,
                         painter(pattern, d.PenColor));
        break;
    case Figure::Rectangle: {
        const editor::StitchCorners c = editor::rectangleStitches(geo, start, {d.DragEndX, d.DragEndY});
        editor::drawRectangle(c.first.x, c.first.y, c.second.x, c.second.y, tool.filled, area,
                              painter(pattern, d.PenColor));
        break;
    }
    case Figure::Ellipse: {
        // When releasedEllipse gives nothing, nothing is drawn and the pattern is not marked
        // changed or repainted.
        const auto e = editor::releasedEllipse(geo, start, {x, y}, (shift & 1) != 0, d.RubberRadius,
                                               m_state.view.RowFactor);
        if (!e) return;
        editor::drawEllipse(e->centre.x, e->centre.y, e->radius, e->aspect, tool.filled, area,
                            painter(pattern, d.PenColor));
        break;
    }
    case Figure::None:
        return;
    }
    patternChanged();
    m_view.PaintEditPic();
}

void EditPicMouse::invertPlacedBox(const ToolDef& tool) {
    const auto& d = m_state.draw;
    // The text tool uses the text-place fields and every other box tool the clip-box fields. The
    // right and bottom edges lie width-1 and height-1 past the left and top.
    if (tool.number == editor::kToolText)
        m_view.invertBox(d.TextPlaceLeft, d.TextPlaceTop, d.TextPlaceLeft + d.TextPlaceWidth - 1,
                         d.TextPlaceTop + d.TextPlaceHeight - 1, true);
    else
        m_view.invertBox(d.ClipBoxLeft, d.ClipBoxTop, d.ClipBoxLeft + d.ClipBoxWidth - 1,
                         d.ClipBoxTop + d.ClipBoxHeight - 1, true);
}

void EditPicMouse::pressBox(const ToolDef& tool, int x, int y) {
    auto& d = m_state.draw;
    const auto& text = m_state.text;
    const editor::ViewGeometry geo = geometry();
    d.boxPlaced = false;
    int w = 0, h = 0;
    if (tool.number == editor::kToolText) {
        // The box's pixel size is the text's extent times the cell size: 10 by 7 with 4 by 3 pixel
        // cells gives 40 by 21.
        const TextExtent e = m_text.measure(text.TextFontName, text.TextFontSize, text.TextContent);
        d.TextPlaceWidth = e.width * geo.cellWidth;
        d.TextPlaceHeight = e.height * geo.cellHeight;
        // With no width no box is placed; the release then finds boxPlaced false and stamps
        // nothing.
        if (d.TextPlaceWidth <= 0) return;
        if (!editor::boxFitsView(geo, d.TextPlaceWidth, d.TextPlaceHeight)) {
            warn(m_prompter, texts::kTextTooLargeForView);
            // The message took the mouse: its release will not come here.
            endOperation();
            return;
        }
        w = d.TextPlaceWidth;
        h = d.TextPlaceHeight;
    } else {
        // The clip can have gone since the tool was chosen (an import too
        // large empties it).
        if (!m_state.clip.exists()) return;
        w = m_state.clip.ClipPic.width() * geo.cellWidth;
        h = m_state.clip.ClipPic.height() * geo.cellHeight;
        if (!editor::boxFitsView(geo, w, h)) {
            warn(m_prompter, texts::kClipTooLargeForView);
            endOperation();
            return;
        }
        d.ClipBoxWidth = w;
        d.ClipBoxHeight = h;
    }
    m_view.setEditPointer(pointerFor(tool.dragPointer));
    const Point at = editor::placeBox(geo, {x, y}, w, h);
    if (tool.number == editor::kToolText) {
        d.TextPlaceLeft = at.x;
        d.TextPlaceTop = at.y;
    } else {
        d.ClipBoxLeft = at.x;
        d.ClipBoxTop = at.y;
    }
    // boxPlaced is set only after the box has been inverted onto the screen, matching what moveBox
    // and releaseBox invert away.
    d.boxPlaced = true;
    invertPlacedBox(tool);
}

void EditPicMouse::moveBox(const ToolDef& tool, int x, int y) {
    auto& d = m_state.draw;
    if (!d.boxPlaced) return;
    // The box is inverted away at its old place and inverted again at the new one.
    invertPlacedBox(tool);
    if (tool.number == editor::kToolText) {
        const Point at = editor::placeBox(geometry(), {x, y}, d.TextPlaceWidth, d.TextPlaceHeight);
        d.TextPlaceLeft = at.x;
        d.TextPlaceTop = at.y;
    } else {
        const Point at = editor::placeBox(geometry(), {x, y}, d.ClipBoxWidth, d.ClipBoxHeight);
        d.ClipBoxLeft = at.x;
        d.ClipBoxTop = at.y;
    }
    invertPlacedBox(tool);
}

void EditPicMouse::releaseBox(const ToolDef& tool) {
    auto& d = m_state.draw;
    if (!d.boxPlaced) return;
    // The box's inversion is removed and the flag cleared before the pattern is changed and
    // repainted.
    invertPlacedBox(tool);
    d.boxPlaced = false;
    const editor::ViewGeometry geo = geometry();
    auto& pattern = m_state.pattern.editableGrid();
    if (tool.number == editor::kToolText) {
        const auto& text = m_state.text;
        const GlyphMask mask = m_text.render(text.TextFontName, text.TextFontSize, text.TextContent);
        editor::stampText(pattern, mask, editor::ViewToStitch(geo, d.TextPlaceLeft),
                          editor::ViewToRow(geo, d.TextPlaceTop), d.PenColor);
    } else {
        editor::pasteClip(pattern, m_state.clip, editor::ViewToStitch(geo, d.ClipBoxLeft),
                          editor::ViewToRow(geo, d.ClipBoxTop),
                          d.PenButton == 1 ? editor::PasteMode::Replace : editor::PasteMode::And);
    }
    patternChanged();
    m_view.PaintEditPic();
}

void EditPicMouse::IDM_Herstel_Click() {
    // One stroke back. The steps always have the pattern's size: replacing
    // the pattern forgets them, so nothing is put back into another frame.
    m_state.pattern.undo();
    m_view.PaintEditPic();
}

void EditPicMouse::IDM_Opnieuw_Click() {
    m_state.pattern.redo();
    m_view.PaintEditPic();
}

} // namespace lorvan
