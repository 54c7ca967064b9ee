// The utilities' windows on the offscreen platform, driven by real keys and
// clicks: the calculator, the gauge window's three digits, the settings
// window, the about box and the print window.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/tools_commands.h"
#include "modal_script.h"
#include "pattern/std_file_system.h"
#include "platform/system/host_facts.h"
#include "print/texts.h"
#include "support/fakes.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_prompter.h"
#include "tools/texts.h"
#include "ui/app/qt_dialog_host.h"
#include "ui/app/small_dialogs.h"
#include "ui/print/print_qry_dialog.h"
#include "ui/tools/calculator_window.h"
#include "ui/tools/info_form.h"
#include "ui/tools/settings_dialog.h"

namespace lorvan::test {
namespace {

// Checks that keys typed at whichever calculator button has the focus reach the calculator, that a
// conversion with no gauge asks for one first, and that Escape hides the window.
TEST(CalculatorWindow, KeysGoToTheCalculatorWhicheverButtonHasTheFocus) {
    ScriptedPrompter prompter;
    ui::CalculatorWindow w(prompter);
    int asked = 0;
    // The source hands back an empty gauge until it has been called once with ask set, then 28
    // stitches by 40 rows from then on; asked counts those calls, so the test can tell that the
    // conversion asked exactly once.
    w.setGaugeSource([&](bool ask) {
        if (ask) ++asked;
        return ask || asked ? GaugeResult{28, 40} : GaugeResult{};
    });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Rekenmachine");
    EXPECT_EQ(w.readout(), "0.");
    QPushButton* seven = w.button("Numbers7");
    seven->setFocus();
    QTest::keyClicks(seven, "5+3");
    QTest::keyClick(seven, Qt::Key_Return); // Enter presses "="
    EXPECT_EQ(w.readout(), "8");
    // The sum goes on from the result 8: 8 x 2 gives 16.
    QTest::keyClicks(seven, "x2=");
    EXPECT_EQ(w.readout(), "16");

    // A conversion without a gauge asks for it first, then converts.
    QTest::keyClicks(w.button("Off"), "c12,5m");
    // 35 is 12.5 x 28 / 10, the stitches in 12.5 cm at 28 stitches per 10 cm; the readout carries
    // a leading blank after a conversion.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.readout(), " 35");

    prompter.expect(
        {Icon::Exclamation, Buttons::Ok, Answer::Ok, texts::kCalcDivisionByZero, texts::kCalcTitle});
    // The division by zero is answered with the warning, and the readout keeps the 7 that was
    // typed before it.
    QTest::keyClicks(seven, "7/0=");
    prompter.verifyDone();
    EXPECT_EQ(w.readout(), "7");

    QTest::keyClicks(seven, "12");
    QTest::keyClick(seven, Qt::Key_Backspace);
    EXPECT_EQ(w.readout(), "1");

    // Escape is "&Uit": the window hides and keeps its readout.
    QTest::keyClick(seven, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.readout(), "1");
}

// Presses the buttons with the mouse: a conversion of 10, a sum that goes on from its result, and
// "Can".
TEST(CalculatorWindow, ButtonsByMouse) {
    ScriptedPrompter prompter;
    ui::CalculatorWindow w(prompter);
    w.setGaugeSource([](bool) { return GaugeResult{28, 40}; });
    for (const char* name : {"Numbers1", "Numbers0", "StCM"})
        QTest::mouseClick(w.button(name), Qt::LeftButton);
    EXPECT_EQ(w.readout(), " 3.5");
    // The sum goes on from the converted 3.5: 3.5 and 2 give 5.5.
    for (const char* name : {"Func3", "Numbers2", "Func4"})
        QTest::mouseClick(w.button(name), Qt::LeftButton);
    EXPECT_EQ(w.readout(), "5.5");
    QTest::mouseClick(w.button("Can"), Qt::LeftButton);
    // "Can" clears back to the readout a fresh window shows.
    EXPECT_EQ(w.readout(), "0.");
}

TEST(GaugeWindow, AtMostThreeDigitsAndTheLeadingBlankIsKept) {
    ScriptedPrompter prompter;
    ui::XYFactDialog d(prompter);
    // The box shows the 150 stitches behind a leading blank, and that blank does not count as one
    // of the three digits.
    d.prepare(150, 40);
    auto* steken = d.findChild<QLineEdit*>("Steken");
    auto* toeren = d.findChild<QLineEdit*>("Toeren");
    ASSERT_TRUE(steken && toeren);
    EXPECT_EQ(steken->text(), " 150");
    steken->deselect();
    // The cursor is put at the end with nothing selected, so the 2 would be added as a fourth
    // digit instead of replacing the selection.
    steken->end(false);
    QTest::keyClick(steken, Qt::Key_2);
    EXPECT_EQ(steken->text(), " 150") << "a fourth digit is refused";
    EXPECT_EQ(prompter.beeps, 1);
    QTest::keyClick(steken, Qt::Key_Backspace);
    QTest::keyClick(steken, Qt::Key_7);
    // Backspace takes off the 0, leaving room for one digit again; the blank in front stays.
    EXPECT_EQ(steken->text(), " 157");

    // 40000 stitches cannot be typed.
    steken->selectAll();
    QTest::keyClicks(steken, "40000");
    // Over a selection the first three digits are taken and each zero beyond them is refused with
    // a beep.
    EXPECT_EQ(steken->text(), "400");
    QTest::keyClicks(toeren, "a");
    // One beep from the fourth digit earlier, two from the extra zeros and one from the letter
    // make four.
    EXPECT_EQ(prompter.beeps, 4) << "two zeros too many, and the letter";

    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.findChild<QPushButton*>("OKbutt")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.stitches(), 400);
    EXPECT_EQ(d.rows(), 40);
}

// The window is kept between openings. Each opening starts with the focus
// in "Steken" and the rows box not visited yet, so that a knitter who types
// stitches, Tab, rows and Enter sets both, in their order, every time.
TEST(GaugeWindow, EveryOpeningStartsInStekenWithTheRowsBoxNotVisited) {
    ScriptedPrompter prompter;
    pattern::StdFileSystem fs;
    ui::QtDialogHost host(prompter, fs, "/");
    // Builds one step of the modal script: it checks where the focus starts, then types stitches,
    // Tab, rows and Return as a knitter would.
    const auto typeGauge = [](const char* stitches, const char* rows) {
        return [=](QWidget* w) {
            auto* d = qobject_cast<ui::XYFactDialog*>(w);
            ASSERT_TRUE(d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            QApplication::processEvents(); // the box selects its text once it has the focus
            EXPECT_EQ(QApplication::focusWidget(), d->findChild<QLineEdit*>("Steken"));
            EXPECT_EQ(d->toerenFocusCount(), 0);
            QTest::keyClicks(QApplication::focusWidget(), stitches);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), rows);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
    };
    ModalScript script;
    script.then(typeGauge("28", "40")).then(typeGauge("30", "50"));
    const GaugeResult first = host.XYFact(0, 0, DialogOwner::Main);
    EXPECT_EQ(first.StitchesPer10cm, 28);
    EXPECT_EQ(first.RowsPer10cm, 40);
    // The second opening shows 28 and 40; the typed 30 and 50 can only replace them because each
    // box selects its text when it gets the focus.
    const GaugeResult second = host.XYFact(28, 40, DialogOwner::Main);
    EXPECT_EQ(second.StitchesPer10cm, 30);
    EXPECT_EQ(second.RowsPer10cm, 50);
    EXPECT_TRUE(script.done());
}

// Checks that zero stitches are refused with a warning and that the window stays open, also after
// "Herstel".
TEST(GaugeWindow, ZeroStitchesAreRefused) {
    ScriptedPrompter prompter;
    ui::XYFactDialog d(prompter);
    // A gauge of 0 by 0, so that "OK" meets the zero stitches as given.
    d.prepare(0, 0);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    prompter.expectWarning(texts::kGaugeStitchesZero);
    d.findChild<QPushButton*>("OKbutt")->click();
    prompter.verifyDone();
    EXPECT_TRUE(d.isVisible());
    d.findChild<QPushButton*>("Herstbutt")->click(); // "Herstel" only puts the values back
    EXPECT_TRUE(d.isVisible());
}

// Escape, the close box and "Annuleer" leave the gauge window as cancelled,
// whatever was typed; "Herstel" only puts the gauge back into the boxes.
TEST(GaugeWindow, EscapeTheCloseBoxAndAnnuleerCancel) {
    ScriptedPrompter prompter;
    pattern::StdFileSystem fs;
    ui::QtDialogHost host(prompter, fs, "/");
    struct Case {
        const char* name;
        std::function<void(ui::XYFactDialog*)> leave;
    };
    const Case cases[] = {
        {"Escape", [](ui::XYFactDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"the close box", [](ui::XYFactDialog* d) { d->close(); }},
        {"Annuleer", [](ui::XYFactDialog* d) { d->findChild<QPushButton*>("Annuleer")->click(); }},
    };
    for (const Case& c : cases) {
        ModalScript script;
        // The lambda holds c by reference; that is sound because it runs inside host.XYFact,
        // within the same turn of the loop.
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<ui::XYFactDialog*>(w);
            ASSERT_TRUE(d);
            auto* steken = d->findChild<QLineEdit*>("Steken");
            steken->selectAll();
            QTest::keyClicks(steken, "31");
            d->findChild<QPushButton*>("Herstbutt")->click();
            EXPECT_EQ(steken->text(), " 28") << "\"Herstel\" shows the gauge again";
            EXPECT_TRUE(d->isVisible());
            // A change is left in the box on purpose, so that each way out has to throw typed text
            // away.
            QTest::keyClicks(steken, "5");
            c.leave(d);
        });
        // The cancelled result carries the 28 and 36 handed in, not the 5 typed after "Herstel".
        const GaugeResult r = host.XYFact(28, 36, DialogOwner::Main);
        EXPECT_TRUE(script.done()) << c.name;
        EXPECT_TRUE(r.Cancelled) << c.name;
        EXPECT_EQ(r.StitchesPer10cm, 28) << c.name;
        EXPECT_EQ(r.RowsPer10cm, 36) << c.name;
    }
}

