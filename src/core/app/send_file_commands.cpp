/*
 * Keeps the send file, a memory image of stored patterns, and moves patterns between it and the
 * pattern on screen. The image sits in the send-file state with PatDirectory read from it after
 * each load, placement or removal. SendFileChanged marks unsaved work. An image is loaded from a
 * send file or one disk track and saved back to its source, which SendFileDisk tells apart.
 * Placing checks the pattern, asks placement questions one at a time and applies the plan; taking
 * out decodes a slot after its yarn colours are chosen.
 */
#include "app/send_file_commands.h"

#include <algorithm>

#include "common/text_format.h"
#include "common/translate.h"
#include "disk/disk.h"
#include "disk/send_file_source.h"
#include "disk/texts.h"
#include "pattern/texts.h"
#include "sendfile/decoder.h"
#include "sendfile/encoder.h"
#include "sendfile/memo.h"
#include "sendfile/pattern_check.h"
#include "sendfile/patterns_list.h"
#include "sendfile/placement.h"
#include "sendfile/remove_pattern.h"
#include "sendfile/take_out.h"
#include "sendfile/texts.h"

namespace lorvan {

using namespace lorvan::sendfile;

namespace {

// Shows a refusal with its own icon and only an OK button.
void show(Prompter& p, const Refusal& r) {
    p.ask({r.icon, Buttons::Ok, Answer::Ok, r.text, kAppTitle});
}

bool validSlot(int slot) {
    return slot >= 0 && slot < kDirectorySlots;
}

// The text with %1, %2, ... replaced by the values given.
std::string fill(std::string text, const std::vector<std::string>& values) {
    // Marks are filled from the highest number down, so %1 is not matched inside %10 before %10 is
    // filled. Only the first occurrence of each mark is replaced.
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// The file list of the send file's chooser: send files and disk files.
std::string sendFileListFilter(const std::string& sendFileFilter) {
    return sendFileFilter + ";" + disk::kDiskFileFilter;
}

// Track, machine and pattern count as text: the first three columns of both track lists.
std::vector<std::string> trackColumns(const disk::TrackListing& t) {
    return {std::to_string(t.track), machineName(t.machine), std::to_string(t.patterns)};
}

} // namespace

void SendFileCommands::registerCommands(CommandRegistry& commands) {
    using M = MenuId;
    commands.add(M::IDM_Pat_FromVB, [this] { IDM_Pat_FromVB_Click(); });
    commands.add(M::IDM_PAT_ToVB, [this] { IDM_PAT_ToVB_Click(); });
    commands.add(M::IDM_Pat_Vouwin, [this] { IDM_Pat_Vouwin_Click(); });
    commands.add(M::IDM_VB_New, [this] { IDM_VB_New_Click(); });
    commands.add(M::IDM_VB_Open, [this] { IDM_VB_Open_Click(); });
    commands.add(M::IDM_VB_Save, [this] { IDM_VB_Save_Click(); });
    commands.add(M::IDM_VB_SaveAs, [this] { IDM_VB_SaveAs_Click(); });
    commands.add(M::IDM_VB_Memo, [this] { IDM_VB_Memo_Click(); });
    commands.add(M::IDM_VB_Verwijder, [this] { IDM_VB_Verwijder_Click(); });
    commands.add(M::IDM_Memo, [this] { IDM_Memo_Click(); });
}

// --- Shared steps -------------------------------------------------------------

bool SendFileCommands::AskSaveSendFile() {
    // Returns true when the caller must stop. Cancelled is reset first so a value left by an
    // earlier dialog never stops this call, and an unchanged send file asks nothing.
    bool& cancelled = m_state.dialog.Cancelled;
    cancelled = false;
    if (!m_state.sendFile.SendFileChanged) return false;
    switch (askYesNoCancel(m_prompter, texts::kAskSaveSendFile)) {
    case Answer::Yes:
        // A save cancelled in the chooser, or one that failed, keeps the
        // change: the caller stops.
        if (IDM_VB_Save_Click() != Outcome::Done) cancelled = true;
        break;
    case Answer::No:
        break;
    // Cancel, or any answer other than Yes or No, counts as stopping.
    default:
        cancelled = true;
        break;
    }
    return cancelled;
}

void SendFileCommands::hideMemo() {
    auto& s = m_state.sendFile;
    s.MemoLabelVisible = false;
    s.MemoLabelColour = kMemoLabelNormalColour;
    s.MemoEditing = false;
}

// Reads the disk the send file came from afresh. No origin, or a disk that cannot be read, gives
// nothing.
std::optional<disk::Disk> SendFileCommands::diskAround() {
    const auto& origin = m_state.sendFile.SendFileDisk;
    if (!origin) return std::nullopt;
    disk::DiskRead read = disk::readDiskAt(origin->path, m_files, m_folders);
    return std::move(read.disk);
}

void SendFileCommands::DetachPattern() {
    auto& p = m_state.pattern;
    // Only a loaded pattern tied to a slot is detached. It becomes untitled with SourcePatNo 0, so
    // later memo edits and placements no longer address a slot of the new image.
    if (p.SourcePatNo <= 0 || !p.PatLoaded()) return;
    p.rename(PatternName{tr(texts::kUntitled)});
    p.SourcePatNo = 0;
    hideMemo();
    m_view.refresh();
}

// --- "&Verzendbestand" menu -------------------------------------------------

Outcome SendFileCommands::IDM_VB_New_Click() {
    // An empty image for the machine set in the settings replaces the old one. Name, folder and
    // disk origin are cleared, so the next save goes through Save As.
    if (AskSaveSendFile()) return Outcome::Cancelled;
    auto& s = m_state.sendFile;
    makeEmptyImage(s.memImage, machineOfSetting(m_state.settings.KnitMachine));
    s.SendFileChanged = false;
    s.SendFileName.clear();
    s.SendFileDir.clear();
    s.SendFileDisk.reset();
    s.PatDirectory = ReadDirectory(s.memImage);
    DetachPattern();
    return Outcome::Done;
}

// The image is rebuilt for a changed machine setting only while it is untouched: no name, no disk
// origin, no changes and no stitches in the first directory entry. Otherwise the held machine
// stays.
void SendFileCommands::followMachineSetting() {
    auto& s = m_state.sendFile;
    const Machine machine = machineOfSetting(m_state.settings.KnitMachine);
    if (s.memImage.machine() == machine) return;
    const bool untouched =
        s.SendFileName.empty() && !s.SendFileDisk && !s.SendFileChanged && s.PatDirectory[0].Stitches <= 0;
    if (!untouched) return;
    makeEmptyImage(s.memImage, machine);
    s.PatDirectory = ReadDirectory(s.memImage);
}

// Returns true at once when the image is for the set machine. Otherwise the question names the
// held machine in %1 and the set one in %2, and defaults to No.
bool SendFileCommands::confirmMachineForSend() {
    const Machine set = machineOfSetting(m_state.settings.KnitMachine);
    const Machine held = m_state.sendFile.memImage.machine();
    if (held == set) return true;
    std::string question = tr(texts::kAskSendOtherMachine);
    const auto put = [&question](const char* mark, const char* value) {
        if (const auto at = question.find(mark); at != std::string::npos) question.replace(at, 2, value);
    };
    put("%1", machineName(held));
    put("%2", machineName(set));
    return askYesNo(m_prompter, question, Answer::No) == Answer::Yes;
}

Outcome SendFileCommands::IDM_VB_Open_Click() {
    if (AskSaveSendFile()) return Outcome::Cancelled;
    auto& s = m_state.sendFile;
    auto& chooser = m_state.chooser;
    FileFormRequest request;
    request.title = texts::kOpenSendFileTitle;
    request.mode = ChooserMode::Open;
    request.dir = s.SendFileDir;
    // Disk files are listed beside the send files; a disk folder is chosen
    // as a whole.
    request.fileFilter = sendFileListFilter(s.SendFileFilter);
    request.folderIsFile = disk::holdsSectorFiles;
    request.ChooserFilter = s.SendFileFilter;
    chooser.ChooserFilter = s.SendFileFilter;
    const FileFormResult chosen = m_dialogs.FileForm(request);
    chooser.ChosenFile = chosen.ChosenFile;
    if (chosen.ChosenFile.empty()) return Outcome::Cancelled;
    chooser.ChosenDir = chosen.ChosenDir;
    return readChosenImage(chosen.ChosenDir, chosen.ChosenFile);
}

// Opens a given file without the chooser, after the same save question, and leaves the chooser
// state as a choice of this file would.
Outcome SendFileCommands::openSendFile(const std::string& dir, const std::string& name) {
    if (AskSaveSendFile()) return Outcome::Cancelled;
    // The state as the chooser leaves it when it returns this file.
    auto& chooser = m_state.chooser;
    chooser.ChooserFilter = m_state.sendFile.SendFileFilter;
    chooser.ChosenFile = name;
    chooser.ChosenDir = dir;
    return readChosenImage(dir, name);
}

bool SendFileCommands::holdsSendFileOrDisk(const std::string& path) {
    return disk::holdsSendFileOrDisk(path, m_files, m_folders);
}

Outcome SendFileCommands::readChosenImage(const std::string& dir, const std::string& name) {
    auto& s = m_state.sendFile;
    const std::string path = joinPath(dir, name);
    // The content tells a send file from a disk, whatever the name.
    m_prompter.setBusy(true);
    const disk::SourceRead read = disk::readSource(path, m_files, m_folders);
    m_prompter.setBusy(false);
    // A disk goes on to track selection with the read it already has. An unreadable source is
    // checked before Neither, so a read error is reported as such.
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
    // loadImage can still reject content that the source read took for a send file.
    if (!loadImage(s.memImage, read.memory)) {
        refuse(m_prompter, name + tr(texts::kNotASendFile));
        return Outcome::Refused;
    }
    // The file is now the origin: no disk, nothing unsaved, directory read afresh, and any pattern
    // tied to the old image detached.
    s.SendFileName = name;
    s.SendFileDir = dir;
    s.SendFileDisk.reset();
    s.SendFileChanged = false;
    s.PatDirectory = ReadDirectory(s.memImage);
    DetachPattern();
    return Outcome::Done;
}

void SendFileCommands::refuseDisk(const std::string& name, const disk::DiskProblem& problem) {
    // A problem that names its file says which one; any other is about the
    // disk as a whole, named first.
    const std::string text = disk::describe(problem);
    refuse(m_prompter, problem.name.empty() ? name + ":\r" + text : text);
}

Outcome SendFileCommands::openDiskTrack(const std::string& dir, const std::string& name,
                                        const disk::DiskRead& read) {
    auto& s = m_state.sendFile;
    if (!read.disk) {
        refuseDisk(name, *read.problem);
        return Outcome::Refused;
    }
    // Notes from reading the disk are shown one by one as information before the track list; they
    // do not stop the open.
    for (const std::string& note : disk::readNotes(read))
        inform(m_prompter, name + ":\r" + note);
    const std::vector<disk::TrackListing> tracks = disk::presentTracks(*read.disk);
    if (tracks.empty()) {
        refuse(m_prompter, name + tr(texts::kDiskNoTracks));
        return Outcome::Refused;
    }
    const std::string path = joinPath(dir, name);
    // One track is taken as it is; of several the knitter picks one, the
    // one the send file came from selected at first.
    std::size_t line = 0;
    if (tracks.size() > 1) {
        DiskTracksRequest request;
        request.title = tr(texts::kTrackListOpenTitle);
        request.headers = {tr(texts::kTrackColumn), tr(texts::kMachineColumn), tr(texts::kPatternsColumn)};
        // Tracks of the two machines that share sectors say so: the knitter
        // picks the one to open.
        const bool overlapping = std::any_of(tracks.begin(), tracks.end(),
                                             [](const disk::TrackListing& t) { return !t.overlaps.empty(); });
        if (overlapping) request.headers.push_back(tr(texts::kOverlapsColumn));
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            request.lines.push_back(trackColumns(tracks[i]));
            if (overlapping) {
                std::string others;
                for (const auto& o : tracks[i].overlaps)
                    others +=
                        (others.empty() ? "" : ", ") +
                        fill(tr(texts::kOverlapsTrack), {machineName(o.machine), std::to_string(o.track)});
                request.lines.back().push_back(others);
            }
            // The preselected line is the track this send file was loaded from, matched by path,
            // track and machine. With no match, request.current keeps its default.
            if (s.SendFileDisk && s.SendFileDisk->path == path && s.SendFileDisk->track == tracks[i].track &&
                tracks[i].machine == s.memImage.machine())
                request.current = static_cast<int>(i);
        }
        const DiskTracksResult chosen = m_dialogs.DiskTracks(request);
        m_state.dialog.Cancelled = chosen.Cancelled;
        if (chosen.Cancelled) return Outcome::Cancelled;
        // A line outside the list is refused rather than used as an index.
        if (chosen.line < 0 || static_cast<std::size_t>(chosen.line) >= tracks.size())
            return Outcome::Refused;
        line = static_cast<std::size_t>(chosen.line);
    }
    const disk::TrackListing& track = tracks[line];
    // The track's bytes are taken for its own machine; a problem there goes through refuseDisk
    // like any other disk problem.
    const disk::TrackMemory memory = disk::trackMemory(*read.disk, track.machine, track.track);
    if (memory.problem) {
        refuseDisk(name, *memory.problem);
        return Outcome::Refused;
    }
    if (!loadImage(s.memImage, memory.bytes)) {
        refuse(m_prompter, name + tr(texts::kNotASendFile));
        return Outcome::Refused;
    }
    s.SendFileName = name;
    s.SendFileDir = dir;
    // The origin keeps path, disk kind and track, so Save writes back into the same track.
    s.SendFileDisk = SendFileDiskOrigin{path, read.kind, track.track};
    s.SendFileChanged = false;
    s.PatDirectory = ReadDirectory(s.memImage);
    DetachPattern();
    return Outcome::Done;
}

// Writes the whole memory image into one track of d. Returns false after telling the knitter when
// writing fails.
bool SendFileCommands::writeTrack(disk::Disk& d, disk::DiskFileKind kind, const std::string& path,
                                  const std::string& name, int track) {
    const auto& image = m_state.sendFile.memImage;
    m_prompter.setBusy(true);
    const auto problem =
        disk::writeTrackAt(path, d, kind, image.machine(), track, image.memoryBytes(), m_files, m_folders);
    m_prompter.setBusy(false);
    if (problem) {
        refuseDisk(name, *problem);
        return false;
    }
    return true;
}

Outcome SendFileCommands::saveIntoDisk(const std::string& dir, const std::string& name) {
    auto& s = m_state.sendFile;
    const std::string path = joinPath(dir, name);
    const Machine machine = s.memImage.machine();
    // An existing disk is read first, and written into only when it could
    // be read whole; a new one starts blank, of the kind its name says.
    disk::Disk target;
    // A new disk's kind comes from its name, or Img when the name gives none. An existing disk's
    // own kind replaces it below.
    disk::DiskFileKind kind = disk::newKindOfName(name).value_or(disk::DiskFileKind::Img);
    m_prompter.setBusy(true);
    const disk::SourceRead there = disk::readSource(path, m_files, m_folders);
    m_prompter.setBusy(false);
    // A path that reads as something, or a folder that exists, must be a disk that reads whole;
    // only a path that is neither is taken as new. The source read's disk result is reused when it
    // has one; otherwise the disk is read on its own.
    if (!there.unreadable || m_folders.exists(path)) {
        const disk::DiskRead read =
            there.disk.disk || there.disk.problem ? there.disk : disk::readDiskAt(path, m_files, m_folders);
        if (!read.disk) {
            refuseDisk(name, *read.problem);
            return Outcome::Failed;
        }
        for (const std::string& note : disk::readNotes(read))
            inform(m_prompter, name + ":\r" + note);
        target = *read.disk;
        kind = read.kind;
    }

    // Every track of the memory's machine, in use or free; a track in use
    // is overwritten only after the knitter agrees, else the list comes back.
    DiskTracksRequest request;
    request.title = tr(texts::kTrackListSaveTitle);
    request.headers = {tr(texts::kTrackColumn), tr(texts::kMachineColumn), tr(texts::kPatternsColumn),
                       tr(texts::kStateColumn)};
    const int count = disk::trackMap(machine).trackCount;
    int firstFree = -1;
    for (int t = 1; t <= count; ++t) {
        const auto used = disk::trackOccupants(target, machine, t);
        std::vector<std::string> columns;
        if (used.empty()) {
            columns = {std::to_string(t), "", "", tr(texts::kTrackFree)};
            if (firstFree < 0) firstFree = t - 1;
        } else {
            columns = trackColumns(used.front());
            columns.front() = std::to_string(t);
            columns.push_back(tr(texts::kTrackUsed));
        }
        request.lines.push_back(columns);
    }
    // The send file's own track is preselected when it came from this disk and the track exists
    // for the memory's machine. Otherwise the first free track is preselected, else the default.
    if (s.SendFileDisk && s.SendFileDisk->path == path && disk::validTrack(machine, s.SendFileDisk->track))
        request.current = s.SendFileDisk->track - 1;
    else if (firstFree >= 0)
        request.current = firstFree;
    int track = 0;
    for (;;) {
        const DiskTracksResult chosen = m_dialogs.DiskTracks(request);
        m_state.dialog.Cancelled = chosen.Cancelled;
        if (chosen.Cancelled || chosen.line < 0 || chosen.line >= count) {
            // Nothing was written: for the save question, as a cancelled chooser.
            m_state.chooser.ChosenFile.clear();
            return Outcome::Cancelled;
        }
        // The chosen line stays selected if the list comes back after a No to overwriting.
        track = chosen.line + 1;
        request.current = chosen.line;
        const auto used = disk::trackOccupants(target, machine, track);
        if (used.empty()) break;
        // Each occupant of the track becomes one line of the overwrite question, which defaults to
        // No.
        std::string lines;
        for (const auto& t : used)
            lines += (lines.empty() ? "" : "\r") +
                     fill(tr(texts::kTrackInUseLine),
                          {std::to_string(t.track), machineName(t.machine), std::to_string(t.patterns)});
        if (askYesNo(m_prompter, fill(tr(texts::kAskOverwriteTrack), {std::to_string(track), name, lines}),
                     Answer::No) == Answer::Yes)
            break;
    }
    // The state takes the disk as its origin only after the write succeeded.
    if (!writeTrack(target, kind, path, name, track)) return Outcome::Failed;
    s.SendFileName = name;
    s.SendFileDir = dir;
    s.SendFileDisk = SendFileDiskOrigin{path, kind, track};
    s.PatDirectory = ReadDirectory(s.memImage);
    s.SendFileChanged = false;
    return Outcome::Done;
}

bool SendFileCommands::writeImage(const std::string& dir, const std::string& name) {
    const std::vector<std::uint8_t> data = m_state.sendFile.memImage.memoryBytes();
    std::string error;
    if (m_files.writeAll(joinPath(dir, name), data, error)) return true;
    refuse(m_prompter, name + tr(texts::kCannotWriteSendFile) + "\r" + error);
    return false;
}

// With no name this becomes Save As. A disk origin is written back into the disk as it reads now,
// and a plain file is replaced.
Outcome SendFileCommands::IDM_VB_Save_Click() {
    auto& s = m_state.sendFile;
    if (s.SendFileName.empty()) return IDM_VB_SaveAs_Click();
    if (s.SendFileDisk) {
        // The disk as it is now: the track goes back into it, every other
        // sector and every ID as they are.
        const SendFileDiskOrigin origin = *s.SendFileDisk;
        m_prompter.setBusy(true);
        disk::DiskRead read = disk::readDiskAt(origin.path, m_files, m_folders);
        m_prompter.setBusy(false);
        if (!read.disk) {
            refuseDisk(s.SendFileName, *read.problem);
            return Outcome::Failed;
        }
        if (!writeTrack(*read.disk, read.kind, origin.path, s.SendFileName, origin.track))
            return Outcome::Failed;
        // The kind is taken from the disk as read now, which may differ from the kind recorded
        // when it was opened.
        s.SendFileDisk->kind = read.kind;
    } else if (!writeImage(s.SendFileDir, s.SendFileName)) {
        return Outcome::Failed;
    }
    // Changed is cleared only after a successful write.
    s.SendFileChanged = false;
    return Outcome::Done;
}

Outcome SendFileCommands::IDM_VB_SaveAs_Click() {
    auto& s = m_state.sendFile;
    auto& chooser = m_state.chooser;
    FileFormRequest request;
    request.title = texts::kSaveSendFileAsTitle;
    request.mode = ChooserMode::Save;
    request.dir = s.SendFileDir;
    request.nameBox = s.SendFileName;
    // A disk file (.img, .pdd1) or disk folder is written into, a track of
    // it, rather than replaced.
    request.fileFilter = sendFileListFilter(s.SendFileFilter);
    request.folderIsFile = disk::holdsSectorFiles;
    request.writtenInto = disk::kDiskFileFilter;
    request.nameBeforeFilter = true;
    request.fileListEnabled = false;
    request.ChooserFilter = s.SendFileFilter;
    chooser.ChooserFilter = s.SendFileFilter;
    const FileFormResult chosen = m_dialogs.FileForm(request);
    chooser.ChosenFile = chosen.ChosenFile;
    if (chosen.ChosenFile.empty()) return Outcome::Cancelled;
    chooser.ChosenDir = chosen.ChosenDir;
    // A disk that is there, whatever its name, is written into, one track of
    // it; a send file that is there is replaced; any other file is a disk
    // when its name is one a disk file goes by.
    const std::string path = joinPath(chosen.ChosenDir, chosen.ChosenFile);
    const disk::SourceKind there = disk::readSource(path, m_files, m_folders).kind;
    const bool intoDisk = there == disk::SourceKind::Disk ||
                          (there == disk::SourceKind::Neither && disk::newKindOfName(chosen.ChosenFile));
    if (intoDisk) return saveIntoDisk(chosen.ChosenDir, chosen.ChosenFile);
    // A plain file is written under the folder and name the chooser state just took from the
    // chooser.
    if (!writeImage(chooser.ChosenDir, chooser.ChosenFile)) return Outcome::Failed;
    s.SendFileName = chooser.ChosenFile;
    s.SendFileDir = chooser.ChosenDir;
    s.SendFileDisk.reset();
    s.PatDirectory = ReadDirectory(s.memImage);
    s.SendFileChanged = false;
    return Outcome::Done;
}

// --- Memo --------------------------------------------------------------------

bool SendFileCommands::memoEditing() const {
    return m_state.sendFile.MemoEditing;
}

// Toggles memo info. Turning it on holds only for a stored pattern with single-colour rows;
// otherwise the knitter is told why and the toggle goes back off.
Outcome SendFileCommands::IDM_Memo_Click() {
    auto& s = m_state.sendFile;
    s.MemoInfo = !s.MemoInfo;
    if (s.MemoInfo) {
        const bool stored = m_state.pattern.SourcePatNo > 0;
        if (stored && !s.MultiColourRows) {
            s.MemoLabelVisible = true;
            return Outcome::Done;
        }
        inform(m_prompter, stored ? texts::kMemoMultiColour : texts::kMemoOnlyStored);
        s.MemoInfo = false;
        s.MemoLabelVisible = false;
        return Outcome::Refused;
    }
    s.MemoLabelVisible = false;
    return Outcome::Done;
}

// Toggles memo editing. Starting needs a stored pattern and saves an undo step first. Ending
// restores the label colour and keeps the label only if memo info is on.
void SendFileCommands::IDM_VB_Memo_Click() {
    auto& s = m_state.sendFile;
    if (s.MemoEditing) {
        s.MemoEditing = false;
        s.MemoLabelColour = kMemoLabelNormalColour;
        s.MemoLabelVisible = s.MemoInfo;
    } else if (m_state.pattern.SourcePatNo > 0) {
        m_document.SaveUndo();
        // Every row at least 8 screen pixels high, so that a press hits the
        // intended row. The zoom stays when editing ends.
        if (m_state.view.Zoom < 8) {
            m_state.view.Zoom = 8;
            m_editView.LayoutEditView(false);
        }
        s.MemoLabelVisible = true;
        s.MemoLabelColour = kMemoLabelEditingColour;
        s.MemoEditing = true;
        inform(m_prompter, texts::kMemoEditHelp);
    }
}

// Shows the memo digit for the row under the mouse, but only while the label is shown.
void SendFileCommands::showMemoDigit(int mouseRow) {
    auto& s = m_state.sendFile;
    if (!s.MemoLabelVisible) return;
    s.MemoLabelText = memoLabelText(memoDigit(s.memImage, s.MemoBase, mouseRow));
}

void SendFileCommands::EditMemoDigit(int button, int mouseRow) {
    auto& s = m_state.sendFile;
    const auto& p = m_state.pattern;
    // Only the digits of the pattern's own rows: a row beyond them would
    // address the bit rows or another pattern's block.
    int rows = p.PatHeight();
    const int slot = p.SourcePatNo - kFirstPatternNumber;
    // The limit is the smaller of the grid height and the directory's row count, e.g. 40 grid rows
    // against an entry of 36 accept rows 1 to 36. An invalid slot leaves the grid height.
    if (validSlot(slot)) rows = std::min<int>(rows, s.PatDirectory[static_cast<std::size_t>(slot)].Rows);
    if (mouseRow < 1 || mouseRow > rows) return;
    const int digit = stepMemoDigit(s.memImage, s.MemoBase, mouseRow, button);
    s.MemoLabelText = memoLabelText(digit);
    // Each step of a digit changes the image, so the send file then needs saving.
    s.SendFileChanged = true;
}

void SendFileCommands::MemoLabel_MouseMove() {
    m_state.view.posLabelText.clear();
    m_state.sendFile.MemoLabelText.clear();
}

// --- "&In  VerzendBestand" ----------------------------------------------------

void SendFileCommands::keepCheck(const SendFileCheck& c) {
    // An odd row count ends the check before the colours are looked at.
    if (c.refusal && c.refusal->reason == RefusalReason::OddRows) return;
    auto& s = m_state.sendFile;
    s.ColourLastRow = c.ColourLastRow;
    s.ColourRGB = c.ColourRGB;
    s.MultiColourRows = c.MultiColourRows;
    s.MachineRows = c.MachineRows;
    s.ColourCount = c.ColourCount;
}

// Colour passes use OK/Cancel defaulting to OK. Replace and single-colour copy default to Yes, and
// nearly full defaults to No. A question not listed answers Cancel.
Answer SendFileCommands::askPlacement(const Placement& step) {
    switch (step.question) {
    case PlacementQuestion::ColourPasses:
        return m_prompter.ask(
            {Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle});
    case PlacementQuestion::Replace:
        return askYesNo(m_prompter,
                        tr(texts::kAskReplacePrefix) + std::to_string(step.storedNumber) +
                            tr(texts::kAskReplaceSuffix),
                        Answer::Yes);
    case PlacementQuestion::SingleColourCopy:
        return askYesNo(m_prompter, texts::kAskSingleColour, Answer::Yes);
    case PlacementQuestion::NearlyFull:
        return askYesNo(m_prompter, texts::kAskNearlyFull, Answer::No);
    }
    return Answer::Cancel;
}

Outcome SendFileCommands::IDM_PAT_ToVB_Click() {
    // An optional hook may stop placement before anything is checked.
    if (beforePlacing && !beforePlacing()) return Outcome::Cancelled;
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    MemImage& image = s.memImage;
    PlacementRequest request;
    request.BackColor = p.BackColor;
    request.SourcePatNo = p.SourcePatNo;
    // The plan is made again after every answer, from the same check and the answers gathered in
    // request, until it no longer asks.
    const auto plan = [&](const SendFileCheck& check) {
        return planPlacement(image, s.PatDirectory, p.Pattern(), check, request);
    };

    // The colour rules, and the question about colour passes, under the
    // checking notice.
    s.PatCheckOK = false;
    m_prompter.ShowMsg(texts::kCheckingForSendFile);
    const SendFileCheck check = analyseForSendFile(p.Pattern(), p.BackColor);
    keepCheck(check);
    Placement step = plan(check);
    // Colour passes are asked before the check's outcome is read, because the answer decides
    // whether the pattern passes.
    if (step.kind == Placement::Kind::Ask && step.question == PlacementQuestion::ColourPasses) {
        request.answers.colourPasses = askPlacement(step) == Answer::Ok;
        step = plan(check);
    }
    if (!step.checkPassed && step.refusal) show(m_prompter, *step.refusal);
    m_prompter.HideMsg();
    // A declined check counts as a cancel; any other failure is a refusal.
    if (!step.checkPassed)
        return step.kind == Placement::Kind::Declined ? Outcome::Cancelled : Outcome::Refused;
    s.PatCheckOK = true;
    s.MachineRows = static_cast<std::int16_t>(step.machineRows);

    // Replacing the stored pattern it came from, or a new one.
    while (step.kind == Placement::Kind::Ask) {
        // Each answer goes into its own field of request.answers, so the loop ends once
        // planPlacement has every answer it needs.
        const bool yes = askPlacement(step) == Answer::Yes;
        if (step.question == PlacementQuestion::Replace)
            request.answers.replace = yes;
        else if (step.question == PlacementQuestion::NearlyFull)
            request.answers.nearlyFull = yes;
        else
            request.answers.singleColourCopy = yes;
        step = plan(check);
    }
    if (step.ChosenPatNo > 0) s.ChosenPatNo = static_cast<std::int16_t>(step.ChosenPatNo);
    if (step.endsMemo) hideMemo();
    // SourcePatNo is taken from the plan even when the plan then declines or refuses.
    p.SourcePatNo = static_cast<std::int16_t>(step.SourcePatNo);
    if (step.kind == Placement::Kind::Declined) return Outcome::Cancelled;
    if (step.kind == Placement::Kind::Refused) {
        show(m_prompter, *step.refusal);
        return Outcome::Refused;
    }

    m_prompter.ShowMsg(texts::kPlacingPattern);
    // The placed result gives the memo base and a new directory; the send file is then marked
    // changed.
    const Placed placed = applyPlacement(image, p.Pattern(), p.BackColor, step);
    s.MemoBase = static_cast<std::int16_t>(placed.MemoBase);
    s.PatDirectory = placed.directory;
    s.SendFileChanged = true;

    const DirEntry& entry = s.PatDirectory[static_cast<std::size_t>(s.ChosenPatNo - kFirstPatternNumber)];
    p.rename(PatternName{tr(texts::kPatternTitlePrefix) + std::to_string(entry.Number), CaptionForm::SendFile,
                         "", p.PatDir()});
    // The pattern is now kept in the memory image, stitch for stitch; it has
    // no file of its own. What is unsaved from here on is the send file, which
    // asks its own question before it is closed; the pattern has unsaved
    // changes again only when it is drawn on (or stepped back) after this.
    p.markSaved();
    // The memo label comes back for the placed pattern when memo info is on and its rows are
    // single colour.
    if (p.SourcePatNo > 0 && s.MemoInfo && !s.MultiColourRows) s.MemoLabelVisible = true;
    m_prompter.HideMsg();
    m_view.refresh();
    return Outcome::Done;
}

// --- "Ver&wijderen uit VerzendBestand" ---------------------------------------

Outcome SendFileCommands::IDM_VB_Verwijder_Click() {
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    const PatternsResult chosen = m_dialogs.Patterns(makePatternsRequest(s.PatDirectory));
    m_state.dialog.Cancelled = chosen.Cancelled;
    if (chosen.Cancelled) return Outcome::Cancelled;
    const int slot = chosen.ChosenPatNo;
    // The chosen slot must exist and hold stitches; an empty slot is refused without asking.
    if (!validSlot(slot) || s.PatDirectory[static_cast<std::size_t>(slot)].Stitches <= 0)
        return Outcome::Refused;
    s.ChosenPatNo = static_cast<std::int16_t>(slot);
    const int number = s.PatDirectory[static_cast<std::size_t>(slot)].Number;
    std::string question = tr(texts::kAskRemove);
    // The question names the pattern's number, not its slot.
    if (const auto at = question.find("%1"); at != std::string::npos)
        question.replace(at, 2, std::to_string(number));
    if (askYesNo(m_prompter, question, Answer::No) != Answer::Yes) return Outcome::Cancelled;

    // removePattern returns either a refusal or the new image, and the state changes only with a
    // new image.
    auto result = removePattern(s.memImage, slot);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        show(m_prompter, *refusal);
        return Outcome::Refused;
    }
    s.memImage = std::get<MemImage>(result);
    s.PatDirectory = ReadDirectory(s.memImage);
    s.SendFileChanged = true;

