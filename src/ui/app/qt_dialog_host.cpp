/*
 * Puts the program's modal windows on Qt Widgets: each request method fills a window from the
 * caller's request, centres it over the owner with centreOver, runs it and reads the answer back.
 * Most windows are made on first use by their accessors and kept in QPointers, so one window
 * serves every showing and keeps what it showed last. The track list, settings and import windows
 * are made afresh for each showing. A window takes the owner in force when it is made as its
 * parent. The file window works through the shared FileChooser, and some of its settings are put
 * back after each showing.
 */
#include "ui/app/qt_dialog_host.h"

#include <QFontDatabase>
#include <QLineEdit>

#include "editor/stitch_alphabets.h"
#include "platform/qt_text_rasteriser.h"
#include "platform/system/host_facts.h"
#include "ui/app/qt_util.h"
#include "ui/app/small_dialogs.h"
#include "ui/editor/text_input_form.h"
#include "ui/pattern/file_form_dialog.h"
#include "ui/pattern/import_picture_dialog.h"
#include "ui/pattern/new_pat_dialog.h"
#include "ui/pattern/palet_dialog.h"
#include "ui/print/print_qry_dialog.h"
#include "ui/sendfile/patterns_form.h"
#include "ui/sendfile/track_list_dialog.h"
#include "ui/tools/calculator_window.h"
#include "ui/tools/info_form.h"
#include "ui/tools/settings_dialog.h"

