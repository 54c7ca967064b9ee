/*
 * Menu handlers for the clip: taking a picture from the clipboard or from the pattern, giving it
 * to the clipboard, making it the pattern, turning it and flipping its mirror flags.
 * registerCommands binds each handler to its menu ID. Handlers that change the clip repaint the
 * tool palette through Tools_Paint afterwards.
 */
#include "app/clip_commands.h"

#include "common/translate.h"
#include "editor/clip.h"
#include "editor/texts.h"
#include "pattern/texts.h"

namespace lorvan {

void ClipCommands::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_KN_Import, [this] { IDM_KN_Import_Click(); });
    commands.add(MenuId::IDM_KN_Export, [this] { IDM_KN_Export_Click(); });
    commands.add(MenuId::IDM_Knip_Pat, [this] { IDM_Knip_Pat_Click(); });
    commands.add(MenuId::IDM_KN_ToPat, [this] { IDM_KN_ToPat_Click(); });
    commands.add(MenuId::IDM_KN_Kantel, [this] { IDM_KN_Kantel_Click(); });
    commands.add(MenuId::IDM_KN_SPH, [this] { IDM_KN_SPH_Click(); });
    commands.add(MenuId::IDM_KN_SPV, [this] { IDM_KN_SPV_Click(); });
}

Outcome ClipCommands::IDM_KN_Import_Click() {
    auto picture = m_clipboard.image();
    if (!picture) return Outcome::Refused; // the clipboard changed since the menu opened
    auto& clip = m_state.clip;
    // The mirror flags and the background colour stay as they were.
    Outcome outcome = Outcome::Done;
    // A picture too large for a clip does not leave the old clip in place: the clip becomes a 1 x
    // 1 grid, the palette is still repainted, and the outcome is Refused.
    if (editor::clipSizeRefusal(picture->width(), picture->height())) {
        clip.ClipPic = PatternGrid(1, 1);
        refuse(m_prompter, texts::kClipTooLarge);
        outcome = Outcome::Refused;
    } else {
        clip.ClipPic = std::move(*picture);
    }
    m_tools.Tools_Paint();
    return outcome;
}

void ClipCommands::IDM_KN_Export_Click() {
    // The picture goes out as it is held: the mirror flags are not applied.
    if (m_state.clip.exists()) m_clipboard.setImage(m_state.clip.ClipPic);
}

void ClipCommands::IDM_Knip_Pat_Click() {
    if (!m_state.pattern.PatLoaded()) return;
    // Only the editor::Clip part of the state's clip is replaced; its other members are kept.
    static_cast<editor::Clip&>(m_state.clip) =
        editor::clipFromPattern(m_state.pattern.Pattern(), m_state.pattern.BackColor);
    m_tools.Tools_Paint();
}

Outcome ClipCommands::IDM_KN_ToPat_Click() {
    // A turned clip can be 400 wide: it is checked before anything is asked.
    auto made = editor::patternFromClip(m_state.clip);
    if (!made) {
        refuse(m_prompter, made.refusal);
        return Outcome::Refused;
    }
    m_state.dialog.Cancelled = false;
    // A true answer from AskSavePattern means the save was cancelled or failed, so the pattern
    // stays and nothing is replaced.
    if (m_state.pattern.PatChanged() && m_document.AskSavePattern()) return Outcome::Cancelled;
    m_prompter.setBusy(true);
    auto& p = m_state.pattern;
    // The sizes are narrowed to 16 bits; patternFromClip has already refused a clip that is too
    // large.
    p.NewPatStitches = static_cast<std::int16_t>(made.value->width());
    p.NewPatRows = static_cast<std::int16_t>(made.value->height());
    // The new pattern is untitled and marked changed, so it will be offered for saving.
    m_document.replacePattern(std::move(*made.value), PatternName{tr(texts::kUntitled)},
                              OpenPattern::Changed::Yes);
    m_state.sendFile.hideMemo();
    m_prompter.setBusy(false);
    // The edit view is laid out again for the new pattern's size.
    m_editView.LayoutEditView(true);
    m_view.refresh();
    return Outcome::Done;
}

void ClipCommands::IDM_KN_Kantel_Click() {
    // Turning does nothing without a clip; the message stays up through the turn and the repaint.
    if (!m_state.clip.exists()) return;
    m_prompter.ShowMsg(texts::kTurningClip);
    editor::turn(m_state.clip);
    m_tools.Tools_Paint();
    m_prompter.HideMsg();
}

void ClipCommands::IDM_KN_SPH_Click() {
    // Only the flag changes here; exporting to the clipboard leaves the mirror flags unapplied.
    m_state.clip.ClipMirrorH = !m_state.clip.ClipMirrorH;
    m_tools.Tools_Paint();
}

void ClipCommands::IDM_KN_SPV_Click() {
    m_state.clip.ClipMirrorV = !m_state.clip.ClipMirrorV;
    m_tools.Tools_Paint();
}

} // namespace lorvan
