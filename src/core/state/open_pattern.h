#pragma once
// The open pattern: its stitches, the steps back and forward through the
// drawing on it, what it is called and where its file is, and whether it has
// unsaved changes. Its size and the caption above the 1:1 picture are read
// from what it holds, so they cannot disagree with the stitches. Another
// pattern comes on show through `replace` only.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "common/text_format.h"
#include "model/pattern_grid.h"
#include "pattern/texts.h"
#include "state/undo_history.h"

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
// file chooser starts. A pattern that is kept in the send file's memory, as
// taken out of it or placed into it, has the number the memory keeps it
// under (901 for the first slot); any other name has none, so the pattern
// that gets one no longer belongs to the memory.
struct PatternName {
    PatternName() = default;
    PatternName(std::string title_, CaptionForm caption_ = CaptionForm::Plain, std::string fileName_ = {},
                std::string dir_ = {})
        : title(std::move(title_)), caption(caption_), fileName(std::move(fileName_)), dir(std::move(dir_)) {}

    // The name of stored pattern `number` (901, 902, ...), shown as
    // `title` in the send file's caption form, with no file of its own.
    static PatternName stored(std::string title, int number, std::string dir) {
        PatternName name(std::move(title), CaptionForm::SendFile, {}, std::move(dir));
        name.storedNumber = number;
        return name;
    }

    std::string title;
    CaptionForm caption = CaptionForm::Plain;
    std::string fileName;
    std::string dir;
    int storedNumber = 0; // `SourcePatNo`: 0 when not kept in the memory
};

class OpenPattern {
  public:
    // Whether a replacement counts as an unsaved change.
    enum class Changed { No, Yes, AsBefore };

    // The facts, under the names the handlers have always used.
    const PatternGrid& Pattern() const { return m_grid; }
    // The pattern as it was when the drawing last began: when the last
    // stroke ended, or when the drawing was last left (`SaveUndo`).
    const PatternGrid& EditBak() const { return m_base; }
    bool PatLoaded() const { return m_loaded; }
    bool PatChanged() const { return m_changed; }
    std::int16_t PatWidth() const { return static_cast<std::int16_t>(m_grid.width()); }
    std::int16_t PatHeight() const { return static_cast<std::int16_t>(m_grid.height()); }
    const std::string& PatFileName() const { return m_name.fileName; }
    const std::string& PatDir() const { return m_name.dir; }
    const std::string& PatTitle() const { return m_name.title; }
    const PatternName& name() const { return m_name; }
    // The number of the stored pattern it is, 0 when it is none.
    int SourcePatNo() const { return m_loaded ? m_name.storedNumber : 0; }
    // "&Herstel" is offered: there is a stroke to take back.
    bool canUndo() const { return m_strokeOpen || m_history.canGoBack(); }
    // "&Opnieuw" is offered: strokes were taken back and none drawn since.
    bool canRedo() const { return !m_strokeOpen && m_history.canGoForward(); }
    const UndoHistory& history() const { return m_history; }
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

    // Puts `grid` on show under `name`. The steps through the drawing on the
    // pattern before are forgotten: taking back the first strokes on it goes
    // back to it, never into a pattern of another size.
    void replace(PatternGrid grid, PatternName name, Changed changed) {
        m_grid = std::move(grid);
        m_base = m_grid;
        m_strokeOpen = false;
        m_history.clear();
        m_loaded = true;
        m_name = std::move(name);
        if (changed != Changed::AsBefore) m_changed = changed == Changed::Yes;
        m_savedRevision = m_changed ? kNoRevision : m_history.revision();
        if (changed == Changed::No) ++m_arrivals;
        m_revision = nextRevision();
    }
    // How many patterns came on show as they are (opened, new, out of the
    // send file): tells another pattern from the same one edited or cropped.
    unsigned arrivals() const { return m_arrivals; }

    // The stitches for drawing in place; the size changes through `replace`.
    // Every hand-out counts as a change of the stitches (see `revision`).
    PatternGrid& editableGrid() {
        m_revision = nextRevision();
        return m_grid;
    }
    // Changes whenever the stitches on show may have changed (another
    // pattern, a drawing operation, a step back or forward), so a view can
    // tell whether to draw again without comparing every stitch.
    std::uint64_t revision() const { return m_revision; }
    // After a drawing operation changed stitches: unsaved, and the stroke
    // under way can be taken back.
    void markEdited() {
        m_changed = true;
        m_strokeOpen = true;
    }
    // The stroke under way is over (the button released): it becomes one
    // step back.
    void endStroke() {
        if (!m_strokeOpen) return;
        m_history.record(m_base, m_grid);
        m_base = m_grid;
        m_strokeOpen = false;
    }
    // `SaveUndo`: the drawing is left. The stroke under way ends, and
    // `EditBak` is the pattern as it is now. Stitches changed other than by
    // drawing (a pattern read into place) cannot be stepped through: the
    // steps before them are forgotten.
    void takeUndoCopy() {
        if (!m_loaded) return;
        endStroke();
        if (m_base == m_grid) return;
        m_base = m_grid;
        m_history.clear();
        m_savedRevision = m_changed ? kNoRevision : m_history.revision();
    }
    // "&Herstel" (Ctrl+Z): one stroke back. The pattern has unsaved changes
    // unless that brings back the pattern as last saved.
    void undo() {
        endStroke();
        m_revision = nextRevision();
        if (m_history.back(m_grid, m_base)) m_changed = m_history.revision() != m_savedRevision;
    }
    // "&Opnieuw" (Ctrl+Y): the stroke last taken back is drawn again.
    void redo() {
        if (m_strokeOpen) return;
        m_revision = nextRevision();
        if (m_history.forward(m_grid, m_base)) m_changed = m_history.revision() != m_savedRevision;
    }
    void rename(PatternName name) { m_name = std::move(name); }
    // The pattern is kept in the send file's memory under another number,
    // or with 0 no longer; its title stays.
    void renumber(int storedNumber) { m_name.storedNumber = storedNumber; }
    // The pattern was written to its file, or stored where it is kept as
    // it is now (the send file).
    void markSaved() {
        endStroke();
        m_changed = false;
        m_savedRevision = m_history.revision();
    }
    // As at start-up: no pattern, nothing to save, no directory chosen.
    void close() {
        m_loaded = false;
        m_changed = false;
        m_strokeOpen = false;
        m_history.clear();
        m_name.dir.clear();
    }

  private:
    static constexpr std::uint64_t kNoRevision = ~std::uint64_t{0};

    PatternGrid m_grid;
    PatternGrid m_base; // the stitches before the stroke under way
    UndoHistory m_history;
    std::uint64_t m_savedRevision = kNoRevision; // the revision in the file
    bool m_loaded = false;
    bool m_changed = false;
    unsigned m_arrivals = 0;
    // A new number for each change, never handed out twice in the program's
    // life: a pattern put back as it was (a copy of the state restored)
    // keeps its own, older number, which no later change can repeat.
    static std::uint64_t nextRevision() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }
    std::uint64_t m_revision = nextRevision();
    bool m_strokeOpen = false;
    PatternName m_name;
};

} // namespace lorvan
