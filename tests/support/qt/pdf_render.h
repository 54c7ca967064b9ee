#pragma once
// A PDF file rendered to pictures with Debian's pdftoppm (poppler-utils), one
// picture per page, for tests that look at what a chart really shows.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace lorvan::test {

// Whether pdftoppm can be run.
bool pdfRendererAvailable();

// The pages of `pdf` at `dpi`; empty when it could not be rendered.
std::vector<QImage> renderPdf(const QString& pdf, int dpi);

} // namespace lorvan::test
