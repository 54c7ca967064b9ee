#include "ui/app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace lorvan::ui {
namespace {

constexpr const char* kLeft = "Window/Left";
constexpr const char* kTop = "Window/Top";
constexpr const char* kWidth = "Window/Width";
constexpr const char* kHeight = "Window/Height";
constexpr const char* kMaximized = "Window/Maximized";

// The band of the top edge that must show, and how much of it: enough to
// take the window by its title bar and drag it.
constexpr int kBandHeight = 24;
constexpr int kBandWidth = 48;

std::optional<int> number(const QSettings& settings, const char* key) {
    const QVariant v = settings.value(key);
    if (!v.isValid()) return std::nullopt;
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

QList<QRect> availableScreens() {
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    return areas;
}

} // namespace

std::optional<WindowPlacement> readWindowPlacement(QSettings& settings) {
    const auto left = number(settings, kLeft);
    const auto top = number(settings, kTop);
    const auto width = number(settings, kWidth);
    const auto height = number(settings, kHeight);
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return WindowPlacement{QRect(*left, *top, *width, *height),
                           number(settings, kMaximized).value_or(0) != 0};
}

void writeWindowPlacement(QSettings& settings, const WindowPlacement& placement) {
    settings.setValue(kLeft, placement.normal.left());
    settings.setValue(kTop, placement.normal.top());
    settings.setValue(kWidth, placement.normal.width());
    settings.setValue(kHeight, placement.normal.height());
    settings.setValue(kMaximized, placement.maximised ? 1 : 0);
}

WindowPlacement placementOf(const QWidget& window) {
    // The normal geometry is the one the window goes back to from maximised
    // (or minimised); for a normal window it is its geometry.
    QRect normal = window.normalGeometry();
    if (normal.isEmpty()) normal = window.geometry();
    return {normal, (window.windowState() & Qt::WindowMaximized) != 0};
}

bool reachable(const QRect& normal, const QList<QRect>& screens) {
    const QRect band(normal.left(), normal.top(), normal.width(), std::min(kBandHeight, normal.height()));
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect shown = band.intersected(screen);
        return shown.height() == band.height() && shown.width() >= std::min(kBandWidth, band.width());
    });
}

void applyWindowPlacement(QWidget& window, const WindowPlacement& placement) {
    const QList<QRect> screens = availableScreens();
    const bool onScreen = reachable(placement.normal, screens);
    // The screen it will be on: the one showing its top edge, else the
    // primary screen the window manager puts it on.
    QRect screen;
    if (onScreen) {
        for (const QRect& s : screens)
            if (reachable(placement.normal, {s})) {
                screen = s;
                break;
            }
    } else if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screen = primary->availableGeometry();
    }
    QSize size = placement.normal.size();
    if (!screen.isEmpty()) size = size.boundedTo(screen.size());
    if (onScreen)
        window.setGeometry(QRect(placement.normal.topLeft(), size));
    else
        window.resize(size);
    if (placement.maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void restoreWindowPlacement(QWidget& window, QSettings& settings) {
    if (const auto placement = readWindowPlacement(settings)) applyWindowPlacement(window, *placement);
}

void storeWindowPlacement(const QWidget& window, QSettings& settings) {
    writeWindowPlacement(settings, placementOf(window));
    settings.sync();
}

} // namespace lorvan::ui
