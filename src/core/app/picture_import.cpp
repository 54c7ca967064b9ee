/*
 * Turns a picture file into a new pattern. The menu command asks whether to save the current
 * pattern, lets the knitter pick a file, decodes it once at a bounded size, and hands an
 * ImportForm to the import window. ImportForm wraps a picture::Importer over the decoded pixels.
 * Every change the window makes goes through apply, so the preview, yarns and row counts read back
 * from the importer match the settings. The gauge is shared with the gauge window, and the
 * importer's rows-per-stitch follows whatever gauge is held. Settings accepted with OK are kept as
 * the start of the next import.
 */
#include "app/picture_import.h"

#include <algorithm>

#include "app/gauge.h"
#include "common/paths.h"
#include "common/translate.h"
#include "pattern/texts.h"
#include "picture/importer.h"
#include "picture/texts.h"

namespace lorvan {
namespace {

// The import window's form: the importer, and the gauge and colour chooser
// that some choices need.
class ImportForm : public ImportPictureForm {
  public:
    // takeGauge runs before the first apply, so settings that start with toScale ticked are
    // converted with the held gauge's ratio. A gauge with a non-positive figure leaves the
    // importer's own ratio in place.
    ImportForm(GaugeSlices gauge, DialogHost& dialogs, const PictureDecode& decoded,
               const ImportSettings& start)
        : m_gauge(gauge), m_dialogs(dialogs), m_importer(decoded.picture, decoded.width, decoded.height) {
        takeGauge();
        m_importer.apply(start);
    }

    const ImportSettings& settings() const override { return m_importer.settings(); }
    int width() const override { return m_importer.width(); }
    int rows() const override { return m_importer.rows(); }
    int maxRows() const override { return m_importer.maxRows(); }
    int maxColours() const override { return m_importer.maxColours(); }
    const PatternGrid& preview() const override { return m_importer.result().pattern; }
    std::vector<int> yarns() const override { return m_importer.result().yarns; }
    // Gives stitches per 10 cm over rows per 10 cm, e.g. 20 and 28 give about 0.71. It returns 1.0
    // when to-scale is off or either figure is not positive, which also keeps the division away
    // from zero.
    double stitchAspect() const override {
        const auto& gauge = m_gauge.gauge;
        if (!settings().toScale || gauge.StitchesPer10cm <= 0 || gauge.RowsPer10cm <= 0) return 1.0;
        return static_cast<double>(gauge.StitchesPer10cm) / gauge.RowsPer10cm;
    }

    // Only the tick going from off to on asks for a gauge. A tick that is already on, or is being
    // turned off, goes straight to the importer.
    void change(const ImportSettings& wanted) override {
        ImportSettings s = wanted;
        if (s.toScale && !settings().toScale) {
            // Knitted proportions need the gauge; the window cannot be left
            // without one, but should it come back empty the tick goes.
            if (!ensureGauge(m_gauge, m_dialogs, DialogOwner::Main).entered()) s.toScale = false;
            // The gauge window may have changed the shared gauge, so the importer's ratio is taken
            // again even when the tick was dropped.
            takeGauge();
        }
        m_importer.apply(s);
    }

    // Nothing changes unless yarns are fixed and i indexes one of them. The palette opens on that
    // yarn's present colour, and a negative index for the choice leaves the yarns as they are.
    void chooseYarn(int i) override {
        ImportSettings s = settings();
        if (!s.fixedYarns || i < 0 || i >= static_cast<int>(s.yarns.size())) return;
        const Rgb now = PaletteColor(s.yarns[static_cast<std::size_t>(i)]);
        PaletRequest request;
        request.caption = texts::kImportChooseYarn;
        request.PaletteChoice = now;
        request.PaletteStart = now;
        request.currentFill = now;
        const int chosen = paletteIndexOf(m_dialogs.Palet(request));
        if (chosen < 0) return;
        // A colour already among the yarns trades places with this one.
        const auto other = std::find(s.yarns.begin(), s.yarns.end(), chosen);
        // The colour being replaced moves to where the chosen one was, so the chosen colour is not
        // held twice. With yarns {3, 7, 9}, choosing 9 for index 0 gives {9, 7, 3}.
        if (other != s.yarns.end()) *other = s.yarns[static_cast<std::size_t>(i)];
        s.yarns[static_cast<std::size_t>(i)] = chosen;
        m_importer.apply(s);
    }

