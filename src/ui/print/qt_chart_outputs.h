#pragma once
// Where "Af&drukken" sends the chart: the system's default printer through
// QPrinter (Qt's print support lives with the widgets), or a PDF file
// through the platform's PDF writer. The same painter draws both.
#include <QPageSize>
#include <QString>

#include "ports/chart_surface.h"

namespace lorvan::ui {

class QtChartOutputs : public ChartOutputs {
  public:
    // PDF files are written on pages of `pdfPage`.
    explicit QtChartOutputs(QPageSize pdfPage = QPageSize(QPageSize::A4)) : m_pdfPage(pdfPage) {}

    // The name a print job carries in the queue ("Lorvan-SE").
    void setDocumentName(const QString& name) { m_documentName = name; }

    // Prints on the queue named instead of the default printer.
    void setPrinterName(const QString& name) { m_printerName = name; }

    std::unique_ptr<ChartSurface> printer() override;
    std::unique_ptr<ChartSurface> pdfFile(const std::string& path) override;

    // The name of the default printer, empty when none is installed.
    static QString defaultPrinterName();

  private:
    QPageSize m_pdfPage;
    QString m_documentName = "Lorvan-SE";
    QString m_printerName;
};

} // namespace lorvan::ui