// Checks that each choice in the settings window reaches the session at once, before "OK".
TEST(SettingsWindow, ChoicesGoToTheHandlersAtOnce) {
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    MemorySettings store;
    SettingsSession session(SettingsValues{}, store, prompter, dialogs, platform::hostFacts());
    ui::SettingsDialog d(session);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), "Standaard instellingen");
    EXPECT_TRUE(d.portOption(2)->isChecked());
    EXPECT_TRUE(d.enlargeOption(2)->isChecked());
    EXPECT_EQ(d.enlargeOption(3)->text(), "16 x");
    // A click on the option's round button.
    const auto click = [](QRadioButton* option) {
        // Clicks 6 pixels in, on the round button itself, at half the option's height.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    };
    click(d.portOption(3));
    EXPECT_EQ(session.values().ComPort, 3);
    click(d.rasterOption(3));
    EXPECT_EQ(session.values().Raster, 3);

    // The next palette question is answered with colour 0, which becomes the background.
    dialogs.paletResults.push_back(PaletteColor(0));
    d.achterCol()->click();
    EXPECT_EQ(session.values().BackCol, 0);
    EXPECT_EQ(session.values().ForeCol, 15) << "the drawing colour moved off the background";
    EXPECT_NE(d.voorCol()->styleSheet().indexOf("#ffffff"), -1) << "the box shows it";

    ASSERT_NE(d.deviceBox(2), nullptr);
    // setText emits no editingFinished, so the device can only reach the session if "OK" reads the
    // boxes itself.
    d.deviceBox(2)->setText("/dev/ttyACM7");
    d.findChild<QPushButton*>("OKButt")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(session.device(2), "/dev/ttyACM7") << "a device typed without leaving its box counts";
}

