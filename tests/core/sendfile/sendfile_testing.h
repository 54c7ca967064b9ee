#pragma once
// Shared pieces of the send-file tests: a hex diff for image bytes, byte
// files in memory, and a harness that wires the commands to scripted
// doubles over a fresh application state holding an empty image.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/controllers.h"
#include "app/menu_enabling.h"
#include "ports/disk_folder.h"
#include "ports/files.h"
#include "sendfile/mem_image.h"
#include "sendfile/placement.h"
#include "state/globals.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"

namespace lorvan::test {

// Places `grid`, white its main yarn, into `image` as a new pattern (in
// colour passes where it has more colours, and also where it leaves the
// memory nearly full) and returns its number.
inline int place(sendfile::MemImage& image, const PatternGrid& grid) {
    using namespace sendfile;
    const Rgb back = PaletteColor(15);
    PlacementRequest r;
    r.BackColor = back;
    r.answers.colourPasses = true;
    r.answers.nearlyFull = true;
    const Placement p = planPlacement(image, ReadDirectory(image), grid, r);
    EXPECT_EQ(p.kind, Placement::Kind::Place) << (p.refusal ? p.refusal->text : "");
    const PatDirectoryT dir = applyPlacement(image, grid, back, p).directory;
    return dir[static_cast<std::size_t>(p.ChosenPatNo - kFirstPatternNumber)].Number;
}

inline std::string hex2(int v) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
    return buf;
}

// Bytes written as hex text, "01 20 06".
inline std::vector<int> parseHex(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        out.push_back(std::stoi(word, nullptr, 16));
    return out;
}

// Compares the image, from `offset` in the direction `step` (+1 upward, -1
// downward as blocks are laid out), with the expected bytes; a mismatch
// lists every differing byte as offset: expected / actual.
inline ::testing::AssertionResult imageHas(const sendfile::MemImage& image, long offset, int step,
                                           const std::vector<int>& expected) {
    std::string diff;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const long o = offset + step * static_cast<long>(i);
        const int actual = image.GetMemByte(o);
        if (actual != expected[i]) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "  %5ld (0x%04lX): expected %s, got %s\n", o, o,
                          hex2(expected[i]).c_str(), hex2(actual).c_str());
            diff += buf;
        }
    }
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "image bytes differ:\n" << diff;
}
inline ::testing::AssertionResult imageHas(const sendfile::MemImage& image, long offset,
                                           const std::string& hexUpward) {
    return imageHas(image, offset, +1, parseHex(hexUpward));
}

// Every byte that differs between two images, as a hex diff.
inline ::testing::AssertionResult sameImage(const sendfile::MemImage& expected,
                                            const sendfile::MemImage& actual) {
    std::string diff;
    int shown = 0;
    int differing = 0;
    for (long o = 0; o < sendfile::kMemImageSize; ++o) {
        if (expected.GetMemByte(o) == actual.GetMemByte(o)) continue;
        ++differing;
        if (shown++ < 40) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "  %5ld (0x%04lX): expected %s, got %s\n", o, o,
                          hex2(expected.GetMemByte(o)).c_str(), hex2(actual.GetMemByte(o)).c_str());
            diff += buf;
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " bytes differ:\n" << diff;
}

// Whole files in memory; reads and writes can be made to fail.
class MemoryFiles : public ByteFiles {
  public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    bool failWrites = false;
    std::vector<std::string> written; // paths, in order

    std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, std::string& error) override {
        auto it = files.find(path);
        if (it == files.end()) {
            error = "bestand niet gevonden";
            return std::nullopt;
        }
        return it->second;
    }
    bool writeAll(const std::string& path, const std::vector<std::uint8_t>& data,
                  std::string& error) override {
        if (failWrites) {
            error = "schijf vol";
            return false;
        }
        files[path] = data;
        written.push_back(path);
        return true;
    }
};

// Folders of sector files in memory, beside the whole files of a
// MemoryFiles: a path is a folder when it is a key of `folders`.
class MemoryDiskFolders : public DiskFolders {
  public:
    using Folder = std::map<std::string, std::vector<std::uint8_t>>;
    explicit MemoryDiskFolders(MemoryFiles& files) : m_files(files) {}
    std::map<std::string, Folder> folders;
    std::string failWrite;            // a file name whose write fails, in any folder
    std::vector<std::string> written; // "path/name", in order

    bool exists(const std::string& path) override {
        return folders.count(path) > 0 || m_files.files.count(path) > 0;
    }
    bool isFolder(const std::string& path) override { return folders.count(path) > 0; }
    std::unique_ptr<DiskFolder> folder(const std::string& path) override {
        return std::make_unique<One>(*this, path);
    }

