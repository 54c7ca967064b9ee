#include "sendfile/patterns_list.h"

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
    return Str(entry.Number) + padLeft(Str(entry.Stitches), 8) + padLeft(Str(entry.Rows), 8);
}

PatternsRequest makePatternsRequest(const PatDirectoryT& directory) {
    PatternsRequest request;
    for (int slot = 0; slot < kDirectorySlots; ++slot) {
        const DirEntry& e = directory[static_cast<std::size_t>(slot)];
        if (e.Stitches <= 0) continue;
        const auto i = static_cast<std::size_t>(request.count++);
        request.lines[i] = patternsLine(e);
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
