// The preview command of lorvan-cli, run in-process: the knitted view written
// as a PNG picture, its size following the needles and repeats asked for,
// the long floats counted, and its usage errors.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "platform/qt_files.h"

namespace lorvan::test {
namespace {

class CliPreview : public CliFixture {
  protected:
    std::string pattern(const std::string& name, const PatternGrid& grid) {
        QtPictureFiles files;
        std::string error;
        EXPECT_TRUE(files.save(path(name), grid, error)) << error;
        return path(name);
    }
    QImage png(const std::string& name) { return QImage(QString::fromStdString(path(name)), "PNG"); }
};

// Without a gauge a stitch is three pixels square; the row numbers take 36
// pixels at the left and the needle numbers 24 along the bottom.
TEST_F(CliPreview, PictureSizeFollowsNeedlesAndRepeats) {
    const std::string bpt = pattern("p.bpt", PatternGrid::fromAscii({"0F0F", "F0F0", "FF00"}));
    struct Case {
        std::vector<std::string> options;
        int width;
        int height;
    };
    const Case cases[] = {
        {{}, 36 + 200 * 3, 3 * 2 * 3 + 24},
        {{"--needles", "L20-R40"}, 36 + 60 * 3, 3 * 2 * 3 + 24},
        {{"--needles", "l1-r1", "--repeats", "5"}, 36 + 2 * 3, 3 * 5 * 3 + 24},
        {{"--needles", "R10-R19", "--repeats", "1", "--machine-side"}, 36 + 10 * 3, 3 * 3 + 24},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"preview", bpt, path("p.png")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        const QImage image = png("p.png");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width) << r.out;
        EXPECT_EQ(image.height(), c.height) << r.out;
        EXPECT_NE(r.out.find(std::to_string(c.width) + " x " + std::to_string(c.height) + " pixels"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("drawn square"), std::string::npos) << r.out;
    }
    // At 28 stitches and 40 rows per 10 cm a stitch is 40/28 times as wide as high.
    const CliRun r = run({"preview", bpt, path("g.png"), "--needles", "L5-R9", "--gauge", "28/40"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_EQ(png("g.png").width(), 36 + 60) << "14 stitches of 3 x 40/28 pixels";
    EXPECT_EQ(r.out.find("drawn square"), std::string::npos) << r.out;
}

// A row of eight stitches in one yarn and two in the other, knitted over
// exactly one repeat (L5 to R5): one float of eight stitches a row.
TEST_F(CliPreview, LongFloatsCounted) {
    const std::string bpt = pattern("f.bpt", PatternGrid::fromAscii({"00000000FF", "00000000FF"}));
    struct Case {
        std::vector<std::string> options;
        std::string line;
    };
    const Case cases[] = {
        {{"--repeats", "1"}, "long floats (longer than 5 stitches): 2\n"},
        {{"--repeats", "3"}, "long floats (longer than 5 stitches): 6\n"},
        {{"--repeats", "3", "--machine-side"}, "long floats (longer than 5 stitches): 6\n"},
        {{"--repeats", "1", "--floats", "7"}, "long floats (longer than 7 stitches): 2\n"},
        {{"--repeats", "1", "--floats", "8"}, "long floats (longer than 8 stitches): 0\n"},
        {{"--repeats", "1", "--background", "15"}, "long floats (longer than 5 stitches): 2\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"preview", bpt, path("f.png"), "--needles", "L5-R5"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
    }
    // One yarn only: no float to count.
    const std::string plain = pattern("e.bpt", PatternGrid::fromAscii({"0000", "0000"}));
    const CliRun r = run({"preview", plain, path("e.png")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_NE(r.out.find("not counted"), std::string::npos) << r.out;
}

TEST_F(CliPreview, RefusalsAndUsageErrors) {
    const std::string bpt = pattern("p.bpt", PatternGrid::fromAscii({"0F", "F0"}));
    expectRefusals({
        {{"preview", bpt}, cli::kExitUsage, "missing arguments"},
        {{"preview", bpt, path("a.png"), "--needles", "R40-L20"}, cli::kExitUsage, "range of needles"},
        {{"preview", bpt, path("a.png"), "--needles", "L101-R1"}, cli::kExitUsage, "range of needles"},
        {{"preview", bpt, path("a.png"), "--needles", "20"}, cli::kExitUsage, "range of needles"},
        {{"preview", bpt, path("a.png"), "--repeats", "0"}, cli::kExitUsage, "--repeats"},
        {{"preview", bpt, path("a.png"), "--repeats", "21"}, cli::kExitUsage, "--repeats"},
        {{"preview", bpt, path("a.png"), "--floats", "0"}, cli::kExitUsage, "--floats"},
        {{"preview", bpt, path("a.png"), "--gauge", "28"}, cli::kExitUsage, "STITCHES/ROWS"},
        {{"preview", bpt, path("a.png"), "--background", "red"}, cli::kExitRefused, "Gekozen kleur zit niet"},
        {{"preview", path("nix.bpt"), path("a.png")}, cli::kExitRefused, "kan niet gelezen worden"},
        {{"preview", bpt, path("no/such/dir/a.png")}, cli::kExitRefused, "cannot be written"},
    });
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("a.png")))) << "no picture after a refusal";
    EXPECT_EQ(run({"preview", "--help"}).status, cli::kExitOk);
}

} // namespace
} // namespace lorvan::test
