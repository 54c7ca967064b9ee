#include "app/app.h"

#include "app/texts.h"
#include "common/text_format.h"
#include "pattern/texts.h"
#include "sendfile/texts.h"
#include "tools/settings.h"
#include "tools/texts.h"

#include <algorithm>

namespace lorvan {

App::App(Globals& g, AppPorts ports)
    : m_g(g), m_ports(ports),
      m_editView(g, ports.view, ports.dialogs, ports.prompter, [this] { m_document.SaveUndo(); }),
      m_document(g, ports.prompter, ports.dialogs, ports.pictures, ports.view, m_editView),
      m_sendFile(g, ports.prompter, ports.dialogs, ports.bytes, *this) {
    auto on = [this](MenuId id, std::function<void()> f) {
        m_handlers[static_cast<std::size_t>(id)] = std::move(f);
    };
    using M = MenuId;
    on(M::IDM_Pat_New, [this] { m_document.IDM_Pat_New_Click(); });
    on(M::IDM_Pat_Open, [this] { m_document.IDM_Pat_Open_Click(); });
    on(M::IDM_Pat_Save, [this] { m_document.IDM_Pat_Save_Click(); });
    on(M::IDM_Pat_SaveAs, [this] { m_document.IDM_Pat_SaveAs_Click(); });
    on(M::IDM_Pat_FromVB, [this] { m_sendFile.IDM_Pat_FromVB_Click(); });
    on(M::IDM_PAT_ToVB, [this] { m_sendFile.IDM_PAT_ToVB_Click(); });
    on(M::IDM_Pat_Vouwin, [this] { m_sendFile.IDM_Pat_Vouwin_Click(); });
    on(M::IDM_Stop, [this] { m_quit = IDM_Stop_Click(); });
    on(M::IDM_VB_New, [this] { m_sendFile.IDM_VB_New_Click(); });
    on(M::IDM_VB_Open, [this] { m_sendFile.IDM_VB_Open_Click(); });
    on(M::IDM_VB_Save, [this] { m_sendFile.IDM_VB_Save_Click(); });
    on(M::IDM_VB_SaveAs, [this] { m_sendFile.IDM_VB_SaveAs_Click(); });
    on(M::IDM_VB_Memo, [this] { m_sendFile.IDM_VB_Memo_Click(); });
    on(M::IDM_Groter, [this] { m_editView.IDM_Groter_Click(); });
    on(M::IDM_Kleiner, [this] { m_editView.IDM_Kleiner_Click(); });
    on(M::IDM_raster, [this] { m_editView.IDM_raster_Click(); });
    on(M::IDM_Schaal, [this] { m_editView.IDM_Schaal_Click(); });
    on(M::IDM_Pos_ST, [this] { m_editView.IDM_Pos_ST_Click(); });
    on(M::IDM_Pos_CM, [this] { m_editView.IDM_Pos_CM_Click(); });
    on(M::IDM_Memo, [this] { m_sendFile.IDM_Memo_Click(); });
}

bool App::Form_Load(int screenWidth, int screenHeight, const std::string& firstFont) {
    auto& prompter = m_ports.prompter;
    if (screenWidth < 640 || screenHeight < 480) {
        prompter.ask({Icon::Stop, Buttons::Ok, Answer::Ok, texts::kVgaNeeded, kAppTitle});
        return false;
    }
    prompter.setBusy(true);
    auto& shell = m_g.shell;
    shell.PatFilter = "*.BPT";
    m_g.sendFile.SendFileFilter = "*.BVB";
    m_g.pattern.PatDir.clear();
    m_g.sendFile.SendFileDir.clear();

    shell.settings = LoadSettings(m_ports.settings);
    const auto& s = shell.settings;

    m_g.clip.ClipPic = PatternGrid(1, 1);
    m_g.view.Zoom = static_cast<std::int16_t>(1 << (s.Enlarge + 1));
    shell.CurrentTool = 0;
    m_g.pattern.PatLoaded = false;
    m_g.pattern.PatChanged = false;
    m_g.sendFile.SendFileChanged = false;

    shell.TextFontSize = 12;
    shell.TextSizeIndex = 0;
    shell.TextFontName = firstFont;
    shell.TextFontIndex = 0;
    shell.TextReady = false;

    m_g.pattern.label = texts::kNoPattern;
    m_g.view.posLabelText.clear();
    m_g.sendFile.MemoLabelText.clear();

    shell.RasterType = s.Raster;
    shell.RasterColor = EditView::rasterColorFor(s.Raster);
    m_g.pattern.DrawColor = PaletteColor(s.ForeCol);
    m_g.pattern.BackColor = PaletteColor(s.BackCol);

    // The pencil, the left tool of the palette's second row, is the default.
    shell.CurrentTool = 6;
    SaveUndo();

    shell.CellInset = 1;
    m_g.view.RowFactor = 1;
    shell.Dragging = false;

    m_sendFile.IDM_VB_New_Click();

    prompter.setBusy(false);
    m_g.view.ScrollByCode = false;
    m_ports.view.refresh();
    return true;
}

void App::Form_Unload(bool& Cancel) {
    if (m_g.pattern.PatChanged) {
        switch (askYesNoCancel(m_ports.prompter, texts::kAskSavePattern)) {
        case Answer::Yes:
            m_document.IDM_Pat_Save_Click();
            // A save that was cancelled, or that failed, keeps the program running.
            if (m_g.chooser.ChosenFile.empty() || m_g.pattern.PatChanged) Cancel = true;
            break;
        case Answer::No:
            break;
        default:
            Cancel = true;
            break;
        }
    }
    if (Cancel) return;
    if (m_g.sendFile.SendFileChanged) {
        switch (askYesNoCancel(m_ports.prompter, texts::kAskSaveSendFile)) {
        case Answer::Yes:
            m_sendFile.IDM_VB_Save_Click();
            if (m_g.chooser.ChosenFile.empty() || m_g.sendFile.SendFileChanged) Cancel = true;
            break;
        case Answer::No:
            break;
        default:
            Cancel = true;
            break;
        }
    }
}

bool App::IDM_Stop_Click() {
    bool cancel = false;
    Form_Unload(cancel);
    return !cancel;
}

void App::VoorCol_Click() {
    auto& p = m_g.pattern;
    if (m_g.menu.isChecked(MenuId::IDM_VB_Memo)) {
        m_ports.prompter.beep();
        inform(m_ports.prompter, texts::kMemoEditingFirstOff);
        return;
    }
    SaveUndo();
    p.PaletteStart = p.DrawColor;
    for (;;) {
        PaletRequest request;
        request.caption = texts::kChooseDrawColour;
        request.PaletteChoice = p.DrawColor;
        request.PaletteStart = p.PaletteStart;
        request.currentFill = p.DrawColor;
        p.PaletteChoice = m_ports.dialogs.Palet(request);
        if (p.PaletteChoice != p.BackColor) break;
        refuse(m_ports.prompter, texts::kAlreadyBackground);
    }
    p.DrawColor = p.PaletteChoice;
    m_ports.view.refresh();
}

void App::AchterCol_Click() {
    if (m_g.menu.isChecked(MenuId::IDM_VB_Memo)) {
        m_ports.prompter.beep();
        inform(m_ports.prompter, texts::kMemoEditingFirstOff);
        return;
    }
    SaveUndo();
    m_document.CheckPattern();
    m_ports.prompter.setBusy(false);
    m_ports.view.refresh();
}

void App::IDM_Pat_Click() {
    SaveUndo();
    auto& menu = m_g.menu;
    using M = MenuId;
    const bool stored = m_g.sendFile.PatDirectory[0].Stitches > 0;
    const bool loaded = m_g.pattern.PatLoaded;
    menu.enable(M::IDM_Pat_FromVB, stored);
    for (M id : {M::IDM_Pat_Save, M::IDM_Pat_SaveAs, M::IDM_Pat_Print, M::IDM_PAT_ToVB, M::IDM_Pat_Knipaf,
                 M::IDM_Pat_Vergroot})
        menu.enable(id, loaded);
    menu.enable(M::IDM_Pat_Vouwin, stored && !m_g.sendFile.MultiColourRows);
}

void App::IDM_Afbeelding_Click() {
    auto& menu = m_g.menu;
    using M = MenuId;
    if (!menu.isChecked(M::IDM_VB_Memo)) SaveUndo();
    const bool loaded = m_g.pattern.PatLoaded;
    menu.enable(M::IDM_Groter, loaded && m_g.view.Zoom != 16);
    menu.enable(M::IDM_Kleiner, loaded && m_g.view.Zoom != 1);
    for (M id : {M::IDM_Schaal, M::IDM_Memo, M::IDM_raster, M::IDM_Pos_ST, M::IDM_Pos_CM})
        menu.enable(id, loaded);
}

void App::EditPic_MouseMove(int /*buttons*/, int x, int y) {
    auto& v = m_g.view;
    const auto& p = m_g.pattern;
    v.editVisible = true;
    const int cw = std::max<int>(1, v.CellWidth);
    const int ch = std::max<int>(1, v.CellHeight);
    v.MouseStitch = v.hValue + x / cw + 1;
    v.MouseRow = p.PatHeight - y / ch - v.vValue;
    if ((p.PatLoaded && (v.MouseStitch != v.LastStitch || v.MouseRow != v.LastRow)) ||
        v.posLabelText.empty()) {
        if (v.MouseStitch >= 1 && v.MouseStitch <= p.PatWidth && v.MouseRow >= 1 &&
            v.MouseRow <= p.PatHeight) {
            long a = v.MouseStitch, b = v.MouseRow;
            std::string unit = "(St,Tr)";
            if (!m_g.menu.isChecked(MenuId::IDM_Pos_ST)) {
                auto& gauge = m_g.gauge;
                if (gauge.StitchesPer10cm == 0 || gauge.RowsPer10cm == 0) {
                    const GaugeResult r = m_ports.dialogs.XYFact(gauge.StitchesPer10cm, gauge.RowsPer10cm);
                    gauge.StitchesPer10cm = static_cast<std::int16_t>(r.StitchesPer10cm);
                    gauge.RowsPer10cm = static_cast<std::int16_t>(r.RowsPer10cm);
                }
                if (gauge.StitchesPer10cm > 0 && gauge.RowsPer10cm > 0) {
                    a = static_cast<long>(static_cast<double>(v.MouseStitch) / gauge.StitchesPer10cm * 100);
                    b = static_cast<long>(static_cast<double>(v.MouseRow) / gauge.RowsPer10cm * 100);
                }
                unit = "(mm)";
            }
            std::string text = Str(a) + "," + Str(b);
            if (text.size() < 15) text.append(15 - text.size(), ' ');
            v.posLabelText = text + unit;
            m_sendFile.showMemoDigit(v.MouseRow);
        }
        v.LastStitch = v.MouseStitch;
        v.LastRow = v.MouseRow;
    }
}

void App::EditPic_MouseDown(int button, int /*x*/, int /*y*/) {
    if (m_sendFile.memoEditing()) m_sendFile.EditMemoDigit(button, m_g.view.MouseRow);
}

void App::EditPic_MouseUp(int /*button*/, int /*x*/, int /*y*/) {}

void App::menuOpened(MenuId menu) {
    switch (menu) {
    case MenuId::IDM_Pat:
        IDM_Pat_Click();
        break;
    case MenuId::IDM_Afbeelding:
        IDM_Afbeelding_Click();
        break;
    case MenuId::IDM_VB:
        m_sendFile.IDM_VB_Click();
        break;
    case MenuId::IDM_Knipsel:
        SaveUndo();
        break;
    default:
        break;
    }
}

void App::run(MenuId id) {
    const auto& handler = m_handlers[static_cast<std::size_t>(id)];
    if (handler) handler();
    m_ports.view.refresh();
}

bool App::shortcut(MenuId id) {
    if (!m_g.menu.isEnabled(id) || !m_g.menu.isEnabled(menuItem(id).menu)) return false;
    run(id);
    return true;
}

void App::setHandler(MenuId id, std::function<void()> handler) {
    m_handlers[static_cast<std::size_t>(id)] = std::move(handler);
}

bool App::hasHandler(MenuId id) const {
    return static_cast<bool>(m_handlers[static_cast<std::size_t>(id)]);
}

} // namespace lorvan
