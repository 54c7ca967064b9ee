#include "app/send_file_document.h"

#include "common/paths.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "disk/send_file_source.h"
#include "disk/texts.h"
#include "pattern/texts.h"
#include "sendfile/texts.h"

namespace lorvan {

using namespace lorvan::sendfile;

namespace {

// The file list of the send file's chooser: send files and disk files.
std::string sendFileListFilter(const std::string& sendFileFilter) {
    return sendFileFilter + ";" + disk::kDiskFileFilter;
}

} // namespace

void SendFileDocument::registerCommands(CommandRegistry& commands) {
    using M = MenuId;
    commands.add(M::IDM_VB_New, [this] { IDM_VB_New_Click(); });
    commands.add(M::IDM_VB_Open, [this] { IDM_VB_Open_Click(); });
    commands.add(M::IDM_VB_Save, [this] { IDM_VB_Save_Click(); });
    commands.add(M::IDM_VB_SaveAs, [this] { IDM_VB_SaveAs_Click(); });
}

// --- Shared steps -------------------------------------------------------------

bool SendFileDocument::AskSaveSendFile() {
    bool& cancelled = m_state.dialog.Cancelled;
    cancelled = false;
    if (!m_state.sendFile.SendFileChanged()) return false;
    switch (askYesNoCancel(m_prompter, texts::kAskSaveSendFile)) {
    case Answer::Yes:
        // A save cancelled in the chooser, or one that failed, keeps the
        // change: the caller stops.
        if (IDM_VB_Save_Click() != Outcome::Done) cancelled = true;
        break;
    case Answer::No:
        break;
    default:
        cancelled = true;
        break;
    }
    return cancelled;
}

std::optional<disk::Disk> SendFileDocument::diskAround() {
    const auto& origin = m_state.sendFile.diskOrigin();
    if (!origin) return std::nullopt;
    disk::DiskRead read = disk::readDiskAt(origin->path, m_files, m_folders);
    return std::move(read.disk);
}

void SendFileDocument::DetachPattern() {
    auto& p = m_state.pattern;
    if (p.SourcePatNo() <= 0) return;
    p.rename(PatternName{tr(texts::kUntitled)});
    m_state.sendFile.hideMemo();
    m_view.refresh();
}

bool SendFileDocument::takeReceivedMemory(std::span<const std::uint8_t> memory) {
    MemImage received;
    if (!loadImage(received, memory)) return false;
    m_state.sendFile.replace(std::move(received), SendFileOrigin::none(), true);
    DetachPattern();
    return true;
}

void SendFileDocument::followMachineSetting() {
    auto& s = m_state.sendFile;
    const Machine machine = machineOfSetting(m_state.settings.KnitMachine);
    if (s.memImage().machine() == machine) return;
    const bool untouched = s.SendFileName().empty() && !s.diskOrigin() && !s.SendFileChanged() &&
                           s.PatDirectory()[0].Stitches <= 0;
    if (!untouched) return;
    MemImage empty;
    makeEmptyImage(empty, machine);
    s.replace(std::move(empty), s.origin(), false);
}

bool SendFileDocument::confirmMachineForSend() {
    const Machine set = machineOfSetting(m_state.settings.KnitMachine);
    const Machine held = m_state.sendFile.memImage().machine();
    if (held == set) return true;
    std::string question = tr(texts::kAskSendOtherMachine);
    const auto put = [&question](const char* mark, const char* value) {
        if (const auto at = question.find(mark); at != std::string::npos) question.replace(at, 2, value);
    };
    put("%1", machineName(held));
    put("%2", machineName(set));
    return askYesNo(m_prompter, question, Answer::No) == Answer::Yes;
}

// --- "&Verzendbestand" menu -------------------------------------------------

FileFormRequest SendFileDocument::chooserRequest(const char* title, ChooserMode mode) const {
    const auto& s = m_state.sendFile;
    FileFormRequest request;
    request.title = title;
    request.mode = mode;
    request.dir = s.SendFileDir();
    // Disk files are listed beside the send files; a disk folder is chosen
    // as a whole.
    request.fileFilter = sendFileListFilter(s.SendFileFilter);
    request.folderIsFile = disk::holdsSectorFiles;
    request.ChooserFilter = s.SendFileFilter;
    return request;
}

FileFormResult SendFileDocument::choose(const FileFormRequest& request) {
    auto& chooser = m_state.chooser;
    chooser.ChooserFilter = request.ChooserFilter;
    const FileFormResult chosen = m_dialogs.FileForm(request);
    chooser.ChosenFile = chosen.ChosenFile;
    if (!chosen.ChosenFile.empty()) chooser.ChosenDir = chosen.ChosenDir;
    return chosen;
}

Outcome SendFileDocument::IDM_VB_New_Click() {
    if (AskSaveSendFile()) return Outcome::Cancelled;
    MemImage empty;
    makeEmptyImage(empty, machineOfSetting(m_state.settings.KnitMachine));
    m_state.sendFile.replace(std::move(empty), SendFileOrigin::none(), false);
    DetachPattern();
    return Outcome::Done;
}

Outcome SendFileDocument::IDM_VB_Open_Click() {
    if (AskSaveSendFile()) return Outcome::Cancelled;
    FileFormRequest request = chooserRequest(texts::kOpenSendFileTitle, ChooserMode::Open);
    const FileFormResult chosen = choose(request);
    if (chosen.ChosenFile.empty()) return Outcome::Cancelled;
    return readChosenImage(chosen.ChosenDir, chosen.ChosenFile);
}

Outcome SendFileDocument::openSendFile(const std::string& dir, const std::string& name) {
    if (AskSaveSendFile()) return Outcome::Cancelled;
    // The state as the chooser leaves it when it returns this file.
    auto& chooser = m_state.chooser;
    chooser.ChooserFilter = m_state.sendFile.SendFileFilter;
    chooser.ChosenFile = name;
    chooser.ChosenDir = dir;
    return readChosenImage(dir, name);
}

bool SendFileDocument::holdsSendFileOrDisk(const std::string& path) {
    return disk::holdsSendFileOrDisk(path, m_files, m_folders);
}

Outcome SendFileDocument::takeOpened(std::span<const std::uint8_t> bytes, SendFileOrigin origin) {
    MemImage image;
    if (!loadImage(image, bytes)) {
        refuse(m_prompter, origin.name + tr(texts::kNotASendFile));
        return Outcome::Refused;
    }
    m_state.sendFile.replace(std::move(image), std::move(origin), false);
    DetachPattern();
    return Outcome::Done;
}

Outcome SendFileDocument::readChosenImage(const std::string& dir, const std::string& name) {
    const std::string path = joinPath(dir, name);
    // The content tells a send file from a disk, whatever the name.
    m_prompter.setBusy(true);
    const disk::SourceRead read = disk::readSource(path, m_files, m_folders);
    m_prompter.setBusy(false);
    if (read.kind == disk::SourceKind::Disk) return openDiskTrack(dir, name, read.disk);
    if (read.unreadable) {
        refuse(m_prompter, name + tr(texts::kCannotReadSendFile) + "\r" + *read.unreadable);
        return Outcome::Refused;
    }
    if (read.kind == disk::SourceKind::Neither) {
        // A name a disk file goes by hears why it is no disk; any other
        // that it is no send file.
        if (disk::newKindOfName(name))
            refuseDisk(name, *read.disk.problem);
        else
            refuse(m_prompter, name + tr(texts::kNotASendFile));
        return Outcome::Refused;
    }
    return takeOpened(read.memory, SendFileOrigin::file(dir, name));
}

void SendFileDocument::refuseDisk(const std::string& name, const disk::DiskProblem& problem) {
    // A problem that names its file says which one; any other is about the
    // disk as a whole, named first.
    const std::string text = disk::describe(problem);
    refuse(m_prompter, problem.name.empty() ? name + ":\r" + text : text);
}

bool SendFileDocument::writeImage(const std::string& dir, const std::string& name) {
    const std::vector<std::uint8_t> data = m_state.sendFile.memImage().memoryBytes();
    std::string error;
    if (m_files.writeAll(joinPath(dir, name), data, error)) return true;
    refuse(m_prompter, name + tr(texts::kCannotWriteSendFile) + "\r" + error);
    return false;
}

Outcome SendFileDocument::IDM_VB_Save_Click() {
    auto& s = m_state.sendFile;
    if (s.SendFileName().empty()) return IDM_VB_SaveAs_Click();
    SendFileOrigin origin = s.origin();
    if (origin.disk) {
        // The disk as it is now: the track goes back into it, every other
        // sector and every ID as they are.
        m_prompter.setBusy(true);
        disk::DiskRead read = disk::readDiskAt(origin.disk->path, m_files, m_folders);
        m_prompter.setBusy(false);
        if (!read.disk) {
            refuseDisk(origin.name, *read.problem);
            return Outcome::Failed;
        }
        if (!writeTrack(*read.disk, read.kind, origin.disk->path, origin.name, origin.disk->track))
            return Outcome::Failed;
        origin.disk->kind = read.kind;
    } else if (!writeImage(origin.dir, origin.name)) {
        return Outcome::Failed;
    }
    s.saved(std::move(origin));
    return Outcome::Done;
}

Outcome SendFileDocument::IDM_VB_SaveAs_Click() {
    auto& s = m_state.sendFile;
    FileFormRequest request = chooserRequest(texts::kSaveSendFileAsTitle, ChooserMode::Save);
    request.nameBox = s.SendFileName();
    // A disk file (.img, .pdd1) or disk folder is written into, a track of
    // it, rather than replaced.
    request.writtenInto = disk::kDiskFileFilter;
    request.nameBeforeFilter = true;
    request.fileListEnabled = false;
    const FileFormResult chosen = choose(request);
    if (chosen.ChosenFile.empty()) return Outcome::Cancelled;
    // A disk that is there, whatever its name, is written into, one track of
    // it; a send file that is there is replaced; any other file is a disk
    // when its name is one a disk file goes by.
    const std::string path = joinPath(chosen.ChosenDir, chosen.ChosenFile);
    const disk::SourceKind there = disk::readSource(path, m_files, m_folders).kind;
    const bool intoDisk = there == disk::SourceKind::Disk ||
                          (there == disk::SourceKind::Neither && disk::newKindOfName(chosen.ChosenFile));
    if (intoDisk) return saveIntoDisk(chosen.ChosenDir, chosen.ChosenFile);
    if (!writeImage(chosen.ChosenDir, chosen.ChosenFile)) return Outcome::Failed;
    s.saved(SendFileOrigin::file(chosen.ChosenDir, chosen.ChosenFile));
    return Outcome::Done;
}

std::string sendFileShownName(const OpenSendFile& s) {
    if (!s.diskOrigin() || s.SendFileName().empty()) return s.SendFileName();
    return s.SendFileName() + tr(texts::kSendFileLineTrack) + std::to_string(s.diskOrigin()->track);
}

} // namespace lorvan
