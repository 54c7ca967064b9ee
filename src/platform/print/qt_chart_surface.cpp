/*
 * Draws charts with one QPainter on a paged paint device. begin() opens the painter, fixes the
 * font and reports the page size and resolution, then drawing calls follow and finish() ends the
 * painter. PdfChartSurface owns a QSaveFile and a QPdfWriter and forwards every drawing call to an
 * inner QtChartSurface. Its file is committed only after the painter has ended cleanly.
 */
#include "platform/print/qt_chart_surface.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace lorvan::platform {
namespace {

// Whole pixels per inch: the size in pixels divided by the size in inches.
int perInch(int pixels, double inches) {
    // A zero or negative size gives 0, which makes begin() fail instead of dividing by it.
    if (inches <= 0) return 0;
    // Rounded to whole pixels; for example, 4800 pixels across 8.0 inches give 600.
    return static_cast<int>(std::lround(pixels / inches));
}

QColor qColor(Rgb c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace

QtChartSurface::QtChartSurface(QPagedPaintDevice& device) : m_device(device) {}

QtChartSurface::~QtChartSurface() {
    // Ends a painter still open when the surface goes without finish().
    if (m_painter.isActive()) m_painter.end();
}

std::optional<ChartPageInfo> QtChartSurface::begin() {
    if (!m_painter.begin(&m_device)) return std::nullopt;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The text block in the program's usual font, at a size meant for paper.
    QFont font = QGuiApplication::font();
    // The font is set before the metrics are read, so m_ascent and lineHeight match what text()
    // draws.
    font.setPointSize(11);
    m_painter.setFont(font);
    const QFontMetrics metrics = m_painter.fontMetrics();
    m_ascent = metrics.ascent();
    ChartPageInfo page;
    page.W = m_device.width();
    page.H = m_device.height();
    // The printable area in inches exactly (the device's millimetres are
    // whole numbers, too coarse for the resolution).
    const QRectF inches = m_device.pageLayout().paintRect(QPageLayout::Inch);
    page.Rx = perInch(page.W, inches.width());
    page.Ry = perInch(page.H, inches.height());
    page.lineHeight = metrics.lineSpacing();
    // A device without usable size or resolution is refused, with the painter closed again.
    if (page.W <= 0 || page.H <= 0 || page.Rx <= 0 || page.Ry <= 0) {
        m_painter.end();
        return std::nullopt;
    }
    // Draws outlines with a pen one pixel wide until the chart asks otherwise.
    setPenWidth(1);
    return page;
}

void QtChartSurface::setPenWidth(int width) {
    QPen pen(Qt::black);
    pen.setWidth(width);
    // Square caps and mitre joins close the corners of rectangles drawn as lines.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    // Without a brush, drawRect only outlines; fills come from fillRect in box().
    m_painter.setBrush(Qt::NoBrush);
}

void QtChartSurface::text(int x, int y, const std::string& text, bool alignRight) {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // With alignRight, x marks the right end of the text.
    if (alignRight) x -= m_painter.fontMetrics().horizontalAdvance(s);
    // Adding the ascent makes y the top of the text, not its baseline.
    m_painter.drawText(QPoint(x, y + m_ascent), s);
}

void QtChartSurface::centredText(int x, int y, const std::string& text) {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Half the advance to the left centres the text on x.
    m_painter.drawText(QPoint(x - m_painter.fontMetrics().horizontalAdvance(s) / 2, y + m_ascent), s);
}

void QtChartSurface::box(int x, int y, int width, int height, std::optional<Rgb> fill, bool outlined) {
    if (fill) m_painter.fillRect(QRect(x, y, width, height), qColor(*fill));
    // The outline is drawn after the fill, so it stays visible on top.
    if (outlined) m_painter.drawRect(QRect(x, y, width, height));
}

void QtChartSurface::line(int x1, int y1, int x2, int y2) {
    m_painter.drawLine(x1, y1, x2, y2);
}

void QtChartSurface::frame(int left, int top, int right, int bottom) {
    // Takes edges, not a size: the width is right minus left.
    m_painter.drawRect(QRect(left, top, right - left, bottom - top));
}

void QtChartSurface::newPage() {
    m_device.newPage();
}

bool QtChartSurface::finish() {
    return m_painter.end();
}

PdfChartSurface::PdfChartSurface(const QString& path, const QPageSize& pageSize)
    : m_pageSize(pageSize), m_file(std::make_unique<QSaveFile>(path)) {}

PdfChartSurface::~PdfChartSurface() {
    // The painter ends before the writer and the file go.
    m_surface.reset();
    // The writer goes before the file it writes into.
    m_writer.reset();
    if (m_file) m_file->cancelWriting();
}

std::optional<ChartPageInfo> PdfChartSurface::begin() {
    // Nothing is created when the temporary file cannot be opened.
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = m_file->errorString();
        return std::nullopt;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(kPdfResolution);
    m_writer->setPageSize(m_pageSize);
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    m_writer->setCreator("Lorvan-SE");
    m_writer->setTitle(QFileInfo(m_file->fileName()).completeBaseName());
    m_surface = std::make_unique<QtChartSurface>(*m_writer);
    auto page = m_surface->begin();
    // A painter that cannot start is reported with the file's error text.
    if (!page) m_error = m_file->errorString();
    return page;
}

bool PdfChartSurface::finish() {
    // False also when begin() never made a surface.
    const bool ended = m_surface && m_surface->finish();
    m_surface.reset();
    m_writer.reset();
    if (!ended) {
        m_error = m_file->errorString();
        // Discards the temporary file so no partial PDF remains.
        m_file->cancelWriting();
        return false;
    }
    // Only here does the finished PDF replace the file at the path.
    if (!m_file->commit()) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}

} // namespace lorvan::platform
