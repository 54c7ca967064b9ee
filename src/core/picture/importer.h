#pragma once
// One picture being imported: the decoded picture, the knitter's choices and
// the pattern they give, kept up to date as the choices change. The scaled
// picture and the yarns chosen are kept between changes, so that a change of
// dithering or threshold does not scale again.
#include <optional>
#include <string>
#include <vector>

#include "model/picture.h"
#include "picture/convert.h"

namespace lorvan::picture {

// Said beside the rows: their limit, and the width in use where the limit
// made the pattern narrower than the `chosenWidth` ("max. 100, daarom 70
// steken breed").
std::string rowsLimitText(int maxRows, int width, int chosenWidth);

class Importer {
  public:
    // `picture` is the decoded picture (perhaps decoded smaller than it is);
    // `pictureWidth` x `pictureHeight` the size of the picture in the file,
    // whose proportions the rows follow. Nothing is converted before the
    // first `apply`.
    Importer(const Picture& picture, int pictureWidth, int pictureHeight);

    // Rows per stitch of the knitted fabric (the gauge's rows per 10 cm over
    // its stitches per 10 cm), used while the settings ask for knitted
    // proportions.
    void setRowsPerStitch(double rowsPerStitch);
    // Takes the choices, brought within the limits, and converts again.
    void apply(const ImportSettings& settings);

    const ImportSettings& settings() const { return m_settings; }
    // The stitches in use: the chosen width, or fewer where the rows that
    // the picture's proportions ask for at that width are more than the
    // kind allows (`rowsLimited`), so that the pattern keeps the picture's
    // proportions instead of being squashed. Only automatic rows do this.
    int width() const { return m_width; }
    int rows() const { return m_rows; } // the rows in use, automatic or chosen
    bool rowsLimited() const { return m_rowsLimited; }
    int maxRows() const { return picture::maxRows(m_settings.kind, m_settings.colours); }
    int maxColours() const { return picture::maxColours(m_settings.kind); }
    const Conversion& result() const { return m_result; }

  private:
    LinearImage m_source;
    int m_pictureWidth;
    int m_pictureHeight;
    double m_rowsPerStitch = 1.0;
    ImportSettings m_settings;
    int m_width = 0;
    int m_rows = 0;
    bool m_rowsLimited = false;
    LinearImage m_scaled;
    std::optional<std::pair<int, std::vector<int>>> m_autoYarns; // colours -> yarns, for m_scaled
    Conversion m_result;
};

} // namespace lorvan::picture
