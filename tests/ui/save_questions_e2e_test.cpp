// The program's questions as the knitter meets them, in real message boxes:
// the save questions have Cancel as their default button, so that Enter does
// not throw away or write anything; "Vervang bestaande" has No.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "modal_script.h"
#include "pattern/texts.h"
#include "real_app_fixture.h"
#include "sendfile/texts.h"

namespace lorvan::test {

class SaveQuestions : public RealAppFixture {};

TEST_F(SaveQuestions, DefaultToCancelAndCancelStops) {
    struct Case {
        MenuId menu, item;
        bool pattern; // the pattern changed, else the send file
        const char* question;
    };
    const Case cases[] = {
        {MenuId::IDM_Pat, MenuId::IDM_Pat_New, true, texts::kAskSavePattern},
        {MenuId::IDM_Pat, MenuId::IDM_Pat_Open, true, texts::kAskSavePattern},
        {MenuId::IDM_VB, MenuId::IDM_VB_New, false, texts::kAskSaveSendFile},
        {MenuId::IDM_VB, MenuId::IDM_VB_Open, false, texts::kAskSaveSendFile},
    };
    for (const auto& c : cases) {
        const std::string item(menuItem(c.item).name);
        g.pattern.replace(PatternGrid(4, 2, PaletteColor(15)), g.pattern.name(),
                          lorvan::OpenPattern::Changed::AsBefore);
        if (c.pattern)
            g.pattern.markEdited();
        else
            g.pattern.markSaved();
        if (c.pattern)
            g.sendFile.saved(g.sendFile.origin());
        else
            g.sendFile.edit([](sendfile::MemImage&) {});

        QString text;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        ModalScript ask;
        ask.then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box) << w->metaObject()->className();
            text = box->text();
            defaultButton = box->standardButton(box->defaultButton());
            box->button(QMessageBox::Cancel)->click();
        });
        choose(c.menu, c.item);
        ASSERT_TRUE(ask.done()) << item;
        EXPECT_EQ(text.toStdString(), c.question) << item;
        EXPECT_EQ(defaultButton, QMessageBox::Cancel) << item;
        // Cancel: nothing was dropped.
        EXPECT_EQ(g.pattern.PatChanged(), c.pattern) << item;
        EXPECT_EQ(g.sendFile.SendFileChanged(), !c.pattern) << item;
    }
}

} // namespace lorvan::test
