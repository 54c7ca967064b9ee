/*
 * Turns the options shared by the knitting commands into values. --needles becomes a NeedleRange
 * and the first argument with --background becomes a pattern and its main yarn. Option text that
 * cannot be understood throws UsageError, while a pattern that cannot be used is reported on
 * `err`.
 */
#include "cli/knit_options.h"

#include <algorithm>
#include <ostream>

#include "common/text_format.h"
#include "common/translate.h"
#include "pattern/texts.h"
#include "sendfile/placement.h"

namespace lorvan::cli {

knit::NeedleRange needlesOption(const Invocation& a) {
    if (const auto v = a.value("needles")) {
        const auto range = knit::parseNeedleRange(*v);
        // A text that does not parse and a parsed range that is not valid are refused with the
        // same message.
        if (!range || !knit::validRange(*range))
            throw UsageError("--needles: '" + *v + "' is not a range of needles such as L20-R40");
        return *range;
    }
    return {};
}

std::optional<std::pair<PatternGrid, Rgb>> patternWithMainYarn(const Invocation& a, std::ostream& err) {
    std::optional<Rgb> background;
    if (const auto v = a.value("background")) background = parseColour(*v, "--background");
    const auto pattern = readPatternFile(a.argument(0), err);
    if (!pattern) return std::nullopt;
    // The background colour must be the colour of at least one pixel of the pattern.
    if (background && std::find(pattern->pixels().begin(), pattern->pixels().end(), *background) ==
                          pattern->pixels().end()) {
        err << terminalText(tr(texts::kColourNotInPattern)) << "\n";
        return std::nullopt;
    }
    // Without --background the main yarn is the one chooseMainYarn picks for the pattern.
    return std::make_pair(*pattern, background ? *background : sendfile::chooseMainYarn(*pattern));
}

} // namespace lorvan::cli
