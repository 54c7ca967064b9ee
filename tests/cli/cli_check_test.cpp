// The check command and the preview of a technique, run in-process on real
// files: the warnings listed with row, needle and rule, the exit status
// telling whether there are any, the settings and limits taken from the
// options, the pattern file left as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "knit/knit_view.h"
#include "platform/qt_files.h"

namespace lorvan::test {
namespace {

// The fixture for check and preview: it writes pattern files and reads raw bytes, so a test can
// show that a pattern file was left unchanged.
class CliCheck : public CliFixture {
  protected:
    std::string pattern(const std::string& name, const PatternGrid& grid) {
        QtPictureFiles files;
        std::string error;
        EXPECT_TRUE(files.save(path(name), grid, error)) << error;
        return path(name);
    }
    QByteArray bytesOf(const std::string& file) {
        QFile f(QString::fromStdString(file));
        // A file that cannot be opened reads as an empty array, which then differs from any real
        // contents.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CliCheck, WarningsListedAndTheExitStatusSaysWhetherThereAreAny) {
    // R1 holds five rows in a row when the set stitches tuck or slip.
    const std::string column =
        pattern("c.bpt", PatternGrid::fromAscii({"FFFF", "F0FF", "F0FF", "F0FF", "F0FF", "F0FF"}));
    const std::string floats = pattern("f.bpt", PatternGrid::fromAscii({"FFFFFFFF", "0FFFFFF0"}));
    const std::string lace =
        pattern("l.bpt", PatternGrid::fromAscii({"FFFFFF", "FFFFFF", "FFFFFF", "F00FFF"}));
    // Each case gives the arguments after "check", the exit status they must give, and lines that
    // must each appear in the output.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> lines;
    };
    // The default limits give a warning. Raising the limit to the count found, or choosing a mode
    // that avoids the run, brings it to none: tuck passes with --tuck-rows 5 or --one-direction,
    // and the floats pass with --floats 6 or as weaving. Warnings make the exit status a refusal,
    // and none make it OK.
    const Case cases[] = {
        {{column, "--technique", "tuck", "--needles", "L2-R2"},
         cli::kExitRefused,
         {"row 5, needle R1, tuck-rows: Een naald tuckt 5 toeren achter elkaar; meer dan 4 houdt de steek "
          "niet.",
          ": 1 warning for tuck (tuck kc1 reversed both plain=2)"}},
        {{column, "--technique", "tuck", "--needles", "L2-R2", "--tuck-rows", "5"},
         cli::kExitOk,
         {": 0 warnings for tuck"}},
        {{column, "--technique", "tuck", "--needles", "L2-R2", "--one-direction"},
         cli::kExitOk,
         {": 0 warnings"}},
        {{column, "--technique", "slip", "--needles", "L2-R2"},
         cli::kExitRefused,
         {"row 5, needle R1, slip-rows: "}},
        {{column, "--technique", "slip", "--needles", "L2-R2", "--as-drawn", "--kc2"},
         cli::kExitRefused,
         {"row 5, needle L2, slip-rows: Een naald slipt 6 toeren", "(slip kc2 both plain=2)"}},
        {{floats, "--needles", "L4-R4"},
         cli::kExitRefused,
         {"row 1, needle L3, float: Een draad ligt achter 6 steken"}},
        {{floats, "--needles", "L4-R4", "--floats", "6"}, cli::kExitOk, {": 0 warnings for fairisle"}},
        {{floats, "--needles", "L4-R4", "--technique", "weaving"},
         cli::kExitOk,
         {": 0 warnings for weaving"}},
        {{lace, "--needles", "L3-R3", "--technique", "lace"},
         cli::kExitRefused,
         {"row 1, needle R1, lace-adjacent: "}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"check"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = run(args);
        // The last argument labels a failing case, since several cases share one file.
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.out << r.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    }
}

TEST_F(CliCheck, PreviewDrawsEachTechniqueAndLeavesThePatternAsItWas) {
    // The file's bytes are kept before any preview, so the end of the test can show that no
    // preview rewrote it.
    const std::string file = pattern("l.bpt", PatternGrid::fromAscii({"FFFFFF", "FFFFFF", "FF0FFF"}));
    const QByteArray before = bytesOf(file);
    struct Case {
        const char* technique;
        int rows;        // knitted rows of one repeat
        bool seeThrough; // at three pixels a row only a hole shows through
        const char* warnings;
    };
    // Lace knits the repeat in two rows instead of three, and it is the only technique here that
    // shows a hole and gives a warning.
    const Case cases[] = {
        {"fairisle", 3, false, "warnings: 0"}, {"tuck", 3, false, "warnings: 0"},
        {"slip", 3, false, "warnings: 0"},     {"threadlace", 3, false, "warnings: 0"},
        {"lace", 2, true, "warnings: 1"},      {"weaving", 3, false, "warnings: 0"},
    };
    for (const Case& c : cases) {
        const CliRun r = run({"preview", file, path("p.png"), "--needles", "L3-R3", "--repeats", "1",
                              "--technique", c.technique});
        ASSERT_EQ(r.status, cli::kExitOk) << c.technique << ": " << r.err;
        EXPECT_NE(r.out.find(std::string("technique: ") + c.technique), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.warnings), std::string::npos) << c.technique << ": " << r.out;
        const QImage image(QString::fromStdString(path("p.png")), "PNG");
        ASSERT_FALSE(image.isNull());
        // Three pixels for each knitted row plus the needle ruler. For lace this is 3 x 2 +
        // kNeedleRulerHeight; for every other technique here it is 3 x 3 + kNeedleRulerHeight.
        EXPECT_EQ(image.height(), 3 * c.rows + knit::kNeedleRulerHeight) << c.technique;
        bool seeThrough = false;
        // The scan covers only the knitted rows and starts right of the row ruler, so no ruler
        // pixel can pass for a see-through pixel.
        for (int y = 0; y < 3 * c.rows; ++y)
            for (int x = knit::kRowRulerWidth; x < image.width(); ++x)
                seeThrough = seeThrough || image.pixel(x, y) == knit::kSeeThroughPixel;
        EXPECT_EQ(seeThrough, c.seeThrough) << c.technique;
    }
    // All six previews, including lace with its warning, leave the pattern file byte for byte as
    // it was.
    EXPECT_EQ(bytesOf(file), before);

