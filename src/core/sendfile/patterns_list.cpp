/*
 * Builds the text lines for the pattern chooser and the send-file status line. Each directory
 * entry with stitches becomes a line of number, stitches and rows, right-aligned under the
 * translated heading's words when it has exactly three, and at fixed 8-character columns
 * otherwise.
 */
#include "sendfile/patterns_list.h"

#include <algorithm>
#include <vector>

#include "common/text_format.h"
#include "common/translate.h"
#include "sendfile/texts.h"

namespace lorvan::sendfile {

namespace {
std::string padLeft(std::string s, std::size_t width) {
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}
} // namespace

std::string patternsLine(const DirEntry& entry) {
    // The number is not padded: 901 with 60 stitches and 40 rows gives "901", six blanks, "60",
    // six blanks, "40".
    return Str(entry.Number) + padLeft(Str(entry.Stitches), 8) + padLeft(Str(entry.Rows), 8);
}

std::string patternsLineUnder(const DirEntry& entry, const std::string& heading) {
    // Where the heading's words end, counted in characters (the chooser
    // shows both in a font whose characters are equally wide).
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < heading.size(); ++i)
        if (heading[i] != ' ' && (i + 1 == heading.size() || heading[i + 1] == ' ')) ends.push_back(i + 1);
    const std::string numbers[] = {std::to_string(entry.Number), std::to_string(entry.Stitches),
                                   std::to_string(entry.Rows)};
    if (ends.size() != 3) return patternsLine(entry);
    std::string line;
    for (std::size_t c = 0; c < 3; ++c) {
        // At least one blank between two numbers.
        const std::size_t width = std::max(ends[c] - line.size(), numbers[c].size() + (c > 0 ? 1 : 0));
        line += padLeft(numbers[c], width);
    }
    return line;
}

PatternsRequest makePatternsRequest(const PatDirectoryT& directory) {
    PatternsRequest request;
    const std::string heading = tr(texts::kPatternsHeading);
    for (int slot = 0; slot < kDirectorySlots; ++slot) {
        const DirEntry& e = directory[static_cast<std::size_t>(slot)];
        // Slots without stitches are skipped, so line i finds its slot again through slots[i].
        if (e.Stitches <= 0) continue;
        const auto i = static_cast<std::size_t>(request.count++);
        request.lines[i] = patternsLineUnder(e, heading);
        request.slots[i] = slot;
        request.rows[i] = e.Rows;
    }
    return request;
}

std::string sendFileLine(const MemImage& image, const std::string& name, const std::string& untitled) {
    return tr(texts::kSendFileLinePrefix) + (name.empty() ? untitled : name) + " (" +
           machineName(image.machine()) + "," + Str(freeBytes(image)) + tr(texts::kSendFileLineBytesFree);
}

} // namespace lorvan::sendfile