    // The pattern on screen is addressed by its slot: the removed one no
    // longer belongs to the image, and one behind it moved a slot down,
    // its block perhaps up.
    const int source = p.SourcePatNo - kFirstPatternNumber;
    // For example, removing slot 2 while the screen shows slot 4: the shown pattern becomes slot
    // 3, and its memo base is read again from the new image.
    if (p.SourcePatNo > 0 && source == slot) {
        DetachPattern();
    } else if (p.SourcePatNo > 0 && source > slot) {
        p.SourcePatNo = static_cast<std::int16_t>(p.SourcePatNo - 1);
        s.MemoBase = static_cast<std::int16_t>(memoBaseOfSlot(s.memImage, source - 1));
    } else if (p.SourcePatNo > 0) {
        s.MemoBase = static_cast<std::int16_t>(memoBaseOfSlot(s.memImage, source));
    }
    m_view.refresh();
    return Outcome::Done;
}

// --- "&Uit VerzendBestand" ----------------------------------------------------

Outcome SendFileCommands::IDM_Pat_FromVB_Click() {
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    if (m_document.AskSavePattern()) return Outcome::Cancelled;

    const PatternsResult chosen = m_dialogs.Patterns(makePatternsRequest(s.PatDirectory));
    m_state.dialog.Cancelled = chosen.Cancelled;
    if (chosen.Cancelled) return Outcome::Cancelled;
    const int slot = chosen.ChosenPatNo;
    if (!validSlot(slot) || s.PatDirectory[static_cast<std::size_t>(slot)].Stitches <= 0)
        return Outcome::Refused;
    s.ChosenPatNo = static_cast<std::int16_t>(slot);
    // The take-out is planned before the pattern is replaced, so a refusal leaves the pattern on
    // screen as it was.
    const TakeOut plan = planTakeOut(s.memImage, s.PatDirectory, slot);
    if (plan.refusal) {
        show(m_prompter, *plan.refusal);
        return Outcome::Refused;
    }

    // The stored pattern comes on show blank, in its size and under its
    // number, while its colours are asked; it has no file. It is what the
    // memory image holds, so it has nothing unsaved of its own: the pattern
    // before was saved, or the knitter chose not to save it.
    m_document.replacePattern(PatternGrid(plan.entry.Stitches, plan.entry.Rows, p.BackColor),
                              PatternName{tr(texts::kPatternTitlePrefix) + std::to_string(plan.entry.Number),
                                          CaptionForm::SendFile, "", p.PatDir()},
                              OpenPattern::Changed::No);
    m_document.GetContrastColor();
    p.editableGrid().fill(p.BackColor);

    m_prompter.ShowMsg(texts::kReadingPattern);
    DecodePattern(slot);
    m_prompter.HideMsg();

    // SourcePatNo is set only after decoding, as slot plus kFirstPatternNumber.
    p.SourcePatNo = static_cast<std::int16_t>(slot + kFirstPatternNumber);
    m_editView.LayoutEditView(true);
    if (s.MemoInfo) s.MemoLabelVisible = true;
    // The undo step is saved after the pattern is read, so stepping back returns to it as it was
    // read.
    m_document.SaveUndo();
    m_view.refresh();

    // With colour passes, the knitter chooses between merging them into multi-colour rows and
    // keeping them as they are.
    if (s.MultiColourRows) {
        if (askYesNo(m_prompter, texts::kAskMerge, Answer::Yes) == Answer::Yes)
            MergeRows();
        else
            s.MultiColourRows = false; // the passes stay as rows of one colour each
    }
    return Outcome::Done;
}

