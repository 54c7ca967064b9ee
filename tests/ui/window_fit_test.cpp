// The windows the program centres stay wholly on the screen, and every
// window has room for its own texts: in Dutch and in English, in the
// platform's font and in a larger one such as desktops use.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/texts.h"
#include "app/tools_commands.h"
#include "common/translate.h"
#include "disk/texts.h"
#include "editor/texts.h"
#include "link/texts.h"
#include "modal_script.h"
#include "pattern/texts.h"
#include "picture/texts.h"
#include "platform/qt_text_rasteriser.h"
#include "platform/system/host_facts.h"
#include "real_app_fixture.h"
#include "sendfile/texts.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "tools/texts.h"
#include "ui/app/qt_util.h"
#include "ui/app/small_dialogs.h"
#include "ui/app/translation.h"
#include "ui/editor/text_input_form.h"
#include "ui/link/rec_form.h"
#include "ui/pattern/palet_dialog.h"
#include "ui/sendfile/track_list_dialog.h"
#include "ui/tools/calculator_window.h"
#include "ui/tools/settings_dialog.h"

namespace lorvan::test {
namespace {

// Uses the primary screen's available geometry, which leaves out any panels the desktop keeps
// along its edges, so the checks below keep windows clear of them.
QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Each case gives an owner, a window size and a screen area, and expects a top-left corner. The
// window is centred on the owner and only then pushed back inside the area. For the bottom-right
// case, the owner's centre is (600, 500), so a 300 x 200 window starts at (450, 400); its right
// edge of 750 passes 640, giving x = 340, and its bottom of 600 passes 480, giving y = 280.
TEST(CentredWindows, AreMovedAsLittleAsNeededOntoTheScreen) {
    struct Case {
        const char* name;
        QRect owner;
        QSize size;
        QRect area;
        QPoint expected;
    };
    const QRect vga(0, 0, 640, 480);
    const QRect underPanel(0, 28, 1280, 772); // a panel along the top
    // When the window is taller than its owner, the centre gives y = 200 - 262 = -62, which is
    // clamped to 0. Under the panel, the start is (-40, -30), which becomes the area's corner (0,
    // 28).
    const Case cases[] = {
        {"inside: centred", QRect(100, 100, 600, 400), QSize(200, 100), vga, QPoint(300, 250)},
        {"taller than its owner at the top", QRect(0, 0, 669, 400), QSize(334, 525), QRect(0, 0, 800, 600),
         QPoint(167, 0)},
        {"owner near the bottom right", QRect(300, 300, 600, 400), QSize(300, 200), vga, QPoint(340, 280)},
        {"owner off the left", QRect(-400, 50, 300, 200), QSize(200, 100), vga, QPoint(0, 100)},
        {"under the panel", QRect(10, 20, 300, 200), QSize(400, 300), underPanel, QPoint(0, 28)},
        {"larger than the screen: its corner on it", QRect(0, 0, 640, 480), QSize(900, 700), vga,
         QPoint(0, 0)},
        {"a second screen to the right", QRect(1900, 0, 300, 200), QSize(400, 300),
         QRect(1920, 0, 1280, 1024), QPoint(1920, 0)},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case's name to any failure inside the loop, so a broken case can
        // be told apart from the others.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::centredWithin(c.owner, c.size, c.area), c.expected);
    }
}

// The settings window is taller than the main window; centred over it at its
// first place it went above the top of the screen.
class CentredOnTheScreen : public RealAppFixture {};

TEST_F(CentredOnTheScreen, TheSettingsWindowOpensWhollyOnTheScreen) {
    bool seen = false;
    ModalScript script;
    // The ASSERT only returns from this lambda, so seen stays false when a different window opens.
    // The EXPECT after choose catches that.
    script.then([&](QWidget* w) {
        ASSERT_EQ(w->objectName(), "Settings");
        seen = true;
        // The check uses frameGeometry, the window with its frame, not just its inside, and the
        // message prints where the window went.
        EXPECT_TRUE(availableArea().contains(w->frameGeometry()))
            << "at " << w->x() << "," << w->y() << " size " << w->width() << "x" << w->height();
        // Clicking the window's StopButt closes it, so the menu command can run to its end.
        w->findChild<QPushButton*>("StopButt")->click();
    });
    choose(MenuId::IDM_Pat, MenuId::IDM_Pat_instel);
    EXPECT_TRUE(seen);
}

TEST(CentredOnTheScreenToo, TheTransferWindowOverAMainWindowAtTheEdge) {
    const QRect area = availableArea();
    QWidget main;
    // The main window's top-left is put 150 pixels from the right and 80 from the bottom of the
    // area, so most of it hangs off the screen. A form centred on it would hang off too unless it
    // is pulled back.
    main.setGeometry(area.right() - 150, area.bottom() - 80, 400, 300);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ui::RecForm form(&main);
    form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(area.contains(form.frameGeometry()));
    form.hide();
}

// The smallest screen the program starts on is 640 x 480; the settings
// window fits on it with a title bar, in either language.
TEST(SettingsWindowSize, FitsTheSmallestScreen) {
    // A title bar's height is added to the frame. A 440-pixel-high window passes (472 ≤ 480); a
    // 450-pixel one fails.
    constexpr int kTitleBarHeight = 32;
    for (UiLanguage language : {UiLanguage::Dutch, UiLanguage::English}) {
        SCOPED_TRACE(language == UiLanguage::Dutch ? "Dutch" : "English");
        // The translators go in before the dialog is built, so its texts and layout are those of
        // the language.
        ui::installTranslators(language);
        ScriptedPrompter prompter;
        ScriptedDialogs dialogs;
        MemorySettings store;
        SettingsSession session(SettingsValues{}, store, prompter, dialogs, platform::hostFacts());
        ui::SettingsDialog d(session);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        std::printf("settings window %dx%d\n", d.width(), d.height());
        EXPECT_LE(d.frameGeometry().width(), 640);
        EXPECT_LE(d.frameGeometry().height() + kTitleBarHeight, 480);
    }
    // The translators are removed once, after both languages, so later tests do not inherit the
    // last language.
    ui::removeTranslators();
}

// Every window, built in a language and a font, with every text of it in
// full: captions and button texts within their controls, captions apart from
// each other, all inside the window, and the title within the window's width
// (with room for the title bar's icon and buttons).
class WindowTexts : public ::testing::TestWithParam<std::tuple<UiLanguage, int>> {
  protected:
    void SetUp() override {
        // The application font is kept here so TearDown can put it back. The parameter's font is
        // set before any window is built, so their layouts are sized in it.
        m_font = QApplication::font();
        ui::installTranslators(std::get<0>(GetParam()));
        QFont f("DejaVu Sans");
        f.setPointSize(std::get<1>(GetParam()));
        QApplication::setFont(f);
    }
    void TearDown() override {
        QApplication::setFont(m_font);
        ui::removeTranslators();
    }

