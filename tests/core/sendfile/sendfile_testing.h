#pragma once
// Shared pieces of the send-file tests: a hex diff for image bytes, byte
// files in memory, and a harness that wires the commands to scripted
// doubles over a fresh application state holding an empty image.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/controllers.h"
#include "app/menu_enabling.h"
#include "ports/files.h"
#include "sendfile/mem_image.h"
#include "state/globals.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"

namespace lorvan::test {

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

// The commands over a fresh state with an empty image.
struct Harness {
    Globals g;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemoryFiles files;
    MemoryPictures pictures;
    FakeMainView view;
    Controllers controllers{g, prompter, dialogs, pictures, files, view};
    SendFileCommands& cmd = controllers.sendFile;
    MemoryClipboard clipboard;
    MenuOpening menus{{g.sendFile, g.clip}, controllers.document, clipboard};

    Harness() {
        makeEmptyImage(image());
        g.sendFile.PatDirectory = ReadDirectory(image());
        g.view.Zoom = 4;
    }

    sendfile::MemImage& image() { return g.sendFile.memImage; }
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
    const sendfile::PatDirectoryT& dir() const { return g.sendFile.PatDirectory; }

    // A pattern on screen, as opened from a pattern file.
    void loadPattern(const PatternGrid& grid, Rgb back = PaletteColor(15), Rgb draw = PaletteColor(0)) {
        auto& p = g.pattern;
        p.replace(grid, PatternName{"TEST.BPT", CaptionForm::Plain, "test.bpt", p.PatDir()},
                  OpenPattern::Changed::AsBefore);
        p.BackColor = back;
        p.DrawColor = draw;
        p.SourcePatNo = 0;
    }
};

} // namespace lorvan::test
