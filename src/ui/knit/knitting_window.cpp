/*
 * Draws the knitting guide window and turns keys and clicks into steps of a KnittingGuide, which
 * keeps the sequence of passes and the current row. openForPattern must come first: it copies the
 * needles in work, works out the knitted repeat and opens the guide, and every paint then reads
 * the guide's current step. paintEvent lays out the row number, the read-outs, the current row
 * with rows above and below it (each drawn by paintRow from the repeat) and a needle ruler.
 * printSheet prints the guide's sequence as a row sheet.
 */
#include "ui/knit/knitting_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "app/texts.h"
#include "common/translate.h"
#include "knit/needles.h"
#include "knit/texts.h"
#include "print/draw_chart.h"
#include "print/row_sheet.h"
#include "print/texts.h"
#include "ui/print/qt_chart_outputs.h"

namespace lorvan::ui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QColor colourOf(Rgb c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Colours outside the palette have no name and show as a question mark.
QString yarnText(Rgb c) {
    const int i = paletteIndexOf(c);
    return i < 0 ? QStringLiteral("?") : qs(lorvan::tr(texts::kColourNames[i]));
}

// The rows shown smaller below and above the current one.
constexpr int kRowsAround = 3;

} // namespace

// Qt::Window makes this a separate top-level window owned by the main window; strong focus lets
// keys reach keyPressEvent.
KnittingWindow::KnittingWindow(const Globals& g, Prompter& prompter, SettingsStore& settings,
                               QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_g(g), m_prompter(prompter), m_guide(settings, prompter) {
    setObjectName("Breien");
    setWindowTitle(qs(lorvan::tr(texts::kGuideTitle)));
    setFocusPolicy(Qt::StrongFocus);
    resize(900, 600);
    m_print = new QPushButton(qs(lorvan::tr(texts::kGuidePrint)), this);
    m_print->setObjectName("Afdrukken");
    // The button never takes focus, so Space and Enter go to the window's stepping instead of
    // pressing it.
    m_print->setFocusPolicy(Qt::NoFocus);
    connect(m_print, &QPushButton::clicked, this, [this] { printSheet(); });
}

void KnittingWindow::openForPattern() {
    const auto& p = m_g.pattern;
    // The needles are copied here, so the drawn rows and the ruler stay on the needles the guide
    // was opened with.
    m_needles = m_g.knit.needles;
    m_typed.clear();
    const PatternGrid pattern = p.PatLoaded() ? p.Pattern() : PatternGrid();
    m_repeat = knit::knitRepeat(pattern, p.BackColor);
    show();
    raise();
    activateWindow();
    m_guide.open(pattern, p.BackColor, m_g.knit.technique, m_needles, m_g.knit.repeats);
    update();
}

void KnittingWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    bool moved = true;
    // At most five digits are kept, so the typed number stays below 100000 and toInt cannot
    // overflow.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && m_typed.size() < 5) {
        m_typed += QChar('0' + (key - Qt::Key_0));
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_typed.isEmpty()) {
        // A jump the guide refuses beeps, and the typed number is dropped either way.
        moved = m_guide.jumpToRow(m_typed.toInt());
        m_typed.clear();
    } else if (key == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
    } else if (key == Qt::Key_Escape && !m_typed.isEmpty()) {
        m_typed.clear();
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
               key == Qt::Key_PageDown) {
        moved = m_guide.stepForward();
    } else if (key == Qt::Key_Backspace || key == Qt::Key_PageUp) {
        moved = m_guide.stepBack();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!moved) m_prompter.beep();
    update();
}

void KnittingWindow::mousePressEvent(QMouseEvent* event) {
    // Any button repaints, but only the left one steps; a step the guide refuses beeps.
    if (event->button() == Qt::LeftButton && !m_guide.stepForward()) m_prompter.beep();
    update();
}

void KnittingWindow::printSheet() {
    const knit::RowSequence& seq = m_guide.sequence();
    // An empty sequence prints nothing and reports nothing.
    if (seq.steps.empty()) return;
    QtChartOutputs outputs;
    const auto surface = outputs.printer();
    // No printer and a printer that will not begin a page end in the same refusal.
    const auto page = surface ? surface->begin() : std::nullopt;
    if (!page) {
        refuse(m_prompter, lorvan::tr(texts::kPrinterProblem));
        return;
    }
    print::RowSheetRequest request;
    request.page = print::pageMetricsOf(*page);
    request.lineHeight = page->lineHeight;
    request.title = lorvan::tr(texts::kRowSheetTitle) + ": " + m_g.pattern.name().title + ", " +
                    knit::techniqueName(seq.technique);
    // A failure while drawing, after the page has begun, is reported the same way.
    if (!print::drawRowSheet(print::planRowSheet(seq, request), *surface))
        refuse(m_prompter, lorvan::tr(texts::kPrinterProblem));
}

// One row of the piece across the needles in work: a box a needle in the
// colour the row knits there.
void KnittingWindow::paintRow(QPainter& p, const QRect& area, int row, bool large) {
    const int needles = knit::needleCount(m_needles);
    if (needles <= 0 || m_repeat.height <= 0 || row < 1) return;
    const int y = m_repeat.height - 1 - (row - 1) % m_repeat.height;
    const int first = knit::needleIndex(m_needles.left);
    // The boxes share the width as a fraction and each edge is truncated, so boxes differ by at
    // most a pixel; a box is at least one pixel wide even when needles outnumber pixels.
    const double w = static_cast<double>(area.width()) / needles;
    for (int i = 0; i < needles; ++i) {
        const int x0 = area.left() + static_cast<int>(i * w);
        const int x1 = area.left() + static_cast<int>((i + 1) * w);
        const int stitch = knit::stitchOfNeedle(first + i, m_repeat.width);
        p.fillRect(QRect(x0, area.top(), std::max(1, x1 - x0), area.height()),
                   colourOf(m_repeat.at(stitch, y)));
    }
    // Needle lines go only on the large row and only when a box is at least 4 pixels wide; 200
    // needles across 800 pixels just qualify.
    if (large && w >= 4) {
        p.setPen(QColor(128, 128, 128));
        for (int i = 0; i <= needles; ++i) {
            const int x = area.left() + static_cast<int>(i * w);
            p.drawLine(x, area.top(), x, area.bottom());
        }
    }
}

void KnittingWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int W = width(), H = height();
    // The print button is put back in the top-right corner on every paint, so it follows resizes;
    // with no current step nothing else is drawn.
    m_print->move(W - m_print->width() - 8, 8);
    const knit::RowStep* step = m_guide.current();
    if (!step) return;

    // The row number: a quarter of the height and more.
    QFont big = font();
    // At 600 pixels high the number is 150 pixels tall; it never goes below 12.
    big.setPixelSize(std::max(12, H / 4));
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::black);
    const QRect numberArea(8, 0, W / 2, H * 3 / 10);
    // A step over several rows shows as a range such as 12-15; a step with no row number shows the
    // plain-rows text.
    const QString rowText = step->row > 0 && step->lastRow > step->row
                                ? QString("%1-%2").arg(step->row).arg(step->lastRow)
                            : step->row > 0 ? QString::number(step->row)
                                            : qs(lorvan::tr(texts::kRowSheetPlain));
    p.drawText(numberArea, Qt::AlignLeft | Qt::AlignVCenter, rowText);

    // The read-outs beside it.
    const std::vector<std::string> cells = print::rowSheetCells(*step);
    QFont mid = font();
    mid.setPixelSize(std::max(10, H / 24));
    p.setFont(mid);
    QStringList lines;
    lines << qs(lorvan::tr(texts::kRowSheetCounter)) + ": " + qs(cells[3]);
    lines << qs(lorvan::tr(texts::kRowSheetFeederA)) + ": " + yarnText(step->feederA);
    if (step->feederB) lines << qs(lorvan::tr(texts::kRowSheetFeederB)) + ": " + yarnText(*step->feederB);
    lines << qs(lorvan::tr(texts::kRowSheetDirection)) + ": " + qs(cells[6]) +
                 (step->passes > 1 ? "  " + qs(cells[2]) : "");
    lines << qs(lorvan::tr(texts::kGuideRepeat)) + QString::number(step->repeat);
    if (step->yarnChanges) lines << qs(lorvan::tr(texts::kGuideYarnChange));
    if (step->repeatStarts) lines << qs(lorvan::tr(texts::kGuideRepeatStarts));
    if (!m_typed.isEmpty()) lines << qs(lorvan::tr(texts::kGuideJumpTo)) + m_typed;
    p.drawText(QRect(W / 2, 40, W / 2 - 8, H * 3 / 10), Qt::AlignLeft | Qt::AlignTop, lines.join('\n'));

    // The rows: the current one large, a few below and above smaller.
    const int top = H * 3 / 10 + 40;
    // For a 600-pixel window: top 220, ruler 20, small rows 30 high and the large row
    // 600-220-20-180-8 = 172, leaving room for three small rows above it and three below.
    const int ruler = std::max(16, H / 30);
    const int small = std::max(4, (H - top - ruler) / 12);
    const int largeHeight = std::max(8, H - top - ruler - 2 * kRowsAround * small - 8);
    const QRect bed(8, top, W - 16, H - top - ruler);
    const int row = m_guide.row();
    int y = bed.top();
    // The rows above run from the highest down, so the fabric grows upwards on screen; a row past
    // the guide's last is skipped but keeps its slot, and each small row is a pixel short to leave
    // a gap.
    for (int r = row + kRowsAround; r > row; --r, y += small)
        if (r <= m_guide.rows()) paintRow(p, QRect(bed.left(), y, bed.width(), small - 1), r, false);
    paintRow(p, QRect(bed.left(), y, bed.width(), largeHeight), row, true);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(QRect(bed.left(), y, bed.width(), largeHeight));
    y += largeHeight + 1;
    // Rows below 1 are skipped the same way, still taking their slots.
    for (int r = row - 1; r >= row - kRowsAround; --r, y += small)
        if (r >= 1) paintRow(p, QRect(bed.left(), y, bed.width(), small - 1), r, false);

    // The needle numbers as on the bed, every tenth needle and the ends.
    QFont rulerFont = font();
    rulerFont.setPixelSize(std::max(8, ruler * 2 / 3));
    p.setFont(rulerFont);
    p.setPen(Qt::black);
    const int needles = knit::needleCount(m_needles);
    const double w = needles > 0 ? static_cast<double>(bed.width()) / needles : 0;
    // Every tenth needle is labelled when ten boxes span at least 30 pixels (4 pixels a needle
    // gives 40), else every twentieth so the labels do not crowd.
    const int step10 = w * 10 >= 30 ? 10 : 20;
    for (int i = 0; i < needles; ++i) {
        const int needle = knit::needleAtIndex(knit::needleIndex(m_needles.left) + i);
        // The outermost needles in work and needle 1 on either side are labelled whatever the
        // step.
        if (i != 0 && i != needles - 1 && std::abs(needle) % step10 != 0 && std::abs(needle) != 1) continue;
        // Each label is centred on its needle in a 60-pixel box.
        const int x = bed.left() + static_cast<int>((i + 0.5) * w);
        p.drawText(QRect(x - 30, H - ruler, 60, ruler), Qt::AlignCenter, qs(knit::needleName(needle)));
    }
}

} // namespace lorvan::ui
