#include "ui/app/qt_util.h"

namespace lorvan::ui {

void centreOver(QWidget* dialog, const QWidget* owner) {
    if (!dialog || !owner) return;
    dialog->adjustSize();
    const QRect o = owner->frameGeometry();
    const QSize d = dialog->frameGeometry().size();
    dialog->move(o.left() + (o.width() - d.width()) / 2, o.top() + (o.height() - d.height()) / 2);
}

} // namespace lorvan::ui
