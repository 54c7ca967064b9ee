#pragma once
// Where the main window was when the program last ended: its size and
// position as a normal window, and whether it was maximised. They are kept
// beside the other settings, in a group "Window" of their own:
//   Left, Top      the top-left corner of the window's inside, screen pixels
//   Width, Height  the size of its inside
//   Maximized      1 when it filled the screen
// Nothing stored (the first start) leaves the window at the size the program
// gives it and where the window manager puts it.
#include <QList>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;
class QSettings;
class QWidget;

namespace lorvan::ui {

struct WindowPlacement {
    QRect normal; // inside of the window when not maximised, logical pixels
    bool maximised = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The stored placement; none when nothing (or nothing usable) is stored.
std::optional<WindowPlacement> readWindowPlacement(QSettings& settings);
void writeWindowPlacement(QSettings& settings, const WindowPlacement& placement);

// The window's placement now (its normal size and position also while it is
// maximised).
WindowPlacement placementOf(const QWidget& window);

// Whether a window at `normal` can be reached on one of the screens (their
// available areas): a band of its top edge, where the title bar is, must lie
// on one of them.
bool reachable(const QRect& normal, const QList<QRect>& screens);

// Puts the window, not yet shown, where the placement says; shown afterwards
// it comes up there, maximised if it was. A position no screen shows (a
// monitor was taken away) is dropped: the window keeps the size, made to fit
// the primary screen, and the window manager places it.
void applyWindowPlacement(QWidget& window, const WindowPlacement& placement);

// The two ends of a run: the window as it was at the last shutdown, and the
// window as it is now kept for the next start.
void restoreWindowPlacement(QWidget& window, QSettings& settings);
void storeWindowPlacement(const QWidget& window, QSettings& settings);

// The program may run more than once at a time: a second file opened from
// the file manager starts it again. Each running program holds one numbered
// lock file in `folder` (the user's own runtime folder) while it runs, the
// lowest number free when it started; 0 is the first. The lock of a program
// that ended without removing it (a crash) is stale and taken over.
class RunningProgramSlot {
  public:
    explicit RunningProgramSlot(const QString& folder);
    ~RunningProgramSlot();
    int number() const { return m_number; }

  private:
    std::unique_ptr<QLockFile> m_lock;
    int m_number = 0;
};

// The user's folder for the locks above: the runtime folder, else the
// temporary one.
QString runningProgramsFolder();

// The top-left corner for the window of the program running as `number`
// (above 0), its frame `frameSize`: `first`, the first program's place,
// moved right and down by `number` steps of a title bar's height, starting
// again at the screen's corner where the steps would leave the screen.
QPoint placeOfRunning(const QPoint& first, const QSize& frameSize, int number, const QRect& screen);

// Moves the window of the program running as `number` (not yet shown) off
// the place of the programs started before it: from where the placement put
// it, or from the middle of the primary screen where the window manager puts
// a window with no place of its own.
void placeBesideRunning(QWidget& window, int number, bool hasStoredPlace);

} // namespace lorvan::ui
