#pragma once
// A DialogHost that plays scripted results, in order, per kind of window,
// and records each request it was given. A window without a scripted result
// ends the test at once (see unscripted.h); results left over at the end
// fail it.
#include <deque>
#include <vector>

#include "ports/dialog_host.h"

namespace lorvan::test {

class ScriptedDialogs : public DialogHost {
  public:
    ~ScriptedDialogs() override;

    std::deque<NewPatResult> newPatResults;
    std::deque<Rgb> paletResults;
    std::deque<FileFormResult> fileResults;
    std::deque<PatternsResult> patternsResults;
    std::deque<GaugeResult> gaugeResults;
    std::deque<int> rasterResults;
    std::deque<TextInputResult> textInputResults;

    std::vector<std::pair<int, int>> newPatRequests;
    std::vector<PaletRequest> paletRequests;
    std::vector<FileFormRequest> fileRequests;
    std::vector<PatternsRequest> patternsRequests;
    std::vector<TextInputRequest> textInputRequests;

    NewPatResult NewPat(int stitches, int rows) override;
    Rgb Palet(const PaletRequest& request) override;
    FileFormResult FileForm(const FileFormRequest& request) override;
    PatternsResult Patterns(const PatternsRequest& request) override;
    GaugeResult XYFact(int stitchesPer10cm, int rowsPer10cm) override;
    int RasterInst(int rasterType) override;
    TextInputResult TextInput(const TextInputRequest& request) override;
};

} // namespace lorvan::test
