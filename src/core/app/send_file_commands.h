#pragma once
// The commands that work on the memory image: the "&Verzendbestand" menu,
// placing the pattern on screen into the image and taking one out, merging
// colour passes, and the memo digits. Each handler takes plain values and
// reaches the user only through the Prompter, the DialogHost and the shell.
//
// The window shows afterwards what the handlers leave in the state: the
// pattern slice and the memo fields of the send-file slice (the memo label,
// and the two memo modes that the menu's check marks show).
//
// A send file can also be one track of a disk: "&Openen" reads a disk file
// or a folder of sector files and the knitter picks one of the tracks on it;
// "Ops&laan als" can write the memory into a track of a disk file, new or
// existing. `SendFileDisk` then says which disk and track, and "Op&slaan"
// writes the track back, keeping every other sector and every ID.
#include <functional>
#include <memory>
#include <string>

#include "app/colour_boxes.h"
#include "app/command_registry.h"
#include "app/edit_view.h"
#include "app/outcome.h"
#include "app/pattern_document.h"
#include "common/paths.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "ports/dialog_host.h"
#include "ports/disk_folder.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "sendfile/placement.h"
#include "state/globals.h"

namespace lorvan {

class SendFileCommands {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        SendFileState& sendFile;
        PatternState& pattern;
        ChooserState& chooser;
        DialogState& dialog;
        const SettingsValues& settings;
        ViewState& view;
    };

    // Disks kept as folders are reached through `folders`; without one, the
    // folders of the file system.
    SendFileCommands(Slices state, Prompter& prompter, DialogHost& dialogs, ByteFiles& files, MainView& view,
                     PatternDocument& document, EditView& editView, ColourBoxes& colours,
                     DiskFolders* folders = nullptr)
        : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_files(files), m_view(view),
          m_document(document), m_editView(editView), m_colours(colours),
          m_folders(folders ? *folders : m_fileSystemFolders) {}

    void registerCommands(CommandRegistry& commands);

    // Asked first by "&In  VerzendBestand": false stops it (the knitted
    // view's question about the rules of the pattern's technique).
    std::function<bool()> beforePlacing;

    // Shared steps of every command that replaces the image.
    // The save question for a changed image; returns true (and sets
    // `Cancelled`) when the caller must stop: cancelled, or the save that
    // the answer Yes asked for did not happen.
    // After the settings changed: an untitled send file that holds no
    // pattern and no change becomes an empty memory of the machine now set
    // under "Breimachine". Any other send file stays as it is.
    void followMachineSetting();
    // Before "Naar &Breimachine": true when the send file is a memory of the
    // machine set, or the knitter answers Ja to sending it all the same.
    bool confirmMachineForSend();
    bool AskSaveSendFile();
    // The pattern on screen no longer belongs to the image.
    void DetachPattern();
    // The disk the send file is a track of, as it is on disk now, for a
    // transfer to serve around that track; none for a send file of its own,
    // or when the disk can no longer be read.
    std::optional<disk::Disk> diskAround();

    // "&Verzendbestand" menu. Each handler that can be cancelled or refused
    // says how it ended; the knitter has been told why.
    Outcome IDM_VB_New_Click();
    Outcome IDM_VB_Open_Click();
    // "&Openen" of a file named outside the program (the command line): the
    // save question, then the file `name` in `dir` is read exactly as the
    // one the chooser returns, with the same checks and messages.
    Outcome openSendFile(const std::string& dir, const std::string& name);
    // Whether the content at `path` is a send file or a disk, as "&Openen"
    // tells them apart: a folder of sector files, or a file of their sizes.
    bool holdsSendFileOrDisk(const std::string& path);
    // Done when the image was written; a failed write is reported and keeps
    // `SendFileChanged`.
    Outcome IDM_VB_Save_Click();
    Outcome IDM_VB_SaveAs_Click();
    void IDM_VB_Memo_Click();
    // Removes a stored pattern chosen from the same list as "&Uit
    // VerzendBestand", after the knitter agrees; the image is compacted
    // (sendfile/remove_pattern.h) and counts as changed.
    Outcome IDM_VB_Verwijder_Click();

    // "&Patroon" menu. Placing and taking out follow the plans of
    // sendfile/placement.h and sendfile/take_out.h, the questions of the
    // plans put to the knitter.
    Outcome IDM_PAT_ToVB_Click();
    Outcome IDM_Pat_FromVB_Click();
    Outcome IDM_Pat_Vouwin_Click();

    // "&Afbeelding" menu: refused (with a message) when the read-out cannot
    // apply.
    Outcome IDM_Memo_Click();

    // Steps of the commands, also used on their own.
    void DecodePattern(int slot); // into the cleared, sized `Pattern`
    bool CheckMerge();            // sets `PatCheckOK`
    bool MergeRows();             // true when the passes were folded

    // The memo read-out and editing, for the edit view's mouse handlers.
    bool memoEditing() const;
    // On a move: while `MemoLabel` is shown, it reads the digit of `mouseRow`.
    void showMemoDigit(int mouseRow);
    // A press while memo editing is on: steps the digit of `mouseRow`
    // (button 1 down, any other up). Rows outside the pattern are ignored.
    void EditMemoDigit(int button, int mouseRow);
    // The pointer moved onto the memo label: both read-outs are emptied.
    void MemoLabel_MouseMove();

  private:
    // "&Openen" from the moment a file has been chosen.
    Outcome readChosenImage(const std::string& dir, const std::string& name);
    // A disk read: the knitter picks a track, which becomes the send file.
    Outcome openDiskTrack(const std::string& dir, const std::string& name, const disk::DiskRead& read);
    // "Ops&laan als" into a track of the disk `name` in `dir`, new or not.
    Outcome saveIntoDisk(const std::string& dir, const std::string& name);
    // Puts the memory into `track` of `disk` and writes the disk at `path`;
    // false after telling the knitter why not.
    bool writeTrack(disk::Disk& disk, disk::DiskFileKind kind, const std::string& path,
                    const std::string& name, int track);
    void refuseDisk(const std::string& name, const disk::DiskProblem& problem);
    void hideMemo(); // hide `MemoLabel`, end memo editing
    // The state the colour check leaves, placed or not.
    void keepCheck(const sendfile::SendFileCheck& check);
    Answer askPlacement(const sendfile::Placement& step);
    bool writeImage(const std::string& dir, const std::string& name);

    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    ByteFiles& m_files;
    MainView& m_view;
    PatternDocument& m_document;
    EditView& m_editView;
    ColourBoxes& m_colours;
    disk::StdDiskFolders m_fileSystemFolders;
    DiskFolders& m_folders;
};

// The send file's name as the main window's line shows it: the file's name,
// and for a track of a disk the disk's name and the track.
std::string sendFileShownName(const SendFileState& s);

} // namespace lorvan