// Checks that "OK" of the about box returns false from run() and its close box true.
TEST(AboutBox, OkHidesTheCloseBoxUnloads) {
    ui::InfoFormDialog d;
    d.fill({"Lorvan-SE Informatie", "Lorvan-SE 3.1.14", "Totaal geheugen 8388608 Kb",
            "Vrij geheugen     3145728 Kb"});
    EXPECT_EQ(d.windowTitle(), "Lorvan-SE Informatie");
    EXPECT_EQ(d.label("Memcap")->text(), "Vrij geheugen     3145728 Kb") << "the blanks are kept";
    EXPECT_TRUE(d.label("Label1")->font().bold());
    // The zero-time shot fires once run() has started its own event loop, so the click lands on
    // the open window.
    QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton*>("Command1")->click(); });
    EXPECT_FALSE(d.run());
    QTimer::singleShot(0, &d, [&] { d.close(); });
    EXPECT_TRUE(d.run());
}

// Checks the print window's choices and text, and that a second load clears them.
TEST(PrintWindow, OptionsStartUncheckedEveryTime) {
    ui::PrintQryDialog d;
    d.load({"NAAMLOOS", "", "26 Steken x 35 Toeren", "05-03-2024   14:07"});
    EXPECT_EQ(d.windowTitle(), "Patroon Afdrukken");
    EXPECT_EQ(d.label("Print_Patsize")->text(), "26 Steken x 35 Toeren");
    // Checked before run(), to show that a choice made before the window opens is read back.
    d.option("Print_Raster")->setChecked(true);
    QTimer::singleShot(0, &d, [&] {
        QTest::keyClicks(d.textBox(), "Voor Anna");
        d.findChild<QPushButton*>("PdfButt")->click();
    });
    // "PdfButt" ends the window as accepted, with toPdf set besides the checked raster.
    const PrintQryResult r = d.run();
    EXPECT_FALSE(r.PrintCancelled);
    EXPECT_TRUE(r.raster);
    EXPECT_FALSE(r.hatched);
    EXPECT_TRUE(r.toPdf);
    EXPECT_EQ(r.Print_text, "Voor Anna");

    // A second load with the same window: the raster option and the typed text must be gone.
    d.load({"NAAMLOOS", "", "", ""});
    EXPECT_FALSE(d.option("Print_Raster")->isChecked());
    EXPECT_TRUE(d.textBox()->text().isEmpty());
    QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton*>("StopButt")->click(); });
    // "StopButt" ends the window with PrintCancelled set.
    EXPECT_TRUE(d.run().PrintCancelled);
}

