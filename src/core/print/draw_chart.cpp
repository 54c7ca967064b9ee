#include "print/draw_chart.h"

namespace lorvan::print {

PageMetrics pageMetricsOf(const ChartPageInfo& page) {
    return {page.W, page.H, page.Rx, page.Ry};
}

bool drawChart(const ChartPlan& plan, ChartSurface& surface) {
    surface.setPenWidth(plan.penWidth);
    bool first = true;
    for (const ChartSheet& sheet : plan.sheets) {
        if (!first) surface.newPage();
        first = false;
        for (const ChartBox& b : sheet.boxes) {
            switch (b.fill) {
            case Fill::Solid:
                surface.box(b.x, b.y, b.width, b.height, b.color, sheet.outlined);
                break;
            case Fill::None:
                if (sheet.outlined) surface.box(b.x, b.y, b.width, b.height, std::nullopt, true);
                break;
            default:
                // Hatching: black lines on the paper, then the outline.
                for (const ChartLine& l : hatchLines(b, plan.hatchSpacing))
                    surface.line(l.x1, l.y1, l.x2, l.y2);
                if (sheet.outlined) surface.box(b.x, b.y, b.width, b.height, std::nullopt, true);
                break;
            }
        }
        if (sheet.frame)
            surface.frame(sheet.frame->left, sheet.frame->top, sheet.frame->right, sheet.frame->bottom);
        for (const ChartText& t : sheet.texts)
            surface.text(t.x, t.y, t.text, t.align == ChartText::Align::Right);
    }
    return surface.finish();
}

} // namespace lorvan::print
