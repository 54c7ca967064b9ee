/*
 * Passes pictures between the system clipboard and pattern grids, converting through QImage in
 * both directions.
 */
#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include "platform/qt_files.h"

namespace lorvan {

bool QtClipboard::hasImage() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // An empty clipboard gives no mime data, which counts as no picture.
    return data && data->hasImage();
}

std::optional<PatternGrid> QtClipboard::image() const {
    if (!hasImage()) return std::nullopt;
    QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull()) return std::nullopt;
    // Transparent pixels are painted onto a white RGB32 picture, so they become white stitches.
    if (picture.hasAlphaChannel()) {
        QImage over(picture.size(), QImage::Format_RGB32);
        over.fill(Qt::white);
        QPainter p(&over);
        p.drawImage(0, 0, picture);
        p.end();
        picture = over;
    }
    return gridFromImage(picture);
}

void QtClipboard::setImage(const PatternGrid& picture) {
    QGuiApplication::clipboard()->setImage(imageFromGrid(picture));
}

} // namespace lorvan
