// "Af&drukken" through a real print queue: the chart goes to the system's
// default printer, which CI makes a CUPS queue of Debian's cups-pdf, and is
// found again in the PDF file that queue writes. Skipped where there is no
// such queue (a desktop without one, or a build without CUPS).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include "print/chart_plan.h"
#include "print/draw_chart.h"
#include "support/qt/pdf_render.h"
#include "ui/print/qt_chart_outputs.h"

namespace lorvan::test {
namespace {

// The folder cups-pdf writes the current user's files into ("Out" of its
// configuration, ${HOME}/PDF unless changed).
QString cupsPdfFolder() {
    QString out = "${HOME}/PDF";
    QFile conf("/etc/cups/cups-pdf.conf");
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : conf.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith("Out ")) out = line.mid(4).trimmed();
        }
    }
    out.replace("${HOME}", QDir::homePath());
    out.replace("${USER}", qEnvironmentVariable("USER", "root"));
    return out;
}

// The device of a queue as lpstat names it ("cups-pdf:/" for cups-pdf).
QString deviceOf(const QString& queue) {
    QProcess p;
    p.start("lpstat", {"-v", queue});
    if (!p.waitForFinished(10000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).section(':', 1).trimmed();
}

QSet<QString> pdfsIn(const QString& folder) {
    const QStringList names = QDir(folder).entryList({"*.pdf"}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// Rows of the page that hold a dark run at least `length` pixels long.
int rowsWithDarkRun(const QImage& page, int length) {
    int rows = 0;
    for (int y = 0; y < page.height(); ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = page.pixelColor(x, y).lightness() < 80 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= length) ++rows;
    }
    return rows;
}

TEST(PrintQueue, TheChartComesOutOfTheDefaultQueue) {
    const QString queue = ui::QtChartOutputs::defaultPrinterName();
    if (queue.isEmpty()) GTEST_SKIP() << "no print queue: CI makes a cups-pdf queue the default";
    if (!deviceOf(queue).startsWith("cups-pdf:"))
        GTEST_SKIP() << "the default queue " << queue.toStdString() << " is not a cups-pdf queue";
    if (!pdfRendererAvailable()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString folder = cupsPdfFolder();
    const QSet<QString> before = pdfsIn(folder);
    // cups-pdf names its file after the job: a name of this run's own.
    const QString job = QString("lorvan-queue-test-%1").arg(QDateTime::currentMSecsSinceEpoch());

    // Ten by ten black stitches with the grid: a black square of two inches.
    ui::QtChartOutputs outputs;
    outputs.setDocumentName(job);
    auto surface = outputs.printer();
    ASSERT_TRUE(surface);
    const auto page = surface->begin();
    ASSERT_TRUE(page) << "the printer could not be used";
    print::ChartRequest request;
    request.options.raster = true;
    request.page = print::pageMetricsOf(*page);
    request.lineHeight = page->lineHeight;
    request.text.Print_Patname = "WACHTRIJ.BPT";
    const print::ChartPlan plan = print::planChart(PatternGrid(10, 10, PaletteColor(0)), request);
    ASSERT_EQ(plan.boxHeight, std::min(page->Rx, page->Ry) / 5)
        << page->W << " x " << page->H << " at " << page->Rx << " x " << page->Ry;
    ASSERT_TRUE(print::drawChart(plan, *surface));
    surface.reset();

    // The queue writes the file when the job has gone through its filters.
    QString written;
    QElapsedTimer waited;
    waited.start();
    while (written.isEmpty() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(200);
        for (const QString& name : pdfsIn(folder))
            if (!before.contains(name) && name.contains(job)) written = QDir(folder).filePath(name);
    }
    ASSERT_FALSE(written.isEmpty()) << "no PDF in " << folder.toStdString() << " within 20 seconds";
    // Wait until the queue has finished writing it.
    qint64 size = -1;
    for (int i = 0; i < 50 && QFileInfo(written).size() != size; ++i) {
        size = QFileInfo(written).size();
        QThread::msleep(200);
    }

    const auto pages = renderPdf(written, 50);
    QFile::remove(written);
    ASSERT_EQ(pages.size(), 1u);
    // Two inches at 50 dpi: about a hundred rows with a dark run of ninety
    // pixels or more; the text block has no such runs.
    EXPECT_GE(rowsWithDarkRun(pages[0], 90), 90);
    EXPECT_LE(rowsWithDarkRun(pages[0], 90), 110);
}

// Runs a CUPS administration command; false when it could not run or failed.
bool runCups(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A cups-pdf queue of the test's own, removed again at the end.
class TestQueue {
  public:
    explicit TestQueue(const QString& name) : m_name(name) {
        m_made = runCups("lpadmin",
                         {"-p", name, "-E", "-v", "cups-pdf:/", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"});
    }
    ~TestQueue() { runCups("lpadmin", {"-x", m_name}); }
    bool made() const { return m_made; }
    bool refuseJobs() { return runCups("cupsreject", {m_name}); }

  private:
    QString m_name;
    bool m_made = false;
};

// A queue that refuses jobs (cupsreject) must not look like a printed chart:
// the surface fails, so "Af&drukken" reports the printer problem. The queue
// may refuse from the start, or start refusing while the chart is drawn.
TEST(PrintQueue, AQueueThatRefusesJobsIsAFailure) {
    if (ui::QtChartOutputs::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "no print scheduler with a queue: CI makes a cups-pdf queue the default";
    for (const bool refusesFromTheStart : {true, false}) {
        SCOPED_TRACE(refusesFromTheStart ? "refuses from the start" : "starts refusing while drawn");
        const QString name =
            QString("LorvanRefusing%1_%2").arg(QCoreApplication::applicationPid()).arg(refusesFromTheStart);
        TestQueue queue(name);
        if (!queue.made()) GTEST_SKIP() << "this user may not add print queues (lpadmin)";
        if (refusesFromTheStart) {
            ASSERT_TRUE(queue.refuseJobs());
        }

        ui::QtChartOutputs outputs;
        outputs.setPrinterName(name);
        outputs.setDocumentName("lorvan-refused-job");
        auto surface = outputs.printer();
        ASSERT_TRUE(surface);
        const auto page = surface->begin();
        if (refusesFromTheStart) {
            EXPECT_FALSE(page) << "a refusing queue was offered as a printer";
            continue;
        }
        ASSERT_TRUE(page);
        ASSERT_TRUE(queue.refuseJobs());
        print::ChartRequest request;
        request.page = print::pageMetricsOf(*page);
        request.lineHeight = page->lineHeight;
        request.text.Print_Patname = "GEWEIGERD.BPT";
        const print::ChartPlan plan = print::planChart(PatternGrid(4, 4, PaletteColor(0)), request);
        EXPECT_FALSE(print::drawChart(plan, *surface)) << "a refused job was reported as printed";
    }
}

} // namespace
} // namespace lorvan::test