    // This is the conversion as of the last apply; the caller reads it once the window has closed
    // with OK.
    const picture::Conversion& result() const { return m_importer.result(); }

  private:
    // Rows per stitch is rows over stitches per 10 cm, e.g. 28 rows and 20 stitches give 1.4. A
    // gauge with a non-positive figure is skipped, leaving the previous ratio.
    void takeGauge() {
        const auto& gauge = m_gauge.gauge;
        if (gauge.StitchesPer10cm > 0 && gauge.RowsPer10cm > 0)
            m_importer.setRowsPerStitch(static_cast<double>(gauge.RowsPer10cm) / gauge.StitchesPer10cm);
    }

    GaugeSlices m_gauge;
    DialogHost& m_dialogs;
    picture::Importer m_importer;
};

} // namespace

void PictureImport::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_Pat_Import, [this] { IDM_Pat_Import_Click(); });
}

Outcome PictureImport::IDM_Pat_Import_Click() {
    // A true answer means the knitter cancelled the save question, so no chooser opens.
    if (m_document.AskSavePattern()) return Outcome::Cancelled;
    auto& p = m_state.pattern;
    FileFormRequest request;
    request.title = texts::kImportChooserTitle;
    request.mode = ChooserMode::Open;
    request.dir = p.PatDir();
    request.fileFilter = texts::kImportFilter;
    request.nameBox = texts::kImportFilter;
    request.ChooserFilter = texts::kImportFilter;
    m_state.chooser.ChooserFilter = texts::kImportFilter;
    const FileFormResult chosen = m_dialogs.FileForm(request);
    // ChosenFile is stored even when empty, so the shared chooser state also records a cancelled
    // choice.
    m_state.chooser.ChosenFile = chosen.ChosenFile;
    if (chosen.ChosenFile.empty()) return Outcome::Cancelled;
    m_state.chooser.ChosenDir = chosen.ChosenDir;

    // Busy is set only around the decode and is cleared before any message is shown.
    m_prompter.setBusy(true);
    const PictureDecode decoded = m_files.decode(joinPath(chosen.ChosenDir, chosen.ChosenFile),
                                                 kImportDecodeWidth, kImportDecodeHeight);
    m_prompter.setBusy(false);
    // A file that cannot be opened also shows the decoder's error on a new line. A picture that is
    // too large, or any other result that is not a read with pixels, gets its own text.
    if (decoded.outcome == PictureRead::Outcome::CannotOpen) {
        refuse(m_prompter, chosen.ChosenFile + tr(texts::kCannotReadFile) + "\r" + decoded.error);
        return Outcome::Refused;
    }
    if (decoded.outcome != PictureRead::Outcome::Read || decoded.picture.empty()) {
        const bool tooLarge = decoded.outcome == PictureRead::Outcome::TooLarge;
        refuse(m_prompter, chosen.ChosenFile + tr(tooLarge ? texts::kPictureTooLarge : texts::kNotAPicture));
        return Outcome::Refused;
    }

    // Later imports start from the last accepted settings, width included. Rows starts at 0 for
    // every import.
    ImportSettings start = m_last;
    // The first import starts at the picture's own width, up to 60 stitches.
    if (!m_imported) start.width = std::clamp(decoded.width, 1, 60);
    start.rows = 0;
    // The form lives only for this call; the window works on it, and its importer holds the result
    // read below.
    ImportForm form({m_state.gauge, m_state.view}, m_dialogs, decoded, start);
    if (!m_dialogs.ImportPicture(form)) return Outcome::Cancelled;
    // Settings are kept only on OK. A cancel leaves both the last settings and the first-import
    // width rule in place.
    m_last = form.settings();
    m_imported = true;

    const picture::Conversion& result = form.result();
    m_document.replacePattern(result.pattern, PatternName{tr(texts::kUntitled)}, OpenPattern::Changed::No);
    p.BackColor = result.BackColor;
    // The drawing colour must differ from the new background. Palette colour 0 is tried first,
    // then 15 if 0 is the background.
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(0);
    if (p.DrawColor == p.BackColor) p.DrawColor = PaletteColor(15);
    m_state.sendFile.hideMemo();
    // The edit view is laid out for the new pattern before the main view is redrawn.
    m_editView.LayoutEditView(true);
    m_view.refresh();
    return Outcome::Done;
}

} // namespace lorvan
