/*
 * Lays out and drives the zoomed edit view from the view state. LayoutEditView derives the cell
 * size from the zoom (and from the gauge when to scale), fits the view into the window, picks the
 * scroll bars and keeps the old centre cell in the middle, then repaints and shows the view. The
 * zoom, scale and resize handlers change the state and run the layout again; the grid command only
 * repaints. The scroll handlers and the click-to-centre only move hValue and vValue and repaint.
 * Every scroll the knitter makes, and each reset of a scroll value by the layout, calls the undo
 * callback.
 */
#include "app/edit_view.h"

#include <algorithm>
#include <cmath>

#include "app/gauge.h"
#include "app/texts.h"
#include "common/text_format.h"
#include "pattern/texts.h"
#include "sendfile/texts.h"
#include "tools/gauge.h"
#include "tools/settings.h"
#include "tools/texts.h"

namespace lorvan {

void EditView::registerCommands(CommandRegistry& commands) {
    using M = MenuId;
    commands.add(M::IDM_Groter, [this] { IDM_Groter_Click(); });
    commands.add(M::IDM_Kleiner, [this] { IDM_Kleiner_Click(); });
    commands.add(M::IDM_raster, [this] { IDM_raster_Click(); });
    commands.add(M::IDM_Schaal, [this] { IDM_Schaal_Click(); });
    commands.add(M::IDM_Pos_ST, [this] { IDM_Pos_ST_Click(); });
    commands.add(M::IDM_Pos_CM, [this] { IDM_Pos_CM_Click(); });
}

Rgb EditView::rasterColorFor(int rasterType) {
    // "Geen" draws no grid; its colour is never used.
    return tools::rasterChoice(rasterType).RasterColor.value_or(PaletteColor(0));
}

bool EditView::gridShown(int cellWidth, int cellHeight, int rasterType) {
    return cellWidth >= 4 && cellHeight >= 4 && rasterType != tools::kRasterNone;
}

void EditView::HideEditView() {
    auto& v = m_state.view;
    // The filler is hidden with the view and both bars, so nothing of the view stays on screen
    // while it is hidden.
    v.editVisible = v.hScrollVisible = v.vScrollVisible = v.fillerVisible = false;
    m_view.refresh();
}

void EditView::ShowEditView() {
    auto& v = m_state.view;
    v.editVisible = true;
    // The memo label goes with a stored pattern: shown when the read-out is
    // wanted, and kept while its digits are being edited.
    auto& s = m_state.sendFile;
    // With a stored pattern and memoInfo off, the memo label is left as it stands.
    if (m_state.pattern.SourcePatNo() <= 0)
        s.hideMemo();
    else if (s.memoInfo)
        s.showMemoReading();
    v.hScrollVisible = v.HScrollOn;
    v.vScrollVisible = v.VScrollOn;
    // The filler only shows when both bars show.
    v.fillerVisible = v.HScrollOn && v.VScrollOn;
    m_view.refresh();
}

void EditView::LayoutEditView(bool resetScroll) {
    auto& v = m_state.view;
    const auto& p = m_state.pattern;

    // The cell at the view's centre, taken before the cell size changes, so a zoom keeps it in the
    // middle. For example, a ViewWidth of 200 with CellWidth 8 and hValue 10 gives cx = 12.5 + 10
    // = 22.5. The guard keeps the first layout, with no cell size yet, from dividing by zero.
    double cx = 0, cy = 0;
    if (p.PatLoaded() && v.CellWidth > 0 && v.CellHeight > 0) {
        cx = v.ViewWidth / 2.0 / v.CellWidth;
        cy = v.ViewHeight / 2.0 / v.CellHeight;
        if (v.HScrollOn) cx += v.hValue;
        if (v.VScrollOn) cy += v.vValue;
    }

    // The cell size starts again from the zoom on every layout; to scale replaces it with the
    // scaled cell, which may first show the gauge window.
    v.CellWidth = v.CellHeight = v.Zoom;
    if (m_state.view.toScale) {
        const tools::CellSize cell = tools::scaledCell(
            v.Zoom, ensureGauge({m_state.gauge, m_state.view}, m_dialogs, DialogOwner::Main));
        v.CellWidth = static_cast<std::int16_t>(cell.width);
        v.CellHeight = static_cast<std::int16_t>(cell.height);
    }

    const int innerW = m_view.innerWidth();
    const int innerH = m_view.innerHeight();
    // floorDiv rounds down, not toward zero, so a window narrower than the left edge plus the
    // margin gives a negative maximum. For example, innerW 600 and CellWidth 8 give (600 - 287) /
    // 8 = 39 cells, so 312 pixels.
    const auto floorDiv = [](int a, int b) {
        return static_cast<int>(std::floor(static_cast<double>(a) / b));
    };
    v.MaxViewWidth =
        static_cast<std::int16_t>(floorDiv(innerW - (kEditPicLeft + kViewMargin), v.CellWidth) * v.CellWidth);
    v.MaxViewHeight = static_cast<std::int16_t>(floorDiv(innerH - (kEditPicTop + kViewMargin), v.CellHeight) *
                                                v.CellHeight);

    // The maximum sizes are kept up to date even while no pattern is loaded.
    if (!p.PatLoaded()) return;

    const int W = p.PatWidth() * v.CellWidth;
    const int H = p.PatHeight() * v.CellHeight;

    // The view stays hidden through the layout, so each early return below leaves it hidden.
    HideEditView();

    // A pattern that must scroll needs room for two cells in that direction;
    // a window narrower than that keeps the view hidden until it grows.
    if ((W > v.MaxViewWidth && v.MaxViewWidth < 2 * v.CellWidth) ||
        (H > v.MaxViewHeight && v.MaxViewHeight < 2 * v.CellHeight))
        return;

    if (W <= v.MaxViewWidth) {
        v.ViewWidth = static_cast<std::int16_t>(W);
        v.HScrollOn = false;
        if (v.hValue != 0) {
            // Going back to the start counts as a scroll: it takes the undo snapshot.
            v.hValue = 0;
            m_saveUndo();
        }
    } else {
        v.ViewWidth = v.MaxViewWidth;
        v.HScrollOn = true;
    }
    if (H <= v.MaxViewHeight) {
        v.ViewHeight = static_cast<std::int16_t>(H);
        v.VScrollOn = false;
        if (v.vValue != 0) {
            v.vValue = 0;
            m_saveUndo();
        }
    } else {
        v.ViewHeight = v.MaxViewHeight;
        v.VScrollOn = true;
    }

    if (v.HScrollOn) {
        // The last scroll value shows the pattern's last whole view. For example, PatWidth 100
        // with 39 cells in view gives hMax 61, and hLarge = round(312 / 16 = 19.5) = 20, rounded
        // half to even. With cx 22.5, hValue becomes round(2.5) = 2.
        v.hMax = p.PatWidth() - v.ViewWidth / v.CellWidth;
        v.hLarge = static_cast<int>(roundHalfEven(static_cast<double>(v.ViewWidth) / (2.0 * v.CellWidth)));
        const double want = resetScroll ? 0.0 : std::clamp(cx - v.hLarge, 0.0, static_cast<double>(v.hMax));
        v.hValue = static_cast<int>(roundHalfEven(want));
    } else {
        v.hMax = 0;
    }
    if (v.VScrollOn) {
        v.vMax = p.PatHeight() - v.ViewHeight / v.CellHeight;
        v.vLarge = static_cast<int>(roundHalfEven(static_cast<double>(v.ViewHeight) / (2.0 * v.CellHeight)));
        // A reset puts the horizontal bar at 0 but the vertical bar at its end, vMax.
        const double want = resetScroll ? static_cast<double>(v.vMax)
                                        : std::clamp(cy - v.vLarge, 0.0, static_cast<double>(v.vMax));
        v.vValue = static_cast<int>(roundHalfEven(want));
    } else {
        v.vMax = 0;
    }

    // The busy state covers the repaint of the whole picture.
    m_prompter.setBusy(true);
    PaintEditPic();
    ShowEditView();
    m_prompter.setBusy(false);
}

int EditView::ViewToStitch(int x) const {
    const auto& v = m_state.view;
    // Integer division with the cell width kept at least 1. For example, x 37 with CellWidth 8 and
    // hValue 10 gives stitch 14.
    return v.hValue + x / std::max<int>(1, v.CellWidth);
}

int EditView::ViewToRow(int y) const {
    const auto& v = m_state.view;
    return y / std::max<int>(1, v.CellHeight) + v.vValue;
}

void EditView::ClearPosLabels() {
    m_state.view.posLabelText.clear();
    m_state.sendFile.memoLabelText.clear();
    m_view.refresh();
}

// The view goes only when the window is too small for it. The 1:1 picture of
// a tall pattern reaches below the window at its first size already, and the
// view beside it is shown then: a window made smaller and back again shows it
// as before (the layout itself hides it while fewer than two cells fit).
void EditView::Form_Resize(bool minimisedOrHidden) {
    // A minimised or hidden window leaves the layout as it is.
    if (minimisedOrHidden) return;
    if (m_view.innerHeight() < kSmallestViewHeight || m_view.innerWidth() < kSmallestViewWidth)
        HideEditView();
    else
        LayoutEditView(false);
}

void EditView::HScroll_Change(int value) {
    auto& v = m_state.view;
    // The value is clamped to the range set by the last layout, and the undo snapshot is taken
    // after it is stored.
    v.hValue = std::clamp(value, 0, v.hMax);
    m_saveUndo();
    PaintEditPic();
}

void EditView::VScroll_Change(int value) {
    auto& v = m_state.view;
    v.vValue = std::clamp(value, 0, v.vMax);
    m_saveUndo();
    PaintEditPic();
}

void EditView::IDM_Groter_Click() {
    auto& v = m_state.view;
    // The zoom steps by doubling and stops once it reaches 16, so from 1 it goes 2, 4, 8, 16.
    if (!m_state.pattern.PatLoaded() || v.Zoom >= 16) return;
    v.Zoom = static_cast<std::int16_t>(v.Zoom * 2);
    LayoutEditView(false);
}

void EditView::IDM_Kleiner_Click() {
    auto& v = m_state.view;
    if (!m_state.pattern.PatLoaded() || v.Zoom <= 1) return;
    v.Zoom = static_cast<std::int16_t>(v.Zoom / 2);
    LayoutEditView(false);
}

void EditView::IDM_Schaal_Click() {
    auto& v = m_state.view;
    // The mode is toggled first; ensureGauge may open the gauge window when no gauge has been
    // entered yet.
    v.toScale = !v.toScale;
    // The gauge window may take the mode off again when its ratio is too steep.
    const tools::Gauge gauge = ensureGauge({m_state.gauge, m_state.view}, m_dialogs, DialogOwner::Main);
    // Without a gauge (the window was cancelled) the view stays as it was.
    if (!gauge.entered()) {
        v.toScale = false;
        return;
    }
    // scaleClicked settles the final checked state and RowFactor, and whether the view must be
    // laid out again.
    const tools::ScaleClick click = tools::scaleClicked(v.toScale, gauge);
    if (click.warn) warn(m_prompter, texts::kRatioTooLarge);
    v.toScale = click.state.checked;
    v.RowFactor = static_cast<std::int16_t>(click.state.RowFactor);
    if (click.relayout) LayoutEditView(false);
}

void EditView::IDM_raster_Click() {
    auto& v = m_state.view;
    const int before = v.RasterType;
    const int chosen = m_dialogs.RasterInst(before);
    // Values outside 0..3 leave the grid as it was; the repaint follows only when the type differs
    // from before.
    if (chosen >= 0 && chosen <= 3) {
        const tools::RasterChoice choice = tools::rasterChoice(chosen);
        v.RasterType = static_cast<std::int16_t>(choice.RasterType);
        if (choice.RasterColor) v.RasterColor = *choice.RasterColor;
    }
    if (v.RasterType != before) {
        m_prompter.setBusy(true);
        PaintEditPic();
        m_prompter.setBusy(false);
    }
}

// Only the read-out unit changes; the next mouse move shows it.
void EditView::IDM_Pos_ST_Click() {
    m_state.view.posUnit = PositionUnit::StitchesRows;
}

void EditView::IDM_Pos_CM_Click() {
    m_state.view.posUnit = PositionUnit::Millimetres;
}

void EditView::Pattern_MouseDown(int x, int y) {
    // The undo snapshot is taken on every click, even when the view does not move.
    m_saveUndo();
    auto& v = m_state.view;
    if (!v.HScrollOn && !v.VScrollOn) return;
    double col = v.hValue, row = v.vValue;
    // Half the view, in cells, is taken off so the clicked point lands in the middle. For example,
    // ViewWidth 312 with CellWidth 8 and x 50 gives 30.5, which rounds half to even to 30.
    if (v.HScrollOn) col = std::clamp(x - v.ViewWidth / 2.0 / v.CellWidth, 0.0, static_cast<double>(v.hMax));
    if (v.VScrollOn)
        row = std::clamp(y - v.ViewHeight / 2.0 / v.CellHeight, 0.0, static_cast<double>(v.vMax));
    if (col == v.hValue && row == v.vValue) return;
    v.hValue = static_cast<int>(roundHalfEven(col));
    v.vValue = static_cast<int>(roundHalfEven(row));
    PaintEditPic();
    m_view.refresh();
}

} // namespace lorvan
