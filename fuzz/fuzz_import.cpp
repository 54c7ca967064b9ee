// Any small picture with any import choices: the pattern made from it must be
// one the machine can knit, exactly as promised. Its size is the one the
// importer reports; every stitch has one of its yarns; the main yarn is the
// yarn of most stitches (the lowest palette index on a tie, as a pattern
// placed without a named background gets it); the send file's checks accept
// it with that main yarn; and "&In  VerzendBestand" places it into an empty
// memory image, asking about multi-colour rows only for that way of
// knitting. A broken promise aborts with what was wrong.
//
// The input: 20 bytes of choices, then the pixels.
//   0 way of knitting, 1 yarns, 2 width, 3 rows (even; 0 automatic), 4 flags
//   (1 knitted proportions, 2 own yarns, 4 pixels as RGB), 5 dithering,
//   6 threshold, 7-8 the gauge's stitches and rows, 9-16 own yarns (out of
//   range too), 17-18 the picture's width and height (1..32), 19 how many
//   times larger the picture is in its file than decoded, across (1 + the
//   low three bits) and down (1 + the next three): its proportions.
//   Then one byte per pixel (a palette index) or three (red, green, blue);
//   pixels beyond the input are black.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/controllers.h"
#include "picture/convert.h"
#include "picture/importer.h"
#include "ports/dialog_host.h"
#include "ports/files.h"
#include "ports/main_view.h"
#include "ports/prompter.h"
#include "sendfile/pattern_check.h"
#include "sendfile/texts.h"
#include "state/globals.h"

using namespace lorvan;

namespace {

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz_import: %s\n", what.c_str());
    std::abort();
}

// Answers the multi-colour question OK and notes it; any message is a
// refusal of the pattern.
class NotingPrompter : public Prompter {
  public:
    bool askedMultiColour = false;
    Answer ask(const Prompt& p) override {
        if (p.text == texts::kAskMultiColour) {
            askedMultiColour = true;
            return Answer::Ok;
        }
        broken("the send file refused the pattern: " + p.text);
    }
    void ShowMsg(const std::string&) override {}
    void HideMsg() override {}
    void beep() override {}
    void setBusy(bool) override {}
};

// Placing a pattern opens no window.
class NoDialogs : public DialogHost {
  public:
    NewPatResult NewPat(int, int) override { broken("NewPat"); }
    Rgb Palet(const PaletRequest&) override { broken("Palet"); }
    FileFormResult FileForm(const FileFormRequest&) override { broken("FileForm"); }
    PatternsResult Patterns(const PatternsRequest&) override { broken("Patterns"); }
    GaugeResult XYFact(int, int, DialogOwner) override { broken("XYFact"); }
    int RasterInst(int) override { broken("RasterInst"); }
    bool Settings(SettingsForm&) override { broken("Settings"); }
    PrintQryResult PrintQry(const PrintQryRequest&) override { broken("PrintQry"); }
    bool InfoForm(const InfoFormRequest&) override { broken("InfoForm"); }
    void Rekenmachine(const GaugeSource&) override { broken("Rekenmachine"); }
    TextInputResult TextInput(const TextInputRequest&) override { broken("TextInput"); }
    bool ImportPicture(ImportPictureForm&) override { broken("ImportPicture"); }
};

class NoFiles : public ByteFiles {
  public:
    std::optional<std::vector<std::uint8_t>> readAll(const std::string&, std::string&) override {
        broken("readAll");
    }
    bool writeAll(const std::string&, const std::vector<std::uint8_t>&, std::string&) override {
        broken("writeAll");
    }
};

class NoPictures : public PictureFiles {
  public:
    PictureRead read(const std::string&, int, int) override { broken("read"); }
    PictureDecode decode(const std::string&, int, int) override { broken("decode"); }
    bool save(const std::string&, const PatternGrid&, std::string&) override { broken("save"); }
};

class NoView : public MainView {
  public:
    int innerWidth() const override { return 669; }
    int innerHeight() const override { return 373; }
    void PaintEditPic() override {}
    void refresh() override {}
};

// The input read byte by byte; zeros beyond its end.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    int next() { return m_at < m_size ? m_data[m_at++] : 0; }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

Rgb yarnOfMostStitches(const PatternGrid& p) {
    std::array<int, kPaletteSize> count{};
    for (Rgb c : p.pixels()) {
        const int i = paletteIndexOf(c);
        if (i < 0) broken("a stitch outside the palette");
        ++count[static_cast<std::size_t>(i)];
    }
    int best = 0;
    for (int i = 1; i < kPaletteSize; ++i)
        if (count[static_cast<std::size_t>(i)] > count[static_cast<std::size_t>(best)]) best = i;
    return PaletteColor(best);
}

