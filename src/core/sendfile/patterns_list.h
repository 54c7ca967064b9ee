#pragma once
// The lines of the pattern number chooser `Patterns`: one per stored
// pattern, its number, then stitches and rows, each right-aligned in 8
// characters (" 901      24      60").
#include <string>

#include "ports/dialog_host.h"
#include "sendfile/mem_image.h"

namespace lorvan::sendfile {

inline constexpr int kPatternsMaxRows = 400;

std::string patternsLine(const DirEntry& entry);
// The line under the chooser's column heading ("Patroon      Steken
// Toeren"): each number ends under the last letter of its heading's word,
// as numbers stand under their headings (" 901" under "Patroon", "24" under
// "Steken", "60" under "Toeren").
std::string patternsLineUnder(const DirEntry& entry, const std::string& heading);

// A line for every slot whose `Stitches` is above 0, in slot order.
PatternsRequest makePatternsRequest(const PatDirectoryT& directory);

// The send file's line on the main window: its name (`untitled` when it has
// none), the machine its memory is for and the bytes a new pattern can
// still take.
std::string sendFileLine(const MemImage& image, const std::string& name, const std::string& untitled);

} // namespace lorvan::sendfile
