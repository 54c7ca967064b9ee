/*
 * Lays out and draws the row sheet: one table line per RowStep of a sequence, spread over as many
 * pages as the page height requires. rowSheetCells turns a step into the texts of the eight
 * columns. planRowSheet places those texts with the title, page label, column heads, rules and a
 * tick box per line, and drawRowSheet draws the plan page after page on a ChartSurface.
 */
#include "print/row_sheet.h"

#include <algorithm>

#include "common/text_format.h"
#include "common/translate.h"
#include "knit/texts.h"
#include "print/texts.h"

namespace lorvan::print {

namespace {

std::string yarnName(Rgb colour) {
    const int i = paletteIndexOf(colour);
    // A colour outside the palette is shown as "?".
    if (i < 0) return "?";
    return tr(texts::kColourNames[i]);
}

std::string threeDigits(int n) {
    // Keeps the last three digits and pads with zeros: 7 gives "007", 1234 gives "234".
    std::string s = std::to_string(n % 1000);
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

// Where each column starts, as thousandths of the page's width.
constexpr int kColumnAt[] = {0, 100, 270, 360, 450, 600, 750, 920};

} // namespace

std::vector<std::string> rowSheetHeads() {
    return {tr(texts::kRowSheetRow),       tr(texts::kRowSheetPatternRow), tr(texts::kRowSheetPass),
            tr(texts::kRowSheetCounter),   tr(texts::kRowSheetFeederA),    tr(texts::kRowSheetFeederB),
            tr(texts::kRowSheetDirection), tr(texts::kRowSheetDone)};
}

std::vector<std::string> rowSheetCells(const knit::RowStep& step) {
    // A step without a row number shows the plain text; a step over several rows shows a range
    // such as "12-14".
    std::string row = tr(texts::kRowSheetPlain);
    if (step.row > 0)
        row = std::to_string(step.row) + (step.lastRow > step.row ? "-" + std::to_string(step.lastRow) : "");
    std::string patternRow;
    if (step.patternRow > 0)
        patternRow = std::to_string(step.patternRow) + " (" + tr(texts::kRowSheetRepeat) + " " +
                     std::to_string(step.repeat) + ")";
    // The pass shows only for rows of several passes, as "2/3", followed by the plain mark on
    // plain rows that have a row number.
    std::string pass = step.passes > 1 ? std::to_string(step.pass) + "/" + std::to_string(step.passes) : "";
    if (step.plain && step.row > 0) pass += (pass.empty() ? "" : " ") + tr(texts::kRowSheetPlain);
    std::string direction = tr(step.toRight ? texts::kRowSheetToRight : texts::kRowSheetToLeft);
    if (step.carriage == knit::Carriage::Lace) direction = tr(texts::kRowSheetLaceCarriage) + direction;
    // The last cell stays empty: that column holds the tick box.
    return {row,
            patternRow,
            pass,
            threeDigits(step.rowCounter),
            yarnName(step.feederA),
            step.feederB ? yarnName(*step.feederB) : "",
            direction,
            ""};
}

RowSheetPlan planRowSheet(const knit::RowSequence& sequence, const RowSheetRequest& request) {
    RowSheetPlan plan;
    const int W = request.page.W, H = request.page.H;
    const int lh = std::max(1, request.lineHeight);
    const int rowHeight = lh + lh / 2;
    const int top = 3 * rowHeight; // the title, a blank line, the heads
    // Lines one and a half text lines apart, below the title, a blank line and the heads, leaving
    // one line spare: with H = 3000 and lh = 40, (3000 - 180 - 60) / 60 gives 46 lines a page.
    plan.linesPerPage = std::max(1, (H - top - rowHeight) / rowHeight);
    plan.penWidth = std::max(1, request.page.Rx / 150);
    const int steps = static_cast<int>(sequence.steps.size());
    // At least one page, so an empty sequence still prints the title and heads.
    const int pages = std::max(1, (steps + plan.linesPerPage - 1) / plan.linesPerPage);
    const auto columnX = [&](std::size_t c) {
        // Multiplied as long long so that a wide page times 920 cannot overflow int.
        return static_cast<int>(static_cast<long long>(W) * kColumnAt[c] / 1000);
    };
    const std::vector<std::string> heads = rowSheetHeads();
    for (int p = 0; p < pages; ++p) {
        RowSheetPage page;
        page.firstStep = p * plan.linesPerPage;
        // The last page takes the rest: 100 steps at 46 a page give 46, 46 and 8.
        page.steps = std::min(plan.linesPerPage, steps - page.firstStep);
        page.texts.push_back({0, 0, request.title, ChartText::Align::Left});
        page.texts.push_back({W, 0,
                              tr(texts::kSheetLabel) + " " + std::to_string(p + 1) + tr(texts::kSheetOf) +
                                  " " + std::to_string(pages),
                              ChartText::Align::Right});
        const int headY = 2 * rowHeight;
        for (std::size_t c = 0; c < heads.size(); ++c)
            page.texts.push_back({columnX(c), headY, heads[c], ChartText::Align::Left});
        // The rule under the heads lies a quarter line above the first row.
        page.lines.push_back({0, top - lh / 4, W, top - lh / 4});
        for (int i = 0; i < page.steps; ++i) {
            const knit::RowStep& step = sequence.steps[static_cast<std::size_t>(page.firstStep + i)];
            const int y = top + i * rowHeight;
            const std::vector<std::string> cells = rowSheetCells(step);
            // Every cell but the last becomes text; empty cells add nothing.
            for (std::size_t c = 0; c + 1 < cells.size(); ++c)
                if (!cells[c].empty())
                    page.texts.push_back({columnX(c), y, cells[c], ChartText::Align::Left});
            ChartBox box;
            box.x = columnX(cells.size() - 1);
            box.y = y + lh / 8;
            box.width = lh;
            box.height = lh;
            box.fill = Fill::None;
            page.boxes.push_back(box);
            // A rule just above the pass where the pattern starts again.
            if (step.repeatStarts) page.lines.push_back({0, y - lh / 8, W, y - lh / 8});
        }
        plan.pages.push_back(std::move(page));
    }
    return plan;
}

bool drawRowSheet(const RowSheetPlan& plan, ChartSurface& surface) {
    // Rules, then outlined empty tick boxes, then texts, each page after the first on a new page.
    surface.setPenWidth(plan.penWidth);
    bool first = true;
    for (const RowSheetPage& page : plan.pages) {
        if (!first) surface.newPage();
        first = false;
        for (const ChartLine& l : page.lines)
            surface.line(l.x1, l.y1, l.x2, l.y2);
        for (const ChartBox& b : page.boxes)
            surface.box(b.x, b.y, b.width, b.height, std::nullopt, true);
        for (const ChartText& t : page.texts)
            surface.text(t.x, t.y, t.text, t.align == ChartText::Align::Right);
    }
    return surface.finish();
}

} // namespace lorvan::print