namespace lorvan::ui {

using namespace lorvan::pattern;

QtDialogHost::QtDialogHost(Prompter& prompter, FileSystem& fs, const std::string& startDir)
    : m_prompter(prompter), m_chooser(fs, prompter, startDir, platform::hostFacts()) {}

// Windows parented to the owner are deleted by Qt along with it, and their QPointers then read
// null. So these deletes remove only the windows still alive, and deleting null does nothing.
QtDialogHost::~QtDialogHost() {
    delete m_fileForm.data();
    delete m_newPat.data();
    delete m_palet.data();
    delete m_raster.data();
    delete m_gauge.data();
    delete m_printQry.data();
    delete m_infoForm.data();
    delete m_calculator.data();
    delete m_textInput.data();
}

void QtDialogHost::setOwner(QWidget* owner) {
    m_owner = owner;
}

FileFormDialog* QtDialogHost::fileForm() {
    if (!m_fileForm) m_fileForm = new FileFormDialog(m_chooser, m_owner);
    return m_fileForm.data();
}

NewPatDialog* QtDialogHost::newPat() {
    if (!m_newPat) m_newPat = new NewPatDialog(m_prompter, m_owner);
    return m_newPat.data();
}

PaletDialog* QtDialogHost::palet() {
    if (!m_palet) m_palet = new PaletDialog(m_owner);
    return m_palet.data();
}

NewPatResult QtDialogHost::NewPat(int stitches, int rows) {
    NewPatDialog* d = newPat();
    d->prepare(stitches, rows);
    centreOver(d, m_owner);
    const bool ok = d->exec() == QDialog::Accepted;
    // On cancel the flag is true and the numbers passed in come back unchanged. On OK the flag is
    // false and the window's numbers are returned.
    if (!ok) return {true, stitches, rows};
    return {false, d->stitches(), d->rows()};
}

namespace {

// Fills the chooser as the request says and shows it; false when the knitter
// abandoned it (only where `mayAbandon`).
bool showPalet(PaletDialog* d, QWidget* owner, const PaletRequest& request, bool mayAbandon) {
    d->setChoice(request.PaletteChoice);
    if (request.currentFill) d->setCurrent(*request.currentFill);
    d->setStart(request.PaletteStart);
    d->setWindowTitle(trText(request.caption));
    d->setMayAbandon(mayAbandon);
    d->prepareShowing();
    centreOver(d, owner);
    d->exec();
    // Put back after each showing so that the reused window does not keep offering abandonment to
    // a later Palet call, which cannot report it.
    d->setMayAbandon(false);
    return !d->abandoned();
}

} // namespace

Rgb QtDialogHost::Palet(const PaletRequest& request) {
    PaletDialog* d = palet();
    // Palet never allows abandonment, so the result of showPalet is not needed and the window's
    // choice is returned.
    showPalet(d, m_owner, request, false);
    return d->choice();
}

std::optional<Rgb> QtDialogHost::PaletMayAbandon(const PaletRequest& request) {
    PaletDialog* d = palet();
    if (!showPalet(d, m_owner, request, true)) return std::nullopt;
    return d->choice();
}

FileFormResult QtDialogHost::FileForm(const FileFormRequest& request) {
    FileFormDialog* d = fileForm();
    m_chooser.setTitle(request.title);
    m_chooser.setMode(request.mode);
    // An empty dir leaves the chooser in the folder it showed last.
    if (!request.dir.empty()) m_chooser.setDirectory(request.dir);
    if (request.nameBeforeFilter) {
        m_chooser.setNameBox(request.nameBox);
        m_chooser.setFileFilter(request.fileFilter);
    } else {
        m_chooser.setFileFilter(request.fileFilter);
        m_chooser.setNameBox(request.nameBox);
    }
    m_chooser.setFileListEnabled(request.fileListEnabled);
    m_chooser.setChooserFilter(request.ChooserFilter);
    m_chooser.setFolderIsFile(request.folderIsFile);
    m_chooser.setWrittenInto(request.writtenInto);
    m_chooser.show();
    // Brings the window in line with the chooser before it is shown. The second sync below does
    // the same after the chooser's settings are put back.
    d->sync();
    d->nameBox()->selectAll();
    d->nameBox()->setFocus();
    centreOver(d, m_owner);
    d->exec();
    // The file list is switched on again so that a request that switched it off does not leave it
    // off for the next caller.
    m_chooser.setFileListEnabled(true);
    // The next caller says again which folders it chooses whole.
    m_chooser.setFolderIsFile({});
    m_chooser.setWrittenInto({});
    d->sync();
    return {m_chooser.ChosenFile(), m_chooser.ChosenDir()};
}

DiskTracksResult QtDialogHost::DiskTracks(const DiskTracksRequest& request) {
    TrackListDialog d(request, m_owner);
    centreOver(&d, m_owner);
    // A rejected track list gives a default-constructed result. On OK the flag is false and the
    // chosen line comes back.
    if (d.exec() != QDialog::Accepted) return {};
    return {false, d.chosenLine()};
}

PatternsResult QtDialogHost::Patterns(const PatternsRequest& request) {
    return runPatternsForm(m_owner, request, &m_prompter);
}

GaugeResult QtDialogHost::XYFact(int stitchesPer10cm, int rowsPer10cm, DialogOwner over) {
    if (!m_gauge) m_gauge = new XYFactDialog(m_prompter, m_owner);
    m_gauge->prepare(stitchesPer10cm, rowsPer10cm);
    const QWidget* centre = m_owner;
    // The gauge window is centred over the calculator only when asked and only while the
    // calculator exists and is shown. Otherwise it is centred over the main window.
    if (over == DialogOwner::Calculator && m_calculator && m_calculator->isVisible()) centre = m_calculator;
    centreOver(m_gauge.data(), centre);
    // On cancel the numbers passed in come back with the cancel flag set.
    if (m_gauge->exec() != QDialog::Accepted) return {stitchesPer10cm, rowsPer10cm, true};
    return {m_gauge->stitches(), m_gauge->rows(), false};
}

int QtDialogHost::RasterInst(int rasterType) {
    if (!m_raster) m_raster = new RasterInstDialog(m_owner);
    m_raster->setType(rasterType);
    centreOver(m_raster.data(), m_owner);
    // The result of exec is not checked: the window's type is returned however the window was
    // closed.
    m_raster->exec();
    return m_raster->type();
}

PrintQryDialog* QtDialogHost::printQry() {
    if (!m_printQry) m_printQry = new PrintQryDialog(m_owner);
    return m_printQry.data();
}

InfoFormDialog* QtDialogHost::infoForm() {
    if (!m_infoForm) m_infoForm = new InfoFormDialog(m_owner);
    return m_infoForm.data();
}

CalculatorWindow* QtDialogHost::calculator() {
    if (!m_calculator) m_calculator = new CalculatorWindow(m_prompter, m_owner);
    return m_calculator.data();
}

bool QtDialogHost::Settings(SettingsForm& form) {
    // Filled afresh every time: the window is made for this showing only.
    SettingsDialog dialog(form, m_owner);
    centreOver(&dialog, m_owner);
    return dialog.exec() == QDialog::Accepted;
}

PrintQryResult QtDialogHost::PrintQry(const PrintQryRequest& request) {
    PrintQryDialog* d = printQry();
    d->load(request);
    centreOver(d, m_owner);
    return d->run();
}

bool QtDialogHost::InfoForm(const InfoFormRequest& request) {
    InfoFormDialog* d = infoForm();
    d->fill(request);
    centreOver(d, m_owner);
    return d->run();
}

// The calculator is not modal: it is shown, raised and activated, and the call returns at once.
void QtDialogHost::Rekenmachine(const GaugeSource& gauge) {
    CalculatorWindow* w = calculator();
    w->setGaugeSource(gauge);
    centreOver(w, m_owner);
    w->show();
    w->raise();
    w->activateWindow();
}

QStringList textFamilies() {
    QStringList families;
    for (const std::string& name : editor::stitchAlphabetNames())
        families << qs(name);
    // Stitch alphabet names come first. A name that is also a system font is listed twice.
    return families + QFontDatabase::families();
}

TextInputForm* QtDialogHost::textInput() {
    // If setTextRasteriser was not called, the host makes and owns its own: the system's fonts
    // with the stitch alphabets beside them.
    if (!m_text) {
        m_ownSystemText = std::make_unique<QtTextRasteriser>();
        m_ownText = std::make_unique<editor::WithStitchAlphabets>(*m_ownSystemText);
        m_text = m_ownText.get();
    }
    // The family list is read once, when the window is first made. Fonts that appear later are not
    // offered.
    if (!m_textInput) m_textInput = new TextInputForm(*m_text, textFamilies(), m_owner);
    return m_textInput.data();
}

TextInputResult QtDialogHost::TextInput(const TextInputRequest& request) {
    TextInputForm* d = textInput();
    d->Form_Load(request);
    centreOver(d, m_owner);
    d->exec();
    return d->result();
}

bool QtDialogHost::ImportPicture(ImportPictureForm& form) {
    ImportPictureDialog dialog(form, m_owner);
    centreOver(&dialog, m_owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace lorvan::ui
