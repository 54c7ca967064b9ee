#pragma once
// The stitch gauge for the features that need it: the gauge window `XYFact`
// and what its "OK" does to the to-scale view, and asking for the gauge only
// while none has been entered.
#include "ports/dialog_host.h"
#include "state/globals.h"
#include "tools/gauge.h"

namespace lorvan {

// What the gauge window changes: the gauge, the to-scale view ("&Op Schaal")
// and the edit view's `RowFactor`.
struct GaugeSlices {
    GaugeState& gauge;
    ViewState& view;
};

tools::Gauge gaugeOf(const GaugeState& gauge);

// Shows `XYFact` centred over `over` with the gauge in use, and takes the
// gauge entered: `RowFactor` follows it, and a ratio beyond 1:4 ends the
// to-scale view, "&Op Schaal" (without a message). A cancelled window
// changes nothing. Returns the gauge now in use.
tools::Gauge XYFact(GaugeSlices g, DialogHost& dialogs, DialogOwner over);

// The gauge, after showing `XYFact` first while none has been entered.
tools::Gauge ensureGauge(GaugeSlices g, DialogHost& dialogs, DialogOwner over);

} // namespace lorvan
