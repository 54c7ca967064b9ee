#include "ui/app/window_placement.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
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

RunningProgramSlot::RunningProgramSlot(const QString& folder) {
    QDir().mkpath(folder);
    // More programs than this at once are not told apart (they share the
    // last place).
    constexpr int kSlots = 32;
    for (int n = 0; n < kSlots; ++n) {
        auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QString("lorvan-se-%1.lock").arg(n)));
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_number = n;
            return;
        }
    }
    m_number = kSlots;
}

RunningProgramSlot::~RunningProgramSlot() = default;

QString runningProgramsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
}

QPoint placeOfRunning(const QPoint& first, const QSize& frameSize, int number, const QRect& screen) {
    // A title bar's height: each window's title stays in view under the next.
    constexpr int kStep = 32;
    // Along each edge: the places the frame can take on the screen, and
    // past the last one again from the screen's edge.
    const auto along = [&](int start, int low, int room) {
        if (room <= 0) return low;
        return low + (std::clamp(start - low, 0, room) + number * kStep) % (room + 1);
    };
    return {along(first.x(), screen.left(), screen.width() - frameSize.width()),
            along(first.y(), screen.top(), screen.height() - frameSize.height())};
}

void placeBesideRunning(QWidget& window, int number, bool hasStoredPlace) {
    if (number <= 0 || (window.windowState() & Qt::WindowMaximized)) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    if (hasStoredPlace) {
        for (const QScreen* s : QGuiApplication::screens())
            if (s->availableGeometry().contains(window.pos())) area = s->availableGeometry();
    }
    const QSize frame = window.frameGeometry().size();
    const QPoint first =
        hasStoredPlace ? window.pos() : area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    window.move(placeOfRunning(first, frame, number, area));
}

} // namespace lorvan::ui
