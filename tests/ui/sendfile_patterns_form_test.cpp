// The pattern number chooser on the offscreen platform: its lines, the
// choice it hands back (the slot of the line, not its position), the
// refusal of more than 400 rows, and the ways to cancel.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "sendfile/patterns_list.h"
#include "sendfile/texts.h"
#include "support/scripted_prompter.h"
#include "ui/sendfile/patterns_form.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

PatternsRequest request() {
    PatDirectoryT dir{};
    dir[0] = {901, 24, 60};
    dir[1] = {902, 120, 420}; // more rows than a pattern can have
    dir[3] = {904, 5, 2};     // a gap, as a damaged directory may have
    return makePatternsRequest(dir);
}

TEST(PatternsForm, ShowsOneLinePerStoredPatternUnderItsHeading) {
    ui::PatternsForm form(request());
    EXPECT_EQ(form.windowTitle(), "Kies Patroonnummer");
    EXPECT_EQ(form.heading()->text(), "Patroon      Steken      Toeren");
    ASSERT_EQ(form.list()->count(), 3);
    EXPECT_EQ(form.list()->item(0)->text(), "    901          24          60");
    EXPECT_EQ(form.list()->item(2)->text(), "    904           5           2");
    EXPECT_EQ(form.list()->currentRow(), 0);
    EXPECT_TRUE(form.okButton()->isDefault());
    EXPECT_TRUE(form.result().Cancelled);
}

// On the screen too: the last digit of each number ends where the last
// letter of its heading ends (the rightmost ink of a line that is not
// selected against the rightmost ink of the heading inside its box).
TEST(PatternsForm, TheNumbersStandUnderTheirHeadingsOnTheScreen) {
    ui::PatternsForm form(request());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage shown = form.grab().toImage();
    const auto rightmostInk = [&](const QRect& area) {
        for (int x = area.right(); x >= area.left(); --x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (qGray(shown.pixel(x, y)) < 110) return x;
        return -1;
    };
    const QLabel* heading = form.heading();
    const int frame = heading->frameWidth() + 1;
    const QRect headingArea =
        QRect(heading->mapTo(&form, QPoint(0, 0)), heading->size()).adjusted(frame, frame, -frame, -frame);
    QListWidget* list = form.list();
    const QRect item = list->visualItemRect(list->item(1));
    const QRect lineArea(list->viewport()->mapTo(&form, item.topLeft()), item.size());
    const int headingEnd = rightmostInk(headingArea);
    ASSERT_GT(headingEnd, 0);
    EXPECT_NEAR(rightmostInk(lineArea), headingEnd, 3) << "the rows' number ends under \"Toeren\"";
}

TEST(PatternsForm, OkHandsBackTheSlotOfTheSelectedLine) {
    ui::PatternsForm form(request());
    form.show();
    form.list()->setCurrentRow(2);
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.result().Cancelled);
    EXPECT_EQ(form.result().ChosenPatNo, 3);
}

TEST(PatternsForm, ADoubleClickOnALineIsOk) {
    ui::PatternsForm form(request());
    form.show();
    QListWidget* list = form.list();
    const QRect r = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(form.result().Cancelled);
    EXPECT_EQ(form.result().ChosenPatNo, 0);
}

TEST(PatternsForm, MoreThan400RowsIsRefusedAndTheFormStaysOpen) {
    ScriptedPrompter prompter;
    ui::PatternsForm form(request(), &prompter);
    form.show();
    form.list()->setCurrentRow(1);
    prompter.expectRefusal(texts::kTooManyRows);
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    prompter.verifyDone();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.result().Cancelled);
    form.list()->setCurrentRow(0);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_FALSE(form.result().Cancelled);
    EXPECT_EQ(form.result().ChosenPatNo, 0);
}

TEST(PatternsForm, AnnuleerAndEscapeCancel) {
    for (const bool escape : {false, true}) {
        ui::PatternsForm form(request());
        form.show();
        form.list()->setCurrentRow(2);
        if (escape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            QTest::mouseClick(form.stopButton(), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(form.result().Cancelled);
    }
}

} // namespace
} // namespace lorvan::test
