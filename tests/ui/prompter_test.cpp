#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "link/comm_port.h"
#include "link/texts.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/qt_util.h"

namespace lorvan::test {

TEST(QtMessages, BoxHasTitleIconButtonsAndNewLines) {
    ui::QtPrompter prompter;
    QString seenTitle, seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        seenButtons = box->standardButtons();
        box->button(QMessageBox::No)->click();
    });
    const Answer a =
        prompter.ask({Icon::Question, Buttons::YesNoCancel, Answer::Cancel, "Eerste\rTweede", "Lorvan-SE"});
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(seenTitle, "Lorvan-SE");
    EXPECT_EQ(seenText, "Eerste\nTweede");
    EXPECT_EQ(seenIcon, QMessageBox::Question);
    EXPECT_EQ(seenButtons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// A link's failure box says in words what failed, which makes it wide
// enough for its whole title, not "Lo...E" beside a bare "CreateFile  2".
TEST(QtMessages, ALinkFailureBoxShowsItsWholeTitle) {
    ui::QtPrompter prompter;
    int width = 0, needed = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        width = box->width();
        needed = ui::titleBarWidth(*box);
        box->button(QMessageBox::Ok)->click();
    });
    link::linkErrorBox(prompter, texts::kPortCannotOpen, texts::kOpCreateFile, 2);
    EXPECT_GT(needed, 0);
    EXPECT_GE(width, needed);
}

// The default button is the one the prompt names, told by its role and not
// by its (translated) text; Enter presses it.
TEST(QtMessages, TheDefaultButtonIsTheOneAskedFor) {
    struct Case {
        Buttons buttons;
        Answer defaultButton;
        QMessageBox::StandardButton expected;
    };
    const Case cases[] = {
        {Buttons::YesNoCancel, Answer::Cancel, QMessageBox::Cancel},
        {Buttons::YesNoCancel, Answer::Yes, QMessageBox::Yes},
        {Buttons::YesNo, Answer::No, QMessageBox::No},
        {Buttons::YesNo, Answer::Yes, QMessageBox::Yes},
        {Buttons::OkCancel, Answer::Ok, QMessageBox::Ok},
        {Buttons::RetryCancel, Answer::Retry, QMessageBox::Retry},
    };
    for (const auto& c : cases) {
        ui::QtPrompter prompter;
        QMessageBox::StandardButton seen = QMessageBox::NoButton;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            seen = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
        });
        const Answer a = prompter.ask({Icon::Question, c.buttons, c.defaultButton, "Vraag", "Lorvan-SE"});
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.expected);
        EXPECT_EQ(a, c.defaultButton) << static_cast<int>(c.expected);
    }
}

TEST(QtMessages, NoticeWindowCentresOverTheOwnerAndShowsTheBusyCursor) {
    QMainWindow owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    ui::QtPrompter prompter(&owner);
    prompter.ShowMsg("Patroon wordt gekontroleerd...");
    ASSERT_TRUE(prompter.msgWindow());
    EXPECT_EQ(prompter.msgWindow()->windowTitle(), "Lorvan");
    EXPECT_TRUE(prompter.msgWindow()->isVisible());
    EXPECT_TRUE(prompter.busy());
    const QRect o = owner.frameGeometry();
    const QRect m = prompter.msgWindow()->frameGeometry();
    EXPECT_NEAR(m.center().x(), o.center().x(), 2);
    EXPECT_NEAR(m.center().y(), o.center().y(), 2);
    prompter.HideMsg();
    EXPECT_FALSE(prompter.msgWindow()->isVisible());
    EXPECT_FALSE(prompter.busy());
}

// The notice belongs to the main window: the window manager keeps a window
// transient for its owner above it, where a window of its own would open
// underneath the main window and never be read. It follows a new owner.
TEST(QtMessages, TheNoticeIsAWindowOfItsOwnerAndStaysAboveIt) {
    auto first = std::make_unique<QMainWindow>();
    first->setGeometry(100, 100, 600, 400);
    first->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
    ui::QtPrompter prompter(first.get());
    prompter.ShowMsg("Patroon wordt gekontroleerd...");
    QDialog* msg = prompter.msgWindow();
    ASSERT_TRUE(msg);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(msg));
    EXPECT_EQ(msg->parentWidget(), first.get());
    ASSERT_TRUE(msg->windowHandle());
    EXPECT_EQ(msg->windowHandle()->transientParent(), first->windowHandle());
    EXPECT_TRUE(msg->isWindow()) << "a window of its own, not a part of the main window";

    QMainWindow second;
    second.setGeometry(50, 60, 500, 300);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    prompter.setOwner(&second);
    ASSERT_EQ(prompter.msgWindow(), msg);
    EXPECT_TRUE(msg->isVisible()) << "a notice on show stays on show";
    EXPECT_EQ(msg->parentWidget(), &second);
    ASSERT_TRUE(msg->windowHandle());
    EXPECT_EQ(msg->windowHandle()->transientParent(), second.windowHandle());
    prompter.HideMsg();

    // The first owner can go without taking anything of the prompter's along.
    first.reset();
    prompter.ShowMsg("Patroon wordt gelezen...");
    EXPECT_EQ(prompter.msgText(), "Patroon wordt gelezen...");
    prompter.HideMsg();
}

// `ShowMsg` with an empty text shows the notice window again with the text it
// had, as the program's notices rely on.
TEST(QtMessages, AnEmptyNoticeTextKeepsThePreviousOne) {
    ui::QtPrompter prompter;
    prompter.ShowMsg("Patroon wordt\rgekontroleerd...");
    prompter.HideMsg();
    prompter.ShowMsg("");
    ASSERT_TRUE(prompter.msgWindow());
    EXPECT_TRUE(prompter.msgWindow()->isVisible());
    auto* label = prompter.msgWindow()->findChild<QLabel*>("Text");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Patroon wordt\ngekontroleerd...");
    prompter.ShowMsg("Patroon wordt gelezen...");
    EXPECT_EQ(label->text(), "Patroon wordt gelezen...");
    prompter.HideMsg();
}

} // namespace lorvan::test
