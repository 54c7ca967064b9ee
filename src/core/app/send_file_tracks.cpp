// The send file's document, for a send file that is one track of a disk: the
// knitter picks the track to open or to save into from the disk's list.
#include <algorithm>

#include "app/send_file_document.h"
#include "common/paths.h"
#include "common/translate.h"
#include "disk/send_file_source.h"
#include "disk/texts.h"
#include "sendfile/texts.h"

namespace lorvan {

using namespace lorvan::sendfile;

namespace {

// The text with %1, %2, ... replaced by the values given.
std::string fill(std::string text, const std::vector<std::string>& values) {
    // Marks are replaced from the last value down, so that "%10" is replaced before the pass for
    // "%1" could match its first two characters; only the first occurrence of each mark is
    // replaced. For example, fill("%1 op %2", {"A", "B"}) first gives "%1 op B", then "A op B".
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// The three columns in the order of the track, machine and patterns headers, used both by the open
// list and by the save list.
std::vector<std::string> trackColumns(const disk::TrackListing& t) {
    return {std::to_string(t.track), machineName(t.machine), std::to_string(t.patterns)};
}

} // namespace

Outcome SendFileDocument::openDiskTrack(const std::string& dir, const std::string& name,
                                        const disk::DiskRead& read) {
    const auto& s = m_state.sendFile;
    // A read without a disk carries the problem that stopped it, which is reported in the
    // knitter's terms.
    if (!read.disk) {
        refuseDisk(name, *read.problem);
        return Outcome::Refused;
    }
    // Each note from the read is shown on its own, with the disk's name in front, before any track
    // is listed.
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
        // The overlap header is added only when some track overlaps, and then every line gets that
        // column (an empty one where a track has no overlap), so lines and headers keep the same
        // width.
        if (overlapping) request.headers.push_back(tr(texts::kOverlapsColumn));
        const auto& origin = s.diskOrigin();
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
            // The line is preselected only when disk path, track number and machine all match the
            // send file's origin, so the same track number on the other machine is not selected.
            if (origin && origin->path == path && origin->track == tracks[i].track &&
                tracks[i].machine == s.memImage().machine())
                request.current = static_cast<int>(i);
        }
        const DiskTracksResult chosen = m_dialogs.DiskTracks(request);
        // The cancel is kept in the dialog slice, where callers such as the save question read it.
        m_state.dialog.Cancelled = chosen.Cancelled;
        if (chosen.Cancelled) return Outcome::Cancelled;
        // A returned line that is not in the list is refused rather than indexed.
        if (chosen.line < 0 || static_cast<std::size_t>(chosen.line) >= tracks.size())
            return Outcome::Refused;
        line = static_cast<std::size_t>(chosen.line);
    }
    const disk::TrackListing& track = tracks[line];
    const disk::TrackMemory memory = disk::trackMemory(*read.disk, track.machine, track.track);
    if (memory.problem) {
        refuseDisk(name, *memory.problem);
        return Outcome::Refused;
    }
    // The origin keeps the folder, the name and the disk's path, kind and track, so that
    // "Op&slaan" can later write this track back.
    return takeOpened(memory.bytes, SendFileOrigin::track(dir, name, {path, read.kind, track.track}));
}

bool SendFileDocument::writeTrack(disk::Disk& d, disk::DiskFileKind kind, const std::string& path,
                                  const std::string& name, int track) {
    const auto& image = m_state.sendFile.memImage();
    m_prompter.setBusy(true);
    const auto problem =
        disk::writeTrackAt(path, d, kind, image.machine(), track, image.memoryBytes(), m_files, m_folders);
    // Busy is cleared before any refusal is shown, whether the write failed or not.
    m_prompter.setBusy(false);
    if (problem) {
        refuseDisk(name, *problem);
        return false;
    }
    return true;
}

int SendFileDocument::chooseTrackToSave(const disk::Disk& target, const std::string& path,
                                        const std::string& name) {
    const Machine machine = m_state.sendFile.memImage().machine();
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
            // The first occupant fills the machine and patterns columns, but its own track number
            // may belong to the other machine, so the column is set back to `t`.
            columns = trackColumns(used.front());
            columns.front() = std::to_string(t);
            columns.push_back(tr(texts::kTrackUsed));
        }
        request.lines.push_back(columns);
    }
    const auto& origin = m_state.sendFile.diskOrigin();
    // The origin's track is preselected only when it is on this same disk and valid for the
    // memory's machine; otherwise the first free track is, and with no free track nothing is
    // preselected.
    if (origin && origin->path == path && disk::validTrack(machine, origin->track))
        request.current = origin->track - 1;
    else if (firstFree >= 0)
        request.current = firstFree;
    for (;;) {
        const DiskTracksResult chosen = m_dialogs.DiskTracks(request);
        m_state.dialog.Cancelled = chosen.Cancelled;
        // 0 means no track, since tracks count from 1; a cancel and a line outside the list both
        // end here.
        if (chosen.Cancelled || chosen.line < 0 || chosen.line >= count) return 0;
        const int track = chosen.line + 1;
        // The chosen line stays selected, so after a No the list comes back on it.
        request.current = chosen.line;
        const auto used = disk::trackOccupants(target, machine, track);
        if (used.empty()) return track;
        std::string lines;
        for (const auto& t : used)
            lines += (lines.empty() ? "" : "\r") +
                     fill(tr(texts::kTrackInUseLine),
                          {std::to_string(t.track), machineName(t.machine), std::to_string(t.patterns)});
        if (askYesNo(m_prompter, fill(tr(texts::kAskOverwriteTrack), {std::to_string(track), name, lines}),
                     Answer::No) == Answer::Yes)
            return track;
    }
}

Outcome SendFileDocument::saveIntoDisk(const std::string& dir, const std::string& name) {
    const std::string path = joinPath(dir, name);
    // An existing disk is read first, and written into only when it could
    // be read whole; a new one starts blank, of the kind its name says.
    disk::Disk target;
    // A new disk takes the kind its name gives, else Img; an existing disk's kind replaces this
    // below.
    disk::DiskFileKind kind = disk::newKindOfName(name).value_or(disk::DiskFileKind::Img);
    m_prompter.setBusy(true);
    const disk::SourceRead there = disk::readSource(path, m_files, m_folders);
    m_prompter.setBusy(false);
    // A path that exists as a folder is treated as an existing disk even when it could not be read
    // as a source.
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
    const int track = chooseTrackToSave(target, path, name);
    if (track == 0) {
        // Nothing was written: for the save question, as a cancelled chooser.
        m_state.chooser.ChosenFile.clear();
        return Outcome::Cancelled;
    }
    if (!writeTrack(target, kind, path, name, track)) return Outcome::Failed;
    // The new origin makes later saves write into this track of this disk.
    m_state.sendFile.saved(SendFileOrigin::track(dir, name, {path, kind, track}));
    return Outcome::Done;
}

} // namespace lorvan
