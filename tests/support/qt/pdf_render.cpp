/*
 * Renders a PDF into one RGB32 picture per page. It runs pdftoppm to write PPM files into a
 * temporary directory, which is deleted when the function returns, then reads them back in page
 * order.
 */
#include "support/qt/pdf_render.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

namespace lorvan::test {

bool pdfRendererAvailable() {
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

std::vector<QImage> renderPdf(const QString& pdf, int dpi) {
    std::vector<QImage> pages;
    QTemporaryDir out;
    if (!out.isValid() || !pdfRendererAvailable()) return pages;
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), pdf, out.filePath("page")});
    // Finishing after 20 seconds or a nonzero exit code both give an empty result, the same as
    // when no renderer is found.
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return pages;
    // page-1.ppm, or page-01.ppm and so on when there are ten pages or more.
    QStringList files = QDir(out.path()).entryList({"page-*.ppm"}, QDir::Files);
    // Orders the files by the number between the last dash and the dot, so page-2 comes before
    // page-10 whether or not the names are zero-padded.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.section('-', -1).section('.', 0, 0).toInt() < b.section('-', -1).section('.', 0, 0).toInt();
    });
    for (const QString& f : files)
        pages.push_back(QImage(out.filePath(f)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

} // namespace lorvan::test
