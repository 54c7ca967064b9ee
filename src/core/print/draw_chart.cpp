/*
 * Draws a ChartPlan on a ChartSurface. The pen width is set once, and each sheet after the first
 * begins with newPage. A sheet draws its boxes first, then the frame, texts, numbers, key boxes
 * and key texts. finish ends the document and gives drawChart's result.
 */
#include "print/draw_chart.h"

namespace lorvan::print {

PageMetrics pageMetricsOf(const ChartPageInfo& page) {
    return {page.W, page.H, page.Rx, page.Ry};
}

namespace {

// A box filled solid, hatched or not at all, outlined as asked.
void drawBox(const ChartBox& b, bool outlined, int hatchSpacing, ChartSurface& surface) {
    // Solid boxes are filled in their colour; an unfilled box shows only its outline, if any;
    // hatched boxes get their clipped lines first, so the outline lies on top.
    switch (b.fill) {
    case Fill::Solid:
        surface.box(b.x, b.y, b.width, b.height, b.color, outlined);
        break;
    case Fill::None:
        if (outlined) surface.box(b.x, b.y, b.width, b.height, std::nullopt, true);
        break;
    default:
        // Hatching: black lines on the paper, then the outline.
        for (const ChartLine& l : hatchLines(b, hatchSpacing))
            surface.line(l.x1, l.y1, l.x2, l.y2);
        if (outlined) surface.box(b.x, b.y, b.width, b.height, std::nullopt, true);
        break;
    }
}

void drawText(const ChartText& t, ChartSurface& surface) {
    // Centred text has a call of its own; the others pass whether the text ends at x.
    if (t.align == ChartText::Align::Centre)
        surface.centredText(t.x, t.y, t.text);
    else
        surface.text(t.x, t.y, t.text, t.align == ChartText::Align::Right);
}

} // namespace

bool drawChart(const ChartPlan& plan, ChartSurface& surface) {
    surface.setPenWidth(plan.penWidth);
    bool first = true;
    for (const ChartSheet& sheet : plan.sheets) {
        if (!first) surface.newPage();
        first = false;
        for (const ChartBox& b : sheet.boxes)
            drawBox(b, sheet.outlined, plan.hatchSpacing, surface);
        if (sheet.frame)
            surface.frame(sheet.frame->left, sheet.frame->top, sheet.frame->right, sheet.frame->bottom);
        for (const ChartText& t : sheet.texts)
            drawText(t, surface);
        for (const ChartText& t : sheet.numbers)
            drawText(t, surface);
        for (const ChartBox& b : sheet.keyBoxes)
            drawBox(b, true, plan.hatchSpacing, surface);
        for (const ChartText& t : sheet.keyTexts)
            drawText(t, surface);
    }
    return surface.finish();
}

} // namespace lorvan::print