    // Each window is shown and exposed first, so its layouts have given every child its final
    // size. A failed ASSERT only leaves this helper.
    static void expectRoomForTexts(QWidget& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        SCOPED_TRACE(w.objectName().toStdString() + " \"" + w.windowTitle().toStdString() + "\"");
        EXPECT_LE(ui::titleBarWidth(w), w.width()) << "the title is cut off";
        const QRect inside = w.rect();
        std::vector<std::pair<QString, QRect>> captions;
        for (QLabel* l : w.findChildren<QLabel*>()) {
            // Word-wrapped labels break their text over lines, so a single-line width would not
            // apply to them.
            if (!l->isVisible() || l->text().isEmpty() || l->wordWrap()) continue;
            const QRect r(l->mapTo(&w, QPoint(0, 0)), l->size());
            // The room is the label's contents width less its margin on both sides, which is the
            // width the text can actually use.
            const int room = l->contentsRect().width() - 2 * l->margin();
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), room)
                << "\"" << l->text().toStdString() << "\" is cut off";
            EXPECT_TRUE(inside.contains(r)) << "\"" << l->text().toStdString() << "\" lies outside";
            for (const auto& [text, other] : captions) {
                // Only the width the text itself takes is compared, so a label a layout stretched
                // wider is not counted as running into its neighbour. It is checked against the
                // whole rectangle of each earlier label.
                const QRect ink(r.topLeft(),
                                QSize(l->fontMetrics().horizontalAdvance(l->text()), r.height()));
                EXPECT_FALSE(ink.intersects(other)) << "\"" << text.toStdString() << "\" and \""
                                                    << l->text().toStdString() << "\" run together";
            }
            // Each pair of labels is checked once, the later one against the earlier.
            captions.emplace_back(l->text(), r);
        }
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || b->text().isEmpty()) continue;
            // A push button's size hint has a least width of its own; what
            // counts is its text and the margins around it.
            QString text = b->text();
            // A single & only marks a shortcut and takes no width, so it is removed; && stands for
            // a real &. For example, "&Opslaan" becomes "Opslaan", and "A&&B" becomes "A&B".
            text.remove(QRegularExpression("&(?!&)"));
            // Other buttons, such as check boxes, use their size hint, which covers their
            // indicator as well as the text.
            const int needed = qobject_cast<QPushButton*>(b)
                                   ? b->fontMetrics().horizontalAdvance(text) + kPushButtonMargins
                                   : b->sizeHint().width();
            EXPECT_LE(needed, b->width()) << "\"" << b->text().toStdString() << "\" is cut off";
            EXPECT_TRUE(inside.contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size())))
                << "\"" << b->text().toStdString() << "\" lies outside";
        }
        w.hide();
    }

  private:
    // This is the room allowed for both sides of a push button's text together.
    static constexpr int kPushButtonMargins = 8;
    QFont m_font;
};

TEST_P(WindowTexts, TheColourChooserForEachOfItsCaptions) {
    // The yarn caption is also tried with a two-digit number after it.
    const QString yarn = ui::trText(texts::kChooseYarnColour) + " 12";
    for (const QString& caption :
         {ui::trText(texts::kPaletCaption), ui::trText(texts::kChooseBackground),
          ui::trText(texts::kChooseDrawColour), ui::trText(texts::kImportChooseYarn), yarn}) {
        // A new dialog is built for each caption, so no size left from an earlier title carries
        // over.
        ui::PaletDialog d;
        d.setWindowTitle(caption);
        expectRoomForTexts(d);
    }
}

