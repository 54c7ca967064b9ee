/*
 * Runs the crop and double commands of the pattern menu. Each refuses when no pattern is loaded,
 * asks the editor for the new grid and reports its refusal. Otherwise it hands the grid to
 * `finish`, which replaces the pattern under a plain caption, lays out the edit view again, hides
 * the memo and repaints.
 */
#include "app/crop_double_commands.h"

#include "editor/crop_double.h"
#include "editor/texts.h"

namespace lorvan {

void CropDoubleCommands::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_Pat_Knipaf, [this] { IDM_Pat_Knipaf_Click(); });
    commands.add(MenuId::IDM_Pat_Vergroot, [this] { IDM_Pat_Vergroot_Click(); });
}

Outcome CropDoubleCommands::IDM_Pat_Knipaf_Click() {
    if (!m_state.pattern.PatLoaded()) return Outcome::Refused;
    m_prompter.ShowMsg(texts::kCropping);
    auto cropped = editor::cropPattern(m_state.pattern.Pattern(), m_state.pattern.BackColor);
    if (!cropped) {
        // The message shown while cropping is hidden on this path too, after the refusal has been
        // told.
        refuse(m_prompter, cropped.refusal);
        m_prompter.HideMsg();
        return Outcome::Refused;
    }
    finish(std::move(*cropped.value));
    m_prompter.HideMsg();
    return Outcome::Done;
}

Outcome CropDoubleCommands::IDM_Pat_Vergroot_Click() {
    if (!m_state.pattern.PatLoaded()) return Outcome::Refused;
    auto doubled = editor::doublePattern(m_state.pattern.Pattern());
    if (!doubled) {
        refuse(m_prompter, doubled.refusal);
        return Outcome::Refused;
    }
    m_prompter.setBusy(true);
    finish(std::move(*doubled.value));
    m_prompter.setBusy(false);
    return Outcome::Done;
}

void CropDoubleCommands::finish(PatternGrid pattern) {
    auto& p = m_state.pattern;
    // The title and the file stay; the caption takes its plain form, also
    // for a pattern that came from the send file, which it no longer is.
    PatternName name = p.name();
    name.caption = CaptionForm::Plain;
    // A stored number of zero unties the pattern from its place in the send file, together with
    // the plain caption above.
    name.storedNumber = 0;
    m_document.replacePattern(std::move(pattern), std::move(name), OpenPattern::Changed::Yes);
    m_editView.LayoutEditView(true);
    m_state.sendFile.hideMemo();
    m_view.refresh();
}

} // namespace lorvan
