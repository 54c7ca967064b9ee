/*
 * Steps a knitter through the passes built from a pattern, one at a time, and keeps the current
 * step in the settings store so that a later open can resume there. `open` builds the sequence,
 * looks up the kept place and asks before resuming. `moveTo` is the one path that changes the step
 * and saves the place, and the step, back and jump methods go through it. `rowOfStep` gives each
 * step the row of the nearest step at or before it that has a positive row.
 */
#include "app/knitting_guide.h"

#include "app/texts.h"
#include "common/text_format.h"
#include "common/translate.h"

namespace lorvan {

void KnittingGuide::open(const PatternGrid& pattern, Rgb BackColor, const knit::TechniqueSettings& settings,
                         const knit::NeedleRange& needles, int repeats) {
    m_pattern = pattern;
    m_sequence = knit::rowSequence(pattern, BackColor, settings, needles, repeats);
    m_step = 0;
    const auto place = knit::loadPlace(m_store, pattern);
    if (!place || m_sequence.steps.empty() || place->row > rows()) return;
    // The same pass when the knitting is set as before, else the row's first.
    int step = place->step;
    // A kept step past the end, or one that now falls on another row, is replaced by the first
    // step of the kept row.
    if (step >= static_cast<int>(m_sequence.steps.size()) || rowOfStep(step) != place->row)
        step = knit::stepOfRow(m_sequence, place->row);
    // A step of zero or less leaves the guide at the start without asking.
    if (step <= 0) return;
    const std::string question =
        tr(texts::kResumeAtRow) + std::to_string(place->row) + tr(texts::kResumeAtRowEnd);
    if (askYesNo(m_prompter, question, Answer::Yes) == Answer::Yes)
        m_step = step;
    else
        knit::forgetPlace(m_store, m_pattern);
}

const knit::RowStep* KnittingGuide::current() const {
    if (m_sequence.steps.empty()) return nullptr;
    return &m_sequence.steps[static_cast<std::size_t>(m_step)];
}

int KnittingGuide::rowOfStep(int step) const {
    // Steps whose row is zero or less show the row of an earlier step; if no earlier step has a
    // positive row, the result is row 1.
    for (int i = step; i >= 0; --i) {
        const int row = m_sequence.steps[static_cast<std::size_t>(i)].row;
        if (row > 0) return row;
    }
    return 1;
}

bool KnittingGuide::moveTo(int step) {
    if (step < 0 || step >= static_cast<int>(m_sequence.steps.size()) || step == m_step) return false;
    m_step = step;
    knit::savePlace(m_store, m_pattern, {m_step, row()});
    return true;
}

bool KnittingGuide::stepForward() {
    return moveTo(m_step + 1);
}

bool KnittingGuide::stepBack() {
    return moveTo(m_step - 1);
}

bool KnittingGuide::jumpToRow(int row) {
    if (row < 1 || row > rows()) return false;
    const int step = knit::stepOfRow(m_sequence, row);
    // If the row's step is already the current one, this counts as success without saving again.
    return step >= 0 && (step == m_step || moveTo(step));
}

} // namespace lorvan
