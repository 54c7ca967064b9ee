#include "app/memo_commands.h"

#include <algorithm>

#include "sendfile/memo.h"
#include "sendfile/texts.h"

namespace lorvan {

using namespace lorvan::sendfile;

void MemoCommands::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_VB_Memo, [this] { IDM_VB_Memo_Click(); });
    commands.add(MenuId::IDM_Memo, [this] { IDM_Memo_Click(); });
}

bool MemoCommands::memoEditing() const {
    return m_state.sendFile.memoEditing();
}

Outcome MemoCommands::IDM_Memo_Click() {
    auto& s = m_state.sendFile;
    // The read-out ends with the check mark; memo editing keeps its label.
    const auto endReading = [&s] {
        s.memoInfo = false;
        if (s.memoLabel == MemoLabelMode::Reading) s.hideMemo();
    };
    if (s.memoInfo) {
        endReading();
        return Outcome::Done;
    }
    const bool stored = m_state.pattern.SourcePatNo() > 0;
    if (stored && !s.MultiColourRows) {
        s.memoInfo = true;
        s.showMemoReading();
        return Outcome::Done;
    }
    inform(m_prompter, stored ? texts::kMemoMultiColour : texts::kMemoOnlyStored);
    endReading();
    return Outcome::Refused;
}

void MemoCommands::IDM_VB_Memo_Click() {
    auto& s = m_state.sendFile;
    if (s.memoEditing()) {
        s.memoLabel = s.memoInfo ? MemoLabelMode::Reading : MemoLabelMode::Hidden;
    } else if (m_state.pattern.SourcePatNo() > 0) {
        m_document.SaveUndo();
        // Every row at least 8 screen pixels high, so that a press hits the
        // intended row. The zoom stays when editing ends.
        if (m_state.view.Zoom < 8) {
            m_state.view.Zoom = 8;
            m_editView.LayoutEditView(false);
        }
        s.memoLabel = MemoLabelMode::Editing;
        inform(m_prompter, texts::kMemoEditHelp);
    }
}

void MemoCommands::showMemoDigit(int mouseRow) {
    auto& s = m_state.sendFile;
    if (!s.memoLabelShown()) return;
    s.memoLabelText = memoLabelText(memoDigit(s.memImage(), s.MemoBase, mouseRow));
}

void MemoCommands::EditMemoDigit(int button, int mouseRow) {
    auto& s = m_state.sendFile;
    const auto& p = m_state.pattern;
    // Only the digits of the pattern's own rows: a row beyond them would
    // address the bit rows or another pattern's block.
    int rows = p.PatHeight();
    const int slot = p.SourcePatNo() - kFirstPatternNumber;
    if (slot >= 0 && slot < kDirectorySlots)
        rows = std::min<int>(rows, s.PatDirectory()[static_cast<std::size_t>(slot)].Rows);
    if (mouseRow < 1 || mouseRow > rows) return;
    const int digit =
        s.edit([&](MemImage& image) { return stepMemoDigit(image, s.MemoBase, mouseRow, button); });
    s.memoLabelText = memoLabelText(digit);
}

void MemoCommands::MemoLabel_MouseMove() {
    m_state.view.posLabelText.clear();
    m_state.sendFile.memoLabelText.clear();
}

} // namespace lorvan
