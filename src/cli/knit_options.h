#pragma once
// The options the commands about knitting a pattern share: the needles in
// work, and the pattern file with its main yarn.
#include <iosfwd>
#include <optional>
#include <utility>

#include "cli/cli.h"
#include "knit/needles.h"
#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::cli {

// --needles L20-R40; the whole bed without it.
knit::NeedleRange needlesOption(const Invocation& a);

// The pattern file (the first argument) and its main yarn: --background, or
// the yarn the send file would choose. Nothing, after saying why on `err`,
// when the file cannot be read or --background names a colour it lacks.
std::optional<std::pair<PatternGrid, Rgb>> patternWithMainYarn(const Invocation& a, std::ostream& err);

} // namespace lorvan::cli
