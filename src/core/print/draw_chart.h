#pragma once
// Draws a chart plan on a surface, sheet after sheet.
#include "ports/chart_surface.h"
#include "print/chart_plan.h"

namespace lorvan::print {

// The page metrics a plan is worked out for.
PageMetrics pageMetricsOf(const ChartPageInfo& page);

// Draws every sheet of `plan` on the open `surface`, each on a page of its
// own (no page after the last), and ends the document. False when the
// surface could not complete it.
bool drawChart(const ChartPlan& plan, ChartSurface& surface);

} // namespace lorvan::print
