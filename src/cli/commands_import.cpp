// "import": a picture of any kind into a pattern file, converted as the
// import window converts it. The pattern file is written whole; the main
// yarn chosen is printed, for "add --background".
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/picture_import.h"
#include "cli/cli.h"
#include "pattern/texts.h"
#include "picture/importer.h"
#include "picture/texts.h"
#include "platform/qt_files.h"

namespace lorvan::cli {
namespace {

const char* const kSynopsis =
    "import PICTURE OUT.BPT --width N [--rows N] [--kind two|changer|multicolour] [--colours K] "
    "[--yarns C1,C2,...] [--dither none|ordered|fs] [--gauge STITCHES/ROWS]";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int number(const std::string& text, const std::string& what, int low, int high) {
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), ::isdigit))
        throw UsageError(what + ": '" + text + "' is no number");
    const int v = std::stoi(text);
    if (v < low || v > high)
        throw UsageError(what + " must lie between " + std::to_string(low) + " and " + std::to_string(high));
    return v;
}

const char* const kColourNames[] = {
    "black",    "blue",      "green",      "cyan",      "red",      "magenta",      "brown",  "lightgrey",
    "darkgrey", "lightblue", "lightgreen", "lightcyan", "lightred", "lightmagenta", "yellow", "white"};

int runImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        std::vector<std::string> positional;
        std::map<std::string, std::string> options;
        const std::vector<std::string> known = {"--width", "--rows",   "--kind", "--colours",
                                                "--yarns", "--dither", "--gauge"};
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a.rfind("--", 0) != 0) {
                positional.push_back(a);
                continue;
            }
            std::string name = a, value;
            if (const auto eq = a.find('='); eq != std::string::npos) {
                name = a.substr(0, eq);
                value = a.substr(eq + 1);
            } else if (std::find(known.begin(), known.end(), a) != known.end()) {
                if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
                value = args[++i];
            }
            if (std::find(known.begin(), known.end(), name) == known.end())
                throw UsageError("unknown option " + a);
            options[name] = value;
        }
        if (positional.size() != 2) throw UsageError("PICTURE and OUT.BPT are needed");
        if (!options.count("--width")) throw UsageError("--width is needed");

        ImportSettings s;
        s.width = number(options["--width"], "--width", 1, picture::kMaxWidth);
        if (const auto k = options.find("--kind"); k != options.end()) {
            if (k->second == "two")
                s.kind = KnitKind::TwoColours;
            else if (k->second == "changer")
                s.kind = KnitKind::ColourChanger;
            else if (k->second == "multicolour")
                s.kind = KnitKind::MultiColourRows;
            else
                throw UsageError("--kind: '" + k->second + "' is not two, changer or multicolour");
        }
        const int most = picture::maxColours(s.kind);
        s.colours = s.kind == KnitKind::TwoColours ? 2 : 4;
        if (options.count("--colours")) s.colours = number(options["--colours"], "--colours", 2, most);
        if (options.count("--yarns")) {
            std::stringstream list(options["--yarns"]);
            for (std::string item; std::getline(list, item, ',');) {
                const auto c = parsePaletteColour(item);
                if (!c)
                    throw UsageError("--yarns: '" + item +
                                     "' is no colour (0..15 or a name such as black, lightred)");
                if (std::find(s.yarns.begin(), s.yarns.end(), *c) != s.yarns.end())
                    throw UsageError("--yarns: '" + item + "' is named twice");
                s.yarns.push_back(*c);
            }
            if (s.yarns.size() < 2 || static_cast<int>(s.yarns.size()) > most)
                throw UsageError("--yarns: 2 to " + std::to_string(most) + " colours for this kind");
            if (options.count("--colours") && static_cast<int>(s.yarns.size()) != s.colours)
                throw UsageError("--yarns names another number of colours than --colours");
            s.colours = static_cast<int>(s.yarns.size());
            s.fixedYarns = true;
        }
        if (const auto d = options.find("--dither"); d != options.end()) {
            if (d->second == "none")
                s.dither = Dither::None;
            else if (d->second == "ordered")
                s.dither = Dither::Ordered;
            else if (d->second == "fs")
                s.dither = Dither::ErrorDiffusion;
            else
                throw UsageError("--dither: '" + d->second + "' is not none, ordered or fs");
        }
        double rowsPerStitch = 1.0;
        if (const auto gg = options.find("--gauge"); gg != options.end()) {
            const auto slash = gg->second.find('/');
            if (slash == std::string::npos) throw UsageError("--gauge: STITCHES/ROWS, such as 28/40");
            const int st = number(gg->second.substr(0, slash), "--gauge stitches", 1, 999);
            const int ro = number(gg->second.substr(slash + 1), "--gauge rows", 1, 999);
            rowsPerStitch = static_cast<double>(ro) / st;
            s.toScale = true;
        }
        if (options.count("--rows")) {
            const int limit = picture::maxRows(s.kind, s.colours);
            s.rows = number(options["--rows"], "--rows", 2, limit);
            if (s.rows % 2) throw UsageError("--rows must be even");
        }

        const std::string& in = positional[0];
        const std::string& outFile = positional[1];
        QtPictureFiles files;
        const PictureDecode decoded = files.decode(in, kImportDecodeWidth, kImportDecodeHeight);
        if (decoded.outcome != PictureRead::Outcome::Read || decoded.picture.empty()) {
            const bool tooLarge = decoded.outcome == PictureRead::Outcome::TooLarge;
            err << QFileInfo(QString::fromStdString(in)).fileName().toStdString()
                << (tooLarge ? texts::kPictureTooLarge : texts::kNotAPicture) << "\n";
            return kExitRefused;
        }
        picture::Importer importer(decoded.picture, decoded.width, decoded.height);
        importer.setRowsPerStitch(rowsPerStitch);
        importer.apply(s);
        if (importer.rowsLimited()) {
            // Said, not refused: the pattern is made, but not as wide (or
            // not in the proportions) asked for.
            err << "lorvan-cli import: note: at most " << importer.maxRows() << " rows";
            if (s.kind == KnitKind::MultiColourRows && importer.settings().colours > 2)
                err << " for multi-colour rows of " << importer.settings().colours << " yarns";
            if (importer.width() < importer.settings().width)
                err << "; the pattern is " << importer.width() << " stitches wide instead of "
                    << importer.settings().width << ", to keep the picture's proportions\n";
            else
                err << "; the picture is squashed to fit\n";
        }
        const picture::Conversion& result = importer.result();
        std::string error;
        if (!files.save(outFile, result.pattern, error)) {
            err << texts::kPatternNotSaved << outFile << ": " << error << "\n";
            return kExitRefused;
        }
        out << "wrote " << outFile << " (" << result.pattern.width() << " stitches, "
            << result.pattern.height() << " rows), background "
            << kColourNames[paletteIndexOf(result.BackColor)] << "\n";
        return kExitOk;
    } catch (const UsageError& e) {
        err << "lorvan-cli import: " << e.what() << "\nusage: lorvan-cli " << kSynopsis << "\n";
        return kExitUsage;
    }
}

} // namespace

std::vector<Command> importCommands() {
    return {{"import", kSynopsis,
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
