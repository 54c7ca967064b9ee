#pragma once
// The chart surface over Qt's paged paint devices: a QPrinter handed in by
// the window layer, or a PDF file written with QPdfWriter. One painter
// draws both, so a PDF shows exactly what the printer would print.
#include <QPageSize>
#include <QPainter>
#include <QString>
#include <memory>

#include "ports/chart_surface.h"

class QPagedPaintDevice;
class QPdfWriter;
class QSaveFile;

namespace lorvan::platform {

class QtChartSurface : public ChartSurface {
  public:
    // Draws on `device`, which must outlive the surface.
    explicit QtChartSurface(QPagedPaintDevice& device);
    ~QtChartSurface() override;

    std::optional<ChartPageInfo> begin() override;
    void setPenWidth(int width) override;
    void text(int x, int y, const std::string& text, bool alignRight) override;
    void centredText(int x, int y, const std::string& text) override;
    void box(int x, int y, int width, int height, std::optional<Rgb> fill, bool outlined) override;
    void line(int x1, int y1, int x2, int y2) override;
    void frame(int left, int top, int right, int bottom) override;
    void newPage() override;
    bool finish() override;

  private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    int m_ascent = 0;
};

// The resolution of PDF charts: that of a good laser printer.
inline constexpr int kPdfResolution = 600;

// A chart written to a PDF file at `path`, on pages of `pageSize` with no
// margins. The file is written whole: an existing file is replaced only when
// finish() succeeds, and a failed write leaves no part of a file behind.
class PdfChartSurface : public ChartSurface {
  public:
    PdfChartSurface(const QString& path, const QPageSize& pageSize);
    ~PdfChartSurface() override;

    std::optional<ChartPageInfo> begin() override;
    void setPenWidth(int width) override { m_surface->setPenWidth(width); }
    void text(int x, int y, const std::string& text, bool alignRight) override {
        m_surface->text(x, y, text, alignRight);
    }
    void centredText(int x, int y, const std::string& text) override { m_surface->centredText(x, y, text); }
    void box(int x, int y, int width, int height, std::optional<Rgb> fill, bool outlined) override {
        m_surface->box(x, y, width, height, fill, outlined);
    }
    void line(int x1, int y1, int x2, int y2) override { m_surface->line(x1, y1, x2, y2); }
    void frame(int left, int top, int right, int bottom) override {
        m_surface->frame(left, top, right, bottom);
    }
    void newPage() override { m_surface->newPage(); }
    bool finish() override;
    // Why begin() or finish() failed, in the system's words.
    std::string errorText() const override { return m_error.toStdString(); }

  private:
    QPageSize m_pageSize;
    QString m_error;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QtChartSurface> m_surface;
};

} // namespace lorvan::platform
