#pragma once
// Where a printed chart is drawn: the pages of a printer, or of a PDF file.
// Positions are pixels of the printable area of the page, origin at its
// top-left corner; every line is black.
#include <memory>
#include <optional>
#include <string>

#include "model/palette.h"

namespace lorvan {

// The printable area of a page and the text font measured on it.
struct ChartPageInfo {
    int W = 0;  // width in pixels
    int H = 0;  // height in pixels
    int Rx = 0; // whole pixels per inch across
    int Ry = 0; // and down
    int lineHeight = 0;
};

class ChartSurface {
  public:
    virtual ~ChartSurface() = default;
    // Opens the document; none when the device cannot be used (no printer,
    // a file that cannot be written).
    virtual std::optional<ChartPageInfo> begin() = 0;
    // Lines, outlines and frames from now on are `width` pixels wide.
    virtual void setPenWidth(int width) = 0;
    // A line of text in the text font with the top of its line at `y`,
    // starting at `x`, or ending there when `alignRight`.
    virtual void text(int x, int y, const std::string& text, bool alignRight) = 0;
    // A line of text centred on `x`. A surface that cannot measure its text
    // starts it at `x`.
    virtual void centredText(int x, int y, const std::string& text) { this->text(x, y, text, false); }
    // A box over the pixels x .. x + width - 1 and y .. y + height - 1,
    // filled with `fill` (none: left as it is) and, when `outlined`, with a
    // black outline along its edges from (x, y) to (x + width, y + height).
    virtual void box(int x, int y, int width, int height, std::optional<Rgb> fill, bool outlined) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // An unfilled black rectangle from (left, top) to (right, bottom).
    virtual void frame(int left, int top, int right, int bottom) = 0;
    virtual void newPage() = 0;
    // Ends the document; false when it could not be completed.
    virtual bool finish() = 0;
    // Why begin() or finish() failed, in the system's words, when it says.
    virtual std::string errorText() const { return {}; }
};

// Where the print command sends a chart.
class ChartOutputs {
  public:
    virtual ~ChartOutputs() = default;
    // The system's default printer; none when no printer is installed.
    virtual std::unique_ptr<ChartSurface> printer() = 0;
    // A PDF file at `path`, written whole.
    virtual std::unique_ptr<ChartSurface> pdfFile(const std::string& path) = 0;
};

} // namespace lorvan
