/*
 * Works out, in pixels, every sheet of a printed knitting chart, and turns hatched boxes into line
 * segments, leaving the drawing to a painter. planChart first lays out the text block and the
 * optional yarn key with a TextCursor. That fixes chartTop, and the page and gauge then give the
 * box size. It then walks the sheets down each column of sheets, emitting one ChartBox per stitch,
 * the frame, the numbers and the sheet label, and it copies the text block and key onto sheet 1
 * only. hatchOf and hatchSpacingOf give a palette index its hatching for both the key and the
 * chart, and hatchLines clips that hatching to a box.
 */
#include "print/chart_plan.h"

#include <algorithm>

#include "common/translate.h"
#include "knit/texts.h"
#include "knit/yarn_key.h"
#include "print/chart_labels.h"
#include "print/texts.h"

namespace lorvan::print {
namespace {

// Writes text lines downward from y, a label at `left` and its value at `valueColumn`; an empty
// text adds no entry but still takes its line, so a blank line only moves y on by lineHeight.
struct TextCursor {
    int left;
    int valueColumn;
    int lineHeight;
    int y;
    std::vector<ChartText>& out;

    void put(int x, const std::string& text) {
        if (!text.empty()) out.push_back({x, y, text, ChartText::Align::Left});
    }
    void line(const std::string& label, const std::string& value) {
        put(left, label);
        put(valueColumn, value);
        y += lineHeight;
    }
    void line(const std::string& text) {
        put(left, text);
        y += lineHeight;
    }
};

int sheetsFor(int count) {
    // Rounds up: 100 gives 1 sheet, 101 gives 2, 250 gives 3.
    return (count + kSheetStitches - 1) / kSheetStitches;
}

// Every how many rows or stitches a number goes: 5, or 10, 20, 50, 100 …
// where numbers `each` pixels apart per row or stitch would come closer
// than `room`.
int numberStep(int each, int room) {
    // Example: each = 8 pixels, room = 50: 5 * 8 = 40 falls short, 10 * 8 = 80 fits, so every 10th
    // is numbered; if even 500 does not fit, 1000 is used.
    const int steps[] = {5, 10, 20, 50, 100, 200, 500};
    for (int step : steps)
        if (step * each >= room) return step;
    return 1000;
}

// Whether row or stitch `number` gets its number: the first and every
// `step`th, the first only where it keeps its distance from the `step`th.
bool numbered(int number, int step, int each, int room) {
    if (number % step == 0) return true;
    // Example with step 10 and room 50: at 8 pixels each, 9 * 8 = 72 leaves room, so 1 is
    // numbered; at 5 pixels each, 45 does not, so it is not.
    return number == 1 && (step - 1) * each >= room;
}

} // namespace

std::optional<Fill> hatchOf(int paletteIndex) {
    static constexpr Fill kTable[kPaletteSize] = {
        Fill::Solid,        Fill::Horizontal,   Fill::Horizontal,   Fill::Horizontal,
        Fill::Vertical,     Fill::Vertical,     Fill::Vertical,     Fill::Cross,
        Fill::Cross,        Fill::UpDiagonal,   Fill::UpDiagonal,   Fill::UpDiagonal,
        Fill::DownDiagonal, Fill::DownDiagonal, Fill::DownDiagonal, Fill::None,
    };
    // Any index outside the table, such as the result for a colour not in the palette, gives no
    // hatching.
    if (paletteIndex < 0 || paletteIndex >= kPaletteSize) return std::nullopt;
    return kTable[paletteIndex];
}

HatchSpacing hatchSpacingOf(int paletteIndex) {
    using S = HatchSpacing;
    static constexpr S kTable[kPaletteSize] = {
        S::Normal, S::Normal, S::Close, S::Wide, S::Normal, S::Close, S::Wide, S::Wide,
        S::Close,  S::Normal, S::Close, S::Wide, S::Normal, S::Close, S::Wide, S::Normal,
    };
    // Out-of-range indexes fall back to the chart's own spacing.
    if (paletteIndex < 0 || paletteIndex >= kPaletteSize) return S::Normal;
    return kTable[paletteIndex];
}

ChartPlan planChart(const PatternGrid& pattern, const ChartRequest& request) {
    ChartPlan plan;
    const PageMetrics& page = request.page;
    // At least 1, so that an empty grid or a zero resolution never divides by zero below.
    const int patWidth = std::max(pattern.width(), 1);
    const int patHeight = std::max(pattern.height(), 1);
    const int rx = std::max(page.Rx, 1);
    const int ry = std::max(page.Ry, 1);
    plan.page = page;
    plan.sheetsAcross = sheetsFor(patWidth);
    plan.sheetsDown = sheetsFor(patHeight);
    plan.left = rx / 2;
    plan.valueColumn = plan.left + 2 * rx;

    // The text block goes on the first sheet; the chart of every sheet
    // starts below it.
    std::vector<ChartText> textBlock;
    // The text block starts one inch (ry pixels) below the top of the printable area.
    TextCursor cursor{plan.left, plan.valueColumn, request.lineHeight, ry, textBlock};
    const TextBlock& text = request.text;
    cursor.line(tr(texts::kPrintPatternLabel), text.Print_Patname);
    // Without an origin the lines below move up one line.
    if (!text.Print_PatOrg.empty()) cursor.line(tr(texts::kPrintSourceLabel), text.Print_PatOrg);
    cursor.line(tr(texts::kPrintSizeLabel), text.Print_Patsize);
    cursor.line(tr(texts::kPrintDateLabel), text.Print_DateTime);
    cursor.line(std::string());
    cursor.line(text.Print_text);
    cursor.line(std::string());

    // The key of the yarns, in columns below the text block.
    std::vector<ChartBox> keyBoxes;
    std::vector<ChartText> keyTexts;
    if (request.options.key) {
        const knit::YarnKey key =
            knit::yarnKey(pattern, request.BackColor.value_or(knit::mostUsedColour(pattern)));
        keyTexts.push_back({plan.left, cursor.y, tr(texts::kKeyHeading), ChartText::Align::Left});
        cursor.y += request.lineHeight;
        const int columnWidth = 5 * rx / 2;
        // Columns of 2.5 inches, as many as fit the usable width, at least one: with rx = 600 and
        // W = 4800, (4800 - 600) / 1500 gives 2.
        const int columns = std::max(1, (page.W - rx) / columnWidth);
        const int swatch = std::max(1, request.lineHeight * 3 / 4);
        const int count = static_cast<int>(key.entries.size());
        for (int i = 0; i < count; ++i) {
            const knit::YarnKeyEntry& e = key.entries[static_cast<std::size_t>(i)];
            const int x = plan.left + (i % columns) * columnWidth;
            const int y = cursor.y + (i / columns) * request.lineHeight;
            ChartBox box{x,      y + (request.lineHeight - swatch) / 2, swatch,
                         swatch, PaletteColor(e.paletteIndex),          Fill::Solid};
            // Hatched, the swatch is drawn black with its colour's hatching; a colour outside the
            // palette gets no fill.
            if (request.options.hatched) {
                box.color = PaletteColor(0);
                box.fill = hatchOf(e.paletteIndex).value_or(Fill::None);
                box.spacing = hatchSpacingOf(e.paletteIndex);
            }
            keyBoxes.push_back(box);
            keyTexts.push_back({x + 2 * swatch, y, knit::yarnKeyLabel(e, key.kind), ChartText::Align::Left});
        }
        // Whole key lines, rounded up: 5 entries in 2 columns take 3 lines.
        cursor.y += (count + columns - 1) / columns * request.lineHeight;
        cursor.line(std::string());
    }
    // Taken after the text block and key, so every sheet's chart starts at the same height, even
    // though only sheet 1 shows them.
    plan.chartTop = cursor.y;

    // Box aspect: square on paper, or as wide against its height as the
    // gauge's rows against its stitches.
    const double square = static_cast<double>(rx) / ry;
    plan.aspect = square;
    // Both gauge figures are needed; a ratio beyond 1:4 either way keeps the square box and sets
    // the warning. Example: 40 stitches and 60 rows give 1.5, so the box is 1.5 times as wide on
    // paper as high.
    if (request.options.toScale && request.StitchesPer10cm > 0 && request.RowsPer10cm > 0) {
        const double ratio = static_cast<double>(request.RowsPer10cm) / request.StitchesPer10cm;
        if (ratio > 4 || ratio < 0.25)
            plan.ratioWarning = true;
        else
            plan.aspect = square * request.RowsPer10cm / request.StitchesPer10cm;
    }

    const int usableWidth = page.W - rx;
    const int usableHeight = page.H - ry - plan.chartTop;
    // Width per stitch from the usable width; several sheets across share it by 100 stitches,
    // otherwise by the pattern's width.
    const int a = usableWidth / (plan.sheetsAcross > 1 ? kSheetStitches : patWidth);
    const int b = usableHeight / (plan.sheetsDown > 1 ? kSheetStitches : patHeight);
    // The height follows from the width limit, then is capped by the height limit and by a fifth
    // of an inch. Example: a = 40 and aspect 2 give h = 20; b = 15 lowers it to 15, so boxes are
    // 30 x 15.
    double h = a / plan.aspect;
    if (h > b) h = b;
    const int largest = std::min(rx, ry) / 5;
    if (h > largest) h = largest;
    // A page too small for the chart still gets boxes of one pixel.
    plan.boxWidth = std::max(1, static_cast<int>(plan.aspect * h));
    plan.boxHeight = std::max(1, static_cast<int>(h));
    // A three-hundredth of an inch, at least 1 pixel; hatch lines a quarter of the smaller box
    // side apart, at least 3.
    plan.penWidth = std::max(1, std::min(rx, ry) / 300);
    plan.hatchSpacing = std::max(3, std::min(plan.boxWidth, plan.boxHeight) / 4);

    const int total = plan.sheetsAcross * plan.sheetsDown;
    const bool hatched = request.options.hatched;
    // Without the grid each box starts one pixel up and left and is one pixel larger, so
    // neighbours overlap.
    const int o = request.options.raster ? 0 : 1;
    const int bw = plan.boxWidth;
    const int bh = plan.boxHeight;
    // With hatching, a colour outside the palette keeps the fill of the stitch
    // before it.
    Fill fill = Fill::None;
    HatchSpacing spacing = HatchSpacing::Normal;
    int number = 0;
    // Sheet columns outside, sheet rows inside, so numbering runs down a column of sheets first:
    // with 2 x 2 sheets, sheet 2 lies below sheet 1; fill and spacing also carry over from one
    // sheet to the next.
    for (int pc = 0; pc < plan.sheetsAcross; ++pc) {
        for (int pr = 0; pr < plan.sheetsDown; ++pr) {
            ChartSheet sheet;
            sheet.number = ++number;
            sheet.outlined = request.options.raster;
            sheet.firstColumn = kSheetStitches * pc;
            // The end is 100 past the start, clipped to the pattern, so neighbouring sheets share
            // a column: at 150 stitches, sheet columns are 0..100 and 100..149.
            sheet.lastColumn = std::min(kSheetStitches * pc + kSheetStitches, patWidth - 1);
            sheet.firstRow = kSheetStitches * pr;
            sheet.lastRow = std::min(kSheetStitches * pr + kSheetStitches, patHeight - 1);
            const int columns = sheet.lastColumn - sheet.firstColumn + 1;
            const int rows = sheet.lastRow - sheet.firstRow + 1;
            sheet.boxes.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
            for (int i = sheet.firstColumn; i <= sheet.lastColumn; ++i) {
                for (int j = sheet.firstRow; j <= sheet.lastRow; ++j) {
                    const Rgb c = pattern.at(i, j);
                    // Placed relative to the sheet's first column and row, column i across and row
                    // j down from the chart's top-left corner.
                    ChartBox box{plan.left + (i - sheet.firstColumn) * bw - o,
                                 plan.chartTop + (j - sheet.firstRow) * bh - o,
                                 bw + o,
                                 bh + o,
                                 c,
                                 Fill::Solid};
                    if (hatched) {
                        // A colour with no hatching leaves fill and spacing as the last hatched
                        // stitch set them.
                        if (const auto f = hatchOf(paletteIndexOf(c))) {
                            fill = *f;
                            spacing = hatchSpacingOf(paletteIndexOf(c));
                        }
                        box.color = PaletteColor(0);
                        box.fill = fill;
                        box.spacing = spacing;
                    }
                    sheet.boxes.push_back(box);
                }
            }
            // The chart's right and bottom edges, used by the frame, the numbers and the sheet
            // label.
            const int chartRight = plan.left + columns * bw;
            const int chartBottom = plan.chartTop + rows * bh;
            if (!request.options.raster)
                sheet.frame = ChartRect{plan.left, plan.chartTop, chartRight, chartBottom};
            if (sheet.number == 1) {
                sheet.texts = textBlock;
                sheet.keyBoxes = keyBoxes;
                sheet.keyTexts = keyTexts;
            }
            const int line = request.lineHeight;
            if (request.options.numbers) {
                const int gap = std::max(1, rx / 16);
                const int rowStep = numberStep(bh, line);
                for (int j = sheet.firstRow; j <= sheet.lastRow; ++j) {
                    // Rows are counted from the bottom: with 30 rows, the top row j = 0 is 30 and
                    // the bottom row is 1.
                    const int number = patHeight - j;
                    if (!numbered(number, rowStep, bh, line)) continue;
                    // A sixteenth of an inch right of the chart, centred on the row's box.
                    sheet.numbers.push_back({chartRight + gap,
                                             plan.chartTop + (j - sheet.firstRow) * bh + bh / 2 - line / 2,
                                             std::to_string(number), ChartText::Align::Left});
                }
                // The width of the widest number, a digit taken as 3/5 of a
                // line high, with room between numbers.
                const int room = static_cast<int>(std::to_string(patWidth).size()) * line * 3 / 5 + line / 2;
                const int stitchStep = numberStep(bw, room);
                for (int i = sheet.firstColumn; i <= sheet.lastColumn; ++i) {
                    // Stitches are counted from 1 at the left, so column i is stitch i + 1.
                    if (!numbered(i + 1, stitchStep, bw, room)) continue;
                    sheet.numbers.push_back({plan.left + (i - sheet.firstColumn) * bw + bw / 2,
                                             chartBottom + line / 4, std::to_string(i + 1),
                                             ChartText::Align::Centre});
                }
            }
            // Only with more than one sheet; it ends half an inch from the right and drops a line
            // when stitch numbers sit under the chart.
            if (total > 1)
                sheet.texts.push_back({page.W - rx / 2,
                                       chartBottom + ry / 4 + (request.options.numbers ? line : 0),
                                       sheetLabel(sheet.number, total), ChartText::Align::Right});
            plan.sheets.push_back(std::move(sheet));
        }
    }
    return plan;
}

std::vector<ChartLine> hatchLines(const ChartBox& box, int spacing) {
    std::vector<ChartLine> lines;
    if (box.width <= 0 || box.height <= 0) return lines;
    // Close halves the spacing but keeps at least 2, wide doubles it: 8 becomes 4 or 16, and 3
    // becomes 2 or 6.
    int s = std::max(spacing, 1);
    if (box.spacing == HatchSpacing::Close) s = std::max(2, s / 2);
    if (box.spacing == HatchSpacing::Wide) s *= 2;
    const int w = box.width - 1; // the last pixel column and row inside the box
    const int h = box.height - 1;
    const bool across = box.fill == Fill::Horizontal || box.fill == Fill::Cross;
    const bool down = box.fill == Fill::Vertical || box.fill == Fill::Cross;
    if (across)
        for (int y = s / 2; y <= h; y += s)
            lines.push_back({box.x, box.y + y, box.x + w, box.y + y});
    if (down)
        for (int x = s / 2; x <= w; x += s)
            lines.push_back({box.x + x, box.y, box.x + x, box.y + h});
    if (box.fill == Fill::UpDiagonal) {
        // x + y = c, from the lower left to the upper right.
        for (int c = s / 2; c <= w + h; c += s) {
            // Clamping x1 keeps y = c - x within h, x2 keeps it at 0 or more: with w = h = 9 and c
            // = 12 the line runs from (3, 9) to (9, 3).
            const int x1 = std::max(0, c - h);
            const int x2 = std::min(w, c);
            lines.push_back({box.x + x1, box.y + c - x1, box.x + x2, box.y + c - x2});
        }
    }
    if (box.fill == Fill::DownDiagonal) {
        // x - y = c, from the upper left to the lower right.
        for (int c = -h + s / 2; c <= w; c += s) {
            // With y = x - c: with w = h = 9 and c = -5 the line runs from (0, 5) to (4, 9).
            const int x1 = std::max(0, c);
            const int x2 = std::min(w, c + h);
            lines.push_back({box.x + x1, box.y + x1 - c, box.x + x2, box.y + x2 - c});
        }
    }
    return lines;
}

} // namespace lorvan::print
