#pragma once
// The checks of the new-pattern dialog `NewPat`.
#include <string>

namespace lorvan::pattern {

enum class NewPatFocus { None, Steken, Toeren };

struct NewPatCheck {
    bool accepted = false;
    std::string warning; // empty: no message
    NewPatFocus focus = NewPatFocus::None;
    int stitches = 0;
    int rows = 0;
};

// The number at the start of a box's text (leading blanks skipped), 0 when
// there is none.
int leadingNumber(const std::string& text);

// Whether a key typed into either box is taken: digits and Backspace.
bool newPatKeyAccepted(char key);

// "OK": checks the two boxes in order. `toerenFocusCount` counts the times the
// rows box had the focus since the dialog opened; until it had it, a bad row
// count only moves the focus there.
NewPatCheck checkNewPat(const std::string& steken, const std::string& toeren, int toerenFocusCount);

} // namespace lorvan::pattern
