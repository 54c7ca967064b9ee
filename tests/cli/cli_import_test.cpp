// "import" of lorvan-cli: a real picture written with QImage, imported, and
// placed into a send file by "add" with its default main yarn.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sstream>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "platform/qt_files.h"
#include "support/qt/exif_jpeg.h"

namespace lorvan::test {
namespace {

class CliImport : public CliFixture {
  protected:
    // A 120 x 90 photograph-like picture: colours running across and down.
    std::string photo(const char* name, const char* format) {
        QImage image(120, 90, QImage::Format_RGB32);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x)
                image.setPixel(x, y, qRgb(2 * x, 40 + 2 * y, 230 - x));
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), format));
        return path(name);
    }
};

TEST_F(CliImport, ImportedPatternsAreAddedToASendFile) {
    struct Case {
        std::vector<std::string> options;
        int rows;
        const char* kind; // as "add" reports it
    };
    const std::string png = photo("foto.png", "PNG");
    const std::string file = path("werk.bvb");
    ASSERT_EQ(run({"new", file}).status, cli::kExitOk);
    const Case cases[] = {
        {{"--width", "40"}, 30, "two colours"},
        {{"--width", "40", "--gauge", "28/40", "--dither", "ordered"},
         42,
         "two colours"}, // 30 x 40 / 28 = 42.9
        {{"--width", "30", "--kind", "changer", "--colours", "6", "--rows", "50"}, 50, "colour changer"},
        {{"--width=20", "--kind", "changer", "--yarns", "white,red,blue", "--dither", "none"}, 16, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string out = path("p" + std::to_string(n++) + ".bpt");
        std::vector<std::string> args = {"import", png, out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun imported = run(args);
        ASSERT_EQ(imported.status, cli::kExitOk) << imported.err;
        EXPECT_NE(imported.out.find("background"), std::string::npos);
        QtPictureFiles files;
        const auto grid = files.load(out);
        ASSERT_TRUE(grid.has_value());
        EXPECT_EQ(grid->height(), c.rows) << imported.out;
        const CliRun added = run({"add", file, out});
        EXPECT_EQ(added.status, cli::kExitOk) << added.err;
        EXPECT_NE(added.out.find(c.kind), std::string::npos) << added.out;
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
    const CliRun added = run({"add", file, multi, "--multicolour"});
    EXPECT_EQ(added.status, cli::kExitOk) << added.err;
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
        QFile f(QString::fromStdString(text));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geen afbeelding");
    }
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
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

// A photo taken upright on a phone (stored on its side, Exif orientation 6)
// becomes an upright pattern: twice as many rows as stitches, dark at the
// top-left where the upright photo is dark.
TEST_F(CliImport, APhoneFotoIsImportedUpright) {
    const QImage stored = quartersPicture(64, 32, {Qt::white, Qt::white, Qt::black, Qt::white});
    const std::string jpeg = path("staand.jpg");
    ASSERT_TRUE(writeJpegWithOrientation(stored, 6, QString::fromStdString(jpeg)));
    const std::string out = path("staand.bpt");
    const CliRun r = run({"import", jpeg, out, "--width", "16", "--dither", "none"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    QtPictureFiles files;
    const auto grid = files.load(out);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->width(), 16);
    EXPECT_EQ(grid->height(), 32);
    EXPECT_EQ(grid->at(3, 5), PaletteColor(0)) << "the stored bottom-left quarter is the upright top-left";
    EXPECT_EQ(grid->at(12, 5), PaletteColor(15));
    EXPECT_EQ(grid->at(3, 26), PaletteColor(15));
}

} // namespace
} // namespace lorvan::test
