#pragma once
// Text into pattern pixels with Qt's fonts: the typeface at the size in
// points turned into pixels by the editor's fixed rule (not by the display's
// resolution, which differs between a real screen and the offscreen
// platform), drawn without smoothing so that every pixel is a letter pixel
// or not. One font object serves measuring and drawing.
#include <QFont>
#include <QString>

#include "ports/text_rasteriser.h"

namespace lorvan {

class QtTextRasteriser : public TextRasteriser {
  public:
    TextExtent measure(const std::string& family, int points, const std::string& text) override;
    GlyphMask render(const std::string& family, int points, const std::string& text) override;

    // The font used for a typeface and size (kept for the next call).
    const QFont& font(const std::string& family, int points);

  private:
    QFont m_font;
    QString m_family;
    int m_points = -1;
};

} // namespace lorvan
