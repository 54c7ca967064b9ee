/*
 * Carries out the read-disk and write-disk commands. A file chooser gives the disk file's place,
 * and each drive step goes through the DriveStepRunner and is turned into an Outcome by
 * `unlessDone`. The disk file is read or written through the disk module with the byte-files and
 * disk-folders ports. Reading ends by opening the new file through SendFileDocument; writing
 * surveys the drive first, asks, and fails when sectors differ after writing.
 */
#include "app/drive_commands.h"

#include "app/open_file.h"
#include "app/send_file_document.h"
#include "common/translate.h"
#include "disk/disk_files.h"
#include "link/texts.h"

namespace lorvan {

using namespace lorvan::link;

namespace {

// Puts `value` in place of only the first "%1" of the translated text; a text without "%1" comes
// back translated and unchanged.
std::string withValue(const char* text, const std::string& value) {
    std::string s = tr(text);
    const auto at = s.find("%1");
    if (at != std::string::npos) s.replace(at, 2, value);
    return s;
}

// Joins sector numbers with a comma and a space, so {3, 17} gives "3, 17"; an empty list gives an
// empty string.
std::string sectorList(const std::vector<int>& sectors) {
    std::string s;
    for (int n : sectors)
        s += (s.empty() ? "" : ", ") + std::to_string(n);
    return s;
}

// Adds a slash between folder and name only when the folder does not already end in one; an empty
// folder leaves the name alone.
std::string joined(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

} // namespace

DriveCommands::DriveCommands(const SendFileState& sendFile, Prompter& prompter, DialogHost& dialogs,
                             ByteFiles& files, DiskFolders& folders, SendFileDocument& sendFileCommands,
                             DriveStepRunner& runner)
    : m_sendFile(sendFile), m_prompter(prompter), m_dialogs(dialogs), m_files(files), m_folders(folders),
      m_sendFileCommands(sendFileCommands), m_runner(runner) {}

FileFormRequest DriveCommands::chooser(const char* title, ChooserMode mode) const {
    FileFormRequest request;
    request.title = title;
    request.mode = mode;
    request.dir = m_sendFile.SendFileDir();
    request.fileFilter = disk::kDiskFileFilter;
    request.ChooserFilter = disk::kDiskFileFilter;
    request.folderIsFile = disk::holdsSectorFiles;
    return request;
}

// Only Done passes through. NotStarted and Idle become Refused without a message here, and every
// outcome not listed is warned with the runner's failure text and becomes Failed.
Outcome DriveCommands::unlessDone(const DriveStepRunner::Result& r) {
    switch (r.outcome) {
    case DriveSession::Outcome::Done:
        return Outcome::Done;
    case DriveSession::Outcome::Stopped:
        return Outcome::Cancelled;
    case DriveSession::Outcome::NotStarted:
    case DriveSession::Outcome::Idle:
        return Outcome::Refused; // the port's reason has been told
    default:
        warn(m_prompter, r.failure);
        return Outcome::Failed;
    }
}

Outcome DriveCommands::IDM_VB_DiskRead_Click() {
    const FileFormResult chosen = m_dialogs.FileForm(chooser(texts::kDriveReadTitle, ChooserMode::Save));
    if (chosen.ChosenFile.empty()) return Outcome::Cancelled;
    const std::string path = joined(chosen.ChosenDir, chosen.ChosenFile);
    // A name of no disk file kind becomes a folder of sector files.
    const disk::DiskFileKind kind =
        disk::newKindOfName(chosen.ChosenFile).value_or(disk::DiskFileKind::Folder);

    // The disk is read before anything is written, so a failed or stopped read returns before any
    // file is made.
    const DriveStepRunner::Result r = m_runner.run(DriveClient::readDisk());
    if (const Outcome o = unlessDone(r); o != Outcome::Done) return o;
    const auto& unread = r.client->unreadSectors();
    // Sectors that could not be read are listed in the question; its default Yes writes the rest,
    // and No cancels without writing.
    if (!unread.empty() && askYesNo(m_prompter, withValue(texts::kDriveKeepRest, sectorList(unread)),
                                    Answer::Yes) != Answer::Yes)
        return Outcome::Cancelled;
    if (auto problem = disk::writeDiskAt(path, r.client->disk(), kind, m_files, m_folders)) {
        warn(m_prompter, disk::describe(*problem));
        return Outcome::Failed;
    }
    // The disk opens with its list of tracks, as any disk file does.
    return m_sendFileCommands.openSendFile(chosen.ChosenDir, chosen.ChosenFile);
}

Outcome DriveCommands::IDM_VB_DiskWrite_Click() {
    const FileFormResult chosen = m_dialogs.FileForm(chooser(texts::kDriveWriteTitle, ChooserMode::Open));
    if (chosen.ChosenFile.empty()) return Outcome::Cancelled;
    const std::string path = joined(chosen.ChosenDir, chosen.ChosenFile);
    // The file is read first, so a file that cannot be read is refused before any step with the
    // drive runs.
    disk::DiskRead read = disk::readDiskAt(path, m_files, m_folders);
    if (!read.disk) {
        refuse(m_prompter, disk::describe(*read.problem));
        return Outcome::Refused;
    }

    // What is on the disk in the drive now.
    const DriveStepRunner::Result survey = m_runner.run(DriveClient::survey());
    if (const Outcome o = unlessDone(survey); o != Outcome::Done) return o;
    // An unformatted disk is formatted without the second question, and its tracks are not
    // counted.
    bool format = survey.client->unformatted();
    int withPatterns = 0;
    if (!format)
        for (const disk::TrackListing& t : disk::presentTracks(survey.client->disk()))
            if (t.patterns > 0) ++withPatterns;
    // Only tracks holding at least one pattern are counted, and the question names that count;
    // with none, the plainer question is asked. Both default to No.
    const std::string question = withPatterns > 0
                                     ? withValue(texts::kDriveAskWrite, std::to_string(withPatterns))
                                     : tr(texts::kDriveAskWriteEmpty);
    if (askYesNo(m_prompter, question, Answer::No) != Answer::Yes) return Outcome::Cancelled;
    if (!format) format = askYesNo(m_prompter, tr(texts::kDriveAskFormat), Answer::No) == Answer::Yes;

    const DriveStepRunner::Result written = m_runner.run(DriveClient::writeDisk(*read.disk, format));
    if (const Outcome o = unlessDone(written); o != Outcome::Done) return o;
    // Any sector listed here makes the command fail with the sector numbers in the warning.
    const auto& differ = written.client->differingSectors();
    if (!differ.empty()) {
        warn(m_prompter, withValue(texts::kDriveSectorsDiffer, sectorList(differ)));
        return Outcome::Failed;
    }
    inform(m_prompter, tr(texts::kDriveWrittenAndChecked));
    return Outcome::Done;
}

} // namespace lorvan
