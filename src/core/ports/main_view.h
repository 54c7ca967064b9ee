#pragma once
// The main window as the rules see it: its inner size, the repaint of the
// edit view, and showing the state (labels, colour boxes, the 1:1 picture,
// the place and visibility of the edit view and its scroll bars).
namespace lorvan {

class MainView {
  public:
    virtual ~MainView() = default;
    // Inner (client) area of the main window below the menu bar, in pixels.
    virtual int innerWidth() const = 0;
    virtual int innerHeight() const = 0;
    // Repaints the whole edit view from the pattern, with the grid.
    virtual void PaintEditPic() = 0;
    // Brings every control in line with the application state.
    virtual void refresh() = 0;
};

} // namespace lorvan
