/*
 * Answers each DialogHost window from its own queue of scripted results, taking them from the
 * front in order. Most windows first record the request in the matching vector, so a test can
 * check what was asked even when the scripted answer is missing. When a queue is empty,
 * failUnscripted is called before front() and pop_front(); those calls rely on it not returning,
 * since reading an empty deque is undefined. The destructor then checks that every queue was used
 * up.
 */
#include "support/scripted_dialogs.h"

#include <string>

#include <gtest/gtest.h>

#include "support/unscripted.h"

namespace lorvan::test {

// EXPECT_TRUE records a failure and goes on, so every kind with results left over is reported, not
// only the first. paletScript and the request vectors are not checked.
ScriptedDialogs::~ScriptedDialogs() {
    EXPECT_TRUE(newPatResults.empty()) << "scripted NewPat results left over";
    EXPECT_TRUE(paletResults.empty()) << "scripted Palet results left over";
    EXPECT_TRUE(fileResults.empty()) << "scripted FileForm results left over";
    EXPECT_TRUE(patternsResults.empty()) << "scripted Patterns results left over";
    EXPECT_TRUE(diskTracksResults.empty()) << "scripted DiskTracks results left over";
    EXPECT_TRUE(gaugeResults.empty()) << "scripted XYFact results left over";
    EXPECT_TRUE(rasterResults.empty()) << "scripted RasterInst results left over";
    EXPECT_TRUE(settingsScripts.empty()) << "scripted Settings windows left over";
    EXPECT_TRUE(printQryResults.empty()) << "scripted PrintQry results left over";
    EXPECT_TRUE(infoResults.empty()) << "scripted InfoForm results left over";
    EXPECT_TRUE(textInputResults.empty()) << "scripted TextInput results left over";
    EXPECT_TRUE(importScripts.empty()) << "scripted ImportPicture windows left over";
}

NewPatResult ScriptedDialogs::NewPat(int stitches, int rows) {
    newPatRequests.emplace_back(stitches, rows);
    if (newPatResults.empty()) {
        failUnscripted("unexpected NewPat (" + std::to_string(stitches) + " x " + std::to_string(rows) + ")");
    }
    auto r = newPatResults.front();
    newPatResults.pop_front();
    return r;
}

// The false pushed alongside the request keeps paletMayAbandon index-aligned with paletRequests.
// Queued results come before paletScript, which is asked only once the queue is empty.
Rgb ScriptedDialogs::Palet(const PaletRequest& request) {
    paletRequests.push_back(request);
    paletMayAbandon.push_back(false);
    if (paletResults.empty() && paletScript) return paletScript(request);
    if (paletResults.empty()) {
        failUnscripted("unexpected Palet \"" + request.caption + "\"");
    }
    auto r = paletResults.front();
    paletResults.pop_front();
    // An empty optional is a declined question, which this variant cannot express because it must
    // return a colour.
    if (!r) failUnscripted("Palet \"" + request.caption + "\" cannot be left without a colour");
    return *r;
}

// Shares the Palet queue and script. Here an empty optional is passed back as the knitter
// declining, and a scripted colour converts to a present optional.
std::optional<Rgb> ScriptedDialogs::PaletMayAbandon(const PaletRequest& request) {
    paletRequests.push_back(request);
    paletMayAbandon.push_back(true);
    if (paletResults.empty() && paletScript) return paletScript(request);
    if (paletResults.empty()) {
        failUnscripted("unexpected Palet \"" + request.caption + "\"");
    }
    auto r = paletResults.front();
    paletResults.pop_front();
    return r;
}

DiskTracksResult ScriptedDialogs::DiskTracks(const DiskTracksRequest& request) {
    diskTracksRequests.push_back(request);
    if (diskTracksResults.empty()) failUnscripted("unexpected DiskTracks \"" + request.title + "\"");
    auto r = diskTracksResults.front();
    diskTracksResults.pop_front();
    return r;
}

FileFormResult ScriptedDialogs::FileForm(const FileFormRequest& request) {
    fileRequests.push_back(request);
    if (fileResults.empty()) {
        failUnscripted("unexpected FileForm \"" + request.title + "\"");
    }
    auto r = fileResults.front();
    fileResults.pop_front();
    return r;
}

PatternsResult ScriptedDialogs::Patterns(const PatternsRequest& request) {
    patternsRequests.push_back(request);
    if (patternsResults.empty()) {
        failUnscripted("unexpected Patterns (" + std::to_string(request.count) + " patterns)");
    }
    auto r = patternsResults.front();
    patternsResults.pop_front();
    return r;
}

// Only the owner window is recorded; the two gauge numbers appear solely in the failure message.
GaugeResult ScriptedDialogs::XYFact(int stitchesPer10cm, int rowsPer10cm, DialogOwner over) {
    gaugeOwners.push_back(over);
    if (gaugeResults.empty()) {
        failUnscripted("unexpected XYFact (" + std::to_string(stitchesPer10cm) + ", " +
                       std::to_string(rowsPer10cm) + ")");
    }
    auto r = gaugeResults.front();
    gaugeResults.pop_front();
    return r;
}

// Records nothing about the request, so a test sees only whether its results were used up.
int ScriptedDialogs::RasterInst(int rasterType) {
    if (rasterResults.empty()) {
        failUnscripted("unexpected RasterInst (" + std::to_string(rasterType) + ")");
    }
    auto r = rasterResults.front();
    rasterResults.pop_front();
    return r;
}

// The script is moved out and popped before it runs, so a Settings call made from inside the
// script takes the next queued script.
bool ScriptedDialogs::Settings(SettingsForm& form) {
    if (settingsScripts.empty()) failUnscripted("unexpected Settings");
    auto script = std::move(settingsScripts.front());
    settingsScripts.pop_front();
    return script(form);
}

PrintQryResult ScriptedDialogs::PrintQry(const PrintQryRequest& request) {
    printQryRequests.push_back(request);
    if (printQryResults.empty()) failUnscripted("unexpected PrintQry (" + request.Print_Patname + ")");
    auto r = printQryResults.front();
    printQryResults.pop_front();
    return r;
}

bool ScriptedDialogs::InfoForm(const InfoFormRequest& request) {
    infoRequests.push_back(request);
    if (infoResults.empty()) failUnscripted("unexpected InfoForm");
    const bool r = infoResults.front();
    infoResults.pop_front();
    return r;
}

// Has no queue and never fails: it counts each showing and keeps only the last gauge.
void ScriptedDialogs::Rekenmachine(const GaugeSource& gauge) {
    ++calculatorShown;
    calculatorGauge = gauge;
}

TextInputResult ScriptedDialogs::TextInput(const TextInputRequest& request) {
    textInputRequests.push_back(request);
    if (textInputResults.empty()) failUnscripted("unexpected TextInput \"" + request.TextContent + "\"");
    auto r = textInputResults.front();
    textInputResults.pop_front();
    return r;
}

// Like Settings, pops the script before running it on the form.
bool ScriptedDialogs::ImportPicture(ImportPictureForm& form) {
    if (importScripts.empty()) failUnscripted("unexpected ImportPicture");
    auto script = std::move(importScripts.front());
    importScripts.pop_front();
    return script(form);
}

} // namespace lorvan::test
