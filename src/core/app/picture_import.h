#pragma once
// "Afbeelding i&mporteren...": any picture the system reads becomes a new
// pattern, through the import window with its live preview. The picture is
// decoded once, at most four times the largest pattern (800 x 1600 pixels,
// its proportions kept), which is detail enough for 200 x 400 stitches and
// keeps a photograph of many megapixels quick to convert again.
#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "app/pattern_document.h"
#include "model/picture.h"
#include "ports/dialog_host.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

inline constexpr int kImportDecodeWidth = 4 * kMaxStitches;
inline constexpr int kImportDecodeHeight = 4 * kMaxRows;

class PictureImport {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        PatternState& pattern;
        ChooserState& chooser;
        SendFileState& sendFile;
        GaugeState& gauge;
        ViewState& view;
    };

    PictureImport(Slices state, Prompter& prompter, DialogHost& dialogs, PictureFiles& files, MainView& view,
                  PatternDocument& document, EditView& editView)
        : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_files(files), m_view(view),
          m_document(document), m_editView(editView) {}

    void registerCommands(CommandRegistry& commands);

    // The save question, the file chooser, the import window; with "OK" the
    // result is the pattern, as a new one ("Naamloos", no file, undo
    // cleared, not changed).
    Outcome IDM_Pat_Import_Click();

    // The choices of the last import, where the next one starts.
    const ImportSettings& lastSettings() const { return m_last; }

  private:
    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    PictureFiles& m_files;
    MainView& m_view;
    PatternDocument& m_document;
    EditView& m_editView;
    ImportSettings m_last;
    bool m_imported = false;
};

} // namespace lorvan
