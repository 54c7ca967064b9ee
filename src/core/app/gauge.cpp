/*
 * Reads and asks for the stitch gauge. XYFact stores a gauge entered in the window and updates the
 * to-scale view from it, and ensureGauge opens that window only while the stitch count is still 0.
 */
#include "app/gauge.h"

#include <algorithm>

namespace lorvan {

tools::Gauge gaugeOf(const GaugeState& gauge) {
    return {gauge.StitchesPer10cm, gauge.RowsPer10cm};
}

tools::Gauge XYFact(GaugeSlices g, DialogHost& dialogs, DialogOwner over) {
    const GaugeResult r = dialogs.XYFact(g.gauge.StitchesPer10cm, g.gauge.RowsPer10cm, over);
    if (r.Cancelled) return gaugeOf(g.gauge);
    // Each value is capped at 32767 to fit the 16-bit fields.
    const tools::Gauge entered{std::min(r.StitchesPer10cm, 32767), std::min(r.RowsPer10cm, 32767)};
    // The window closes only with both values above 0.
    if (!entered.entered()) return gaugeOf(g.gauge);
    g.gauge.StitchesPer10cm = static_cast<std::int16_t>(entered.StitchesPer10cm);
    g.gauge.RowsPer10cm = static_cast<std::int16_t>(entered.RowsPer10cm);
    const tools::ScaleState scale = tools::scaleAfterGauge(entered, g.view.toScale);
    g.view.toScale = scale.checked;
    g.view.RowFactor = static_cast<std::int16_t>(scale.RowFactor);
    return entered;
}

tools::Gauge ensureGauge(GaugeSlices g, DialogHost& dialogs, DialogOwner over) {
    // A stitch count of 0 marks a gauge not yet entered.
    if (g.gauge.StitchesPer10cm == 0) return XYFact(g, dialogs, over);
    return gaugeOf(g.gauge);
}

} // namespace lorvan