    // Larger stitches for a swatch: 12 pixels a row.
    const CliRun r = run({"preview", file, path("s.png"), "--needles", "L3-R3", "--repeats", "1",
                          "--technique", "tuck", "--row-height", "12"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_EQ(QImage(QString::fromStdString(path("s.png")), "PNG").height(),
              12 * 3 + knit::kNeedleRulerHeight);
}

TEST_F(CliCheck, UsageErrors) {
    const std::string file = pattern("p.bpt", PatternGrid::fromAscii({"0F", "F0"}));
    // An unknown technique, a pair of flags that exclude each other, a value that is not a number
    // or is out of range, and a reversed needle range are usage errors. A missing file is a
    // refusal.
    expectRefusals({
        {{"check", file, "--technique", "knitting"}, cli::kExitUsage, "--technique"},
        {{"check", file, "--kc1", "--kc2"}, cli::kExitUsage, "exclude each other"},
        {{"check", file, "--reversed", "--as-drawn"}, cli::kExitUsage, "exclude each other"},
        {{"check", file, "--plain-rows", "0"}, cli::kExitUsage, "--plain-rows"},
        {{"check", file, "--tuck-rows", "x"}, cli::kExitUsage, "--tuck-rows"},
        {{"check", file, "--needles", "R1-L1"}, cli::kExitUsage, "range of needles"},
        {{"check", path("nix.bpt")}, cli::kExitRefused, "kan niet gelezen worden"},
        {{"preview", file, path("a.png"), "--technique", "knitting"}, cli::kExitUsage, "--technique"},
        {{"preview", file, path("a.png"), "--row-height", "33"}, cli::kExitUsage, "--row-height"},
    });
    // --help alone succeeds without a pattern file.
    EXPECT_EQ(run({"check", "--help"}).status, cli::kExitOk);
}

} // namespace
} // namespace lorvan::test
