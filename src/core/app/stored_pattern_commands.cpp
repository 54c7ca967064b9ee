#include "app/stored_pattern_commands.h"

#include "common/text_format.h"
#include "common/translate.h"
#include "pattern/texts.h"
#include "sendfile/decoder.h"
#include "sendfile/encoder.h"
#include "sendfile/memo.h"
#include "sendfile/pattern_check.h"
#include "sendfile/patterns_list.h"
#include "sendfile/remove_pattern.h"
#include "sendfile/take_out.h"
#include "sendfile/texts.h"

namespace lorvan {

using namespace lorvan::sendfile;

namespace {

void show(Prompter& p, const Refusal& r) {
    p.ask({r.icon, Buttons::Ok, Answer::Ok, r.text, kAppTitle});
}

bool validSlot(int slot) {
    return slot >= 0 && slot < kDirectorySlots;
}

} // namespace

void StoredPatternCommands::registerCommands(CommandRegistry& commands) {
    using M = MenuId;
    commands.add(M::IDM_Pat_FromVB, [this] { IDM_Pat_FromVB_Click(); });
    commands.add(M::IDM_PAT_ToVB, [this] { IDM_PAT_ToVB_Click(); });
    commands.add(M::IDM_Pat_Vouwin, [this] { IDM_Pat_Vouwin_Click(); });
    commands.add(M::IDM_VB_Verwijder, [this] { IDM_VB_Verwijder_Click(); });
}

// --- "&In  VerzendBestand" ----------------------------------------------------

void StoredPatternCommands::keepCheck(const SendFileCheck& c) {
    // An odd row count ends the check before the colours are looked at.
    if (c.refusal && c.refusal->reason == RefusalReason::OddRows) return;
    auto& s = m_state.sendFile;
    s.ColourLastRow = c.ColourLastRow;
    s.ColourRGB = c.ColourRGB;
    s.MultiColourRows = c.MultiColourRows;
    s.MachineRows = c.MachineRows;
    s.ColourCount = c.ColourCount;
}

Answer StoredPatternCommands::askPlacement(const Placement& step) {
    switch (step.question) {
    case PlacementQuestion::ColourPasses:
        return m_prompter.ask(
            {Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle});
    case PlacementQuestion::Replace:
        return askYesNo(m_prompter,
                        tr(texts::kAskReplacePrefix) + std::to_string(step.storedNumber) +
                            tr(texts::kAskReplaceSuffix),
                        Answer::Yes);
    case PlacementQuestion::SingleColourCopy:
        return askYesNo(m_prompter, texts::kAskSingleColour, Answer::Yes);
    case PlacementQuestion::NearlyFull:
        return askYesNo(m_prompter, texts::kAskNearlyFull, Answer::No);
    }
    return Answer::Cancel;
}

Outcome StoredPatternCommands::IDM_PAT_ToVB_Click() {
    if (beforePlacing && !beforePlacing()) return Outcome::Cancelled;
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    const MemImage& image = s.memImage();
    PlacementRequest request;
    request.BackColor = p.BackColor;
    request.SourcePatNo = p.SourcePatNo();
    const auto plan = [&](const SendFileCheck& check) {
        return planPlacement(image, s.PatDirectory(), p.Pattern(), check, request);
    };

    // The colour rules, and the question about colour passes, under the
    // checking notice.
    s.PatCheckOK = false;
    m_prompter.ShowMsg(texts::kCheckingForSendFile);
    const SendFileCheck check = analyseForSendFile(p.Pattern(), p.BackColor);
    keepCheck(check);
    Placement step = plan(check);
    if (step.kind == Placement::Kind::Ask && step.question == PlacementQuestion::ColourPasses) {
        request.answers.colourPasses = askPlacement(step) == Answer::Ok;
        step = plan(check);
    }
    if (!step.checkPassed && step.refusal) show(m_prompter, *step.refusal);
    m_prompter.HideMsg();
    if (!step.checkPassed)
        return step.kind == Placement::Kind::Declined ? Outcome::Cancelled : Outcome::Refused;
    s.PatCheckOK = true;
    s.MachineRows = static_cast<std::int16_t>(step.machineRows);

    // Replacing the stored pattern it came from, or a new one.
    while (step.kind == Placement::Kind::Ask) {
        const bool yes = askPlacement(step) == Answer::Yes;
        if (step.question == PlacementQuestion::Replace)
            request.answers.replace = yes;
        else if (step.question == PlacementQuestion::NearlyFull)
            request.answers.nearlyFull = yes;
        else
            request.answers.singleColourCopy = yes;
        step = plan(check);
    }
    if (step.ChosenPatNo > 0) s.ChosenPatNo = static_cast<std::int16_t>(step.ChosenPatNo);
    if (step.endsMemo) s.hideMemo();
    p.renumber(step.SourcePatNo);
    if (step.kind == Placement::Kind::Declined) return Outcome::Cancelled;
    if (step.kind == Placement::Kind::Refused) {
        show(m_prompter, *step.refusal);
        return Outcome::Refused;
    }

    m_prompter.ShowMsg(texts::kPlacingPattern);
    const Placed placed =
        s.edit([&](MemImage& memory) { return applyPlacement(memory, p.Pattern(), p.BackColor, step); });
    s.MemoBase = static_cast<std::int16_t>(placed.MemoBase);

    const DirEntry& entry = s.PatDirectory()[static_cast<std::size_t>(s.ChosenPatNo - kFirstPatternNumber)];
    p.rename(PatternName::stored(tr(texts::kPatternTitlePrefix) + std::to_string(entry.Number),
                                 step.SourcePatNo, p.PatDir()));
    // The pattern is now kept in the memory image, stitch for stitch; it has
    // no file of its own. What is unsaved from here on is the send file, which
    // asks its own question before it is closed; the pattern has unsaved
    // changes again only when it is drawn on (or stepped back) after this.
    p.markSaved();
    if (p.SourcePatNo() > 0 && s.memoInfo && !s.MultiColourRows) s.showMemoReading();
    m_prompter.HideMsg();
    m_view.refresh();
    return Outcome::Done;
}

// --- The list of stored patterns ----------------------------------------------

Outcome StoredPatternCommands::chooseStored(int& slot) {
    auto& s = m_state.sendFile;
    const PatternsResult chosen = m_dialogs.Patterns(makePatternsRequest(s.PatDirectory()));
    m_state.dialog.Cancelled = chosen.Cancelled;
    if (chosen.Cancelled) return Outcome::Cancelled;
    slot = chosen.ChosenPatNo;
    if (!validSlot(slot) || s.PatDirectory()[static_cast<std::size_t>(slot)].Stitches <= 0)
        return Outcome::Refused;
    s.ChosenPatNo = static_cast<std::int16_t>(slot);
    return Outcome::Done;
}

// --- "Ver&wijderen uit VerzendBestand" ---------------------------------------

Outcome StoredPatternCommands::IDM_VB_Verwijder_Click() {
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    int slot = 0;
    if (const Outcome chosen = chooseStored(slot); chosen != Outcome::Done) return chosen;
    const int number = s.PatDirectory()[static_cast<std::size_t>(slot)].Number;
    std::string question = tr(texts::kAskRemove);
    if (const auto at = question.find("%1"); at != std::string::npos)
        question.replace(at, 2, std::to_string(number));
    if (askYesNo(m_prompter, question, Answer::No) != Answer::Yes) return Outcome::Cancelled;

    auto result = removePattern(s.memImage(), slot);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        show(m_prompter, *refusal);
        return Outcome::Refused;
    }
    s.edit([&](MemImage& memory) { memory = std::move(std::get<MemImage>(result)); });