// Plans the take-out again for the slot and resets the colour state. It then asks a colour for
// each yarn and reads the stored stitches into the grid. A refused plan leaves the grid as it was
// with ColourCount at 0.
void SendFileCommands::DecodePattern(int slot) {
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    const TakeOut plan = planTakeOut(s.memImage, s.PatDirectory, slot);
    s.MemoBase = static_cast<std::int16_t>(memoBaseOfSlot(s.memImage, slot));
    s.ColourCount = 0;
    s.MultiColourRows = false;
    if (plan.refusal) return;

    if (plan.memoFault) show(m_prompter, *plan.memoFault);
    s.MultiColourRows = plan.colourPasses();

    // A colour for every yarn of the memo, each offered on a colour that is
    // still free.
    DecodeColours colours;
    std::vector<Rgb> given;
    for (const int v : plan.yarns()) {
        // A colour is asked again until yarnColourRefusal accepts it. Each accepted colour joins
        // given, so both the offer and the refusal rule see all earlier yarns.
        for (;;) {
            s.ColourCount = static_cast<std::int16_t>(v);
            // The chooser shows the colour "OK" takes, and "Herstel" comes
            // back to it.
            p.PaletteChoice = offeredYarnColour(p.BackColor, given);
            p.PaletteStart = p.PaletteChoice;
            PaletRequest request;
            request.caption = tr(texts::kChooseYarnColour) + Str(v);
            request.PaletteChoice = p.PaletteChoice;
            request.PaletteStart = p.PaletteStart;
            request.currentFill = p.PaletteChoice;
            p.PaletteChoice = m_dialogs.Palet(request);
            const auto refusal = yarnColourRefusal(p.PaletteChoice, p.BackColor, given);
            if (!refusal) break;
            show(m_prompter, *refusal);
        }
        colours.yarnColour[static_cast<std::size_t>(v)] = p.PaletteChoice;
        given.push_back(p.PaletteChoice);
    }
    // ColourCount ends as the last yarn's number, so it stays 0 only when the memo lists no yarns.
    if (s.ColourCount == 0) m_colours.VoorCol_Click();

    m_prompter.setBusy(true);
    // The drawing colour goes in, and the result of readStoredPattern becomes the new drawing
    // colour and palette choice.
    colours.drawColour = p.DrawColor;
    p.DrawColor = readStoredPattern(s.memImage, plan, colours, p.editableGrid());
    p.PaletteChoice = p.DrawColor;
}