void check(const picture::Importer& importer) {
    const ImportSettings& s = importer.settings();
    const picture::Conversion& c = importer.result();
    const PatternGrid& p = c.pattern;
    if (p.width() != importer.width() || p.height() != importer.rows()) broken("not the size reported");
    if (p.width() < 1 || p.width() > s.width || p.height() < 2 || p.height() % 2 != 0 ||
        p.height() > importer.maxRows())
        broken("a size outside the limits");
    if (static_cast<int>(c.yarns.size()) != s.colours) broken("not as many yarns as asked");
    for (Rgb stitch : p.pixels()) {
        bool ofAYarn = false;
        for (int y : c.yarns)
            ofAYarn = ofAYarn || stitch == PaletteColor(y);
        if (!ofAYarn) broken("a stitch in no yarn of the import");
    }
    if (yarnOfMostStitches(p) != c.BackColor) broken("the main yarn is not the yarn of most stitches");
    const sendfile::SendFileCheck sc = sendfile::analyseForSendFile(p, c.BackColor);
    if (sc.refusal) broken("refused: " + sc.refusal->text);
    if (sc.moreThan8Colours()) broken("more than 8 colours");
    if (sc.MultiColourRows && s.kind != KnitKind::MultiColourRows) broken("multi-colour rows");
    if (sc.ColourCount > s.colours) broken("more colours than yarns");

    // Placed as a pattern without a named background is placed.
    Globals g;
    NotingPrompter prompter;
    NoDialogs dialogs;
    NoFiles files;
    NoPictures pictures;
    NoView view;
    Controllers controllers(g, prompter, dialogs, pictures, files, view);
    sendfile::MemImage empty;
    sendfile::makeEmptyImage(empty);
    g.sendFile.replace(empty, SendFileOrigin::none(), false);
    auto& pat = g.pattern;
    pat.replace(p, pat.name(), lorvan::OpenPattern::Changed::AsBefore);
    pat.BackColor = yarnOfMostStitches(p);
    pat.DrawColor = pat.BackColor == PaletteColor(0) ? PaletteColor(15) : PaletteColor(0);
    controllers.storedPatterns.IDM_PAT_ToVB_Click();
    if (!g.sendFile.SendFileChanged()) broken("not placed");
    if (prompter.askedMultiColour && s.kind != KnitKind::MultiColourRows)
        broken("asked about multi-colour rows");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    ImportSettings s;
    s.kind = static_cast<KnitKind>(in.next() % 3);
    s.colours = in.next() % 10; // brought within the limits by the importer
    // Mostly small patterns, to run quickly; the top sixteenth of each byte
    // reaches the limits and beyond.
    const int width = in.next(), rows = in.next();
    s.width = width >= 0xF0 ? 200 + (width - 0xF8) : 1 + width % 24;
    s.rows = rows >= 0xF0 ? 400 + 2 * (rows - 0xF8) : 2 * (rows % 32);
    const int flags = in.next();
    s.toScale = flags & 1;
    s.fixedYarns = flags & 2;
    const bool rgb = flags & 4;
    s.dither = static_cast<Dither>(in.next() % 3);
    s.threshold = in.next() - 20;
    const int gaugeStitches = in.next(), gaugeRows = in.next();
    for (int i = 0; i < 8; ++i)
        s.yarns.push_back(in.next() % 20 - 2);
    Picture picture;
    picture.width = 1 + in.next() % 32;
    picture.height = 1 + in.next() % 32;
    const int larger = in.next();
    for (int i = 0; i < picture.width * picture.height; ++i) {
        if (rgb) {
            const int r = in.next(), g = in.next(), b = in.next();
            picture.pixels.push_back(makeRgb(r, g, b));
        } else {
            picture.pixels.push_back(PaletteColor(in.next() % kPaletteSize));
        }
    }

    picture::Importer importer(picture, picture.width * (1 + (larger & 7)),
                               picture.height * (1 + (larger >> 3 & 7)));
    if (gaugeStitches > 0 && gaugeRows > 0)
        importer.setRowsPerStitch(static_cast<double>(gaugeRows) / gaugeStitches);
    importer.apply(s);
    check(importer);
    // A second change, as the window makes them: the scaled picture and the
    // automatic yarns are kept where they still serve.
    s.dither = static_cast<Dither>((static_cast<int>(s.dither) + 1) % 3);
    s.fixedYarns = !s.fixedYarns;
    importer.apply(s);
    check(importer);
    return 0;
}
