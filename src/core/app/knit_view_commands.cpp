/*
 * Keeps the knitting technique in line with the pattern shown. followPattern compares the
 * pattern's content key with the one last seen: it loads a stored technique, carries the current
 * one over to an edited pattern, or falls back to Fair Isle. chooseTechnique stores the knitter's
 * choice. confirmTechniqueWarnings checks the stored technique against the rule limits before the
 * pattern is placed.
 */
#include "app/knit_view_commands.h"

#include "app/technique_warnings.h"
#include "knit/rule_check.h"
#include "knit/technique_store.h"

namespace lorvan {

void KnitViewCommands::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_Draden, [this] { IDM_Draden_Click(); });
}

void KnitViewCommands::IDM_Draden_Click() {
    m_state.knit.showFloats = !m_state.knit.showFloats;
    if (m_state.pattern.PatLoaded() && m_state.view.editVisible) m_view.PaintEditPic();
}

void KnitViewCommands::followPattern() {
    const auto& p = m_state.pattern;
    auto& k = m_state.knit;
    if (!p.PatLoaded()) return;
    const std::string key = knit::techniqueKeyOf(p.Pattern());
    // An unchanged content key means the technique already follows this pattern.
    if (key == k.techniqueFor) return;
    const knit::TechniqueSettings fairIsle = knit::defaultSettings(knit::Technique::FairIsle);
    if (const auto stored = knit::loadTechnique(m_settings, p.Pattern())) {
        k.technique = *stored;
    } else if (!k.techniqueFor.empty() && p.arrivals() == k.techniqueArrival) {
        // The same pattern, edited: its technique goes with it.
        if (k.technique != fairIsle) knit::saveTechnique(m_settings, p.Pattern(), k.technique);
    } else {
        k.technique = fairIsle;
    }
    k.techniqueFor = key;
    k.techniqueArrival = p.arrivals();
}

void KnitViewCommands::chooseTechnique(const knit::TechniqueSettings& technique) {
    auto& k = m_state.knit;
    k.technique = technique;
    const auto& p = m_state.pattern;
    if (!p.PatLoaded()) return;
    knit::saveTechnique(m_settings, p.Pattern(), technique);
    k.techniqueFor = knit::techniqueKeyOf(p.Pattern());
    k.techniqueArrival = p.arrivals();
}

bool KnitViewCommands::confirmTechniqueWarnings() {
    const auto& p = m_state.pattern;
    if (!p.PatLoaded()) return true;
    // Only a technique the knitter chose for this pattern.
    const auto technique = knit::loadTechnique(m_settings, p.Pattern());
    if (!technique) return true;
    knit::RuleLimits limits = m_state.knit.limits;
    // The knitter's float limit replaces the one in the stored limits.
    limits.floatStitches = m_state.knit.floatLimit;
    const auto warnings =
        knit::checkRules(p.Pattern(), p.BackColor, *technique, limits, m_state.knit.needles);
    return askToPlaceDespiteWarnings(m_prompter, *technique, warnings);
}

} // namespace lorvan
