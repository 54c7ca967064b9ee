#include "ui/print/qt_chart_outputs.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/qt_chart_surface.h"

namespace lorvan::ui {
namespace {

// A chart on the default printer: the surface owns its QPrinter.
class PrinterChartSurface : public ChartSurface {
  public:
    PrinterChartSurface(const QPrinterInfo& info, const QString& documentName)
        : m_printer(info, QPrinter::HighResolution), m_surface(m_printer) {
        m_printer.setDocName(documentName);
        m_printer.setFullPage(false);
    }
    std::optional<ChartPageInfo> begin() override {
        if (!m_printer.isValid()) return std::nullopt;
        return m_surface.begin();
    }
    void setPenWidth(int width) override { m_surface.setPenWidth(width); }
    void text(int x, int y, const std::string& text, bool alignRight) override {
        m_surface.text(x, y, text, alignRight);
    }
    void centredText(int x, int y, const std::string& text) override { m_surface.centredText(x, y, text); }
    void box(int x, int y, int width, int height, std::optional<Rgb> fill, bool outlined) override {
        m_surface.box(x, y, width, height, fill, outlined);
    }
    void line(int x1, int y1, int x2, int y2) override { m_surface.line(x1, y1, x2, y2); }
    void frame(int left, int top, int right, int bottom) override {
        m_surface.frame(left, top, right, bottom);
    }
    void newPage() override { m_surface.newPage(); }
    bool finish() override { return m_surface.finish() && m_printer.printerState() != QPrinter::Error; }

  private:
    QPrinter m_printer;
    platform::QtChartSurface m_surface;
};

} // namespace

QString QtChartOutputs::defaultPrinterName() {
    return QPrinterInfo::defaultPrinter().printerName();
}

std::unique_ptr<ChartSurface> QtChartOutputs::printer() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<PrinterChartSurface>(info, m_documentName);
}

std::unique_ptr<ChartSurface> QtChartOutputs::pdfFile(const std::string& path) {
    return std::make_unique<platform::PdfChartSurface>(QString::fromStdString(path), m_pdfPage);
}

} // namespace lorvan::ui
