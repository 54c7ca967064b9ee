#include "app/pattern_document.h"

#include <algorithm>

#include "common/paths.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "pattern/texts.h"
#include "picture/colour.h"
#include "picture/convert.h"
#include "picture/texts.h"

namespace lorvan {

void PatternDocument::registerCommands(CommandRegistry& commands) {
    using M = MenuId;
    commands.add(M::IDM_Pat_New, [this] { IDM_Pat_New_Click(); });
    commands.add(M::IDM_Pat_Open, [this] { IDM_Pat_Open_Click(); });
    commands.add(M::IDM_Pat_Save, [this] { IDM_Pat_Save_Click(); });
    commands.add(M::IDM_Pat_SaveAs, [this] { IDM_Pat_SaveAs_Click(); });
}

void PatternDocument::replacePattern(PatternGrid grid, PatternName name, OpenPattern::Changed changed) {
    m_state.pattern.replace(std::move(grid), std::move(name), changed);
}

void PatternDocument::SaveUndo() {
    if (!m_state.pattern.PatLoaded()) return;
    m_state.pattern.takeUndoCopy();
}

bool PatternDocument::AskSavePattern() {
    m_state.dialog.Cancelled = false;
    if (m_state.pattern.PatChanged()) {
        switch (askYesNoCancel(m_prompter, texts::kAskSavePattern)) {
        case Answer::Yes:
            // A save cancelled in the chooser, or one that failed, keeps the
            // change: the caller stops.
            if (IDM_Pat_Save_Click() != Outcome::Done) m_state.dialog.Cancelled = true;
            break;
        case Answer::No:
            break;
        default:
            m_state.dialog.Cancelled = true;
            break;
        }
    }
    return m_state.dialog.Cancelled;
}

void PatternDocument::GetContrastColor() {
    auto& p = m_state.pattern;
    p.PaletteStart = p.BackColor;
    p.PaletteChoice = p.BackColor;
    PaletRequest request;
    request.caption = texts::kChooseBackground;
    request.PaletteChoice = p.BackColor;
    request.PaletteStart = p.PaletteStart;
    request.currentFill = p.BackColor;
    p.PaletteChoice = m_dialogs.Palet(request);
    p.BackColor = p.PaletteChoice;
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(0);
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(15);
    m_view.refresh();
}

std::optional<Rgb> PatternDocument::chooseBackgroundOf(const PatternGrid& picture) {
    auto& p = m_state.pattern;
    // The colour of most stitches is the likely main yarn, and one the
    // picture holds for certain; it is offered again after a colour the
    // picture does not hold.
    const Rgb offered = picture::commonestColour(picture);
    for (;;) {
        p.PaletteStart = offered;
        p.PaletteChoice = offered;
        PaletRequest request;
        request.caption = texts::kChooseBackground;
        request.PaletteChoice = offered;
        request.PaletteStart = offered;
        request.currentFill = offered;
        const std::optional<Rgb> chosen = m_dialogs.PaletMayAbandon(request);
        m_prompter.setBusy(true);
        if (!chosen) return std::nullopt;
        p.PaletteChoice = *chosen;
        const auto& pixels = picture.pixels();
        if (std::find(pixels.begin(), pixels.end(), *chosen) != pixels.end()) return chosen;
        refuse(m_prompter, texts::kColourNotInPattern);
    }
}

void PatternDocument::CheckPattern() {
    for (;;) {
        GetContrastColor();
        m_prompter.setBusy(true);
        const auto& p = m_state.pattern;
        if (!p.PatLoaded()) return;
        for (int y = p.PatHeight() - 1; y >= 0; --y)
            for (int x = 0; x < p.PatWidth(); ++x)
                if (p.Pattern().at(x, y) == p.BackColor) return;
        refuse(m_prompter, texts::kColourNotInPattern);
    }
}

Outcome PatternDocument::IDM_Pat_New_Click() {
    if (AskSavePattern()) return Outcome::Cancelled;
    auto& p = m_state.pattern;
    const NewPatResult r = m_dialogs.NewPat(p.NewPatStitches, p.NewPatRows);
    m_state.dialog.Cancelled = r.Cancelled;
    if (r.Cancelled) return Outcome::Cancelled;
    p.NewPatStitches = static_cast<std::int16_t>(r.NewPatStitches);
    p.NewPatRows = static_cast<std::int16_t>(r.NewPatRows);

    GetContrastColor();
    replacePattern(PatternGrid(p.NewPatStitches, p.NewPatRows, p.BackColor),
                   PatternName{tr(texts::kUntitled)}, OpenPattern::Changed::No);
    m_state.sendFile.hideMemo();
    m_editView.LayoutEditView(true);
    m_view.refresh();
    return Outcome::Done;
}

Outcome PatternDocument::IDM_Pat_Open_Click() {
    if (AskSavePattern()) return Outcome::Cancelled;
    m_prompter.setBusy(true);
    FileFormRequest request;
    request.title = texts::kOpenPatternTitle;
    request.mode = ChooserMode::Open;
    request.dir = m_state.pattern.PatDir();
    request.fileFilter = m_state.chooser.PatFilter;
    request.nameBox = m_state.chooser.PatFilter;
    request.fileListEnabled = true;
    request.ChooserFilter = m_state.chooser.PatFilter;
    m_state.chooser.ChooserFilter = m_state.chooser.PatFilter;
    const FileFormResult chosen = m_dialogs.FileForm(request);
    m_state.chooser.ChosenFile = chosen.ChosenFile;
    if (!chosen.ChosenFile.empty()) m_state.chooser.ChosenDir = chosen.ChosenDir;
    if (chosen.ChosenFile.empty()) {
        m_prompter.setBusy(false);
        return Outcome::Cancelled;
    }
    return readChosenPattern(chosen.ChosenDir, chosen.ChosenFile);
}

Outcome PatternDocument::openPatternFile(const std::string& dir, const std::string& name) {
    if (AskSavePattern()) return Outcome::Cancelled;
    m_prompter.setBusy(true);
    // The state as the chooser leaves it when it returns this file.
    m_state.chooser.ChooserFilter = m_state.chooser.PatFilter;
    m_state.chooser.ChosenFile = name;
    m_state.chooser.ChosenDir = dir;
    return readChosenPattern(dir, name);
}

Outcome PatternDocument::readChosenPattern(const std::string& dir, const std::string& name) {
    auto& p = m_state.pattern;
    // Only the part that is kept is read: a huge picture is not decoded whole.
    PictureRead read = m_files.read(joinPath(dir, name), kMaxStitches, kMaxRows);
    if (read.outcome == PictureRead::Outcome::CannotOpen) {
        refuse(m_prompter, name + tr(texts::kCannotReadFile) + "\r" + read.error);
        m_prompter.setBusy(false);
        return Outcome::Refused;
    }
    if (read.outcome != PictureRead::Outcome::Read) {
        const bool tooLarge = read.outcome == PictureRead::Outcome::TooLarge;
        refuse(m_prompter, name + tr(tooLarge ? texts::kPictureTooLarge : texts::kNotAPatternFile));
        m_prompter.setBusy(false);
        return Outcome::Refused;
    }
    PatternGrid* picture = &read.picture;
    // A picture without a single palette colour could never get a background
    // colour: the colour question would come back for ever. What counts is
    // the part that is kept: the colours of a large picture may all lie in
    // the part cut off.
    const auto anyPaletteColour = [](const PatternGrid& grid) {
        for (Rgb c : grid.pixels())
            if (paletteIndexOf(c) >= 0) return true;
        return false;
    };
    if (read.wasCut()) warn(m_prompter, texts::kPatternTooLarge);
    // Colours outside the palette would all count as contrast yarn when the
    // pattern is placed into the send file: offer the nearest palette colours.
    if (picture::hasColoursOutsidePalette(*picture) &&
        askYesNo(m_prompter, texts::kAskMapToPalette, Answer::Yes) == Answer::Yes)
        *picture = picture::mappedToPalette(*picture);
    if (!anyPaletteColour(*picture)) {
        refuse(m_prompter, name + tr(texts::kNoPaletteColours));
        m_prompter.setBusy(false);
        return Outcome::Refused;
    }

    // The knitter may decline the background question, and then the pattern
    // open before comes back as it was, as when the file chooser is
    // cancelled; meanwhile the new one is on show, to choose by.
    const PatternState before = p;
    const MemoLabelMode memoBefore = m_state.sendFile.memoLabel;

    // The title is the file's name exactly as it is on disk: names that
    // differ in letter case are different files. "&Herstel" stays as it is
    // until the pattern is kept (SaveUndo below), as the old one may return.
    p.replace(std::move(*picture), PatternName{name, CaptionForm::Plain, name, dir},
              OpenPattern::Changed::No);
    m_state.sendFile.hideMemo();
    m_view.refresh();

    m_prompter.ShowMsg(texts::kCheckingPattern);
    const std::optional<Rgb> background = chooseBackgroundOf(p.Pattern());
    m_prompter.HideMsg();
    if (!background) {
        p = before;
        m_state.sendFile.memoLabel = memoBefore;
        m_view.refresh();
        m_prompter.setBusy(false);
        return Outcome::Cancelled;
    }
    p.BackColor = *background;
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(0);
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(15);
    m_view.refresh();
    SaveUndo();
    m_editView.LayoutEditView(true);
    m_prompter.setBusy(false);
    return Outcome::Done;
}

bool PatternDocument::writePattern(const std::string& dir, const std::string& name) {
    std::string error;
    const auto& p = m_state.pattern;
    if (m_files.save(joinPath(dir, name), p.Pattern(), error)) return true;
    refuse(m_prompter, tr(texts::kPatternNotSaved) + toUpperAscii(name) + "\r" + error);
    return false;
}

Outcome PatternDocument::IDM_Pat_Save_Click() {
    auto& p = m_state.pattern;
    if (p.PatFileName().empty()) return IDM_Pat_SaveAs_Click();
    if (!writePattern(p.PatDir(), p.PatFileName())) return Outcome::Failed;
    p.markSaved();
    return Outcome::Done;
}

Outcome PatternDocument::IDM_Pat_SaveAs_Click() {
    auto& p = m_state.pattern;
    FileFormRequest request;
    request.title = texts::kSavePatternAsTitle;
    request.mode = ChooserMode::Save;
    request.dir = p.PatDir();
    request.nameBox = p.PatFileName();
    request.nameBeforeFilter = true;
    request.fileFilter = m_state.chooser.PatFilter;
    request.fileListEnabled = false;
    request.ChooserFilter = m_state.chooser.PatFilter;
    m_state.chooser.ChooserFilter = m_state.chooser.PatFilter;
    const FileFormResult chosen = m_dialogs.FileForm(request);
    m_state.chooser.ChosenFile = chosen.ChosenFile;
    if (chosen.ChosenFile.empty()) return Outcome::Cancelled;
    m_state.chooser.ChosenDir = chosen.ChosenDir;
    if (!writePattern(chosen.ChosenDir, chosen.ChosenFile)) return Outcome::Failed;
    // The title is the name as written, as on opening.
    p.rename(PatternName{chosen.ChosenFile, CaptionForm::SavedAs, chosen.ChosenFile, chosen.ChosenDir});
    p.markSaved();
    m_view.refresh();
    return Outcome::Done;
}

} // namespace lorvan
