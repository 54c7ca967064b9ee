#pragma once
// A ShellServices that records every call and answers the colour questions
// from scripted queues: `GetContrastColor` takes the next background colour
// (and moves the drawing colour off it as the real chooser does),
// `VoorCol_Click` the next drawing colour, `AchterCol_Click` the next
// background colour. A question without a scripted answer, or answers left
// over at the end, fail the test.
#include <deque>
#include <string>
#include <vector>

#include "app/shell_services.h"
#include "state/globals.h"

namespace lorvan::test {

class FakeShell : public ShellServices {
  public:
    explicit FakeShell(Globals& g) : m_g(g) {}
    ~FakeShell() override;

    // What `AskSavePattern` returns (true: the caller must stop).
    bool askSavePatternStops = false;
    std::deque<Rgb> contrastColours;
    std::deque<Rgb> drawColours;
    std::deque<Rgb> backColours;

    // Every call in order: "SaveUndo", "AskSavePattern", "GetContrastColor",
    // "VoorCol_Click", "AchterCol_Click", "LayoutEditView(true)",
    // "LayoutEditView(false)", "PaintEditPic", "showPattern".
    std::vector<std::string> calls;
    int count(const std::string& call) const;

    void SaveUndo() override;
    bool AskSavePattern() override;
    void GetContrastColor() override;
    void VoorCol_Click() override;
    void AchterCol_Click() override;
    void LayoutEditView(bool resetScroll) override;
    void PaintEditPic() override;
    void showPattern() override;

  private:
    Globals& m_g;
};

} // namespace lorvan::test
