// The main window comes back at the size and place, and maximised or not, as
// it was when the program last ended; the first start keeps its own size,
// and a place no screen shows any more does not hide it. Each run is the
// program on a real settings file in a temporary folder, started and ended
// as the program itself does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/qt_settings.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "ui/app/program.h"
#include "ui/app/window_placement.h"

namespace lorvan::test {
namespace {

// One run of the program: the window restored from the file, shown, and at
// the end closed and its placement kept in the file.
class ProgramRun {
  public:
    explicit ProgramRun(const QString& file) : m_settings(file.toStdString()) {
        ui::restoreWindowPlacement(window(), m_settings.qsettings());
        started = m_program.start(1024, 768, "Sans") && QTest::qWaitForWindowExposed(&window());
    }
    ui::MainWindow& window() { return m_program.window(); }
    void end() {
        window().close();
        ui::storeWindowPlacement(window(), m_settings.qsettings());
    }
    bool started = false;

  private:
    Globals m_g;
    ScriptedPrompter m_prompter;
    ScriptedDialogs m_dialogs;
    MemoryPictures m_pictures;
    MemoryBytes m_bytes;
    QtSettingsStore m_settings;
    ui::Program m_program{m_g, m_settings, m_pictures, m_bytes, m_prompter, m_dialogs};
};

class WindowPlacementTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString file = dir.filePath("Lorvan-SE.conf");
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    void store(const QRect& normal, bool maximised) {
        QSettings s(file, QSettings::IniFormat);
        ui::writeWindowPlacement(s, {normal, maximised});
    }
};

TEST_F(WindowPlacementTest, TheFirstStartKeepsTheProgramsSizeAndTheEndStoresIt) {
    QSettings(file, QSettings::IniFormat).setValue("Settings/ComPort", 3);
    ProgramRun first(file);
    ASSERT_TRUE(first.started);
    EXPECT_EQ(first.window().centralWidget()->size(), QSize(669, 373));
    const QRect shown = first.window().geometry();
    first.end();

    QSettings s(file, QSettings::IniFormat);
    EXPECT_EQ(s.value("Window/Left").toInt(), shown.left());
    EXPECT_EQ(s.value("Window/Top").toInt(), shown.top());
    EXPECT_EQ(s.value("Window/Width").toInt(), shown.width());
    EXPECT_EQ(s.value("Window/Height").toInt(), shown.height());
    EXPECT_EQ(s.value("Window/Maximized").toInt(), 0);
    EXPECT_EQ(s.value("Settings/ComPort").toInt(), 3) << "the other settings stay beside it";
}

TEST_F(WindowPlacementTest, AMovedAndResizedWindowComesBackAsItWas) {
    const QRect moved(screen.left() + 37, screen.top() + 29, 611, 455);
    {
        ProgramRun first(file);
        ASSERT_TRUE(first.started);
        first.window().setGeometry(moved);
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.window().geometry() == moved; }, 2000));
        first.end();
    }
    ProgramRun second(file);
    ASSERT_TRUE(second.started);
    EXPECT_EQ(second.window().geometry(), moved);
    EXPECT_FALSE(second.window().isMaximized());
}

TEST_F(WindowPlacementTest, AMaximisedWindowComesBackMaximisedAndKeepsItsNormalPlace) {
    const QRect normal(screen.left() + 20, screen.top() + 40, 640, 430);
    {
        ProgramRun first(file);
        ASSERT_TRUE(first.started);
        first.window().setGeometry(normal);
        first.window().showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.window().isMaximized(); }, 2000));
        first.end();
    }
    QSettings s(file, QSettings::IniFormat);
    EXPECT_EQ(s.value("Window/Maximized").toInt(), 1);
    EXPECT_EQ(s.value("Window/Width").toInt(), 640) << "the size it goes back to, not the screen's";

    ProgramRun second(file);
    ASSERT_TRUE(second.started);
    EXPECT_TRUE(second.window().isMaximized());
    // Where it goes back to when the knitter makes it normal again, and
    // what the next shutdown keeps.
    EXPECT_EQ(ui::placementOf(second.window()), (ui::WindowPlacement{normal, true}));
}