// --- "Samenvoegen &toeren" ------------------------------------------------------

Outcome SendFileCommands::IDM_Pat_Vouwin_Click() {
    return MergeRows() ? Outcome::Done : Outcome::Refused;
}

// Colour figures from the check are kept only when it counted colours. PatCheckOK is true only
// when no refusal came back.
bool SendFileCommands::CheckMerge() {
    auto& s = m_state.sendFile;
    s.PatCheckOK = false;
    const MergeCheck c =
        lorvan::CheckMerge(s.memImage, s.MemoBase, m_state.pattern.Pattern(), m_state.pattern.BackColor);
    if (c.ColourCount > 0) {
        s.ColourCount = c.ColourCount;
        s.ColourLastRow = c.ColourLastRow;
        s.ColourRGB = c.ColourRGB;
    }
    if (c.refusal) {
        show(m_prompter, *c.refusal);
        return false;
    }
    s.PatCheckOK = true;
    return true;
}

bool SendFileCommands::MergeRows() {
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    m_prompter.ShowMsg(texts::kCheckingMerge);
    const bool ok = CheckMerge();
    m_prompter.HideMsg();
    if (!ok) return false;

    m_prompter.ShowMsg(texts::kMerging);
    // foldPasses changes the grid in place; its result goes with the grid to foldedPattern to make
    // the pattern that replaces it.
    const int top = foldPasses(p.editableGrid(), p.BackColor);
    s.MultiColourRows = true;
    // The title keeps its name; the size it shows is the folded one.
    m_document.replacePattern(foldedPattern(p.Pattern(), top), p.name(), OpenPattern::Changed::AsBefore);
    m_editView.LayoutEditView(true);
    hideMemo();
    m_prompter.setBusy(false);
    m_colours.AchterCol_Click();
    m_prompter.HideMsg();
    m_view.refresh();
    return true;
}

// A send file from a disk is shown with the track text and its number after the name. Without a
// disk origin or a name, the plain name is shown.
std::string sendFileShownName(const SendFileState& s) {
    if (!s.SendFileDisk || s.SendFileName.empty()) return s.SendFileName;
    return s.SendFileName + tr(texts::kSendFileLineTrack) + std::to_string(s.SendFileDisk->track);
}

} // namespace lorvan
