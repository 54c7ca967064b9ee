#pragma once
// The open pattern: its stitches, the undo copy, what it is called and where
// its file is, and whether it has unsaved changes. Its size and the caption
// above the 1:1 picture are read from what it holds, so they cannot disagree
// with the stitches. Another pattern comes on show through `replace` only.
#include <cstdint>
#include <string>
#include <utility>

#include "common/text_format.h"
#include "model/pattern_grid.h"
#include "pattern/texts.h"

namespace lorvan {

// How the caption joins the title and the size. The three forms are what the
// knitter has always seen after the different commands: one blank before the
// opening parenthesis and one before the closing one ("Naamloos ( 60 x 80 )"),
// two blanks before it after "Ops&laan als" ("A.BPT  ( 60 x 80 )"), and none
// before the closing one for a pattern of the send file
// ("Patroon 905 ( 24 x 60)").
enum class CaptionForm { Plain, SavedAs, SendFile };

// What the pattern is called and where it is kept. An empty file name means
// it has no file yet ("Op&slaan" asks for one); `dir` is then only where the
// file chooser starts.
struct PatternName {
    PatternName() = default;
    PatternName(std::string title_, CaptionForm caption_ = CaptionForm::Plain, std::string fileName_ = {},
                std::string dir_ = {})
        : title(std::move(title_)), caption(caption_), fileName(std::move(fileName_)), dir(std::move(dir_)) {}

    std::string title;
    CaptionForm caption = CaptionForm::Plain;
    std::string fileName;
    std::string dir;
};

class OpenPattern {
  public:
    // Whether a replacement counts as an unsaved change.
    enum class Changed { No, Yes, AsBefore };

    // The facts, under the names the handlers have always used.
    const PatternGrid& Pattern() const { return m_grid; }
    const PatternGrid& EditBak() const { return m_undo; }
    bool PatLoaded() const { return m_loaded; }
    bool PatChanged() const { return m_changed; }
    std::int16_t PatWidth() const { return static_cast<std::int16_t>(m_grid.width()); }
    std::int16_t PatHeight() const { return static_cast<std::int16_t>(m_grid.height()); }
    const std::string& PatFileName() const { return m_name.fileName; }
    const std::string& PatDir() const { return m_name.dir; }
    const std::string& PatTitle() const { return m_name.title; }
    const PatternName& name() const { return m_name; }
    // "&Herstel" is offered: the stitches changed since the undo copy.
    bool HerstelEnabled() const { return m_undoOffered; }
    // The text of `Patternlabel`, untranslated when no pattern is open.
    std::string label() const {
        if (!m_loaded) return texts::kNoPattern;
        const std::string size = "(" + Str(PatWidth()) + " x" + Str(PatHeight());
        switch (m_name.caption) {
        case CaptionForm::SavedAs:
            return m_name.title + "  " + size + " )";
        case CaptionForm::SendFile:
            return m_name.title + " " + size + ")";
        case CaptionForm::Plain:
            break;
        }
        return m_name.title + " " + size + " )";
    }

    // Puts `grid` on show under `name`. The undo copy becomes the new
    // pattern and "&Herstel" is not offered: undoing the first strokes on it
    // goes back to it, never into a pattern of another size.
    void replace(PatternGrid grid, PatternName name, Changed changed) {
        m_grid = std::move(grid);
        m_undo = m_grid;
        m_undoOffered = false;
        m_loaded = true;
        m_name = std::move(name);
        if (changed != Changed::AsBefore) m_changed = changed == Changed::Yes;
    }

    // The stitches for drawing in place; the size changes through `replace`.
    PatternGrid& editableGrid() { return m_grid; }
    // After a drawing operation: unsaved, and "&Herstel" offered.
    void markEdited() {
        m_changed = true;
        m_undoOffered = true;
    }
    // `SaveUndo`: the undo copy is taken of the stitches as they are now.
    void takeUndoCopy() {
        if (!m_loaded) return;
        m_undo = m_grid;
        m_undoOffered = false;
    }
    // "&Herstel": the undo copy comes back (it is kept for the next time).
    void undo() {
        if (m_undo.width() == m_grid.width() && m_undo.height() == m_grid.height()) m_grid = m_undo;
        m_undoOffered = false;
    }
    void rename(PatternName name) { m_name = std::move(name); }
    // The pattern was written to its file.
    void markSaved() { m_changed = false; }
    // As at start-up: no pattern, nothing to save, no directory chosen.
    void close() {
        m_loaded = false;
        m_changed = false;
        m_name.dir.clear();
    }

  private:
    PatternGrid m_grid;
    PatternGrid m_undo;
    bool m_loaded = false;
    bool m_changed = false;
    bool m_undoOffered = false;
    PatternName m_name;
};

} // namespace lorvan
