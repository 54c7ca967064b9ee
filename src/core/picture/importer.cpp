#include "picture/importer.h"

namespace lorvan::picture {

Importer::Importer(const Picture& picture, int pictureWidth, int pictureHeight)
    : m_source(linearImage(picture)), m_pictureWidth(pictureWidth), m_pictureHeight(pictureHeight) {
    apply(m_settings);
}

void Importer::setRowsPerStitch(double rowsPerStitch) {
    m_rowsPerStitch = rowsPerStitch > 0 ? rowsPerStitch : 1.0;
}

int Importer::autoRows() const {
    return rowsFor(m_pictureWidth, m_pictureHeight, m_settings.width,
                   m_settings.toScale ? m_rowsPerStitch : 1.0, maxRows());
}

void Importer::apply(const ImportSettings& wanted) {
    m_settings = normalised(wanted, m_autoYarns ? m_autoYarns->second : std::vector<int>{});
    m_rows = m_settings.rows != 0 ? m_settings.rows : autoRows();
    if (m_scaled.width != m_settings.width || m_scaled.height != m_rows) {
        m_scaled = scaleArea(m_source, m_settings.width, m_rows);
        m_autoYarns.reset();
    }
    ImportSettings use = m_settings;
    if (!use.fixedYarns) {
        if (!m_autoYarns || m_autoYarns->first != use.colours)
            m_autoYarns = std::make_pair(use.colours, chooseYarns(m_scaled, use.colours));
        use.fixedYarns = true;
        use.yarns = m_autoYarns->second;
    }
    m_result = convert(m_scaled, use);
}

} // namespace lorvan::picture
