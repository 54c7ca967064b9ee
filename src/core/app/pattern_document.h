#pragma once
// The pattern document: the undo snapshot, the save question, and the
// "&Nieuw", "&Openen", "Op&slaan" and "Ops&laan als" commands for pattern
// files, with the choice of the background colour.
#include <optional>

#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "ports/dialog_host.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

class PatternDocument {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        PatternState& pattern;
        DialogState& dialog;
        ChooserState& chooser;
        SendFileState& sendFile;
    };

    PatternDocument(Slices state, Prompter& prompter, DialogHost& dialogs, PictureFiles& files,
                    MainView& view, EditView& editView)
        : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_files(files), m_view(view),
          m_editView(editView) {}

    void registerCommands(CommandRegistry& commands);

    void SaveUndo();
    // Sets `Cancelled` and returns it: the caller stops when true. A save that
    // was asked for and failed also cancels, so no change is lost.
    bool AskSavePattern();
    Outcome IDM_Pat_New_Click();
    Outcome IDM_Pat_Open_Click();
    // "&Openen" of a file named outside the program (the command line): the
    // save question, then the file `name` in `dir` is read exactly as the
    // one the chooser returns, with the same checks and messages.
    Outcome openPatternFile(const std::string& dir, const std::string& name);
    // Done when the pattern was written; a failed write is reported and keeps
    // `PatChanged`.
    Outcome IDM_Pat_Save_Click();
    Outcome IDM_Pat_SaveAs_Click();
    void GetContrastColor();
    void CheckPattern();
    // The background question of a pattern being opened: the colour chooser,
    // starting from the picture's commonest colour, until a colour the
    // picture holds is chosen; none when the knitter declines (Escape or the
    // close box), which abandons the opening.
    std::optional<Rgb> chooseBackgroundOf(const PatternGrid& picture);

    // The one way another pattern comes on show (new, open, import, clip to
    // pattern, crop, double, taken from the send file): see
    // OpenPattern::replace for the undo copy it leaves.
    void replacePattern(PatternGrid grid, PatternName name, OpenPattern::Changed changed);

  private:
    // "&Openen" from the moment a file has been chosen (busy pointer on).
    Outcome readChosenPattern(const std::string& dir, const std::string& name);
    bool writePattern(const std::string& dir, const std::string& name);

    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    PictureFiles& m_files;
    MainView& m_view;
    EditView& m_editView;
};

} // namespace lorvan
