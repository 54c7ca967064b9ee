#pragma once
// A Prompter that plays a script: each expected prompt (kind, exact text,
// buttons, default, title) with the answer to give. A prompt that differs
// from the next expected one, or an unexpected prompt, ends the test at once
// (see unscripted.h); a prompt left over at the end fails it.
#include <deque>
#include <string>
#include <vector>

#include "ports/prompter.h"

namespace lorvan::test {

class ScriptedPrompter : public Prompter {
  public:
    ~ScriptedPrompter() override;

    // Queue an expected prompt and the answer to give it.
    ScriptedPrompter& expect(const Prompt& prompt, Answer answer = Answer::Ok);
    ScriptedPrompter& expectRefusal(const std::string& text);
    ScriptedPrompter& expectWarning(const std::string& text);
    ScriptedPrompter& expectInfo(const std::string& text);
    ScriptedPrompter& expectPlain(const std::string& text, const std::string& title = kAppTitle);
    ScriptedPrompter& expectYesNoCancel(const std::string& text, Answer answer);
    ScriptedPrompter& expectYesNo(const std::string& text, Answer answer, Answer defaultButton = Answer::No);

    Answer ask(const Prompt& prompt) override;
    void ShowMsg(const std::string& text) override;
    void HideMsg() override;
    void beep() override { ++beeps; }
    void setBusy(bool busy) override { this->busy = busy; }

    // Fails the test when expected prompts were not asked; clears the queue.
    void verifyDone();
    bool done() const { return m_expected.empty(); }

    std::vector<Prompt> asked;
    std::string msgText;
    bool msgVisible = false;
    std::vector<std::string> msgHistory;
    int beeps = 0;
    bool busy = false;

  private:
    struct Step {
        Prompt prompt;
        Answer answer;
    };
    std::deque<Step> m_expected;
};

std::string describe(const Prompt& p);

} // namespace lorvan::test
