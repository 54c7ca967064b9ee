// "import": a picture of any kind into a pattern file, converted as the
// import window converts it. The pattern file is written whole; the main
// yarn chosen is printed, for "add --background".
#include <QFileInfo>
#include <algorithm>
#include <ostream>
#include <sstream>

#include "app/picture_import.h"
#include "cli/cli.h"
#include "common/translate.h"
#include "pattern/texts.h"
#include "picture/importer.h"
#include "picture/texts.h"
#include "platform/qt_files.h"

namespace lorvan::cli {
namespace {

// Builds the import settings from the options, decodes the picture, converts it with
// picture::Importer and saves the pattern. A bad option throws UsageError before the picture is
// opened. A picture that cannot be read, or a pattern that cannot be saved, returns kExitRefused;
// a limited row count only adds a note.
int runImport(const Invocation& a, std::ostream& out, std::ostream& err) {
    ImportSettings s;
    // --width is taken from 1 to picture::kMaxWidth stitches.
    s.width = parseNumber(*a.value("width"), "--width", 1, picture::kMaxWidth);
    // Without --kind, the kind stays as ImportSettings sets it.
    if (const auto k = a.value("kind")) {
        if (*k == "two")
            s.kind = KnitKind::TwoColours;
        else if (*k == "changer")
            s.kind = KnitKind::ColourChanger;
        else if (*k == "multicolour")
            s.kind = KnitKind::MultiColourRows;
        else
            throw UsageError("--kind: '" + *k + "' is not two, changer or multicolour");
    }
    // Taken after the kind is settled, because the limit for --colours and --yarns depends on it.
    const int most = picture::maxColours(s.kind);
    // Default yarn count: 2 for two colours, else 4. For example, "--kind changer" alone gives 4.
    s.colours = s.kind == KnitKind::TwoColours ? 2 : 4;
    if (const auto c = a.value("colours")) s.colours = parseNumber(*c, "--colours", 2, most);
    // --yarns is a comma-separated list, and each item becomes a palette index.
    if (const auto list = a.value("yarns")) {
        std::stringstream items(*list);
        for (std::string item; std::getline(items, item, ',');) {
            const int c = paletteIndexOf(parseColour(item, "--yarns"));
            // Repeats are compared as palette indices, so "red,blue,red" fails on the third item.
            if (std::find(s.yarns.begin(), s.yarns.end(), c) != s.yarns.end())
                throw UsageError("--yarns: '" + item + "' is named twice");
            s.yarns.push_back(c);
        }
        // The count is checked only after the whole list is read: from 2 up to the most the kind
        // allows.
        if (s.yarns.size() < 2 || static_cast<int>(s.yarns.size()) > most)
            throw UsageError("--yarns: 2 to " + std::to_string(most) + " colours for this kind");
        // A conflict is possible only when --colours was given. Otherwise the list's length
        // replaces the default; for example, three yarns give colours = 3.
        if (a.has("colours") && static_cast<int>(s.yarns.size()) != s.colours)
            throw UsageError("--yarns names another number of colours than --colours");
        s.colours = static_cast<int>(s.yarns.size());
        // Set only when the yarns were named with --yarns.
        s.fixedYarns = true;
    }
    // Without --dither, ImportSettings keeps its own dither.
    if (const auto d = a.value("dither")) {
        if (*d == "none")
            s.dither = Dither::None;
        else if (*d == "ordered")
            s.dither = Dither::Ordered;
        else if (*d == "fs")
            s.dither = Dither::ErrorDiffusion;
        else
            throw UsageError("--dither: '" + *d + "' is not none, ordered or fs");
    }
    // 1.0 without --gauge: one row per stitch, as the picture's pixels are.
    double rowsPerStitch = 1.0;
    if (const auto g = a.value("gauge")) {
        const GaugeValue gauge = parseGauge(*g, "--gauge");
        // With a gauge of 28/40 this is 40 / 28, about 1.43 rows per stitch.
        rowsPerStitch = static_cast<double>(gauge.rows) / gauge.stitches;
        s.toScale = true;
    }
    if (const auto r = a.value("rows")) {
        // The row limit depends on both kind and colours, so this must follow their parsing. An
        // odd count such as 7 is refused.
        s.rows = parseNumber(*r, "--rows", 2, picture::maxRows(s.kind, s.colours));
        if (s.rows % 2) throw UsageError("--rows must be even");
    }

    const std::string& in = a.argument(0);
    const std::string& outFile = a.argument(1);
    QtPictureFiles files;
    // The picture is decoded within kImportDecodeWidth by kImportDecodeHeight.
    const PictureDecode decoded = files.decode(in, kImportDecodeWidth, kImportDecodeHeight);
    // A file that cannot be opened is named by its full path, with the reason.
    if (decoded.outcome == PictureRead::Outcome::CannotOpen) {
        err << in << tr(texts::kCannotReadFile) << "\n" << decoded.error << "\n";
        return kExitRefused;
    }
    // Any other failure, including a read that yields no pixels, names only the file name. It
    // reports too large for TooLarge and not a picture otherwise.
    if (decoded.outcome != PictureRead::Outcome::Read || decoded.picture.empty()) {
        const bool tooLarge = decoded.outcome == PictureRead::Outcome::TooLarge;
        err << QFileInfo(QString::fromStdString(in)).fileName().toStdString()
            << tr(tooLarge ? texts::kPictureTooLarge : texts::kNotAPicture) << "\n";
        return kExitRefused;
    }
    picture::Importer importer(decoded.picture, decoded.width, decoded.height);
    // The proportion is handed over before apply(s) converts with the settings.
    importer.setRowsPerStitch(rowsPerStitch);
    importer.apply(s);
    // The exit status stays kExitOk. The note only goes to standard error.
    if (importer.rowsLimited()) {
        // Said, not refused: the pattern is made, but not as wide (or not in
        // the proportions) asked for.
        err << "lorvan-cli import: note: at most " << importer.maxRows() << " rows";
        // The yarn count is mentioned only for multi-colour rows with more than 2 yarns.
        if (s.kind == KnitKind::MultiColourRows && importer.settings().colours > 2)
            err << " for multi-colour rows of " << importer.settings().colours << " yarns";
        // A narrower result means the width was given up to keep proportions. The same width means
        // the rows were squashed instead.
        if (importer.width() < importer.settings().width)
            err << "; the pattern is " << importer.width() << " stitches wide instead of "
                << importer.settings().width << ", to keep the picture's proportions\n";
        else
            err << "; the picture is squashed to fit\n";
    }
    const picture::Conversion& result = importer.result();
    std::string error;
    // On failure nothing is printed on standard output and the exit is kExitRefused.
    if (!files.save(outFile, result.pattern, error)) {
        err << tr(texts::kPatternNotSaved) << outFile << ": " << error << "\n";
        return kExitRefused;
    }
    // The background is reported by palette name, from the conversion's BackColor mapped back to a
    // palette index.
    out << "wrote " << outFile << " (" << result.pattern.width() << " stitches, " << result.pattern.height()
        << " rows), background " << paletteColourName(paletteIndexOf(result.BackColor)) << "\n";
    return kExitOk;
}

} // namespace

// One command: its two arguments, its options (width declared with a third field), its help text
// and runImport as runner.
std::vector<Command> importCommands() {
    return {{"import",
             {{"PICTURE", "picture"}, {"OUT.BPT", "pattern file to write"}},
             {{"width", "N", "width"},
              {"rows", "N"},
              {"kind", "two|changer|multicolour"},
              {"colours", "K"},
              {"yarns", "C1,C2,..."},
              {"dither", "none|ordered|fs"},
              {"gauge", "STITCHES/ROWS"}},
             "  import   turns any picture (BMP, PNG, JPEG, GIF) into a pattern file of N stitches. Rows\n"
             "           follow the picture's proportions (in knitted proportions with --gauge, the\n"
             "           stitches and rows per 10 cm), or --rows. --kind is the way of knitting (two\n"
             "           colours by default), --colours the number of yarns (2 for two colours, else 4),\n"
             "           chosen from the palette to suit the picture, or named with --yarns. --dither\n"
             "           defaults to fs (error diffusion). The main yarn is the colour of most stitches\n"
             "           and is printed; the pattern always passes the checks of \"add\". Where the\n"
             "           picture's proportions ask for more rows than the kind allows (multi-colour\n"
             "           rows: 400 passes, one per yarn and row), the pattern is made narrower to\n"
             "           keep them, with a note on standard error.\n",
             runImport}};
}

} // namespace lorvan::cli
