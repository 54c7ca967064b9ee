#pragma once
// Every message box and question of the program goes through this port, so
// that the rules can be run, and answered, without a window.
#include <cstdint>
#include <string>

#include "common/text_marker.h"

namespace lorvan {

inline constexpr const char* kAppTitle = LV_TEXT("Lorvan-SE");

enum class Icon { None, Stop, Exclamation, Question, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One message box. Line breaks inside `text` are carriage returns ("\r"), as
// the program writes them; the widget layer turns them into new lines.
struct Prompt {
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::Ok;
    std::string text;
    std::string title = kAppTitle;
    // More to read on request (a list), shown folded under the text.
    std::string details = {};

    bool operator==(const Prompt&) const = default;
};

class Prompter {
  public:
    virtual ~Prompter() = default;
    // Shows the box modally and returns the button pressed.
    virtual Answer ask(const Prompt& prompt) = 0;
    // The modeless notice window `Msg` for long operations. An empty text
    // leaves the previous text in place. A prompter without a window shows
    // none of these three and stays silent.
    virtual void ShowMsg(const std::string& /*text*/) {}
    virtual void HideMsg() {}
    // The warning beep for a refused key or click.
    virtual void beep() {}
    // Hourglass cursor on the main window while `busy`.
    virtual void setBusy(bool /*busy*/) {}
};

// Shorthands for the usual kinds of box, all with the program's title.
Answer refuse(Prompter& p, const std::string& text); // stop icon, OK
Answer warn(Prompter& p, const std::string& text);   // exclamation, OK
Answer inform(Prompter& p, const std::string& text); // information, OK
Answer plainMessage(Prompter& p, const std::string& text,
                    const std::string& title = kAppTitle);   // no icon, OK
Answer askYesNoCancel(Prompter& p, const std::string& text); // question, Cancel default
Answer askYesNo(Prompter& p, const std::string& text, Answer defaultButton = Answer::No);

// Reports a failed platform call: a warning box with the operation's name
// followed directly by the error number (" 5", or "-5" when negative).
void ErrorBox(Prompter& p, const std::string& aStr, long erc);

} // namespace lorvan
