#include "ui/print/qt_chart_outputs.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/qt_chart_surface.h"

#ifdef LORVAN_HAVE_CUPS
#include <cups/cups.h>

#include <cstring>
#endif

namespace lorvan::ui {
namespace {

// Qt hands a finished chart to the print system without telling whether the
// queue took it. A CUPS queue that refuses jobs (cupsreject) would leave the
// knitter believing the chart was printed, so the queue is asked before the
// chart is drawn, and the answer to the job's submission is read afterwards:
// Qt's print engine submits it through the same CUPS library in this thread,
// so the library's last status is that of the job.
#ifdef LORVAN_HAVE_CUPS
bool queueAcceptsJobs(const QString& name) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toLocal8Bit().constData(), nullptr);
    if (dest == nullptr) return true; // not a CUPS queue: Qt alone decides
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = accepting == nullptr || std::strcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    return accepts;
}
void forgetLastStatus() {
    // A harmless request whose success resets the library's last status.
    cups_dest_t* dests = nullptr;
    cupsFreeDests(cupsGetDests2(CUPS_HTTP_DEFAULT, &dests), dests);
}
bool jobRefused() {
    return cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST;
}
#else
bool queueAcceptsJobs(const QString&) {
    return true;
}
void forgetLastStatus() {}
bool jobRefused() {
    return false;
}
#endif

// A chart on the default printer: the surface owns its QPrinter.
class PrinterChartSurface : public ChartSurface {
  public:
    PrinterChartSurface(const QPrinterInfo& info, const QString& documentName)
        : m_printer(info, QPrinter::HighResolution), m_surface(m_printer) {
        m_printer.setDocName(documentName);
        m_printer.setFullPage(false);
    }
    std::optional<ChartPageInfo> begin() override {
        if (!m_printer.isValid() || !queueAcceptsJobs(m_printer.printerName())) return std::nullopt;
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
    bool finish() override {
        forgetLastStatus();
        const bool drawn = m_surface.finish() && m_printer.printerState() != QPrinter::Error;
        return drawn && !jobRefused();
    }

  private:
    QPrinter m_printer;
    platform::QtChartSurface m_surface;
};

} // namespace

QString QtChartOutputs::defaultPrinterName() {
    return QPrinterInfo::defaultPrinter().printerName();
}

std::unique_ptr<ChartSurface> QtChartOutputs::printer() {
    const QPrinterInfo info =
        m_printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(m_printerName);
    if (info.isNull()) return nullptr;
    return std::make_unique<PrinterChartSurface>(info, m_documentName);
}

std::unique_ptr<ChartSurface> QtChartOutputs::pdfFile(const std::string& path) {
    return std::make_unique<platform::PdfChartSurface>(QString::fromStdString(path), m_pdfPage);
}

} // namespace lorvan::ui
