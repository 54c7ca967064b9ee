// "import" of lorvan-cli: a real picture written with QImage, imported, and
// placed into a send file by "add" with its default main yarn; and for many
// small pictures, the main yarn "import" prints is the one "add" takes.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <sstream>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "platform/qt_files.h"
#include "support/qt/exif_jpeg.h"

namespace lorvan::test {
namespace {

// Fixture for the import tests. Its helpers write pictures and outputs under the fixture's path()
// folder and run the tool through the fixture's run(), whose CliRun holds the exit status,
// standard output and standard error.
class CliImport : public CliFixture {
  protected:
    // Reads a whole file so two send files can be compared; a file that cannot be opened reads as
    // an empty array.
    QByteArray bytes(const std::string& file) {
        QFile f(QString::fromStdString(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Imports `picture` with `options`, then adds the pattern twice to an
    // empty send file: once with the main yarn "import" printed, once with
    // none named. Both are accepted and store the same bytes.
    void importedMainYarnIsTheOneAddTakes(const std::string& picture, std::vector<std::string> options,
                                          const std::string& what) {
        // Every call uses the same three names, so each call replaces the pattern and send files
        // that the call before it left.
        const std::string out = path("p.bpt"), named = path("named.bvb"), plain = path("plain.bvb");
        std::vector<std::string> args = {"import", picture, out};
        args.insert(args.end(), options.begin(), options.end());
        const CliRun imported = run(args);
        ASSERT_EQ(imported.status, cli::kExitOk) << what << imported.err;
        // The printed main yarn is taken from standard output: everything after "background " up
        // to the end.
        const auto at = imported.out.find("background ");
        ASSERT_NE(at, std::string::npos) << what << imported.out;
        // 11 is the length of "background " with its space, so the substring starts at the yarn
        // itself. Any text printed after it would be carried along too, apart from the trailing
        // newlines cut below.
        std::string background = imported.out.substr(at + 11);
        // find_last_not_of gives the last character that is not a newline, and erasing from one
        // past it drops every trailing newline; a rest made only of newlines becomes empty.
        background.erase(background.find_last_not_of("\n") + 1);
        // "add" only takes a multi-colour pattern with --multicolour, so both adds get the flag
        // and differ only in the named background.
        const bool multi = std::find(options.begin(), options.end(), "multicolour") != options.end();
        for (const std::string& file : {named, plain})
            ASSERT_EQ(run({"new", file, "--force"}).status, cli::kExitOk);
        std::vector<std::string> addNamed = {"add", named, out, "--background", background};
        std::vector<std::string> addPlain = {"add", plain, out};
        if (multi) {
            addNamed.push_back("--multicolour");
            addPlain.push_back("--multicolour");
        }
        const CliRun withNamed = run(addNamed);
        EXPECT_EQ(withNamed.status, cli::kExitOk) << what << withNamed.err;
        const CliRun withNone = run(addPlain);
        EXPECT_EQ(withNone.status, cli::kExitOk)
            << what << " (printed " << background << ") " << withNone.err;
        // Equal bytes show that naming the printed yarn and naming none place the pattern the same
        // way.
        EXPECT_EQ(bytes(named), bytes(plain)) << what << " (printed " << background << ")";
    }

    // A small PNG of `w` x `h` pixels from a function of the place.
    template <typename Colour> std::string png(const std::string& name, int w, int h, Colour&& colour) {
        // `colour` is called once per pixel as colour(x, y), row by row, and must return a QRgb;
        // that order matters when it draws random numbers.
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, colour(x, y));
        // EXPECT rather than ASSERT: a failed save is reported, but the path is still returned and
        // the import that follows fails on it.
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), "PNG"));
        return path(name);
    }

    // A 120 x 90 photograph-like picture: colours running across and down.
    std::string photo(const char* name, const char* format) {
        // Red runs from 0 to 238 across, green from 40 to 218 down and blue from 230 to 111
        // across, so every channel stays within 0 to 255 and no two columns share a colour.
        QImage image(120, 90, QImage::Format_RGB32);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x)
                image.setPixel(x, y, qRgb(2 * x, 40 + 2 * y, 230 - x));
        // `format` is the Qt image format name the caller picks, such as "PNG".
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), format));
        return path(name);
    }
};

