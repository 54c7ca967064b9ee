#include "app/menu_enabling.h"
#include "app_fixture.h"
#include "sendfile/memo.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;

using M = MenuId;

// A stored pattern on screen, its memo shown and edited with the mouse over
// the edit view.
TEST_F(AppFixture, MemoReadOutFollowsTheMouseAndPressesStepTheDigit) {
    start();
    newPattern(4, 2, 15);
    g.pattern.editableGrid().set(1, 1, PaletteColor(4));
    app.run(M::IDM_PAT_ToVB);
    ASSERT_EQ(g.pattern.SourcePatNo(), 901);

    app.run(M::IDM_Memo);
    EXPECT_TRUE(g.sendFile.memoLabelShown());
    // Row 1 is the bottom pixel row: view y of the second cell row at zoom 8.
    app.editPicMouse().EditPic_MouseMove(0, 0, 3, 8 + 3);
    EXPECT_EQ(g.view.MouseRow, 1);
    EXPECT_EQ(g.sendFile.memoLabelText, "Memo: -");

    prompter.expectInfo(texts::kMemoEditHelp);
    app.run(M::IDM_VB_Memo);
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Pat));
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Afbeelding));
    EXPECT_FALSE(menuStateOf(g).isEnabled(M::IDM_Knipsel));

    const int other = memoDigit(g.sendFile.memImage(), g.sendFile.MemoBase, 2);
    app.editPicMouse().EditPic_MouseDown(1, 0, 3, 8 + 3); // left: 0 steps down to 11
    EXPECT_EQ(g.sendFile.memoLabelText, "Memo: N");
    app.editPicMouse().EditPic_MouseDown(2, 0, 3, 8 + 3); // right: 11 steps up to 0
    app.editPicMouse().EditPic_MouseDown(2, 0, 3, 8 + 3); // and on to 1
    EXPECT_EQ(g.sendFile.memoLabelText, "Memo: 1");
    EXPECT_EQ(memoDigit(g.sendFile.memImage(), g.sendFile.MemoBase, 1), 1);
    EXPECT_EQ(memoDigit(g.sendFile.memImage(), g.sendFile.MemoBase, 2), other);
    EXPECT_TRUE(g.sendFile.SendFileChanged());

    // A resize keeps the label while editing.
    app.editView().Form_Resize(false);
    EXPECT_TRUE(g.sendFile.memoLabelShown());

    app.run(M::IDM_VB_Memo);
    EXPECT_TRUE(menuStateOf(g).isEnabled(M::IDM_Pat));
}

} // namespace lorvan::test
