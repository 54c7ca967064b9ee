/*
 * Wraps Prompter::ask in one-call shorthands, each filling a Prompt with an icon, a button set and
 * a default answer, plus the program's title except where plainMessage is given another.
 */
#include "ports/prompter.h"

#include "common/text_format.h"

namespace lorvan {

Answer refuse(Prompter& p, const std::string& text) {
    return p.ask({Icon::Stop, Buttons::Ok, Answer::Ok, text, kAppTitle});
}

Answer warn(Prompter& p, const std::string& text) {
    return p.ask({Icon::Exclamation, Buttons::Ok, Answer::Ok, text, kAppTitle});
}

Answer inform(Prompter& p, const std::string& text) {
    return p.ask({Icon::Information, Buttons::Ok, Answer::Ok, text, kAppTitle});
}

Answer plainMessage(Prompter& p, const std::string& text, const std::string& title) {
    return p.ask({Icon::None, Buttons::Ok, Answer::Ok, text, title});
}

Answer askYesNoCancel(Prompter& p, const std::string& text) {
    return p.ask({Icon::Question, Buttons::YesNoCancel, Answer::Cancel, text, kAppTitle});
}

Answer askYesNo(Prompter& p, const std::string& text, Answer defaultButton) {
    return p.ask({Icon::Question, Buttons::YesNo, defaultButton, text, kAppTitle});
}

// Str(erc) is appended directly, so ("ReadFile", 5) shows "ReadFile 5" and ("ReadFile", -5) shows
// "ReadFile-5"; the button pressed is not returned.
void ErrorBox(Prompter& p, const std::string& aStr, long erc) {
    p.ask({Icon::Exclamation, Buttons::Ok, Answer::Ok, aStr + Str(erc), kAppTitle});
}

} // namespace lorvan