    // The pattern on screen is addressed by its slot: the removed one no
    // longer belongs to the image, and one behind it moved a slot down,
    // its block perhaps up.
    const int source = p.SourcePatNo() - kFirstPatternNumber;
    if (p.SourcePatNo() > 0 && source == slot) {
        m_sendFile.DetachPattern();
    } else if (p.SourcePatNo() > 0 && source > slot) {
        p.renumber(p.SourcePatNo() - 1);
        s.MemoBase = static_cast<std::int16_t>(memoBaseOfSlot(s.memImage(), source - 1));
    } else if (p.SourcePatNo() > 0) {
        s.MemoBase = static_cast<std::int16_t>(memoBaseOfSlot(s.memImage(), source));
    }
    m_view.refresh();
    return Outcome::Done;
}

// --- "&Uit VerzendBestand" ----------------------------------------------------

Outcome StoredPatternCommands::IDM_Pat_FromVB_Click() {
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    if (m_document.AskSavePattern()) return Outcome::Cancelled;

    int slot = 0;
    if (const Outcome chosen = chooseStored(slot); chosen != Outcome::Done) return chosen;
    const TakeOut plan = planTakeOut(s.memImage(), s.PatDirectory(), slot);
    if (plan.refusal) {
        show(m_prompter, *plan.refusal);
        return Outcome::Refused;
    }

    // The stored pattern comes on show blank, in its size and under its
    // number, while its colours are asked; it has no file. It is what the
    // memory image holds, so it has nothing unsaved of its own: the pattern
    // before was saved, or the knitter chose not to save it.
    m_document.replacePattern(
        PatternGrid(plan.entry.Stitches, plan.entry.Rows, p.BackColor),
        PatternName::stored(tr(texts::kPatternTitlePrefix) + std::to_string(plan.entry.Number),
                            slot + kFirstPatternNumber, p.PatDir()),
        OpenPattern::Changed::No);
    m_document.GetContrastColor();
    p.editableGrid().fill(p.BackColor);

    m_prompter.ShowMsg(texts::kReadingPattern);
    DecodePattern(slot);
    m_prompter.HideMsg();

    m_editView.LayoutEditView(true);
    if (s.memoInfo) s.showMemoReading();
    m_document.SaveUndo();
    m_view.refresh();

    if (s.MultiColourRows) {
        if (askYesNo(m_prompter, texts::kAskMerge, Answer::Yes) == Answer::Yes)
            MergeRows();
        else
            s.MultiColourRows = false; // the passes stay as rows of one colour each
    }
    return Outcome::Done;
}

