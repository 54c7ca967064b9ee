#pragma once
// The modal windows of the program on Qt Widgets, each filled by its caller's
// request, shown centred over the main window, and read back.
#include <QPointer>
#include <QStringList>
#include <memory>

#include "pattern/file_chooser.h"
#include "ports/dialog_host.h"
#include "ports/file_system.h"
#include "ports/text_rasteriser.h"

class QWidget;

namespace lorvan::ui {

class CalculatorWindow;
class FileFormDialog;
class InfoFormDialog;
class NewPatDialog;
class PaletDialog;
class PrintQryDialog;
class RasterInstDialog;
class XYFactDialog;
class TextInputForm;

// The typefaces the text window offers: the stitch alphabets first, then
// the system's fonts.
QStringList textFamilies();

class QtDialogHost : public DialogHost {
  public:
    // `startDir` is the file chooser's first directory.
    QtDialogHost(Prompter& prompter, FileSystem& fs, const std::string& startDir);
    ~QtDialogHost() override;
    void setOwner(QWidget* owner);

    NewPatResult NewPat(int stitches, int rows) override;
    Rgb Palet(const PaletRequest& request) override;
    std::optional<Rgb> PaletMayAbandon(const PaletRequest& request) override;
    FileFormResult FileForm(const FileFormRequest& request) override;
    PatternsResult Patterns(const PatternsRequest& request) override;
    DiskTracksResult DiskTracks(const DiskTracksRequest& request) override;
    GaugeResult XYFact(int stitchesPer10cm, int rowsPer10cm, DialogOwner over) override;
    int RasterInst(int rasterType) override;
    bool Settings(SettingsForm& form) override;
    PrintQryResult PrintQry(const PrintQryRequest& request) override;
    bool InfoForm(const InfoFormRequest& request) override;
    void Rekenmachine(const GaugeSource& gauge) override;
    TextInputResult TextInput(const TextInputRequest& request) override;
    // The import window, made for each showing.
    bool ImportPicture(ImportPictureForm& form) override;
    // The font machinery the text window measures with: the one the text
    // tool stamps with.
    void setTextRasteriser(TextRasteriser& text) { m_text = &text; }

    pattern::FileChooser& chooser() { return m_chooser; }
    // The windows, made on first use (tests drive them while they are shown).
    FileFormDialog* fileForm();
    NewPatDialog* newPat();
    PaletDialog* palet();
    PrintQryDialog* printQry();
    InfoFormDialog* infoForm();
    // The calculator, made on first use and kept (hidden) until the end.
    CalculatorWindow* calculator();
    TextInputForm* textInput();

  private:
    Prompter& m_prompter;
    pattern::FileChooser m_chooser;
    QPointer<QWidget> m_owner;
    // The windows belong to the main window once it exists (Qt deletes them
    // with it); the host deletes those that are left.
    QPointer<FileFormDialog> m_fileForm;
    QPointer<NewPatDialog> m_newPat;
    QPointer<PaletDialog> m_palet;
    QPointer<RasterInstDialog> m_raster;
    QPointer<XYFactDialog> m_gauge;
    QPointer<PrintQryDialog> m_printQry;
    QPointer<InfoFormDialog> m_infoForm;
    QPointer<CalculatorWindow> m_calculator;
    QPointer<TextInputForm> m_textInput;
    TextRasteriser* m_text = nullptr;
    std::unique_ptr<TextRasteriser> m_ownSystemText;
    std::unique_ptr<TextRasteriser> m_ownText; // the system's fonts and the stitch alphabets
};

} // namespace lorvan::ui
