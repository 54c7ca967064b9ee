#pragma once
// Before a pattern goes into the send file: a pattern for which the knitter
// chose a technique, and which breaks rules of that technique, is placed
// only when the knitter says so. The warnings are listed under the question.
#include <vector>

#include "knit/rule_check.h"
#include "knit/technique.h"
#include "ports/prompter.h"

namespace lorvan {

// Asks once, "Ja" the default; true to place the pattern. No warnings: true
// without asking.
bool askToPlaceDespiteWarnings(Prompter& prompter, const knit::TechniqueSettings& technique,
                               const std::vector<knit::RuleWarning>& warnings);

} // namespace lorvan