void StoredPatternCommands::DecodePattern(int slot) {
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    const TakeOut plan = planTakeOut(s.memImage(), s.PatDirectory(), slot);
    s.MemoBase = static_cast<std::int16_t>(memoBaseOfSlot(s.memImage(), slot));
    s.ColourCount = 0;
    s.MultiColourRows = false;
    if (plan.refusal) return;

    if (plan.memoFault) show(m_prompter, *plan.memoFault);
    s.MultiColourRows = plan.colourPasses();

    // A colour for every yarn of the memo, each offered on a colour that is
    // still free.
    DecodeColours colours;
    std::vector<Rgb> given;
    for (const int v : plan.yarns()) {
        for (;;) {
            s.ColourCount = static_cast<std::int16_t>(v);
            // The chooser shows the colour "OK" takes, and "Herstel" comes
            // back to it.
            p.PaletteChoice = offeredYarnColour(p.BackColor, given);
            p.PaletteStart = p.PaletteChoice;
            PaletRequest request;
            request.caption = tr(texts::kChooseYarnColour) + Str(v);
            request.PaletteChoice = p.PaletteChoice;
            request.PaletteStart = p.PaletteStart;
            request.currentFill = p.PaletteChoice;
            p.PaletteChoice = m_dialogs.Palet(request);
            const auto refusal = yarnColourRefusal(p.PaletteChoice, p.BackColor, given);
            if (!refusal) break;
            show(m_prompter, *refusal);
        }
        colours.yarnColour[static_cast<std::size_t>(v)] = p.PaletteChoice;
        given.push_back(p.PaletteChoice);
    }
    if (s.ColourCount == 0) m_colours.VoorCol_Click();

    m_prompter.setBusy(true);
    colours.drawColour = p.DrawColor;
    p.DrawColor = readStoredPattern(s.memImage(), plan, colours, p.editableGrid());
    p.PaletteChoice = p.DrawColor;
}

// --- "Samenvoegen &toeren" ------------------------------------------------------

Outcome StoredPatternCommands::IDM_Pat_Vouwin_Click() {
    return MergeRows() ? Outcome::Done : Outcome::Refused;
}

bool StoredPatternCommands::CheckMerge() {
    auto& s = m_state.sendFile;
    s.PatCheckOK = false;
    const MergeCheck c =
        lorvan::CheckMerge(s.memImage(), s.MemoBase, m_state.pattern.Pattern(), m_state.pattern.BackColor);
    if (c.ColourCount > 0) {
        s.ColourCount = c.ColourCount;
        s.ColourLastRow = c.ColourLastRow;
        s.ColourRGB = c.ColourRGB;
    }
    if (c.refusal) {
        show(m_prompter, *c.refusal);
        return false;
    }
    s.PatCheckOK = true;
    return true;
}

bool StoredPatternCommands::MergeRows() {
    auto& p = m_state.pattern;
    auto& s = m_state.sendFile;
    m_prompter.ShowMsg(texts::kCheckingMerge);
    const bool ok = CheckMerge();
    m_prompter.HideMsg();
    if (!ok) return false;

    m_prompter.ShowMsg(texts::kMerging);
    const int top = foldPasses(p.editableGrid(), p.BackColor);
    s.MultiColourRows = true;
    // The title keeps its name; the size it shows is the folded one.
    m_document.replacePattern(foldedPattern(p.Pattern(), top), p.name(), OpenPattern::Changed::AsBefore);
    m_editView.LayoutEditView(true);
    s.hideMemo();
    m_prompter.setBusy(false);
    m_colours.AchterCol_Click();
    m_prompter.HideMsg();
    m_view.refresh();
    return true;
}

} // namespace lorvan
