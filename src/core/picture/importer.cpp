/*
 * Keeps an import up to date as the choices change. apply normalises the choices, settles the
 * width and rows, and scales the picture again only when that size changes. It then picks the
 * yarns automatically unless fixed ones are given, and converts.
 */
#include "picture/importer.h"

#include <algorithm>
#include <limits>

#include "common/text_format.h"
#include "common/translate.h"
#include "picture/texts.h"

namespace lorvan::picture {

std::string rowsLimitText(int maxRows, int width, int chosenWidth) {
    std::string text = tr(texts::kImportRowsMax) + Str(maxRows);
    if (width < chosenWidth)
        text += tr(texts::kImportNarrowedPrefix) + Str(width) + tr(texts::kImportNarrowedSuffix);
    return text;
}

Importer::Importer(const Picture& picture, int pictureWidth, int pictureHeight)
    : m_source(linearImage(picture)), m_pictureWidth(pictureWidth), m_pictureHeight(pictureHeight) {}

void Importer::setRowsPerStitch(double rowsPerStitch) {
    // A non-positive rows-per-stitch falls back to square stitches.
    m_rowsPerStitch = rowsPerStitch > 0 ? rowsPerStitch : 1.0;
}

void Importer::apply(const ImportSettings& wanted) {
    // Missing fixed yarns are filled from the last automatic choice, so switching to fixed yarns
    // starts from those colours.
    m_settings = normalised(wanted, m_autoYarns ? m_autoYarns->second : std::vector<int>{});
    m_width = m_settings.width;
    m_rowsLimited = false;
    if (m_settings.rows != 0) {
        m_rows = m_settings.rows;
    } else {
        // Rows grow with the width: the widest pattern, up to the chosen
        // width, whose rows stay within the limit.
        const int limit = maxRows();
        const double perStitch = m_settings.toScale ? m_rowsPerStitch : 1.0;
        const auto rowsAt = [&](int width) {
            return rowsFor(m_pictureWidth, m_pictureHeight, width, perStitch,
                           std::numeric_limits<int>::max());
        };
        // Judged at the chosen width, before any narrowing.
        m_rowsLimited = rowsAt(m_width) > limit;
        // Narrows one stitch at a time; at width 1 the min below caps the rows instead.
        while (m_width > 1 && rowsAt(m_width) > limit)
            --m_width;
        m_rows = std::min(rowsAt(m_width), limit);
    }
    if (m_scaled.width != m_width || m_scaled.height != m_rows) {
        m_scaled = scaleArea(m_source, m_width, m_rows);
        // The cached yarns were chosen for the old scaled picture, so they are dropped.
        m_autoYarns.reset();
    }
    ImportSettings use = m_settings;
    if (!use.fixedYarns) {
        // Chosen again only when the colour count differs from the cached one.
        if (!m_autoYarns || m_autoYarns->first != use.colours)
            m_autoYarns = std::make_pair(use.colours, chooseYarns(m_scaled, use.colours));
        use.fixedYarns = true;
        use.yarns = m_autoYarns->second;
    }
    m_result = convert(m_scaled, use);
}

} // namespace lorvan::picture
