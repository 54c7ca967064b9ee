#pragma once
// The send file as a document: the "&Verzendbestand" menu's New, Open, Save
// and Save As, the list of a disk's tracks, the question before a changed
// send file is closed, and a memory received from the machine taken as the
// send file. What the memory holds, where it came from and whether it has
// unsaved changes is kept by `OpenSendFile`; these handlers decide when it
// changes and ask the knitter through the Prompter and the DialogHost.
//
// A send file can also be one track of a disk: "&Openen" reads a disk file
// or a folder of sector files and the knitter picks one of the tracks on it;
// "Ops&laan als" can write the memory into a track of a disk file, new or
// existing. The origin then says which disk and track, and "Op&slaan" writes
// the track back, keeping every other sector and every ID.
#include <optional>
#include <string>

#include "app/command_registry.h"
#include "app/outcome.h"
#include "disk/disk.h"
#include "disk/disk_files.h"
#include "disk/std_disk_folder.h"
#include "ports/dialog_host.h"
#include "ports/disk_folder.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

class SendFileDocument {
  public:
    // The slices of the state it reads (const) and writes.
    struct Slices {
        SendFileState& sendFile;
        PatternState& pattern;
        ChooserState& chooser;
        DialogState& dialog;
        const SettingsValues& settings;
    };

    // Disks kept as folders are reached through `folders`; without one, the
    // folders of the file system.
    SendFileDocument(Slices state, Prompter& prompter, DialogHost& dialogs, ByteFiles& files, MainView& view,
                     DiskFolders* folders = nullptr)
        : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_files(files), m_view(view),
          m_folders(folders ? *folders : m_fileSystemFolders) {}

    void registerCommands(CommandRegistry& commands);

    // The save question for a changed image; returns true (and sets
    // `Cancelled`) when the caller must stop: cancelled, or the save that
    // the answer Yes asked for did not happen.
    bool AskSaveSendFile();
    // After the settings changed: an untitled send file that holds no
    // pattern and no change becomes an empty memory of the machine now set
    // under "Breimachine". Any other send file stays as it is.
    void followMachineSetting();
    // Before "Naar &Breimachine": true when the send file is a memory of the
    // machine set, or the knitter answers Ja to sending it all the same.
    bool confirmMachineForSend();
    // The pattern on screen no longer belongs to the image.
    void DetachPattern();
    // The disk the send file is a track of, as it is on disk now, for a
    // transfer to serve around that track; none for a send file of its own,
    // or when the disk can no longer be read.
    std::optional<disk::Disk> diskAround();
    // A memory received from the machine (of either machine: its size tells
    // which) becomes a new, unnamed send file with unsaved changes, and the
    // pattern on screen no longer belongs to it. False, with nothing changed,
    // for bytes that are no memory.
    bool takeReceivedMemory(std::span<const std::uint8_t> memory);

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

  private:
    // The chooser's request for the send file's files: send files and disks.
    FileFormRequest chooserRequest(const char* title, ChooserMode mode) const;
    // Asks the chooser and keeps its answer in the chooser's slice.
    FileFormResult choose(const FileFormRequest& request);
    // "&Openen" from the moment a file has been chosen.
    Outcome readChosenImage(const std::string& dir, const std::string& name);
    // A disk read: the knitter picks a track, which becomes the send file.
    Outcome openDiskTrack(const std::string& dir, const std::string& name, const disk::DiskRead& read);
    // "Ops&laan als" into a track of the disk `name` in `dir`, new or not.
    Outcome saveIntoDisk(const std::string& dir, const std::string& name);
    // Asks which track of `target` to write the memory into; 0 when the
    // knitter cancels.
    int chooseTrackToSave(const disk::Disk& target, const std::string& path, const std::string& name);
    // Puts the memory into `track` of `disk` and writes the disk at `path`;
    // false after telling the knitter why not.
    bool writeTrack(disk::Disk& disk, disk::DiskFileKind kind, const std::string& path,
                    const std::string& name, int track);
    void refuseDisk(const std::string& name, const disk::DiskProblem& problem);
    bool writeImage(const std::string& dir, const std::string& name);
    // The memory `bytes` read from `origin` becomes the send file.
    Outcome takeOpened(std::span<const std::uint8_t> bytes, SendFileOrigin origin);

    Slices m_state;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    ByteFiles& m_files;
    MainView& m_view;
    disk::StdDiskFolders m_fileSystemFolders;
    DiskFolders& m_folders;
};

// The send file's name as the main window's line shows it: the file's name,
// and for a track of a disk the disk's name and the track.
std::string sendFileShownName(const OpenSendFile& s);

} // namespace lorvan
