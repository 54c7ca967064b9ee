// The edit view and the tool palette on a scaled display (QT_SCALE_FACTOR
// 1.25, 1.5 or 2). What the knitter sees is sampled at the display's own
// pixels: every cell one flat colour of its stitch, the grid lines even,
// nothing blended between neighbours, and what the pencil and the rubber
// band change on the screen exactly what a full repaint would show. The
// sizes the program gives (window, palette, cells) stay in logical pixels.
// With LORVAN_SAVE_GRABS=<folder> the grabs of the first test are kept there
// as PNG files, to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <map>
#include <set>

#include "app/app.h"
#include "editor/tool_palette.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "ui/app/edit_pic.h"
#include "ui/app/main_window.h"
#include "ui/app/program.h"
#include "ui/editor/tools_palette.h"
#include "ui/window_fixture.h"

namespace lorvan::test {
namespace {

using M = MenuId;

double requestedScale() {
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

QRgb rgbOf(Rgb c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

// The device pixels that lie wholly inside the logical rectangle, given
// where the picture's logical origin is and the scale, less `inset` device
// pixels on each side.
QRect deviceInside(const QRectF& logical, double scale, int inset = 0) {
    const auto lo = [&](double v) { return static_cast<int>(std::ceil(v * scale - 1e-6)) + inset; };
    const auto hi = [&](double v) { return static_cast<int>(std::floor(v * scale + 1e-6)) - 1 - inset; };
    return QRect(QPoint(lo(logical.left()), lo(logical.top())),
                 QPoint(hi(logical.right()), hi(logical.bottom())));
}

// Every pixel of `area` in `img` that is not `colour`, as text (empty when
// there is none).
std::string notFlat(const QImage& img, const QRect& area, QRgb colour) {
    int wrong = 0;
    std::string first;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFFu) != (colour & 0xFFFFFFu)) {
                if (wrong++ == 0)
                    first = QString("(%1, %2) is %3 instead of %4")
                                .arg(x)
                                .arg(y)
                                .arg(QColor(img.pixel(x, y)).name(), QColor(colour).name())
                                .toStdString();
            }
    return wrong == 0 ? "" : std::to_string(wrong) + " pixels differ, first " + first;
}

// The lengths of the runs of `colour` along device row y from fromX to toX.
std::multiset<int> runsOf(const QImage& img, int y, int fromX, int toX, QRgb colour) {
    // Runs cut by either end are not counted.
    std::multiset<int> runs;
    int run = 0;
    bool cut = true;
    for (int x = fromX; x <= toX; ++x) {
        if ((img.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu)) {
            ++run;
        } else {
            if (run > 0 && !cut) runs.insert(run);
            run = 0;
            cut = false;
        }
    }
    return runs;
}

class ScaledView : public WindowFixture {
  protected:
    ui::EditPic* pic = window.editPic();
    double scale = requestedScale();

    // Six stitches across, four down; no colour is the grid's or the
    // frame's, and neighbours always differ.
    const PatternGrid kStitches = PatternGrid::fromAscii({
        "4C912E",
        "14C9E2",
        "2914CD",
        "E2D14C",
    });