// The list of a disk's tracks, opened and saved into, with a disk of two
// short lines: its title still whole.
TEST_P(WindowTexts, TheTrackList) {
    for (const char* title : {texts::kTrackListOpenTitle, texts::kTrackListSaveTitle}) {
        DiskTracksRequest request;
        request.title = lorvan::tr(title);
        // The track list gets fixed headers and two short lines, so it opens small; its title must
        // still fit the width.
        request.headers = {"Spoor", "Machine", "Patronen"};
        request.lines = {{"1", "KH-940", "3"}, {"2", "KH-940", "0"}};
        ui::TrackListDialog d(request);
        expectRoomForTexts(d);
    }
}

TEST_P(WindowTexts, TheTransferWindow) {
    QWidget main;
    main.resize(600, 400);
    ui::RecForm d(&main);
    d.setInstruction(texts::kRecFormCaption);
    expectRoomForTexts(d);
}

TEST_P(WindowTexts, TheGaugeWindow) {
    ScriptedPrompter prompter;
    ui::XYFactDialog d(prompter);
    d.prepare(28, 40);
    expectRoomForTexts(d);
}

TEST_P(WindowTexts, TheTextWindow) {
    QtTextRasteriser fonts;
    ui::TextInputForm d(fonts, {"DejaVu Sans", "DejaVu Serif"});
    TextInputRequest request;
    request.TextContent = "Wol";
    request.TextFontName = "DejaVu Sans";
    request.PatWidth = 60;
    request.PatHeight = 80;
    d.Form_Load(request);
    expectRoomForTexts(d);
}

TEST_P(WindowTexts, TheSettingsWindow) {
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemorySettings store;
    SettingsSession session(SettingsValues{}, store, prompter, dialogs, platform::hostFacts());
    ui::SettingsDialog d(session);
    expectRoomForTexts(d);
}

TEST_P(WindowTexts, TheCalculator) {
    ScriptedPrompter prompter;
    ui::CalculatorWindow d(prompter);
    expectRoomForTexts(d);
}

// The combination gives four runs: Dutch9pt, Dutch11pt, English9pt and English11pt.
INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, WindowTexts,
                         ::testing::Combine(::testing::Values(UiLanguage::Dutch, UiLanguage::English),
                                            ::testing::Values(9, 11)),
                         [](const auto& info) {
                             // The test name is made of the language and the point size, so a
                             // failure names both.
                             return std::string(std::get<0>(info.param) == UiLanguage::Dutch ? "Dutch"
                                                                                             : "English") +
                                    std::to_string(std::get<1>(info.param)) + "pt";
                         });

// A number of 70 digits: the read-out keeps its size and shows the number's
// end; the window and the conversion buttons stay as they were.
TEST(CalculatorReadout, KeepsItsSizeAndShowsTheEndOfALongNumber) {
    ScriptedPrompter prompter;
    ui::CalculatorWindow w(prompter);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QSize window = w.size();
    const QRect readout = w.readoutLabel()->geometry();
    QString number;
    // The digit for place i is (7i + 3) mod 10, which gives 3, 0, 7, 4, 1, 8, … Since 7 × 10 is a
    // multiple of 10, the sequence repeats every ten digits and uses all ten of them.
    for (int i = 0; i < 70; ++i)
        number += QChar(u'0' + (i * 7 + 3) % 10);
    // The keys are sent to the Numbers7 button, and the calculator reads them from there.
    QTest::keyClicks(w.button("Numbers7"), number);
    QApplication::processEvents();
    EXPECT_EQ(w.readout(), number) << "the calculator holds the whole number";
    EXPECT_EQ(w.size(), window);
    EXPECT_EQ(w.readoutLabel()->geometry(), readout);
    const QString shown = w.shownReadout();
    // The first shown character is left out of the comparison; everything after it must be the
    // number's last digits.
    ASSERT_GE(shown.size(), 2);
    EXPECT_LT(shown.size(), number.size());
    EXPECT_TRUE(number.endsWith(shown.mid(1))) << shown.toStdString();
    EXPECT_LE(w.readoutLabel()->fontMetrics().horizontalAdvance(shown),
              w.readoutLabel()->contentsRect().width());
    // The conversion buttons must stay inside the window and keep at least their hinted width once
    // the long number is shown.
    for (const char* name : {"StCM", "toCM", "CMst", "CMto"}) {
        QPushButton* b = w.button(name);
        EXPECT_TRUE(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()))) << name;
        EXPECT_LE(b->sizeHint().width(), b->width()) << name;
    }
    // A short number again shows whole.
    QTest::mouseClick(w.button("Can"), Qt::LeftButton);
    // After Can, the readout goes back to its zero form.
    EXPECT_EQ(w.shownReadout(), "0.");
}

} // namespace
} // namespace lorvan::test
