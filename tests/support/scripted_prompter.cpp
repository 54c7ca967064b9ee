/*
 * Implements the scripted Prompter. The expect helpers queue Steps, each a prompt with its answer;
 * ask takes the front step and compares it with the prompt actually asked. describe turns a prompt
 * into one line of text, which serves both for that comparison and for every failure message.
 * Steps left unasked are reported by verifyDone, which empties the queue, or else by the
 * destructor, which names only the first one left. ShowMsg, HideMsg, beep and setBusy only record
 * what the code under test did, in public fields that tests read.
 */
#include "support/scripted_prompter.h"

#include <string>

#include <gtest/gtest.h>

#include "support/unscripted.h"

namespace lorvan::test {

namespace {
// Each of these three switches gives an enum value a fixed name for describe; a value outside the
// listed cases yields "?".
const char* iconName(Icon i) {
    switch (i) {
    case Icon::None:
        return "none";
    case Icon::Stop:
        return "stop";
    case Icon::Exclamation:
        return "exclamation";
    case Icon::Question:
        return "question";
    case Icon::Information:
        return "information";
    }
    return "?";
}
const char* buttonsName(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return "Ok";
    case Buttons::OkCancel:
        return "OkCancel";
    case Buttons::YesNo:
        return "YesNo";
    case Buttons::YesNoCancel:
        return "YesNoCancel";
    case Buttons::RetryCancel:
        return "RetryCancel";
    }
    return "?";
}
const char* answerName(Answer a) {
    switch (a) {
    case Answer::Ok:
        return "Ok";
    case Answer::Cancel:
        return "Cancel";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    case Answer::Retry:
        return "Retry";
    }
    return "?";
}
} // namespace

// ask treats two prompts as equal exactly when these strings match, so icon, buttons, default,
// title, text and details all have to agree; empty details add nothing to the string.
std::string describe(const Prompt& p) {
    return std::string("[") + iconName(p.icon) + " " + buttonsName(p.buttons) + " default " +
           answerName(p.defaultButton) + " title \"" + p.title + "\"] \"" + p.text + "\"" +
           (p.details.empty() ? "" : " details \"" + p.details + "\"");
}

ScriptedPrompter::~ScriptedPrompter() {
    if (!m_expected.empty()) ADD_FAILURE() << "prompt never asked: " << describe(m_expected.front().prompt);
}

ScriptedPrompter& ScriptedPrompter::expect(const Prompt& prompt, Answer answer) {
    m_expected.push_back({prompt, answer});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::expectRefusal(const std::string& text) {
    // The one-button helpers expect OK both as default and as answer, with kAppTitle as title;
    // refusal, warning and info differ only in their icon.
    return expect({Icon::Stop, Buttons::Ok, Answer::Ok, text, kAppTitle});
}
ScriptedPrompter& ScriptedPrompter::expectWarning(const std::string& text) {
    return expect({Icon::Exclamation, Buttons::Ok, Answer::Ok, text, kAppTitle});
}
ScriptedPrompter& ScriptedPrompter::expectInfo(const std::string& text) {
    return expect({Icon::Information, Buttons::Ok, Answer::Ok, text, kAppTitle});
}
ScriptedPrompter& ScriptedPrompter::expectPlain(const std::string& text, const std::string& title) {
    return expect({Icon::None, Buttons::Ok, Answer::Ok, text, title});
}
ScriptedPrompter& ScriptedPrompter::expectYesNoCancel(const std::string& text, Answer answer) {
    // A yes/no/cancel question is expected to have Cancel as its default, whatever answer the
    // script gives.
    return expect({Icon::Question, Buttons::YesNoCancel, Answer::Cancel, text, kAppTitle}, answer);
}
ScriptedPrompter& ScriptedPrompter::expectYesNo(const std::string& text, Answer answer,
                                                Answer defaultButton) {
    return expect({Icon::Question, Buttons::YesNo, defaultButton, text, kAppTitle}, answer);
}

Answer ScriptedPrompter::ask(const Prompt& prompt) {
    // The prompt is recorded before any check, so asked also holds the prompt that ended the test.
    asked.push_back(prompt);
    // failUnscripted throws, so the lines below never run on an empty queue.
    if (m_expected.empty()) failUnscripted("unexpected prompt: " + describe(prompt));
    Step step = m_expected.front();
    m_expected.pop_front();
    // The comparison goes through describe, so the failure message shows both prompts in the same
    // form.
    if (describe(step.prompt) != describe(prompt))
        failUnscripted("prompt differs from the script:\n  expected " + describe(step.prompt) +
                       "\n  asked    " + describe(prompt));
    return step.answer;
}

void ScriptedPrompter::ShowMsg(const std::string& text) {
    msgVisible = true;
    busy = true;
    // An empty text keeps the previous message: ShowMsg("Bezig") followed by ShowMsg("") shows
    // "Bezig" again and adds it to msgHistory a second time.
    if (!text.empty()) msgText = text;
    msgHistory.push_back(msgText);
}

void ScriptedPrompter::HideMsg() {
    msgVisible = false;
    busy = false;
}

void ScriptedPrompter::verifyDone() {
    while (!m_expected.empty()) {
        ADD_FAILURE() << "prompt never asked: " << describe(m_expected.front().prompt);
        m_expected.pop_front();
    }
}

} // namespace lorvan::test
