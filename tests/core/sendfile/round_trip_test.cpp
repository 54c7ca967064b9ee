// The round trip over many random patterns that obey the machine's colour
// rules: place into the image, save the send file, open it, take the
// pattern out (colour questions answered by a script), merge colour
// passes, and the picture comes back. The image keeps no colours, so the
// picture must come back up to a renaming of its colours, one for one.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include <map>
#include <random>

#include "app/texts.h"
#include "core/sendfile/sendfile_testing.h"
#include "pattern/texts.h"
#include "sendfile/decoder.h"
#include "sendfile/pattern_check.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

enum class Kind { TwoColours, ColourChanger, ColourPasses };

// Answers every yarn question with a colour of its own, never the
// background of the picture being read.
class YarnDialogs : public ScriptedDialogs {
  public:
    Rgb pictureBackground = 0;
    std::deque<Rgb> backgrounds; // answers to the background question, in order
    Rgb Palet(const PaletRequest& request) override {
        paletRequests.push_back(request);
        if (request.caption == texts::kChooseBackground) {
            if (backgrounds.empty()) throw std::logic_error("unexpected background question");
            const Rgb c = backgrounds.front();
            backgrounds.pop_front();
            return c;
        }
        if (request.caption == texts::kChooseDrawColour) return PaletteColor(9);
        const int v = std::stoi(request.caption.substr(std::string(texts::kChooseYarnColour).size()));
        return colourFor(v);
    }
    Rgb colourFor(int v) const {
        int index = v; // yarn digits 1..8 take palette colours 1..8, skipping the background
        if (PaletteColor(index) == pictureBackground) index = 9 + v;
        return PaletteColor(index);
    }
};

struct RandomPattern {
    PatternGrid grid;
    Rgb back = 0;
};

// Colours for a pattern: the background and `n` contrast colours, distinct.
std::vector<Rgb> pickColours(std::mt19937& rng, int n) {
    std::vector<int> idx(16);
    for (int i = 0; i < 16; ++i)
        idx[static_cast<std::size_t>(i)] = i;
    std::shuffle(idx.begin(), idx.end(), rng);
    std::vector<Rgb> out;
    for (int i = 0; i <= n; ++i)
        out.push_back(PaletteColor(idx[static_cast<std::size_t>(i)]));
    return out;
}

RandomPattern makePattern(std::mt19937& rng, Kind kind) {
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int width =
        uniform(0, 9) == 0 ? uniform(150, 200) : uniform(kind == Kind::ColourPasses ? 3 : 1, 24);
    RandomPattern p;
    if (kind == Kind::ColourPasses) {
        const auto colours = pickColours(rng, uniform(2, 3));
        p.back = colours[0];
        const int maxPairs = std::max(1, std::min(30, 400 / (2 * static_cast<int>(colours.size()))));
        const int pairs = uniform(1, maxPairs);
        p.grid = PatternGrid(width, 2 * pairs, p.back);
        for (int pair = 0; pair < pairs; ++pair)
            for (int x = 0; x < width; ++x) {
                const Rgb c =
                    colours[static_cast<std::size_t>(uniform(0, static_cast<int>(colours.size()) - 1))];
                p.grid.set(x, 2 * pair, c);
                p.grid.set(x, 2 * pair + 1, c);
            }
        // Make sure of one row with two contrast colours.
        p.grid.set(0, 0, colours[1]);
        p.grid.set(0, 1, colours[1]);
        p.grid.set(1, 0, colours[2]);
        p.grid.set(1, 1, colours[2]);
    } else {
        const int contrasts = kind == Kind::TwoColours ? 1 : uniform(2, 7);
        const auto colours = pickColours(rng, contrasts);
        p.back = colours[0];
        const int pairs = uniform(1, uniform(0, 5) == 0 ? 200 : 20);
        p.grid = PatternGrid(width, 2 * pairs, p.back);
        for (int pair = 0; pair < pairs; ++pair) {
            const Rgb c = colours[static_cast<std::size_t>(uniform(1, contrasts))];
            for (int x = 0; x < width; ++x) {
                if (uniform(0, 2) == 0) p.grid.set(x, 2 * pair, c);
                if (uniform(0, 2) == 0) p.grid.set(x, 2 * pair + 1, c);
            }
        }
    }
    // The background and at least one contrast stitch must occur.
    p.grid.set(width - 1, p.grid.height() - 1, p.back);
    p.grid.set(width - 1, p.grid.height() - 2, p.back);
    bool contrast = false;
    for (Rgb c : p.grid.pixels())
        contrast = contrast || c != p.back;
    if (!contrast) p.grid = PatternGrid(0, 0); // too plain: dropped by the caller
    return p;
}

