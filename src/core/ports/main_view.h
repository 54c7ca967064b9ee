#pragma once
// The main window as the rules see it: its inner size, the repaint of the
// edit view, and showing the state (labels, colour boxes, the 1:1 picture,
// the place and visibility of the edit view and its scroll bars).
//
// The drawing tools also draw straight onto the edit view's screen, in view
// pixels: rubber bands by inverting pixels (drawing the same figure again
// takes it away; the kept picture of the view is not touched), and the
// pencil's cell in its colour. A window without an edit view (the command
// line) leaves these as they are.
#include "model/palette.h"

namespace lorvan {

// The mouse pointer over the edit view.
enum class EditPointer { Arrow, Cross, Move };

class MainView {
  public:
    virtual ~MainView() = default;
    // Inner (client) area of the main window below the menu bar, in pixels.
    virtual int innerWidth() const = 0;
    virtual int innerHeight() const = 0;
    // Repaints the whole edit view from the pattern, with the grid. A main
    // view without a window shows nothing.
    virtual void PaintEditPic() {}
    // Brings every control in line with the application state.
    virtual void refresh() {}

    // Rubber bands, inverted on the screen only. The line includes both end
    // points; the box both corners; the ellipse is centred on (cx, cy) with
    // the radius and whole-number aspect of the edit view's ellipses.
    virtual void invertLine(int /*x0*/, int /*y0*/, int /*x1*/, int /*y1*/) {}
    virtual void invertBox(int /*x0*/, int /*y0*/, int /*x1*/, int /*y1*/, bool /*filled*/) {}
    virtual void invertEllipse(int /*cx*/, int /*cy*/, int /*radius*/, int /*aspect*/, bool /*filled*/) {}
    // Paints the block of view pixels in the colour, on the screen and in the
    // kept picture (the pencil, which repaints nothing else).
    virtual void paintCell(int /*left*/, int /*top*/, int /*width*/, int /*height*/, Rgb /*colour*/) {}
    virtual void setEditPointer(EditPointer /*pointer*/) {}
    // Repaints the tool palette: the selected tool's frame and the thumbnail
    // of the clip.
    virtual void Tools_Paint() {}
};

} // namespace lorvan
