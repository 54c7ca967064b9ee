#pragma once
// The steps back and forward through the drawing on the open pattern.
//
// A step is what one stroke changed: a press of a drawing tool and what it
// drew until the release, a fill, a text or a clip set down. A step keeps only
// the smallest rectangle of stitches holding every stitch it changed, as it
// was before and after, so a pencil stroke costs a few bytes and a fill of a
// whole 200 x 400 pattern 640 KB (4 bytes a stitch, twice).
//
// Memory is bounded: the steps back and forward together keep at most
// kUndoHistoryBytes of stitches and kMaxUndoSteps steps; the oldest steps go
// first. That is 50 fills of the largest pattern, or thousands of strokes.
// The latest step is always kept, however large.
//
// Every state of the pattern the history can reach has a number (its
// revision), so that a pattern brought back by steps to the revision last
// written to its file is known to hold nothing unsaved.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "model/pattern_grid.h"

namespace lorvan {

inline constexpr std::size_t kUndoHistoryBytes = 32u * 1024u * 1024u;
inline constexpr std::size_t kMaxUndoSteps = 1000;

class UndoHistory {
  public:
    // The stitches one step changed, before and after.
    struct Step {
        int gridWidth = 0, gridHeight = 0; // the pattern's size the step belongs to
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<Rgb> before, after;
        std::uint64_t from = 0, to = 0; // the revisions before and after
        std::size_t bytes() const { return (before.size() + after.size()) * sizeof(Rgb) + sizeof(Step); }
    };

    bool canGoBack() const { return !m_back.empty(); }
    bool canGoForward() const { return !m_forward.empty(); }
    std::size_t backSteps() const { return m_back.size(); }
    std::size_t forwardSteps() const { return m_forward.size(); }
    std::size_t bytes() const { return m_bytes; }
    std::uint64_t revision() const { return m_revision; }

    // Forgets every step; the pattern as it is gets a revision of its own.
    void clear() {
        m_back.clear();
        m_forward.clear();
        m_bytes = 0;
        m_revision = ++m_lastRevision;
    }

    // A stroke changed `before` into `after` (same size): keeps it as the
    // latest step back, and forgets the steps forward. A stroke that changed
    // no stitch (a fill on its own colour) is a step all the same: it was
    // something the knitter did.
    void record(const PatternGrid& before, const PatternGrid& after) {
        dropForward();
        Step step;
        step.gridWidth = after.width();
        step.gridHeight = after.height();
        int left = after.width(), top = after.height(), right = -1, bottom = -1;
        for (int y = 0; y < after.height(); ++y) {
            const Rgb* a = after.row(y);
            const Rgb* b = before.row(y);
            for (int x = 0; x < after.width(); ++x)
                if (a[x] != b[x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        }
        if (right >= 0) {
            step.x = left;
            step.y = top;
            step.width = right - left + 1;
            step.height = bottom - top + 1;
            step.before = cut(before, step);
            step.after = cut(after, step);
        }
        step.from = m_revision;
        step.to = m_revision = ++m_lastRevision;
        m_bytes += step.bytes();
        m_back.push_back(std::move(step));
        trim();
    }

    // One step back: its stitches as they were are put into `grid` (and
    // `shadow`, a copy kept in step with it). False when there is none.
    bool back(PatternGrid& grid, PatternGrid& shadow) {
        if (m_back.empty()) return false;
        Step step = std::move(m_back.back());
        m_back.pop_back();
        paste(grid, step, step.before);
        paste(shadow, step, step.before);
        m_revision = step.from;
        m_forward.push_back(std::move(step));
        return true;
    }
    // One step forward again, after steps back.
    bool forward(PatternGrid& grid, PatternGrid& shadow) {
        if (m_forward.empty()) return false;
        Step step = std::move(m_forward.back());
        m_forward.pop_back();
        paste(grid, step, step.after);
        paste(shadow, step, step.after);
        m_revision = step.to;
        m_back.push_back(std::move(step));
        return true;
    }

  private:
    static std::vector<Rgb> cut(const PatternGrid& grid, const Step& s) {
        std::vector<Rgb> out;
        out.reserve(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height));
        for (int y = s.y; y < s.y + s.height; ++y)
            out.insert(out.end(), grid.row(y) + s.x, grid.row(y) + s.x + s.width);
        return out;
    }
    // A step is only ever put back into a pattern of its own size.
    static void paste(PatternGrid& grid, const Step& s, const std::vector<Rgb>& pixels) {
        if (grid.width() != s.gridWidth || grid.height() != s.gridHeight) return;
        std::size_t i = 0;
        for (int y = s.y; y < s.y + s.height; ++y)
            for (int x = s.x; x < s.x + s.width; ++x)
                grid.set(x, y, pixels[i++]);
    }
    void dropForward() {
        for (const Step& s : m_forward)
            m_bytes -= s.bytes();
        m_forward.clear();
    }
    // The oldest steps back go first; the steps forward are the knitter's
    // most recent undoing and stay.
    void trim() {
        while (m_back.size() > 1 &&
               (m_bytes > kUndoHistoryBytes || m_back.size() + m_forward.size() > kMaxUndoSteps)) {
            m_bytes -= m_back.front().bytes();
            m_back.pop_front();
        }
    }

    std::deque<Step> m_back;
    std::vector<Step> m_forward;
    std::size_t m_bytes = 0;
    std::uint64_t m_revision = 0;
    std::uint64_t m_lastRevision = 0;
};

} // namespace lorvan
