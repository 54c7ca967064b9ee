#pragma once
// What the knitted view shows and the long floats it marks: the needles in
// work, the repeats upwards, the side of the fabric, the zoom, and the float
// limit, which the edit view's float marks use too.
#include "knit/floats.h"
#include "knit/knit_view.h"
#include "knit/needles.h"
#include "knit/technique.h"

#include <string>

namespace lorvan {

struct KnitViewState {
    bool showFloats = false; // "Lange &draden tonen": the edit view marks long floats
    int floatLimit = knit::kDefaultFloatLimit;
    knit::NeedleRange needles;
    int repeats = knit::kDefaultRepeats;
    bool machineSide = false;
    int rowPixels = knit::kDefaultRowPixels;
    // The technique of the pattern shown and the limits of its rules (the
    // float limit is `floatLimit`); the content key of the pattern it
    // belongs to, and which arrival of a pattern that was (see OpenPattern).
    knit::TechniqueSettings technique;
    knit::RuleLimits limits;
    std::string techniqueFor;
    unsigned techniqueArrival = 0;
};

} // namespace lorvan
