#pragma once
// The system clipboard through QClipboard, pictures only.
#include "ports/clipboard.h"

namespace lorvan {

class QtClipboard : public ClipboardPort {
  public:
    bool hasImage() const override;
    // A picture with transparency is laid over white, as it would show on a
    // white page, before it becomes stitches.
    std::optional<PatternGrid> image() const override;
    void setImage(const PatternGrid& picture) override;
};

} // namespace lorvan
