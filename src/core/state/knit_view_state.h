#pragma once
// What the knitted view shows and the long floats it marks: the needles in
// work, the repeats upwards, the side of the fabric, the zoom, and the float
// limit, which the edit view's float marks use too.
#include "knit/floats.h"
#include "knit/knit_view.h"
#include "knit/needles.h"

namespace lorvan {

struct KnitViewState {
    bool FloatMarks = false; // "Lange &draden tonen": the edit view marks long floats
    int floatLimit = knit::kDefaultFloatLimit;
    knit::NeedleRange needles;
    int repeats = knit::kDefaultRepeats;
    bool machineSide = false;
    int rowPixels = knit::kDefaultRowPixels;
};

} // namespace lorvan