    void SetUp() override {
        ASSERT_GT(scale, 1.0) << "QT_SCALE_FACTOR";
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), scale);
        EXPECT_EQ(window.innerWidth(), 669);
        EXPECT_EQ(window.innerHeight(), 373);
        window.resize(900, 500);
    }
    void showPattern(int zoom, int raster) {
        dialogs.newPatResults.push_back({false, kStitches.width(), kStitches.height()});
        dialogs.paletResults.push_back(PaletteColor(15));
        window.action(M::IDM_Pat_New)->trigger();
        dialogs.rasterResults.push_back(raster);
        window.action(M::IDM_raster)->trigger();
        g.pattern.replace(kStitches, g.pattern.name(), lorvan::OpenPattern::Changed::AsBefore);
        g.pattern.markSaved();
        g.view.Zoom = static_cast<std::int16_t>(zoom);
        app.editView().LayoutEditView(false);
        window.refresh();
        ASSERT_EQ(g.view.CellWidth, zoom);
        ASSERT_EQ(g.view.ViewWidth, zoom * kStitches.width()) << "the whole pattern in view";
    }
    // What the window shows: its backing store, at the display's pixels,
    // after every pending repaint, whole or partial, has been done.
    QImage shownWindow() {
        QApplication::processEvents();
        QApplication::processEvents();
        QImage img = window.windowHandle()->screen()->grabWindow(window.winId()).toImage();
        // The offscreen platform hands out only as many device pixels from
        // the top-left corner as the window has logical ones: the window is
        // made large enough for the view to lie inside them.
        const QRect view(pic->mapTo(&window, QPoint(0, 0)), pic->size());
        const QRect needed = deviceInside(QRectF(view), scale);
        if (!img.rect().contains(needed)) {
            ADD_FAILURE() << "the grab does not hold the view";
            img = QImage();
        }
        return img;
    }
    // The logical rectangle of cell (column, row) in the window, and of its
    // inside (without the grid line on its top and left edge).
    QRectF cellInWindow(int column, int row, bool inside) const {
        const QPoint origin = pic->mapTo(&window, QPoint(1, 1));
        const int cw = g.view.CellWidth, ch = g.view.CellHeight;
        const int g0 = inside ? 1 : 0;
        return QRectF(origin.x() + column * cw + g0, origin.y() + row * ch + g0, cw - g0, ch - g0);
    }
};

// The view grabbed on its own (its origin on a device pixel) and inside the
// whole window (at 267 logical pixels from the edge, between device pixels
// at 150 %): each cell is its stitch's colour throughout, the grid lines
// have their colour and one width, and no pixel holds a colour that is
// neither a stitch's, the grid's nor the frame's.
TEST_F(ScaledView, EveryCellIsOneFlatColourAndTheGridLinesAreEven) {
    struct Case {
        int zoom;
        int raster;
        std::optional<QRgb> grid;
    };
    const Case cases[] = {
        {8, 1, qRgb(128, 128, 128)}, {16, 0, qRgb(0, 0, 0)},
        {4, 2, qRgb(255, 255, 255)}, {2, 0, std::nullopt}, // no grid under four pixels a cell
        {16, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom) + ", grid " + std::to_string(c.raster));
        showPattern(c.zoom, c.raster);
        std::set<QRgb> allowed{qRgb(0, 0, 0)}; // the frame
        if (c.grid) allowed.insert(*c.grid);
        for (int y = 0; y < kStitches.height(); ++y)
            for (int x = 0; x < kStitches.width(); ++x)
                allowed.insert(rgbOf(kStitches.at(x, y)));

        const QImage own = pic->grab().toImage();
        const QImage whole = shownWindow();
        if (qEnvironmentVariableIsSet("LORVAN_SAVE_GRABS")) {
            const QString tag = QString("%1-z%2-g%3").arg(scale).arg(c.zoom).arg(c.raster);
            own.save(qEnvironmentVariable("LORVAN_SAVE_GRABS") + "/view-" + tag + ".png");
            whole.save(qEnvironmentVariable("LORVAN_SAVE_GRABS") + "/window-" + tag + ".png");
        }
        ASSERT_DOUBLE_EQ(own.devicePixelRatio(), scale);
        const QPoint at = pic->mapTo(&window, QPoint(0, 0));
        // The view's area in each picture: its logical origin there, and how
        // far Qt may have rounded a picture placed between device pixels.
        struct Shot {
            const char* name;
            const QImage& img;
            QPointF origin;
            int slack;
        };
        const Shot shots[] = {{"the view alone", own, {0, 0}, 0}, {"the window", whole, at, 1}};
        for (const Shot& s : shots) {
            SCOPED_TRACE(s.name);
            const QRect area = deviceInside(QRectF(s.origin, QSizeF(pic->size())), scale, s.slack);
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ASSERT_TRUE(allowed.count(s.img.pixel(x, y) | 0xFF000000u))
                        << "(" << x << ", " << y << ") is " << QColor(s.img.pixel(x, y)).name().toStdString()
                        << ": blended";
            const QPointF shift = s.origin - QPointF(at);
            const bool gridShown = c.grid.has_value();
            for (int row = 0; row < kStitches.height(); ++row)
                for (int column = 0; column < kStitches.width(); ++column) {
                    const QRectF inside = cellInWindow(column, row, gridShown).translated(shift);
                    EXPECT_EQ(notFlat(s.img, deviceInside(inside, scale, s.slack),
                                      rgbOf(kStitches.at(column, row))),
                              "")
                        << "cell " << column << ", " << row;
                }
            // Along the middle of the first row of cells: the cells take
            // their share of device pixels (at most one more or less than
            // each other), the grid lines all the same number.
            const QRectF first = cellInWindow(0, 0, false).translated(shift);
            const int y = static_cast<int>((first.center().y()) * scale);
            const QRect across = deviceInside(
                QRectF(first.left(), first.top(), g.view.ViewWidth, g.view.CellHeight), scale, s.slack);
            if (gridShown) {
                const auto lines = runsOf(s.img, y, across.left(), across.right(), *c.grid);
                ASSERT_FALSE(lines.empty());
                EXPECT_EQ(*lines.begin(), *lines.rbegin()) << "grid lines of unequal width";
                EXPECT_EQ(*lines.begin(), std::max(1, static_cast<int>(scale)));
            }
            std::multiset<int> cells;
            for (int column = 1; column + 1 < kStitches.width(); ++column) {
                const auto runs =
                    runsOf(s.img, y, across.left(), across.right(), rgbOf(kStitches.at(column, 0)));
                cells.insert(runs.begin(), runs.end());
            }
            ASSERT_FALSE(cells.empty());
            EXPECT_LE(*cells.rbegin() - *cells.begin(), 1) << "cells of unequal width";
        }
    }
}

