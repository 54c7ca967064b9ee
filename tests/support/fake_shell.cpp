/*
 * Each override adds its name to `calls`, and the colour ones also write the next scripted colour
 * into the pattern in the shared Globals. The destructor checks the three queues at the end of the
 * test.
 */
#include "support/fake_shell.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace lorvan::test {

// Runs when the test's fake goes away; any colour still queued means the code under test asked
// fewer colour questions than the test scripted.
FakeShell::~FakeShell() {
    EXPECT_TRUE(contrastColours.empty()) << "scripted background colours left over";
    EXPECT_TRUE(drawColours.empty()) << "scripted drawing colours left over";
    EXPECT_TRUE(backColours.empty()) << "scripted colours for AchterCol left over";
}

int FakeShell::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void FakeShell::SaveUndo() {
    calls.push_back("SaveUndo");
    // The undo copy is taken only while a pattern is loaded; otherwise EditBak keeps whatever it
    // held before.
    if (m_g.pattern.PatLoaded) m_g.pattern.EditBak = m_g.pattern.Pattern;
}

bool FakeShell::AskSavePattern() {
    calls.push_back("AskSavePattern");
    m_g.shell.Cancelled = askSavePatternStops;
    return askSavePatternStops;
}

void FakeShell::GetContrastColor() {
    calls.push_back("GetContrastColor");
    // An unscripted question records a failure and leaves the pattern's colours untouched.
    if (contrastColours.empty()) {
        ADD_FAILURE() << "unexpected GetContrastColor";
        return;
    }
    auto& p = m_g.pattern;
    p.BackColor = contrastColours.front();
    contrastColours.pop_front();
    // A drawing colour equal to the new background moves to palette entry 0, or to 15 when 0 is
    // that background too; e.g. background 0 with drawing 0 ends with drawing 15.
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(0);
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(15);
}

void FakeShell::VoorCol_Click() {
    calls.push_back("VoorCol_Click");
    if (drawColours.empty()) {
        ADD_FAILURE() << "unexpected VoorCol_Click";
        return;
    }
    m_g.pattern.DrawColor = drawColours.front();
    drawColours.pop_front();
}

void FakeShell::AchterCol_Click() {
    calls.push_back("AchterCol_Click");
    if (backColours.empty()) {
        ADD_FAILURE() << "unexpected AchterCol_Click";
        return;
    }
    auto& p = m_g.pattern;
    p.BackColor = backColours.front();
    backColours.pop_front();
    // The same two-step move as in GetContrastColor, so both background choosers leave the drawing
    // colour distinct from the background.
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(0);
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(15);
}

void FakeShell::LayoutEditView(bool resetScroll) {
    calls.push_back(resetScroll ? "LayoutEditView(true)" : "LayoutEditView(false)");
}

void FakeShell::PaintEditPic() {
    calls.push_back("PaintEditPic");
}

void FakeShell::showPattern() {
    calls.push_back("showPattern");
}

} // namespace lorvan::test
