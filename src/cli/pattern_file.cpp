/*
 * Reads a pattern picture at full size and turns each outcome of PictureFiles::read into a pattern
 * or a message on `err`.
 */
#include "cli/pattern_file.h"

#include <limits>
#include <ostream>

#include "common/translate.h"
#include "pattern/texts.h"

namespace lorvan::cli {

std::optional<PatternGrid> readPatternFile(PictureFiles& files, const std::string& path, std::ostream& err) {
    // Giving int's maximum for both limits sets no size limit of its own, but the reader can still
    // answer TooLarge.
    constexpr int kAll = std::numeric_limits<int>::max();
    PictureRead read = files.read(path, kAll, kAll);
    switch (read.outcome) {
    case PictureRead::Outcome::Read:
        // A read that succeeds but gives an empty picture gets the same "not a pattern file"
        // message as NotAPicture.
        if (!read.picture.empty()) return std::move(read.picture);
        break;
    case PictureRead::Outcome::CannotOpen:
        err << path << tr(texts::kCannotReadFile) << "\n" << read.error << "\n";
        return std::nullopt;
    case PictureRead::Outcome::TooLarge:
        err << path << tr(texts::kPictureTooLarge) << "\n";
        return std::nullopt;
    case PictureRead::Outcome::NotAPicture:
        break;
    }
    err << path << tr(texts::kNotAPatternFile) << "\n";
    return std::nullopt;
}

} // namespace lorvan::cli
