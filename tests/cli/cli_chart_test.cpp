// The chart command of lorvan-cli, run in-process: the same chart as the
// program prints, written whole into a PDF file, and its usage errors.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "pattern/texts.h"
#include "platform/qt_files.h"
#include "print/texts.h"
#include "support/qt/pdf_render.h"

namespace lorvan::test {
namespace {

// The fixture for the chart command: it writes pattern files into the test directory and checks
// the header of a written PDF.
class CliChart : public CliFixture {
  protected:
    // Saves the grid as a picture file in the test directory and returns its path. A failed save
    // is reported, but the path is still returned, so the run that follows fails with its own
    // error.
    std::string pattern(const std::string& name, const PatternGrid& grid) {
        QtPictureFiles files;
        std::string error;
        EXPECT_TRUE(files.save(path(name), grid, error)) << error;
        return path(name);
    }
    bool isPdf(const std::string& name) {
        QFile f(QString::fromStdString(path(name)));
        // A file counts as a PDF when it opens and its first five bytes are the PDF header. A
        // missing file gives false.
        return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
    }
};

TEST_F(CliChart, EightSheetsForTheLargestPattern) {
    // A 200 by 400 grid in palette colour 15. The command must both report eight sheets and write
    // them.
    const std::string bpt = pattern("groot.bpt", PatternGrid(200, 400, PaletteColor(15)));
    const CliRun r = run({"chart", bpt, path("groot.pdf"), "--text", "Voor Anna"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_NE(r.out.find("8 sheets"), std::string::npos) << r.out;
    EXPECT_TRUE(isPdf("groot.pdf"));
    // Page counts are checked only where the renderer is installed, at 20 dpi to keep rendering
    // cheap.
    if (pdfRendererAvailable()) {
        EXPECT_EQ(renderPdf(QString::fromStdString(path("groot.pdf")), 20).size(), 8u);
    }
}

TEST_F(CliChart, ToScaleAndLetterPages) {
    const std::string bpt = pattern("klein.bpt", PatternGrid::fromAscii({"0F0F", "F0F0"}));
    const CliRun r = run({"chart", bpt, path("klein.pdf"), "--to-scale", "--gauge", "28/40", "--page",
                          "letter", "--hatched", "--no-grid"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // R = 40 / 28: the box is a fifth of an inch high and Int(R x 120) wide.
    EXPECT_NE(r.out.find("boxes 171 x 120 pixels at 600 dpi"), std::string::npos) << r.out;
    if (pdfRendererAvailable()) {
        const auto pages = renderPdf(QString::fromStdString(path("klein.pdf")), 100);
        ASSERT_EQ(pages.size(), 1u);
        // At 100 dpi a letter page, 8.5 inches wide, renders 850 pixels wide; an A4 page would
        // render narrower, so this tells the two apart.
        EXPECT_EQ(pages[0].width(), 850) << "8.5 inches";
    }
}

// Row and stitch numbers and the yarn key are drawn only when asked for: the
// chart without them stays as it was. The date line at the top changes from
// run to run, so the pages are compared below the text block.
TEST_F(CliChart, NumbersAndKeyOnlyWhenAskedFor) {
    if (!pdfRendererAvailable()) GTEST_SKIP() << "pdftoppm is not installed";
    const std::string bpt =
        pattern("n.bpt", PatternGrid::fromAscii({"0FF0F0FF0F", "F00F0F00F0", "0F0F0F0F0F", "FFFF0000FF",
                                                 "0F0F0F0F0F", "F0F0F0F0F0"}));
    constexpr int kDpi = 50;
    // Runs the chart with the shared arguments plus extra, renders it at 50 dpi and returns the
    // part below the text block. A null image stands for a failed render.
    auto page = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> args{"chart", bpt, path(name), "--text", "Voor Anna"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, cli::kExitOk) << r.err;
        const auto pages = renderPdf(QString::fromStdString(path(name)), kDpi);
        EXPECT_EQ(pages.size(), 1u) << name;
        if (pages.empty()) return QImage();
        // Below the text block: from two and a half inches down.
        const int top = kDpi * 5 / 2;
        return pages[0].copy(0, top, pages[0].width(), pages[0].height() - top);
    };
    const QImage plain = page("plain.pdf", {});
    ASSERT_FALSE(plain.isNull());
    // Drawing the plain chart twice shows that the crop leaves out everything that changes from
    // run to run, so the differences below come from the options alone.
    EXPECT_EQ(page("plain2.pdf", {}), plain) << "the plain chart is drawn the same every time";
    EXPECT_NE(page("numbers.pdf", {"--numbers"}), plain);
    EXPECT_NE(page("key.pdf", {"--key"}), plain);
    EXPECT_NE(page("both.pdf", {"--numbers", "--key", "--background", "15"}), plain);
}

TEST_F(CliChart, RefusalsAndUsageErrors) {
    const std::string bpt = pattern("p.bpt", PatternGrid::fromAscii({"0F", "F0"}));
    const std::string text = path("tekst.bpt");
    {
        QFile f(QString::fromStdString(text));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geen patroon");
    }
    // Each entry gives the arguments, the exit status they must give and a message expected from
    // the command. Malformed options are usage errors; an unreadable or unsuitable file, a colour
    // that does not fit and an unwritable path are refusals.
    expectRefusals({
        {{"chart", bpt, path("a.pdf"), "--to-scale"}, cli::kExitUsage, "--to-scale and --gauge go together"},
        {{"chart", bpt, path("a.pdf"), "--gauge", "28/40"}, cli::kExitUsage, "go together"},
        {{"chart", bpt, path("a.pdf"), "--to-scale", "--gauge", "28"}, cli::kExitUsage, "STITCHES/ROWS"},
        {{"chart", bpt, path("a.pdf"), "--to-scale", "--gauge", "0/40"}, cli::kExitUsage, "above 0"},
        {{"chart", bpt, path("a.pdf"), "--page", "a3"}, cli::kExitUsage, "not a4 or letter"},
        {{"chart", bpt}, cli::kExitUsage, "missing arguments"},
        {{"chart", bpt, path("a.pdf"), "--background", "red"}, cli::kExitRefused, "Gekozen kleur zit niet"},
        {{"chart", path("nix.bpt"), path("a.pdf")},
         cli::kExitRefused,
         path("nix.bpt") + " kan niet gelezen worden\nNo such file or directory\n"},
        {{"chart", text, path("a.pdf")}, cli::kExitRefused, text + texts::kNotAPatternFile},
        {{"chart", bpt, path("no/such/dir/a.pdf")}, cli::kExitRefused, texts::kPdfNotWritten},
    });
    // Every refusal above aims at a.pdf, so its absence shows that none of them left a partial
    // chart behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("a.pdf")))) << "no chart after a refusal";
    // --help succeeds even though no files are given.
    EXPECT_EQ(run({"chart", "--help"}).status, cli::kExitOk);
}

} // namespace
} // namespace lorvan::test
