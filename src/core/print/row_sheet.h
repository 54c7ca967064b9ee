#pragma once
// The row sheet: the passes of the carriage as a table to print and tick off
// at the machine, one line a pass: the row of the piece, the row of the
// pattern and its repeat, the pass of the row, the row counter, the yarn in
// each feeder, the carriage's direction and a box to tick. A line above a
// pass marks where the pattern starts again. Every page repeats the title
// and the column heads.
#include <string>
#include <vector>

#include "knit/row_sequence.h"
#include "ports/chart_surface.h"
#include "print/chart_plan.h"

namespace lorvan::print {

struct RowSheetRequest {
    PageMetrics page;
    int lineHeight = 0; // of the text font
    std::string title;  // the pattern and how it is knitted
};

struct RowSheetPage {
    std::vector<ChartText> texts;
    std::vector<ChartBox> boxes; // the boxes to tick
    std::vector<ChartLine> lines;
    int firstStep = 0; // the passes on this page (index into the sequence)
    int steps = 0;
};

struct RowSheetPlan {
    std::vector<RowSheetPage> pages;
    int linesPerPage = 0;
    int penWidth = 1;
};

// The cells of one pass, in the order of the columns.
std::vector<std::string> rowSheetCells(const knit::RowStep& step);
// The column heads.
std::vector<std::string> rowSheetHeads();

RowSheetPlan planRowSheet(const knit::RowSequence& sequence, const RowSheetRequest& request);
// Draws every page; false when the surface could not finish the document.
bool drawRowSheet(const RowSheetPlan& plan, ChartSurface& surface);

} // namespace lorvan::print
