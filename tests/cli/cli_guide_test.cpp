// The yarn and split commands of lorvan-cli, run in-process over real files:
// the yarn counted per yarn with the swatch's grams and metres, and a large
// design split over the tracks of a disk file that reads back part by part.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "platform/qt_files.h"

namespace lorvan::test {
namespace {

class CliGuide : public CliFixture {
  protected:
    std::string pattern(const std::string& name, const PatternGrid& grid) {
        QtPictureFiles files;
        std::string error;
        EXPECT_TRUE(files.save(path(name), grid, error)) << error;
        return path(name);
    }
    QByteArray bytes(const std::string& name) {
        QFile f(QString::fromStdString(path(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

PatternGrid design(int width, int height) {
    PatternGrid p(width, height, PaletteColor(15));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x * 7 + y * 13) % 11 < 4) p.set(x, y, PaletteColor(0));
    return p;
}

// White 3 stitches (floats behind 1), black 1 (floats behind 1), as counted
// by hand; a 10 x 10 swatch of 20 g and 50 m puts 0.2 g and 0.5 m into a
// stitch, and a float takes 4.5 mm a stitch.
TEST_F(CliGuide, YarnPrintsCountsAndAmounts) {
    const std::string bpt = pattern("p.bpt", PatternGrid::fromAscii({"F0", "FF"}));
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{"--needles", "L1-R1", "--rows", "2"},
         {"(2 needles), 2 rows, two colours",
          "white (main yarn): 3 stitches, floats behind 1 stitches (0.00 m)",
          "black: 1 stitches, floats behind 1 stitches (0.00 m)"}},
        {{"--needles", "L1-R1", "--rows", "2", "--swatch", "10/10/20g/50m"},
         {"white (main yarn): 3 stitches, floats behind 1 stitches (0.00 m); 0.6 g; 1.5 m"}},
        {{"--needles", "L1-R1", "--rows", "2", "--swatch", "10/10/20"}, {"; 0.6 g without the floats\n"}},
        {{"--rows", "400"},
         {"(200 needles), 400 rows", "white (main yarn): 60000 stitches, floats behind 20000"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"yarn", bpt};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    }
    expectRefusals({
        {{"yarn", bpt, "--swatch", "10/10"}, cli::kExitUsage, "--swatch"},
        {{"yarn", bpt, "--swatch", "10/10/abc"}, cli::kExitUsage, "--swatch"},
        {{"yarn", bpt, "--swatch", "0/10/5"}, cli::kExitUsage, "--swatch stitches"},
        {{"yarn", bpt, "--swatch", "10/10/5g/6g"}, cli::kExitUsage, "--swatch"},
        {{"yarn", bpt, "--needles", "R5-L5"}, cli::kExitUsage, "--needles"},
        {{"yarn", bpt, "--rows", "0"}, cli::kExitUsage, "--rows"},
        {{"yarn", path("missing.bpt")}, cli::kExitRefused, "missing.bpt"},
    });
}

// A 200 x 400 design takes several 930 tracks; each holds pattern 901 and
// the rows the command names, and the disk lists them all.
TEST_F(CliGuide, SplitWritesSuccessiveTracksOfADisk) {
    const std::string bpt = pattern("big.bpt", design(200, 400));
    const CliRun r = run({"split", bpt, path("d.img"), "--machine", "930", "--first-track", "3"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const int parts = count(r.out, "pattern 901; at row");
    ASSERT_GT(parts, 5) << r.out;
    EXPECT_NE(r.out.find("part 1: rows 1-"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("-400, track " + std::to_string(2 + parts)), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("CE 551 STEP 3 STEP"), std::string::npos) << r.out;
    EXPECT_EQ(bytes("d.img").size(), 82880);

    const CliRun list = run({"disk", "list", path("d.img")});
    ASSERT_EQ(list.status, cli::kExitOk) << list.err;
    EXPECT_EQ(count(list.out, "KH-930  1 pattern"), parts) << list.out;
    EXPECT_EQ(list.out.find("track 1 "), std::string::npos) << list.out;

    // The tracks now hold patterns: a second split over them needs --force,
    // and the refused one leaves the disk as it was.
    const QByteArray before = bytes("d.img");
    const CliRun again = run({"split", bpt, path("d.img"), "--machine", "930", "--first-track", "4"});
    EXPECT_EQ(again.status, cli::kExitRefused);
    EXPECT_NE(again.err.find("--force"), std::string::npos) << again.err;
    EXPECT_EQ(bytes("d.img"), before);
    EXPECT_EQ(run({"split", bpt, path("d.img"), "--machine", "930", "--first-track", "4", "--force"}).status,
              cli::kExitOk);
}

TEST_F(CliGuide, SplitRefusalsWriteNothing) {
    const std::string big = pattern("big.bpt", design(200, 400));
    const std::string odd = pattern("odd.bpt", design(20, 21));
    const std::string passes = pattern("passes.bpt", PatternGrid::fromAscii({"F12F", "F12F"}));
    expectRefusals({
        {{"split", big, path("late.img"), "--machine", "930", "--first-track", "38"},
         cli::kExitRefused,
         "more than the KH-930 has"},
        {{"split", odd, path("odd.img"), "--machine", "930"}, cli::kExitRefused, "cannot be split"},
        {{"split", passes, path("passes.img"), "--machine", "940"}, cli::kExitRefused, "--multicolour"},
        {{"split", big, path("x.img")}, cli::kExitUsage, "machine"},
        {{"split", big, path("x.img"), "--machine", "950"}, cli::kExitUsage, "--machine"},
        {{"split", big, path("x.img"), "--machine", "940", "--first-track", "3"},
         cli::kExitUsage,
         "--first-track"},
    });
    for (const char* name : {"late.img", "odd.img", "passes.img", "x.img"})
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path(name)))) << name;
}

// The row sheet of the largest pattern: a pass a row, many pages; transfer
// lace adds the plain rows of the knit carriage.
TEST_F(CliGuide, RowsWritesTheRowSheet) {
    const std::string big = pattern("big.bpt", design(200, 400));
    const std::string lace = pattern("lace.bpt", PatternGrid::fromAscii({"FF", "0F"}));
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const Case cases[] = {
        {{"rows", big, path("big.pdf")}, "400 passes, "},
        {{"rows", big, path("two.pdf"), "--repeats", "2", "--page", "letter"}, "800 passes"},
        {{"rows", lace, path("lace.pdf"), "--kind", "lace", "--repeats", "3", "--needles", "L4-R4"},
         "12 passes, 1 page, two colours, lace"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        EXPECT_TRUE(
            bytes(QFileInfo(QString::fromStdString(c.args[2])).fileName().toStdString()).startsWith("%PDF-"));
    }
    expectRefusals({
        {{"rows", big, path("x.pdf"), "--kind", "knots"}, cli::kExitUsage, "--kind"},
        {{"rows", big, path("x.pdf"), "--repeats", "0"}, cli::kExitUsage, "--repeats"},
        {{"rows", big, path("x.pdf"), "--page", "a3"}, cli::kExitUsage, "--page"},
        {{"rows", path("none.bpt"), path("x.pdf")}, cli::kExitRefused, "none.bpt"},
    });
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("x.pdf"))));
}

} // namespace
} // namespace lorvan::test
