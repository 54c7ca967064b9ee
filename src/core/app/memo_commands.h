#pragma once
// The memo digits of a stored pattern: "M&emo informatie" shows the digit of
// the row under the pointer, "Wijzigen &Memo" lets presses on the edit view
// step it. The window shows what the handlers leave in the send-file slice:
// the memo label, and the two memo modes that the menu's check marks show.
#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "app/pattern_document.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

class MemoCommands {
  public:
    // The slices of the state it reads and writes.
    struct Slices {
        SendFileState& sendFile;
        const PatternState& pattern;
        ViewState& view;
    };

    MemoCommands(Slices state, Prompter& prompter, PatternDocument& document, EditView& editView)
        : m_state(state), m_prompter(prompter), m_document(document), m_editView(editView) {}

    void registerCommands(CommandRegistry& commands);

    // "Wijzigen &Memo" of the "&Verzendbestand" menu.
    void IDM_VB_Memo_Click();
    // "M&emo informatie" of the "&Afbeelding" menu: refused (with a message)
    // when the read-out cannot apply.
    Outcome IDM_Memo_Click();

    // For the edit view's mouse handlers.
    bool memoEditing() const;
    // On a move: while `MemoLabel` is shown, it reads the digit of `mouseRow`.
    void showMemoDigit(int mouseRow);
    // A press while memo editing is on: steps the digit of `mouseRow`
    // (button 1 down, any other up). Rows outside the pattern are ignored.
    void EditMemoDigit(int button, int mouseRow);
    // The pointer moved onto the memo label: both read-outs are emptied.
    void MemoLabel_MouseMove();

  private:
    Slices m_state;
    Prompter& m_prompter;
    PatternDocument& m_document;
    EditView& m_editView;
};

} // namespace lorvan
