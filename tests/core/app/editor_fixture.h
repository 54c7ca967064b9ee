#pragma once
// The program without windows, with a pattern on the edit view at zoom 8
// (cells of 8 x 8 pixels, no scrolling for patterns up to 47 x 41), and the
// mouse driven cell by cell.
#include "app_fixture.h"
#include "editor/texts.h"
#include "editor/tool_table.h"

namespace lorvan::test {

class EditorFixture : public AppFixture {
  protected:
    static constexpr int kCell = 8;

    void SetUp() override { start(); }

    // A white pattern of w x h with the given stitches (ASCII art, top row
    // first) from its top-left corner.
    void pattern(int w, int h, const std::vector<std::string>& rows = {}) {
        g.pattern.markSaved();
        newPattern(w, h, 15);
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
                const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                g.pattern.editableGrid().set(x, y, PaletteColor(c <= '9' ? c - '0' : c - 'A' + 10));
            }
        app.document().SaveUndo();
    }
    std::vector<std::string> ascii() const { return g.pattern.Pattern().toAscii(); }

    // A press on the palette cell of a tool.
    void choose(int tool, int button = 1) {
        const int index = tool > 1 ? tool - 4 : tool;
        app.toolPalette().Tools_MouseDown(button, 0, (index % 2) * 33 + 10, (index / 2) * 32 + 10);
    }
    // The mouse over the cell (column, row) of the view, a little inside it.
    static int px(int cell) { return cell * kCell + 3; }
    void down(int column, int row, int button = 1, int shift = 0) {
        app.editPicMouse().EditPic_MouseDown(button, shift, px(column), px(row));
    }
    void move(int column, int row, int buttons = 1, int shift = 0) {
        app.editPicMouse().EditPic_MouseMove(buttons, shift, px(column), px(row));
    }
    void up(int column, int row, int button = 1, int shift = 0) {
        app.editPicMouse().EditPic_MouseUp(button, shift, px(column), px(row));
    }
    // Press, one move, release: a drag from one cell to another.
    void drag(int c0, int r0, int c1, int r1, int button = 1, int shift = 0) {
        down(c0, r0, button, shift);
        move(c1, r1, button, shift);
        up(c1, r1, button, shift);
    }
};

} // namespace lorvan::test