  private:
    class One : public DiskFolder {
      public:
        One(MemoryDiskFolders& all, std::string path) : m_all(all), m_path(std::move(path)) {}
        std::optional<std::vector<std::string>> fileNames(std::string& error) override {
            auto it = m_all.folders.find(m_path);
            if (it == m_all.folders.end()) {
                error = "map niet gevonden";
                return std::nullopt;
            }
            std::vector<std::string> names;
            for (const auto& [name, bytes] : it->second)
                names.push_back(name);
            return names;
        }
        std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::size_t limit,
                                                      std::string& error) override {
            auto& folder = m_all.folders[m_path];
            auto it = folder.find(name);
            if (it == folder.end()) {
                error = "bestand niet gevonden";
                return std::nullopt;
            }
            auto bytes = it->second;
            if (bytes.size() > limit + 1) bytes.resize(limit + 1);
            return bytes;
        }
        // A write of `failWrite` fails, also of the new file written beside
        // it under the name with ".new" added; `written` names the files given
        // new bytes, once they are in place.
        bool write(const std::string& name, const std::vector<std::uint8_t>& bytes,
                   std::string& error) override {
            if (!m_all.failWrite.empty() && (name == m_all.failWrite || name == m_all.failWrite + ".new")) {
                error = "schijf vol";
                return false;
            }
            m_all.folders[m_path][name] = bytes;
            if (!staged(name)) m_all.written.push_back(m_path + "/" + name);
            return true;
        }
        bool rename(const std::string& from, const std::string& to, std::string& error) override {
            auto& folder = m_all.folders[m_path];
            const auto it = folder.find(from);
            if (it == folder.end()) {
                error = "bestand niet gevonden";
                return false;
            }
            folder[to] = it->second;
            folder.erase(from);
            if (from == to + ".new") m_all.written.push_back(m_path + "/" + to);
            return true;
        }
        bool remove(const std::string& name, std::string&) override {
            m_all.folders[m_path].erase(name);
            return true;
        }

      private:
        static bool staged(const std::string& name) {
            return name.size() > 4 && name.compare(name.size() - 4, 4, ".new") == 0;
        }
        MemoryDiskFolders& m_all;
        std::string m_path;
    };
    MemoryFiles& m_files;
};

// The commands over a fresh state with an empty image.
struct Harness {
    Globals g;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemoryFiles files;
    MemoryDiskFolders diskFolders{files};
    MemoryPictures pictures;
    FakeMainView view;
    Controllers controllers{g, prompter, dialogs, pictures, files, view, &diskFolders};
    SendFileDocument& doc = controllers.sendFile;
    StoredPatternCommands& stored = controllers.storedPatterns;
    MemoCommands& memo = controllers.memo;
    MemoryClipboard clipboard;
    MenuOpening menus{{g.sendFile, g.clip}, controllers.document, clipboard};

    Harness() {
        poke([](sendfile::MemImage& m) { makeEmptyImage(m); });
        g.view.Zoom = 4;
    }

    const sendfile::MemImage& image() const { return g.sendFile.memImage(); }
    // Set-up: bytes of the memory changed as a damaged file or the machine
    // would leave them; the send file's name and changed flag stay.
    template <class Change> void poke(Change change) {
        sendfile::MemImage m = g.sendFile.memImage();
        change(m);
        g.sendFile.replace(std::move(m), g.sendFile.origin(), g.sendFile.SendFileChanged());
    }
    // The colour chooser's answers, in the order it is asked.
    void answerPalet(std::initializer_list<Rgb> colours) {
        for (Rgb c : colours)
            dialogs.paletResults.push_back(c);
    }
    // The captions the colour chooser was shown under, in order.
    std::vector<std::string> paletCaptions() const {
        std::vector<std::string> out;
        for (const auto& r : dialogs.paletRequests)
            out.push_back(r.caption);
        return out;
    }
    const sendfile::PatDirectoryT& dir() const { return g.sendFile.PatDirectory(); }

    // A pattern on screen, as opened from a pattern file.
    void loadPattern(const PatternGrid& grid, Rgb back = PaletteColor(15), Rgb draw = PaletteColor(0)) {
        auto& p = g.pattern;
        p.replace(grid, PatternName{"TEST.BPT", CaptionForm::Plain, "test.bpt", p.PatDir()},
                  OpenPattern::Changed::AsBefore);
        p.BackColor = back;
        p.DrawColor = draw;
    }
};

} // namespace lorvan::test
