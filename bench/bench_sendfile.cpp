// Speed of the send-file codec: encoding and decoding the largest patterns,
// and filling an image with 98 small patterns through the menu command.
// Prints figures; targets (below 1 ms median for one 200 x 400 pattern each
// way) are read off, not asserted.
#include <benchmark/benchmark.h>

#include <random>

#include "app/controllers.h"
#include "ports/dialog_host.h"
#include "ports/files.h"
#include "ports/prompter.h"
#include "sendfile/decoder.h"
#include "sendfile/encoder.h"
#include "sendfile/pattern_check.h"
#include "state/globals.h"

using namespace lorvan::sendfile;

namespace {

using namespace lorvan;

// Every grid here starts filled with this colour, and the same value goes to the check, the
// encoder and the decoder as the background, so all three agree on it.
const Rgb kBack = PaletteColor(15);

// 200 x 400 with single-colour rows: 7 contrast yarns taking turns per pair.
PatternGrid colourChanger() {
    // A fixed seed gives the same pattern on every run, so figures from different runs compare.
    std::mt19937 rng(1);
    PatternGrid g(200, 400, kBack);
    for (int pair = 0; pair < 200; ++pair) {
        // Pairs cycle through palette colours 1 to 7: pair 0 takes colour 1, pair 6 colour 7, pair
        // 7 colour 1 again. Each stitch of each row turns contrast on its own with a one-in-three
        // chance, so a row holds about 67 contrast stitches.
        const Rgb c = PaletteColor(1 + pair % 7);
        for (int x = 0; x < 200; ++x) {
            if (rng() % 3 == 0) g.set(x, 2 * pair, c);
            if (rng() % 3 == 0) g.set(x, 2 * pair + 1, c);
        }
    }
    return g;
}

// Multi-colour rows: every pair the background and two contrast colours,
// both rows alike.
PatternGrid multiColourRows(int rows) {
    std::mt19937 rng(2);
    PatternGrid g(200, rows, kBack);
    // Stepping by two with y + 1 < rows leaves a last odd row as background; 400 and 132 are even,
    // so every row is filled here.
    for (int y = 0; y + 1 < rows; y += 2)
        for (int x = 0; x < 200; ++x) {
            // One of the three colours is drawn for each stitch, and the same draw goes to both
            // rows of the pair.
            const Rgb c = std::array<Rgb, 3>{kBack, PaletteColor(4), PaletteColor(1)}[rng() % 3];
            g.set(x, y, c);
            g.set(x, y + 1, c);
        }
    return g;
}

// What one encoding leaves behind: the written image, the base that EncodePattern returns, and the
// machine row count the decoder must be given.
struct Encoded {
    MemImage image;
    int memoBase = 0;
    int rows = 0;
};

// Built once, outside the timed loop, with the same request checkAndEncode builds, so the decode
// benchmarks read exactly what the encode benchmarks write.
Encoded encode(const PatternGrid& grid) {
    Encoded e;
    makeEmptyImage(e.image);
    const SendFileCheck c = analyseForSendFile(grid, kBack);
    EncodeRequest r;
    r.MultiColourRows = c.MultiColourRows;
    // Patterns with single-colour rows take one machine row per grid row; for multi-colour rows
    // the check's count is used instead, 396 for the 132-row pattern.
    r.MachineRows = c.MultiColourRows ? c.MachineRows : grid.height();
    r.ColourCount = c.ColourCount;
    r.place = {0, 901};
    e.memoBase = EncodePattern(e.image, grid, kBack, r);
    e.rows = r.MachineRows;
    return e;
}

// The analysis is timed together with the encoding, since a real send runs both.
void checkAndEncode(benchmark::State& state, const PatternGrid& grid) {
    MemImage image;
    makeEmptyImage(image);
    // Copying this blank image back at the start of each iteration keeps one pass's output from
    // carrying into the next; the copy falls inside the timing.
    const MemImage empty = image;
    for (auto _ : state) {
        image = empty;
        const SendFileCheck c = analyseForSendFile(grid, kBack);
        EncodeRequest r;
        r.MultiColourRows = c.MultiColourRows;
        r.MachineRows = c.MultiColourRows ? c.MachineRows : grid.height();
        r.ColourCount = c.ColourCount;
        r.place = {0, 901};
        benchmark::DoNotOptimize(EncodePattern(image, grid, kBack, r));
    }
    // Computed once after the loop, outside the timing, to report how many machine rows the
    // pattern needs, e.g. 1200 for 400 rows of three colours.
    state.counters["passes"] = analyseForSendFile(grid, kBack).MachineRows;
}

void decode(benchmark::State& state, const PatternGrid& grid, bool fold) {
    const Encoded e = encode(grid);
    DecodeColours colours;
    // Yarn values 1 to 15 map to palette colours 0 to 14 (yarn 1 is colour 0); entry 0 keeps its
    // default.
    for (int v = 1; v < 16; ++v)
        colours.yarnColour[static_cast<std::size_t>(v)] = PaletteColor(v - 1);
    for (auto _ : state) {
        const MemoScan scan = scanMemo(e.image, e.memoBase, e.rows);
        // The picture is as tall as the machine rows, not the grid: for multi-colour rows that is
        // the pass count, which is why those benchmarks ask for folding.
        PatternGrid picture(grid.width(), e.rows, kBack);
        decodeBits(e.image, e.memoBase, grid.width(), e.rows, colours, picture);
        if (fold) benchmark::DoNotOptimize(foldPasses(picture, kBack));
        // Both results go through DoNotOptimize so the compiler cannot drop the scan or the decode
        // as unused.
        benchmark::DoNotOptimize(scan.yarnOrder.size());
        benchmark::DoNotOptimize(picture.pixels().data());
    }
}

void BM_EncodeColourChanger200x400(benchmark::State& s) {
    checkAndEncode(s, colourChanger());
}
void BM_DecodeColourChanger200x400(benchmark::State& s) {
    decode(s, colourChanger(), false);
}
// 400 rows of three colours are 1200 passes, more than the machine takes
// (400): the codec's speed on the size asked for, checks included.
void BM_EncodeMultiColourRows200x400(benchmark::State& s) {
    checkAndEncode(s, multiColourRows(400));
}
void BM_DecodeMultiColourRows200x400(benchmark::State& s) {
    decode(s, multiColourRows(400), true);
}
// The largest such pattern the machine takes: 132 rows, 396 passes.
void BM_EncodeMultiColourRows200x132(benchmark::State& s) {
    checkAndEncode(s, multiColourRows(132));
}
void BM_DecodeMultiColourRows200x132(benchmark::State& s) {
    decode(s, multiColourRows(132), true);
}

// Quiet ports for the menu command.
class Yes : public Prompter {
  public:
    // OK/Cancel questions get Ok and every other question Yes, so the menu command never stops on
    // a prompt.
    Answer ask(const Prompt& p) override { return p.buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes; }
};
class NoDialogs : public DialogHost {};
class NoFiles : public ByteFiles {
  public:
    // Every read finds nothing and every write reports success without keeping the bytes.
    std::optional<std::vector<std::uint8_t>> readAll(const std::string&, std::string&) override { return {}; }
    bool writeAll(const std::string&, const std::vector<std::uint8_t>&, std::string&) override {
        return true;
    }
};
class NoPictures : public PictureFiles {
  public:
    PictureRead read(const std::string&, int, int) override {
        PictureRead r;
        r.outcome = PictureRead::Outcome::NotAPicture;
        return r;
    }
    PictureDecode decode(const std::string&, int, int) override { return {}; }
    bool save(const std::string&, const PatternGrid&, std::string&) override { return true; }
};
class NoView : public MainView {
  public:
    // A fixed view size keeps the controllers' layout the same on every run.
    int innerWidth() const override { return 669; }
    int innerHeight() const override { return 373; }
};

void BM_Fill98SmallPatterns(benchmark::State& state) {
    Globals g;
    Yes prompter;
    NoDialogs dialogs;
    NoFiles files;
    NoPictures pictures;
    NoView view;
    Controllers controllers(g, prompter, dialogs, pictures, files, view);
    SendFileDocument& doc = controllers.sendFile;
    StoredPatternCommands& stored = controllers.storedPatterns;
    std::mt19937 rng(3);
    PatternGrid small(20, 20, kBack);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (rng() % 2) small.set(x, y, PaletteColor(0));
    // The 20 x 20 random pattern becomes the open pattern under its existing name, on the shared
    // background.
    g.pattern.replace(small, g.pattern.name(), lorvan::OpenPattern::Changed::AsBefore);
    g.pattern.BackColor = kBack;
    for (auto _ : state) {
        doc.IDM_VB_New_Click();
        for (int i = 0; i < 98; ++i) {
            // Renumbered before each of the 98 additions; after the loop, entry 97 must carry
            // number 998, otherwise the iteration is reported as an error.
            g.pattern.renumber(0);
            stored.IDM_PAT_ToVB_Click();
        }
        if (g.sendFile.PatDirectory()[97].Number != 998) state.SkipWithError("image not filled");
    }
}

BENCHMARK(BM_EncodeColourChanger200x400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeColourChanger200x400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeMultiColourRows200x400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeMultiColourRows200x400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeMultiColourRows200x132)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeMultiColourRows200x132)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fill98SmallPatterns)->Unit(benchmark::kMicrosecond);

} // namespace

// Google Benchmark's own main runs every registered benchmark; no Qt application object is made
// first.
BENCHMARK_MAIN();
