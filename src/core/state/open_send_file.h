#pragma once
// The open send file: the memory image, the directory read from it, where it
// came from (and where "Op&slaan" writes it), and whether it has unsaved
// changes. The directory is read here, whenever the memory changes, so it
// cannot disagree with the memory. Another memory comes through `replace`,
// a change to this one through `edit`, and a save is noted with `saved`.
#include <optional>
#include <string>
#include <utility>

#include "disk/disk_files.h"
#include "sendfile/mem_image.h"

namespace lorvan {

// Where the send file lives when it is one track of a disk (a disk file or a
// folder of sector files) rather than a file of its own. "Op&slaan" writes
// the memory back into that track, keeping every other sector and every ID
// of the disk as they are; a transfer to the machine can serve the rest of
// the disk around it.
struct SendFileDiskOrigin {
    std::string path;                                  // the disk file or folder: directory, "/", name
    disk::DiskFileKind kind = disk::DiskFileKind::Img; // the kind it is written back as
    int track = 0;                                     // the track, of the memory's machine
    bool operator==(const SendFileDiskOrigin&) const = default;
};

// Where the memory came from: no file yet (an empty name; `dir` is then only
// where the file chooser starts), a send file `name` in `dir`, or a track of
// the disk file or folder `name` in `dir`.
struct SendFileOrigin {
    std::string name;
    std::string dir;
    std::optional<SendFileDiskOrigin> disk;

    static SendFileOrigin none(std::string dir = {}) { return {{}, std::move(dir), std::nullopt}; }
    static SendFileOrigin file(std::string dir, std::string name) {
        return {std::move(name), std::move(dir), std::nullopt};
    }
    static SendFileOrigin track(std::string dir, std::string name, SendFileDiskOrigin disk) {
        return {std::move(name), std::move(dir), std::move(disk)};
    }
    bool operator==(const SendFileOrigin&) const = default;
};

class OpenSendFile {
  public:
    OpenSendFile() { m_directory = sendfile::ReadDirectory(m_image); }

    // The facts, under the names the handlers have always used.
    const sendfile::MemImage& memImage() const { return m_image; }
    const sendfile::PatDirectoryT& PatDirectory() const { return m_directory; }
    const std::string& SendFileName() const { return m_origin.name; }
    const std::string& SendFileDir() const { return m_origin.dir; }
    bool SendFileChanged() const { return m_changed; }
    const SendFileOrigin& origin() const { return m_origin; }
    // The disk and track the memory is kept in, when it is a track of one.
    const std::optional<SendFileDiskOrigin>& diskOrigin() const { return m_origin.disk; }

    // Another memory: a new one, one read from a file or a disk, one
    // received from the machine.
    void replace(sendfile::MemImage image, SendFileOrigin origin, bool changed) {
        m_image = std::move(image);
        m_directory = sendfile::ReadDirectory(m_image);
        m_origin = std::move(origin);
        m_changed = changed;
    }

    // A change to the memory (a pattern placed or removed, a memo digit
    // stepped): `change` is called with the memory and its result returned;
    // afterwards the directory is read again and the send file has unsaved
    // changes.
    template <class Change> decltype(auto) edit(Change&& change) {
        struct Edited {
            OpenSendFile& file;
            ~Edited() {
                file.m_directory = sendfile::ReadDirectory(file.m_image);
                file.m_changed = true;
            }
        } edited{*this};
        return std::forward<Change>(change)(m_image);
    }

    // The memory was written to `origin` as it is now.
    void saved(SendFileOrigin origin) {
        m_origin = std::move(origin);
        m_changed = false;
    }

  private:
    sendfile::MemImage m_image;
    sendfile::PatDirectoryT m_directory{};
    SendFileOrigin m_origin;
    bool m_changed = false;
};

} // namespace lorvan