// Whether `b` is `a` with its colours renamed one for one.
::testing::AssertionResult sameUpToColours(const PatternGrid& a, const PatternGrid& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return ::testing::AssertionFailure() << "size " << b.width() << " x " << b.height() << " instead of "
                                             << a.width() << " x " << a.height();
    std::map<Rgb, Rgb> forward, backward;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgb ca = a.at(x, y), cb = b.at(x, y);
            const auto f = forward.emplace(ca, cb).first;
            const auto r = backward.emplace(cb, ca).first;
            if (f->second != cb || r->second != ca)
                return ::testing::AssertionFailure()
                       << "stitch " << x << " of picture row " << y << " differs";
        }
    return ::testing::AssertionSuccess();
}

TEST(RoundTrip, RandomPatternsComeBackThroughTheSendFile) {
    std::mt19937 rng(20240901);
    int tried[3] = {0, 0, 0};
    for (int iteration = 0; iteration < 600; ++iteration) {
        const Kind kind = static_cast<Kind>(iteration % 3);
        const RandomPattern p = makePattern(rng, kind);
        if (p.grid.empty()) continue;
        SCOPED_TRACE("iteration " + std::to_string(iteration));

        Globals g;
        ScriptedPrompter prompter;
        YarnDialogs dialogs;
        MemoryFiles files;
        MemoryPictures pictures;
        FakeMainView view;
        Controllers controllers{g, prompter, dialogs, pictures, files, view};
        SendFileDocument& doc = controllers.sendFile;
        StoredPatternCommands& stored = controllers.storedPatterns;
        doc.IDM_VB_New_Click();

        auto& pat = g.pattern;
        pat.replace(p.grid, pat.name(), lorvan::OpenPattern::Changed::AsBefore);
        pat.BackColor = p.back;
        pat.DrawColor = p.back == PaletteColor(0) ? PaletteColor(15) : PaletteColor(0);
        const bool passes = analyseForSendFile(p.grid, p.back).MultiColourRows;
        ASSERT_EQ(passes, kind == Kind::ColourPasses);
        if (passes)
            prompter.expect(
                {Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle});
        stored.IDM_PAT_ToVB_Click();
        prompter.verifyDone();
        ASSERT_EQ(pat.SourcePatNo(), 901) << "placed";

        dialogs.fileResults.push_back({"rt.bvb", "/rt"});
        ASSERT_EQ(doc.IDM_VB_SaveAs_Click(), Outcome::Done);
        doc.IDM_VB_New_Click();
        dialogs.fileResults.push_back({"rt.bvb", "/rt"});
        doc.IDM_VB_Open_Click();
        ASSERT_EQ(g.sendFile.PatDirectory()[0].Stitches, p.grid.width());

        // Take it out on a background that is none of the yarn colours.
        const Rgb pictureBack = PaletteColor(passes ? 15 : 0);
        dialogs.pictureBackground = pictureBack;
        dialogs.patternsResults.push_back({false, 0});
        dialogs.backgrounds.push_back(pictureBack);
        if (passes) {
            prompter.expectYesNo(texts::kAskMerge, Answer::Yes, Answer::Yes);
            dialogs.backgrounds.push_back(dialogs.colourFor(1));
        }
        stored.IDM_Pat_FromVB_Click();
        prompter.verifyDone();

        EXPECT_TRUE(sameUpToColours(p.grid, pat.Pattern()));
        EXPECT_EQ(pat.PatWidth(), p.grid.width());
        EXPECT_EQ(pat.PatHeight(), p.grid.height());
        ++tried[static_cast<int>(kind)];
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(tried[0], 150);
    EXPECT_GT(tried[1], 150);
    EXPECT_GT(tried[2], 150);
}

} // namespace
} // namespace lorvan::test
