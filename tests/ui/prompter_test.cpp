#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/app/qt_prompter.h"

namespace lorvan::test {

TEST(QtMessages, BoxHasTitleIconButtonsDefaultAndNewLines) {
    ui::QtPrompter prompter;
    QString seenTitle, seenText, seenDefault;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    int buttonCount = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        buttonCount = static_cast<int>(box->buttons().size());
        seenDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->button(QMessageBox::No)->click();
    });
    const Answer a =
        prompter.ask({Icon::Question, Buttons::YesNoCancel, Answer::Cancel, "Eerste\rTweede", "Lorvan-SE"});
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(seenTitle, "Lorvan-SE");
    EXPECT_EQ(seenText, "Eerste\nTweede");
    EXPECT_EQ(seenIcon, QMessageBox::Question);
    EXPECT_EQ(buttonCount, 3);
    EXPECT_FALSE(seenDefault.isEmpty());
}

TEST(QtMessages, NoticeWindowKeepsItsTextAndCentresOverTheOwner) {
    QMainWindow owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    ui::QtPrompter prompter(&owner);
    prompter.ShowMsg("Patroon wordt gekontroleerd...");
    ASSERT_TRUE(prompter.msgWindow());
    EXPECT_EQ(prompter.msgWindow()->windowTitle(), "Lorvan");
    EXPECT_TRUE(prompter.busy());
    prompter.HideMsg();
    EXPECT_FALSE(prompter.msgWindow()->isVisible());
    EXPECT_FALSE(prompter.busy());
    prompter.ShowMsg("");
    EXPECT_EQ(prompter.msgText(), "Patroon wordt gekontroleerd...");
    const QRect o = owner.frameGeometry();
    const QRect m = prompter.msgWindow()->frameGeometry();
    EXPECT_NEAR(m.center().x(), o.center().x(), 2);
    EXPECT_NEAR(m.center().y(), o.center().y(), 2);
    prompter.HideMsg();
}

} // namespace lorvan::test
