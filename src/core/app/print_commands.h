#pragma once
// "Af&drukken": the pattern as a chart, through the print window `PrintQry`,
// on the system's default printer or into a PDF file.
#include <functional>

#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "ports/chart_surface.h"
#include "ports/dialog_host.h"
#include "ports/platform_facts.h"
#include "ports/prompter.h"
#include "print/chart_labels.h"
#include "state/globals.h"

namespace lorvan {

class PrintCommands {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        const PatternState& pattern;
        const SendFileState& sendFile;
        PrintState& print;
        GaugeState& gauge;
        ViewState& view;
    };

    using Clock = std::function<print::DateTime()>;

    // `system` tells how the pattern's origin is written; `now` gives the
    // date and time the print window shows, the system's local time when
    // left out.
    PrintCommands(Slices state, Prompter& prompter, DialogHost& dialogs, ChartOutputs& outputs,
                  const PlatformFacts& system, EditView& editView, Clock now = {});

    void registerCommands(CommandRegistry& commands);

    // Cancelled when the knitter cancels the print window or the PDF file's
    // chooser; Failed when the printer or the file cannot be used (the
    // knitter was told); Done when the chart went out whole.
    Outcome IDM_Pat_Print_Click();
    // The four data labels of the print window.
    PrintQryRequest PrintQry_Form_Load() const;

  private:
    // The chooser for the PDF file; empty when cancelled.
    std::string choosePdfFile();
    Outcome failed(const std::string& message);

    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    ChartOutputs& m_outputs;
    PlatformFacts m_system;
    EditView& m_editView;
    Clock m_now;
};

// The local date and time now.
print::DateTime localNow();

} // namespace lorvan