TEST_F(CliImport, ImportedPatternsAreAddedToASendFile) {
    struct Case {
        std::vector<std::string> options;
        // Height the imported pattern must have.
        int rows;
        // An empty string is found in any output, so a case with "" does not check the kind.
        const char* kind; // as "add" reports it
    };
    const std::string png = photo("foto.png", "PNG");
    const std::string file = path("werk.bvb");
    // One send file collects every pattern of this test, so each add goes into a file that already
    // holds the patterns before it.
    ASSERT_EQ(run({"new", file}).status, cli::kExitOk);
    // From 120 x 90 pixels: width 40 gives 90 × 40 / 120 = 30 rows; --rows 50 sets the height
    // outright; width 20 gives 15 rows by proportion, where the case expects 16.
    const Case cases[] = {
        {{"--width", "40"}, 30, "two colours"},
        {{"--width", "40", "--gauge", "28/40", "--dither", "ordered"},
         42,
         "two colours"}, // 30 x 40 / 28 = 42.9
        {{"--width", "30", "--kind", "changer", "--colours", "6", "--rows", "50"}, 50, "colour changer"},
        {{"--width=20", "--kind", "changer", "--yarns", "white,red,blue", "--dither", "none"}, 16, ""},
    };
    // Gives each case its own pattern file, p0.bpt to p3.bpt.
    int n = 0;
    for (const Case& c : cases) {
        const std::string out = path("p" + std::to_string(n++) + ".bpt");
        std::vector<std::string> args = {"import", png, out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun imported = run(args);
        ASSERT_EQ(imported.status, cli::kExitOk) << imported.err;
        EXPECT_NE(imported.out.find("background"), std::string::npos);
        // The height is checked on the pattern read back from the file "import" wrote, not on its
        // printed report.
        QtPictureFiles files;
        const auto grid = files.load(out);
        ASSERT_TRUE(grid.has_value());
        EXPECT_EQ(grid->height(), c.rows) << imported.out;
        // Each pattern is also added to the send file, and "add" must report the kind the case
        // names.
        const CliRun added = run({"add", file, out});
        EXPECT_EQ(added.status, cli::kExitOk) << added.err;
        EXPECT_NE(added.out.find(c.kind), std::string::npos) << added.out;
        // Only the case that names three yarns has that list at options[4]; each of its pixels
        // must be one of three palette colours.
        if (c.options.size() > 4 && c.options[4] == "white,red,blue") {
            for (Rgb colour : grid->pixels())
                EXPECT_TRUE(colour == PaletteColor(15) || colour == PaletteColor(4) ||
                            colour == PaletteColor(1));
        }
    }
    // Multi-colour rows are placed as colour passes.
    const std::string multi = path("multi.bpt");
    ASSERT_EQ(run({"import", png, multi, "--width", "24", "--kind", "multicolour", "--colours", "4"}).status,
              cli::kExitOk);
    // The add needs --multicolour for multi-colour rows; only its exit status is checked.
    const CliRun added = run({"add", file, multi, "--multicolour"});
    EXPECT_EQ(added.status, cli::kExitOk) << added.err;
}

// Red and light grey, nearly as many of each: with six yarns the colour
// changer's best main yarn does not end up on most stitches.
TEST_F(CliImport, PrintedMainYarnOfAnEvenlySplitPictureIsTheOneAddTakes) {
    // 28 pixels, 14 red ('R') and 14 grey ('g'): the rows hold 3, 2, 3, 2, 1, 1 and 2 red pixels.
    const char* rows[] = {"RgRR", "RgRg", "RRRg", "RgRg", "ggRg", "gRgg", "RggR"};
    // rows[y][x]: y picks one of the seven strings and x one of its four letters, so the picture
    // is 4 wide and 7 high.
    const std::string picture = png("rood-grijs.png", 4, 7, [&](int x, int y) {
        return rows[y][x] == 'g' ? qRgb(192, 192, 192) : qRgb(255, 0, 0);
    });
    importedMainYarnIsTheOneAddTakes(
        picture, {"--width", "6", "--kind", "changer", "--colours", "6", "--dither", "ordered"}, "red/grey");
}

TEST_F(CliImport, PrintedMainYarnOfSmallRandomAndBandedPicturesIsTheOneAddTakes) {
    // A fixed seed makes the 40 pictures and their options the same on every run.
    std::uint32_t state = 99;
    const auto below = [&](int n) {
        // Xorshift step: the shifts of 13, 17 and 5 stir the 32-bit state, which never becomes
        // zero from a non-zero seed.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The remainder lies from 0 to n − 1, so n must be positive.
        return static_cast<int>(state % static_cast<std::uint32_t>(n));
    };
    // Red is 0 or 255, green anything from 0 to 255, blue one of 0, 85, 170 or 255.
    const auto anyColour = [&] { return qRgb(below(2) * 255, below(256), below(4) * 85); };
    const char* const kinds[] = {"two", "changer", "multicolour"};
    const char* const dithers[] = {"none", "ordered", "fs"};
    for (int n = 0; n < 40; ++n) {
        // Pictures are 1 to 8 pixels wide and 2 to 9 high.
        const int w = 1 + below(8), h = 2 + below(8);
        // Two to five colours to choose from.
        std::vector<QRgb> colours(static_cast<std::size_t>(2 + below(4)));
        for (QRgb& c : colours)
            c = anyColour();
        // Even pictures: any pixel any of a few colours; odd ones: bands of
        // rows.
        std::vector<QRgb> band(static_cast<std::size_t>(h));
        // One colour per row, drawn before the picture is made; only the banded, odd-numbered
        // pictures use it.
        for (QRgb& c : band)
            c = colours[static_cast<std::size_t>(below(static_cast<int>(colours.size())))];
        // For even n the lambda draws a new colour for every pixel while png() paints, so the
        // stream of random numbers follows the row-by-row painting order; for odd n each row takes
        // its band colour.
        const std::string picture = png("bild.png", w, h, [&](int, int y) {
            return n % 2 ? band[static_cast<std::size_t>(y)]
                         : colours[static_cast<std::size_t>(below(static_cast<int>(colours.size())))];
        });
        for (const char* kind : kinds) {
            // Most colours per kind: 2 for two, 8 for changer, 4 for multicolour. 2 + below(most −
            // 1) then lies from 2 to most, e.g. 2 to 8 for a changer.
            const int most = std::string(kind) == "two" ? 2 : std::string(kind) == "changer" ? 8 : 4;
            // The options draw from the same stream as the pictures, so changing their order or
            // number changes every later picture.
            const std::vector<std::string> options = {
                "--width",   std::to_string(1 + below(8)),        "--kind",   kind,
                "--colours", std::to_string(2 + below(most - 1)), "--dither", dithers[below(3)]};
            // `what` names the picture and all its options, so a failing case can be told apart in
            // the messages.
            std::string what = "picture " + std::to_string(n);
            for (const std::string& o : options)
                what += " " + o;
            // All three kinds are tried on the same bild.png, and the helper's files are replaced
            // on every call.
            importedMainYarnIsTheOneAddTakes(picture, options, what + ": ");
            // Stops at the first failing case, so one failing picture does not repeat its messages
            // across all 120 rounds.
            if (HasFailure()) return;
        }
    }
}

// A picture of 100 x 190 pixels in knitted proportions at 28/40 wants 271
// rows at 100 stitches; multi-colour rows of 4 yarns allow 100. The pattern
// gets 37 stitches (100 rows) and a note says so; where the rows fit,
// nothing is said.
TEST_F(CliImport, TheRowLimitNarrowsThePatternWithANote) {
    struct Case {
        std::vector<std::string> options;
        int stitches, rows;
        const char* note; // on standard error, or empty: nothing at all
    };
    // The colour stays in range: x goes up to 99 and y up to 189.
    const std::string picture = png("hoog.png", 100, 190, [](int x, int y) { return qRgb(x, y, 100); });
    // Only the first and last cases pass the row limit and get a note. Two yarns or an explicit
    // --rows keep the 100 stitches without one.
    const Case cases[] = {
        {{"--kind", "multicolour", "--colours", "4"},
         37,
         100,
         "lorvan-cli import: note: at most 100 rows for multi-colour rows of 4 yarns; the pattern is 37 "
         "stitches wide instead of 100, to keep the picture's proportions\n"},
        {{"--kind", "multicolour", "--colours", "2"}, 100, 272, ""},
        {{"--kind", "multicolour", "--colours", "4", "--rows", "40"}, 100, 40, ""},
        {{"--width", "200"},
         147,
         400,
         "lorvan-cli import: note: at most 400 rows; the pattern is 147 stitches wide instead of 200, to "
         "keep the picture's proportions\n"},
    };
    for (const Case& c : cases) {
        // Every case writes the same pattern file, replacing the one before.
        const std::string out = path("hoog.bpt");
        // Each option is given once: a case's own width stands for the 100.
        std::vector<std::string> args = {"import", picture, out, "--gauge", "28/40"};
        // --width 100 is only added when the case has no width of its own.
        if (std::find(c.options.begin(), c.options.end(), "--width") == c.options.end())
            args.insert(args.end(), {"--width", "100"});
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        // Whole-string equality: a case with an empty note needs standard error to be entirely
        // empty.
        EXPECT_EQ(r.err, c.note);
        // The printed size must match, and the grid loaded from the file must have the same
        // stitches and rows.
        EXPECT_NE(
            r.out.find("(" + std::to_string(c.stitches) + " stitches, " + std::to_string(c.rows) + " rows)"),
            std::string::npos)
            << r.out;
        QtPictureFiles files;
        const auto grid = files.load(out);
        ASSERT_TRUE(grid.has_value());
        EXPECT_EQ(grid->width(), c.stitches);
        EXPECT_EQ(grid->height(), c.rows);
    }
}

TEST_F(CliImport, BadArgumentsAndFilesAreRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    const std::string png = photo("foto.png", "PNG");
    const std::string out = path("uit.bpt");
    const std::string text = path("tekst.png");
    {
        // A file with a .png name that holds text, for the refusal of an unreadable picture.
        QFile f(QString::fromStdString(text));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geen afbeelding");
    }
    // Each case is matched on part of standard error: usage errors for options out of range,
    // refusals for a picture that cannot be read or does not exist. The --colours 3 case shows
    // that without --kind exactly 2 colours are allowed.
    const Case cases[] = {
        {{"import", png, out}, cli::kExitUsage, "--width is needed"},
        {{"import", png, out, "--width", "201"}, cli::kExitUsage, "between 1 and 200"},
        {{"import", png, out, "--width", "20", "--kind", "three"}, cli::kExitUsage, "--kind"},
        {{"import", png, out, "--width", "20", "--colours", "3"}, cli::kExitUsage, "between 2 and 2"},
        {{"import", png, out, "--width", "20", "--kind", "multicolour", "--rows", "102"},
         cli::kExitUsage,
         "between 2 and 100"},
        {{"import", png, out, "--width", "20", "--rows", "7"}, cli::kExitUsage, "even"},
        {{"import", png, out, "--width", "20", "--yarns", "red,red"}, cli::kExitUsage, "twice"},
        {{"import", png, out, "--width", "20", "--gauge", "28"}, cli::kExitUsage, "STITCHES/ROWS"},
        {{"import", text, out, "--width", "20"}, cli::kExitRefused, "tekst.png is geen leesbare afbeelding"},
        {{"import", path("weg.jpg"), out, "--width", "20"},
         cli::kExitRefused,
         "weg.jpg kan niet gelezen worden\nNo such file or directory\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // All cases share one output path, and none of them may have written it.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

// A photo taken upright on a phone (stored on its side, Exif orientation 6)
// becomes an upright pattern: twice as many rows as stitches, dark at the
// top-left where the upright photo is dark.
TEST_F(CliImport, APhoneFotoIsImportedUpright) {
    // A 64 x 32 picture stored on its side; Exif orientation 6 turns it upright to 32 x 64.
    const QImage stored = quartersPicture(64, 32, {Qt::white, Qt::white, Qt::black, Qt::white});
    const std::string jpeg = path("staand.jpg");
    ASSERT_TRUE(writeJpegWithOrientation(stored, 6, QString::fromStdString(jpeg)));
    const std::string out = path("staand.bpt");
    // Dithering is off, so the sampled stitches below can be checked for exact palette colours.
    const CliRun r = run({"import", jpeg, out, "--width", "16", "--dither", "none"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    QtPictureFiles files;
    const auto grid = files.load(out);
    ASSERT_TRUE(grid.has_value());
    // Upright 32 x 64 at 16 stitches gives 16 × 64 / 32 = 32 rows.
    EXPECT_EQ(grid->width(), 16);
    EXPECT_EQ(grid->height(), 32);
    // at takes column then row, since 26 only fits as one of the 32 rows. The samples lie inside
    // the top-left, top-right and bottom-left quarters of 8 x 16 stitches, away from their
    // borders.
    EXPECT_EQ(grid->at(3, 5), PaletteColor(0)) << "the stored bottom-left quarter is the upright top-left";
    EXPECT_EQ(grid->at(12, 5), PaletteColor(15));
    EXPECT_EQ(grid->at(3, 26), PaletteColor(15));
}

} // namespace
} // namespace lorvan::test
