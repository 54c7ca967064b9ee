#pragma once
// A pattern file read whole for a command, with the program's own messages
// for a file that cannot be opened (the system says why) and for one that
// holds no picture.
#include <iosfwd>
#include <optional>
#include <string>

#include "model/pattern_grid.h"
#include "ports/files.h"

namespace lorvan::cli {

// The whole picture in the pattern file at `path`; nothing, after telling
// `err` why, when there is none.
std::optional<PatternGrid> readPatternFile(PictureFiles& files, const std::string& path, std::ostream& err);

} // namespace lorvan::cli
