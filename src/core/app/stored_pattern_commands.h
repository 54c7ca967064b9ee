#pragma once
// The commands that move patterns in and out of the send file's memory:
// "&In  VerzendBestand", "&Uit VerzendBestand", "Ver&wijderen uit
// VerzendBestand" and "Samenvoegen &toeren". Placing and taking out follow
// the plans of sendfile/placement.h and sendfile/take_out.h, the questions
// of the plans put to the knitter through the Prompter and the DialogHost.
#include <functional>

#include "app/colour_boxes.h"
#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "app/pattern_document.h"
#include "app/send_file_document.h"
#include "ports/dialog_host.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "sendfile/placement.h"
#include "state/globals.h"

namespace lorvan {

class StoredPatternCommands {
  public:
    // The slices of the state it reads and writes.
    struct Slices {
        SendFileState& sendFile;
        PatternState& pattern;
        DialogState& dialog;
    };

    StoredPatternCommands(Slices state, Prompter& prompter, DialogHost& dialogs, MainView& view,
                          PatternDocument& document, SendFileDocument& sendFile, EditView& editView,
                          ColourBoxes& colours)
        : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_view(view), m_document(document),
          m_sendFile(sendFile), m_editView(editView), m_colours(colours) {}

    void registerCommands(CommandRegistry& commands);

    // Asked first by "&In  VerzendBestand": false stops it (the knitted
    // view's question about the rules of the pattern's technique).
    std::function<bool()> beforePlacing;

    // "&Patroon" menu.
    Outcome IDM_PAT_ToVB_Click();
    Outcome IDM_Pat_FromVB_Click();
    Outcome IDM_Pat_Vouwin_Click();
    // Removes a stored pattern chosen from the same list as "&Uit
    // VerzendBestand", after the knitter agrees; the image is compacted
    // (sendfile/remove_pattern.h) and counts as changed.
    Outcome IDM_VB_Verwijder_Click();

    // Steps of the commands, also used on their own.
    void DecodePattern(int slot); // into the cleared, sized `Pattern`
    bool CheckMerge();            // sets `PatCheckOK`
    bool MergeRows();             // true when the passes were folded

  private:
    // The knitter picks a stored pattern from the list (`ChosenPatNo`); Done
    // with its slot, Cancelled, or Refused for a line that holds none.
    Outcome chooseStored(int& slot);
    // The state the colour check leaves, placed or not.
    void keepCheck(const sendfile::SendFileCheck& check);
    Answer askPlacement(const sendfile::Placement& step);

    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    MainView& m_view;
    PatternDocument& m_document;
    SendFileDocument& m_sendFile;
    EditView& m_editView;
    ColourBoxes& m_colours;
};

} // namespace lorvan
