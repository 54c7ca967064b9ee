#pragma once
// The two commands of the "&Verzendbestand" menu for a real floppy drive:
// "Diskette &lezen..." reads the whole disk in the drive into a disk file and
// opens it as "&Openen" opens a disk file, and "Diskette &schrijven..."
// writes a disk file onto the disk in the drive, after saying what is on it
// now and asking, and checks it by reading it back.
//
// Each step with the drive runs to its end through a DriveStepRunner: the
// window runs it with its progress and stop button on the port chosen for
// the machine link; tests run it against a drive model.
#include <optional>
#include <string>

#include "app/drive_session.h"
#include "app/outcome.h"
#include "link/drive_client.h"
#include "ports/dialog_host.h"
#include "ports/disk_folder.h"
#include "ports/files.h"
#include "ports/prompter.h"
#include "state/globals.h"

namespace lorvan {

class SendFileDocument;

// Runs one step with the drive from start to end.
class DriveStepRunner {
  public:
    struct Result {
        DriveSession::Outcome outcome = DriveSession::Outcome::NotStarted;
        std::optional<link::DriveClient> client; // the job as far as it came (not when NotStarted)
        std::string failure;                     // why it failed, in the knitter's words
    };
    virtual ~DriveStepRunner() = default;
    virtual Result run(link::DriveClient client) = 0;
};

class DriveCommands {
  public:
    DriveCommands(const SendFileState& sendFile, Prompter& prompter, DialogHost& dialogs, ByteFiles& files,
                  DiskFolders& folders, SendFileDocument& sendFileCommands, DriveStepRunner& runner);

    Outcome IDM_VB_DiskRead_Click();
    Outcome IDM_VB_DiskWrite_Click();

  private:
    // Tells the knitter why a step did not end done; Stopped tells nothing.
    Outcome unlessDone(const DriveStepRunner::Result& r);
    FileFormRequest chooser(const char* title, ChooserMode mode) const;

    const SendFileState& m_sendFile;
    Prompter& m_prompter;
    DialogHost& m_dialogs;
    ByteFiles& m_files;
    DiskFolders& m_folders;
    SendFileDocument& m_sendFileCommands;
    DriveStepRunner& m_runner;
};

} // namespace lorvan
