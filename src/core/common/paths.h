#pragma once
// File names are kept without their directory, beside the directory they
// were chosen in; this puts the two together again.
#include <string>

namespace lorvan {

// `file` inside `dir` ("/" between them unless `dir` ends in one already);
// `file` alone when `dir` is empty.
std::string joinPath(const std::string& dir, const std::string& file);

} // namespace lorvan
