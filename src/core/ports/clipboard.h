#pragma once
// The system clipboard, for pictures only: the clip comes in from it and goes
// out to it.
#include <optional>

#include "model/pattern_grid.h"

namespace lorvan {

class ClipboardPort {
  public:
    virtual ~ClipboardPort() = default;
    // Whether the clipboard offers a picture now.
    virtual bool hasImage() const = 0;
    // The picture on the clipboard, one RGB value per pixel; a picture with
    // transparency is laid over white first. Nothing when there is none.
    virtual std::optional<PatternGrid> image() const = 0;
    // Replaces what the clipboard holds with the picture.
    virtual void setImage(const PatternGrid& picture) = 0;
};

} // namespace lorvan