// Our own two options: unchecked at every opening, so that the chart is the
// plain one unless the knitter asks for numbers or the key.
TEST(PrintWindow, NumbersAndKeyStartUncheckedAndAreReadBack) {
    ui::PrintQryDialog d;
    d.load({"NAAMLOOS", "", "26 Steken x 35 Toeren", "05-03-2024   14:07"});
    ASSERT_TRUE(d.option("Print_Nummers"));
    ASSERT_TRUE(d.option("Print_Sleutel"));
    EXPECT_EQ(d.option("Print_Nummers")->text(), "&Nummers");
    EXPECT_EQ(d.option("Print_Sleutel")->text(), "&Kleurensleutel");
    // No option is touched, so both come back unchecked from a first opening.
    QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton*>("OKButt")->click(); });
    PrintQryResult r = d.run();
    EXPECT_FALSE(r.numbers);
    EXPECT_FALSE(r.key);

    d.load({"NAAMLOOS", "", "", ""});
    d.option("Print_Nummers")->setChecked(true);
    d.option("Print_Sleutel")->setChecked(true);
    QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton*>("OKButt")->click(); });
    r = d.run();
    EXPECT_TRUE(r.numbers);
    EXPECT_TRUE(r.key);
    // Loaded again after both were checked and read back, the options start unchecked once more.
    d.load({"NAAMLOOS", "", "", ""});
    EXPECT_FALSE(d.option("Print_Nummers")->isChecked());
    EXPECT_FALSE(d.option("Print_Sleutel")->isChecked());
}

} // namespace
} // namespace lorvan::test
