#include "ui/app/qt_util.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace lorvan::ui {

QPoint centredWithin(const QRect& owner, const QSize& size, const QRect& area) {
    int left = owner.left() + (owner.width() - size.width()) / 2;
    int top = owner.top() + (owner.height() - size.height()) / 2;
    if (area.isEmpty()) return {left, top};
    // Off the far edges first, so that a window too large for the area ends
    // with its top-left corner on it.
    left = std::max(std::min(left, area.left() + area.width() - size.width()), area.left());
    top = std::max(std::min(top, area.top() + area.height() - size.height()), area.top());
    return {left, top};
}

namespace {
// The icon at the left and three buttons at the right, with their margins
// and the label's own padding (measured under a common window manager).
constexpr int kTitleBarFurniture = 128;
} // namespace

int titleBarWidth(const QWidget& window, const QString& title) {
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarFurniture;
}

int titleBarWidth(const QWidget& window) {
    return titleBarWidth(window, window.windowTitle());
}

void centreOver(QWidget* dialog, const QWidget* owner) {
    if (!dialog || !owner) return;
    dialog->adjustSize();
    const QRect o = owner->frameGeometry();
    // A window not shown yet has no frame: it gets the one the owner has
    // (its title bar and borders come from the same window manager).
    QSize d = dialog->frameGeometry().size();
    if (!dialog->isVisible()) d = dialog->size() + (o.size() - owner->size());
    const QScreen* screen = QGuiApplication::screenAt(o.center());
    if (!screen) screen = owner->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    dialog->move(centredWithin(o, d, area));
}

} // namespace lorvan::ui