// The pencil repaints one cell on the screen (and one stitch of the 1:1
// picture): what the window shows afterwards is exactly what a repaint of
// everything shows, with no seam of the old colour at a cell's edge.
TEST_F(ScaledView, APencilStrokeLeavesWhatAFullRepaintShows) {
    for (const int zoom : {8, 16}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        showPattern(zoom, 0);
        ASSERT_EQ(g.tool.CurrentTool, editor::kToolPencil);
        const QImage before = shownWindow();
        const auto middle = [&](int column, int row) {
            return QPoint(1 + column * zoom + zoom / 2, 1 + row * zoom + zoom / 2);
        };
        QTest::mousePress(pic, Qt::LeftButton, {}, middle(1, 1));
        for (const QPoint to : {middle(2, 1), middle(3, 2), middle(4, 2)}) {
            QMouseEvent e(QEvent::MouseMove, to, pic->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(pic, &e);
        }
        QTest::mouseRelease(pic, Qt::LeftButton, {}, middle(4, 2));
        const QImage painted = shownWindow();
        ASSERT_EQ(g.pattern.Pattern().at(3, 2), PaletteColor(0)) << "the pencil painted";
        ASSERT_NE(painted, before);
        EXPECT_EQ(notFlat(painted, deviceInside(cellInWindow(3, 2, true), scale, 1), qRgb(0, 0, 0)), "");

        window.PaintEditPic();
        window.patternPicture()->repaint();
        const QImage repainted = shownWindow();
        ASSERT_EQ(painted.size(), repainted.size());
        EXPECT_EQ(painted, repainted) << "the cells the pencil painted differ from a full repaint";
        g.pattern.markSaved();
    }
}

// A rubber band is inverted over the view in whole blocks of device pixels:
// each pixel it changes is the inverse of what was there, it covers the
// pixels of its figure, and inverting the figure again leaves the screen as
// it was (it must not leave a trace at fractional scales).
TEST_F(ScaledView, TheRubberBandInvertsWholeBlocksAndComesOffAgain) {
    showPattern(8, 1);
    struct Case {
        const char* name;
        std::function<void()> draw;
        QRect covered; // view pixels surely covered
    };
    const Case cases[] = {
        {"box", [&] { window.invertBox(5, 3, 37, 22, false); }, QRect(5, 3, 33, 1)},
        {"filled box", [&] { window.invertBox(9, 9, 30, 20, true); }, QRect(9, 9, 22, 12)},
        {"line", [&] { window.invertLine(3, 17, 41, 17); }, QRect(3, 17, 39, 1)},
        {"ellipse", [&] { window.invertEllipse(24, 16, 9, 1, true); }, QRect(22, 14, 5, 5)},
    };
    const QPoint origin = pic->mapTo(&window, QPoint(1, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage before = shownWindow();
        c.draw();
        const QImage banded = shownWindow();
        ASSERT_EQ(banded.size(), before.size());
        int changed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (banded.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    ASSERT_EQ(banded.pixel(x, y) & 0xFFFFFFu, (before.pixel(x, y) ^ 0xFFFFFFu) & 0xFFFFFFu)
                        << "(" << x << ", " << y << ") changed but is not inverted";
                }
        EXPECT_GT(changed, 0);
        const QRect surely = deviceInside(QRectF(c.covered.translated(origin)), scale, 1);
        for (int y = surely.top(); y <= surely.bottom(); ++y)
            for (int x = surely.left(); x <= surely.right(); ++x)
                ASSERT_NE(banded.pixel(x, y), before.pixel(x, y))
                    << "(" << x << ", " << y << ") not inverted";
        c.draw();
        EXPECT_EQ(shownWindow(), before) << "the band left a trace";
    }
}

// The tool palette keeps its 65 x 225 logical pixels; its frames lie on
// whole device pixels in their colours (raised: white top and left, grey
// bottom and right; the chosen tool's pressed in), and the colour boxes are
// flat.
TEST_F(ScaledView, ThePaletteFramesAndColourBoxesAreSharp) {
    ui::ToolsPalette* tools = window.tools();
    EXPECT_EQ(tools->geometry(), QRect(0, 0, 65, 225));
    const QImage shot = tools->grab().toImage();
    ASSERT_DOUBLE_EQ(shot.devicePixelRatio(), scale);
    // Every cell has a frame; the colour boxes of the last row cover theirs.
    for (int tool = 4; tool < 4 + 2 * (editor::kToolRows - 1); ++tool) {
        const bool pressed = tool == g.tool.CurrentTool;
        for (const editor::FrameLine& line : editor::frameLines(tool, pressed)) {
            const QRectF logical(
                QPointF(std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y)),
                QPointF(std::max(line.from.x, line.to.x) + 1, std::max(line.from.y, line.to.y) + 1));
            // The ends meet the neighbouring lines: only the middle is one
            // line's alone.
            const QRectF middle =
                logical.width() > 1 ? logical.adjusted(1, 0, -1, 0) : logical.adjusted(0, 1, 0, -1);
            EXPECT_EQ(notFlat(shot, deviceInside(middle, scale), rgbOf(PaletteColor(line.paletteIndex))), "")
                << "tool " << tool << (pressed ? ", pressed" : ", raised");
        }
    }
    EXPECT_EQ(notFlat(shot, deviceInside(QRectF(ui::ToolsPalette::voorColRect()), scale),
                      rgbOf(g.pattern.DrawColor)),
              "");
    EXPECT_EQ(notFlat(shot, deviceInside(QRectF(ui::ToolsPalette::achterColRect()), scale),
                      rgbOf(g.pattern.BackColor)),
              "");
}

} // namespace
} // namespace lorvan::test
