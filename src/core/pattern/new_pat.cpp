/*
 * Reads the two numbers of the new-pattern dialog and checks them in order, stitches first, so a
 * bad stitch count is reported before the rows are looked at.
 */
#include "pattern/new_pat.h"

#include "pattern/texts.h"

namespace lorvan::pattern {

int leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        // Digits after the value reaches 100000 are dropped, which keeps the long from
        // overflowing; "1234567" reads as 123456, still out of range.
        if (value < 100000) value = value * 10 + (text[i] - '0');
    }
    return any ? static_cast<int>(value) : 0;
}

bool newPatKeyAccepted(char key) {
    return (key >= '0' && key <= '9') || key == '\b';
}

NewPatCheck checkNewPat(const std::string& steken, const std::string& toeren, int toerenFocusCount) {
    NewPatCheck r;
    r.stitches = leadingNumber(steken);
    r.rows = leadingNumber(toeren);
    if (r.stitches < 2 || r.stitches > 200) {
        r.warning = texts::kStitchesRange;
        r.focus = NewPatFocus::Steken;
        return r;
    }
    if (r.rows < 2 || r.rows > 400) {
        if (toerenFocusCount > 0) r.warning = texts::kRowsRange;
        r.focus = NewPatFocus::Toeren;
        return r;
    }
    // An odd count fails here: 7 rows gives 2 * 3 = 6.
    if (r.rows != 2 * (r.rows / 2)) {
        r.warning = texts::kRowsEven;
        r.focus = NewPatFocus::Toeren;
        return r;
    }
    r.accepted = true;
    return r;
}

} // namespace lorvan::pattern
