/*
 * Builds the yes/no question asked before placing a pattern whose chosen technique has rule
 * warnings. The warning count and the technique name fill the text's placeholders, and at most 200
 * warning lines go into the details.
 */
#include "app/technique_warnings.h"

#include "app/texts.h"
#include "common/translate.h"

namespace lorvan {
namespace {

// The list under the question stays readable: the first of many warnings.
constexpr std::size_t kListedWarnings = 200;

} // namespace

bool askToPlaceDespiteWarnings(Prompter& prompter, const knit::TechniqueSettings& technique,
                               const std::vector<knit::RuleWarning>& warnings) {
    if (warnings.empty()) return true;
    std::string text = tr(texts::kAskPlaceDespiteWarnings);
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, std::to_string(warnings.size()));
    if (const auto at = text.find("%2"); at != std::string::npos)
        text.replace(at, 2, knit::techniqueName(technique.technique));
    std::string details;
    // Lines are joined with "\r", with none before the first. With 250 warnings, 200 are listed
    // and a closing "…" line stands for the rest.
    for (std::size_t i = 0; i < warnings.size() && i < kListedWarnings; ++i)
        details += (i > 0 ? "\r" : "") + knit::warningLine(warnings[i]);
    if (warnings.size() > kListedWarnings) details += "\r…";
    Prompt prompt{Icon::Question, Buttons::YesNo, Answer::Yes, text, kAppTitle, details};
    return prompter.ask(prompt) == Answer::Yes;
}

} // namespace lorvan
