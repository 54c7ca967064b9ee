#pragma once
// What the send-file and link commands need from the application shell and
// the pattern document: the undo snapshot, the save and colour questions, and
// the edit view. The shell implements it; tests use a recording fake.
namespace lorvan {

class ShellServices {
  public:
    virtual ~ShellServices() = default;
    virtual void SaveUndo() = 0;
    // The save question for a changed pattern; returns true (and sets
    // `Cancelled`) when the caller must stop.
    virtual bool AskSavePattern() = 0;
    virtual void GetContrastColor() = 0;
    // The colour boxes: choosing the drawing colour (it ends different from
    // `BackColor`) and the background colour (one that occurs in the pattern).
    // Taking a pattern out of the send file asks these questions.
    virtual void VoorCol_Click() = 0;
    virtual void AchterCol_Click() = 0;
    virtual void LayoutEditView(bool resetScroll) = 0;
    virtual void PaintEditPic() = 0;
    // The 1:1 picture, `Patternlabel` and the colour boxes show the state again.
    virtual void showPattern() = 0;
};

} // namespace lorvan
