#pragma once
// The knitting guide: the passes of the pattern on show, stepped through by
// the knitter at the machine (a key, a click or a foot pedal that types a
// key), one pass at a time, back, or to a row typed in. Where the knitter
// is stays in the settings for the pattern, and opening the guide again for
// the same drawing offers to go on there ("Verder bij toer 137?").
#include "knit/needles.h"
#include "knit/resume_store.h"
#include "knit/row_sequence.h"
#include "knit/technique.h"
#include "model/pattern_grid.h"
#include "ports/prompter.h"
#include "ports/settings_store.h"

namespace lorvan {

class KnittingGuide {
  public:
    KnittingGuide(SettingsStore& store, Prompter& prompter) : m_store(store), m_prompter(prompter) {}

    // Opens the guide for a pattern as the knitted view shows it; offers to
    // go on where the knitter stopped when a place is kept for it.
    void open(const PatternGrid& pattern, Rgb BackColor, const knit::TechniqueSettings& settings,
              const knit::NeedleRange& needles, int repeats);

    // Each returns false (and changes nothing) at the end, the start, or for
    // a row the piece does not have.
    bool stepForward();
    bool stepBack();
    bool jumpToRow(int row);

    const knit::RowSequence& sequence() const { return m_sequence; }
    int step() const { return m_step; }
    const knit::RowStep* current() const;
    // The row of the piece shown for the current pass: a plain row of the
    // knit carriage shows the row before it.
    int row() const { return rowOfStep(m_step); }
    int rows() const { return m_sequence.repeats * m_sequence.patternRows; }

  private:
    int rowOfStep(int step) const;
    bool moveTo(int step);

    SettingsStore& m_store;
    Prompter& m_prompter;
    PatternGrid m_pattern;
    knit::RowSequence m_sequence;
    int m_step = 0;
};

} // namespace lorvan
