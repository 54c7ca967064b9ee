#include "app/edit_pic_mouse.h"

#include <algorithm>

#include "common/text_format.h"

namespace lorvan {

void EditPicMouse::EditPic_MouseMove(int /*buttons*/, int x, int y) {
    auto& v = m_g.view;
    const auto& p = m_g.pattern;
    v.editVisible = true;
    const int cw = std::max<int>(1, v.CellWidth);
    const int ch = std::max<int>(1, v.CellHeight);
    v.MouseStitch = v.hValue + x / cw + 1;
    v.MouseRow = p.PatHeight - y / ch - v.vValue;
    if ((p.PatLoaded && (v.MouseStitch != v.LastStitch || v.MouseRow != v.LastRow)) ||
        v.posLabelText.empty()) {
        if (v.MouseStitch >= 1 && v.MouseStitch <= p.PatWidth && v.MouseRow >= 1 &&
            v.MouseRow <= p.PatHeight) {
            long a = v.MouseStitch, b = v.MouseRow;
            std::string unit = "(St,Tr)";
            if (!m_g.menu.isChecked(MenuId::IDM_Pos_ST)) {
                auto& gauge = m_g.gauge;
                if (gauge.StitchesPer10cm == 0 || gauge.RowsPer10cm == 0) {
                    const GaugeResult r = m_dialogs.XYFact(gauge.StitchesPer10cm, gauge.RowsPer10cm);
                    gauge.StitchesPer10cm = static_cast<std::int16_t>(r.StitchesPer10cm);
                    gauge.RowsPer10cm = static_cast<std::int16_t>(r.RowsPer10cm);
                }
                if (gauge.StitchesPer10cm > 0 && gauge.RowsPer10cm > 0) {
                    a = static_cast<long>(static_cast<double>(v.MouseStitch) / gauge.StitchesPer10cm * 100);
                    b = static_cast<long>(static_cast<double>(v.MouseRow) / gauge.RowsPer10cm * 100);
                }
                unit = "(mm)";
            }
            std::string text = Str(a) + "," + Str(b);
            if (text.size() < 15) text.append(15 - text.size(), ' ');
            v.posLabelText = text + unit;
            m_sendFile.showMemoDigit(v.MouseRow);
        }
        v.LastStitch = v.MouseStitch;
        v.LastRow = v.MouseRow;
    }
}

void EditPicMouse::EditPic_MouseDown(int button, int /*x*/, int /*y*/) {
    if (m_sendFile.memoEditing()) m_sendFile.EditMemoDigit(button, m_g.view.MouseRow);
}

void EditPicMouse::EditPic_MouseUp(int /*button*/, int /*x*/, int /*y*/) {}

} // namespace lorvan