// A place on a monitor that is gone: the window comes up on the screen, at
// its stored size made to fit there.
TEST_F(WindowPlacementTest, APlaceNoScreenShowsFallsBackToTheDefaultPlacement) {
    struct Case {
        const char* name;
        QRect stored;
        QSize expected;
    };
    const Case cases[] = {
        {"far right", QRect(screen.right() + 1500, screen.top() + 100, 600, 400), QSize(600, 400)},
        {"above", QRect(screen.left() + 100, screen.top() - 2000, 600, 400), QSize(600, 400)},
        {"too large for what is left", QRect(-3000, -2000, 5000, 4000), screen.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.stored, false);
        ProgramRun run(file);
        ASSERT_TRUE(run.started);
        const QRect shown = run.window().geometry();
        EXPECT_EQ(shown.size(), c.expected);
        EXPECT_TRUE(ui::reachable(shown, {screen})) << "the window is out of reach";
        run.window().close();
    }
}

TEST_F(WindowPlacementTest, NothingUsableStoredKeepsTheProgramsSize) {
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("Window/Left", 10);
        s.setValue("Window/Top", 10);
        s.setValue("Window/Width", "breed");
        s.setValue("Window/Height", 400);
    }
    ProgramRun run(file);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.window().centralWidget()->size(), QSize(669, 373));
    run.window().close();

    QSettings s(file, QSettings::IniFormat);
    s.setValue("Window/Width", 0);
    s.sync();
    EXPECT_FALSE(ui::readWindowPlacement(s).has_value()) << "no window is 0 pixels wide";
}

// Which places count as within reach: a band of the top edge, where the
// title bar is, on one screen (two side by side here).
TEST(WindowReach, ATopBandOnOneOfTheScreens) {
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Case {
        QRect window;
        bool reachable;
    };
    const Case cases[] = {
        {QRect(100, 100, 600, 400), true},
        {QRect(2500, 900, 600, 400), true},   // on the second screen, its top near the bottom
        {QRect(2500, 1010, 600, 400), false}, // its top band below the second screen's bottom
        {QRect(-560, 100, 600, 400), false},  // 40 pixels of it showing: too little to take hold of
        {QRect(-552, 100, 600, 400), true},   // 48 pixels
        {QRect(100, -10, 600, 400), false},   // its top above the screens
        {QRect(3300, 100, 600, 400), false},  // right of both
        {QRect(1800, 1070, 600, 400), false}, // top band only partly on the first screen
        {QRect(1600, 1000, 600, 400), true},  // across both, its top band on the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::reachable(c.window, screens), c.reachable)
            << c.window.x() << "," << c.window.y() << " " << c.window.width() << "x" << c.window.height();
}

// A second program started while the first runs (a second file opened from
// the file manager) gets the next number and so another place; a number
// comes free when its program ends.
TEST(RunningPrograms, EachRunningProgramHasItsOwnNumber) {
    QTemporaryDir folder;
    auto first = std::make_unique<ui::RunningProgramSlot>(folder.path());
    EXPECT_EQ(first->number(), 0);
    {
        const ui::RunningProgramSlot second(folder.path());
        EXPECT_EQ(second.number(), 1);
        const ui::RunningProgramSlot third(folder.path());
        EXPECT_EQ(third.number(), 2);
    }
    first.reset();
    const ui::RunningProgramSlot again(folder.path());
    EXPECT_EQ(again.number(), 0);
}

TEST(RunningPrograms, EachWindowComesDownAndRightOfTheOneBefore) {
    const QRect screen(0, 0, 1366, 768);
    const QSize frame(677, 470);
    struct Case {
        const char* name;
        QPoint first;
        int number;
        QPoint expected;
    };
    const Case cases[] = {
        {"the second", {344, 149}, 1, {376, 181}},
        {"the third", {344, 149}, 2, {408, 213}},
        {"at the bottom: again from the top", {344, 290}, 1, {376, 23}},
        {"at the right: again from the left", {680, 100}, 1, {22, 132}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = ui::placeOfRunning(c.first, frame, c.number, screen);
        EXPECT_EQ(at, c.expected);
        EXPECT_NE(at, c.first);
        EXPECT_TRUE(screen.contains(QRect(at, frame)));
    }
    // A window as large as the screen stays in its corner.
    EXPECT_EQ(ui::placeOfRunning({0, 0}, screen.size(), 1, screen), QPoint(0, 0));
}

// The program as it starts: a second one started while the first runs comes
// off the first one's place, from a stored place or from none.
TEST_F(WindowPlacementTest, ASecondProgramComesOffTheFirstOnesPlace) {
    store(QRect(40, 30, 669, 420), false);
    ProgramRun first(file);
    ASSERT_TRUE(first.started);
    ProgramRun second(file);
    ASSERT_TRUE(second.started);
    ui::placeBesideRunning(second.window(), 1, true);
    QApplication::processEvents();
    EXPECT_EQ(second.window().pos(), first.window().pos() + QPoint(32, 32));
    second.end();
    first.end();
}

} // namespace
} // namespace lorvan::test
