#pragma once
// A DialogHost that plays scripted results, in order, per kind of window,
// and records each request it was given. A window without a scripted result
// ends the test at once (see unscripted.h); results left over at the end
// fail it.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ports/dialog_host.h"

namespace lorvan::test {

class ScriptedDialogs : public DialogHost {
  public:
    ~ScriptedDialogs() override;

    std::deque<NewPatResult> newPatResults;
    // The colour chosen in each showing of the colour chooser; none leaves
    // it with Escape or its close box, which only a question that may be
    // declined accepts.
    std::deque<std::optional<Rgb>> paletResults;
    // Answers the colour questions that come after the queued results, when
    // a test plays the knitter by what the question offers.
    std::function<Rgb(const PaletRequest&)> paletScript;
    std::deque<FileFormResult> fileResults;
    std::deque<PatternsResult> patternsResults;
    std::deque<DiskTracksResult> diskTracksResults;
    std::deque<GaugeResult> gaugeResults;
    std::deque<int> rasterResults;
    // The settings window: each script plays the knitter's choices on the
    // form and answers "OK" (true) or "Annuleer".
    std::deque<std::function<bool(SettingsForm&)>> settingsScripts;
    std::deque<PrintQryResult> printQryResults;
    // The about box: true closes it with its close box.
    std::deque<bool> infoResults;
    int calculatorShown = 0;
    GaugeSource calculatorGauge; // what the calculator was given to ask for the gauge
    std::deque<TextInputResult> textInputResults;
    // The import window: each script plays the knitter's changes on the form
    // and answers "OK" (true) or "Annuleer".
    std::deque<std::function<bool(ImportPictureForm&)>> importScripts;

    std::vector<std::pair<int, int>> newPatRequests;
    std::vector<PaletRequest> paletRequests;
    std::vector<bool> paletMayAbandon; // per request: whether it could be declined
    std::vector<FileFormRequest> fileRequests;
    std::vector<PatternsRequest> patternsRequests;
    std::vector<DiskTracksRequest> diskTracksRequests;
    std::vector<DialogOwner> gaugeOwners;
    std::vector<PrintQryRequest> printQryRequests;
    std::vector<InfoFormRequest> infoRequests;
    std::vector<TextInputRequest> textInputRequests;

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
    bool ImportPicture(ImportPictureForm& form) override;
};

} // namespace lorvan::test
