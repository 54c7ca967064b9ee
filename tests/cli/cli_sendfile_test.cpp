// The send-file commands of lorvan-cli, run in-process on files in a
// temporary directory: exit statuses, the refusal texts on standard error,
// and send files that are written only when a command succeeds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "cli/cli.h"
#include "cli_fixture.h"
#include "core/sendfile/sendfile_testing.h"
#include "platform/qt_files.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

class CliSendFile : public CliFixture {
  protected:
    // Saves the ASCII rows as a picture file in the temporary directory and returns its path,
    // ready to be passed as a command argument. A failed save is reported with the saver's error
    // text but does not stop the test.
    std::string picture(const std::string& name, const std::vector<std::string>& rows) {
        QtPictureFiles files;
        std::string error;
        EXPECT_TRUE(files.save(path(name), PatternGrid::fromAscii(rows), error)) << error;
        return path(name);
    }

    // Returns the picture read back as ASCII rows. An unreadable file gives the single row
    // "<unreadable>", so the comparison fails with a readable difference instead of touching an
    // empty result.
    std::vector<std::string> readPicture(const std::string& name) {
        QtPictureFiles files;
        const auto grid = files.load(path(name));
        return grid ? grid->toAscii() : std::vector<std::string>{"<unreadable>"};
    }

    // Raw file contents, used to check that a refused command left the send file byte for byte as
    // it was. A file that cannot be opened gives an empty array.
    QByteArray bytes(const std::string& name) {
        QFile f(QString::fromStdString(path(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs "new" and expects success. The default name "a.bvb" is the one the tests later read
    // back with bytes("a.bvb").
    std::string newSendFile(const std::string& name = "a.bvb") {
        EXPECT_EQ(run({"new", path(name)}).status, cli::kExitOk);
        return path(name);
    }
};

TEST_F(CliSendFile, NewWritesAnEmptyImageAndKeepsAnExistingFile) {
    const std::string file = newSendFile();
    const QByteArray data = bytes("a.bvb");
    // A fresh send file is exactly 32768 bytes, the length that AFileOfTheWrongLengthIsNoSendFile
    // shows one byte less is refused for.
    ASSERT_EQ(data.size(), 32768);
    MemImage empty;
    makeEmptyImage(empty);
    // The bytes must equal the image that makeEmptyImage builds in memory.
    EXPECT_EQ(data, QByteArray(reinterpret_cast<const char*>(empty.bytes().data()), 32768));

    // Overwrites the file with three bytes, so a refused "new" can be seen to leave it untouched.
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    const CliRun again = run({"new", file});
    EXPECT_EQ(again.status, cli::kExitRefused);
    EXPECT_EQ(bytes("a.bvb"), QByteArray("old"));
    // With --force, "new" replaces the existing file, and its length returns to 32768.
    EXPECT_EQ(run({"new", file, "--force"}).status, cli::kExitOk);
    EXPECT_EQ(bytes("a.bvb").size(), 32768);
}

TEST_F(CliSendFile, AddListAndExtractEachKindOfPattern) {
    const std::string file = newSendFile();
    // White covers most stitches, so it is the background without saying so.
    const std::vector<std::string> two = {"0FFF", "F00F", "0FF0", "FF0F"};
    // These rows carry two contrast digits besides F. That is why it is added below with an
    // explicit white background, and why extraction needs a --yarn for each contrast yarn.
    const std::vector<std::string> changer = {"F1FF", "11FF", "FF4F", "4FFF"};
    const std::vector<std::string> passes = {"41F1", "41F1", "F14F", "F14F"};
    // Without --background the add succeeds here and takes 901, the first number in an empty file.
    EXPECT_EQ(run({"add", file, picture("two.bpt", two)}).out,
              "added pattern 901 (4 stitches, 4 rows, two colours)\n");
    EXPECT_EQ(run({"add", file, picture("changer.bpt", changer), "--background", "white"}).status,
              cli::kExitOk);
    // This picture is refused without --multicolour (see MultiWithoutOption), and with it is
    // placed as colour passes.
    const CliRun multi =
        run({"add", file, picture("passes.bpt", passes), "--multicolour", "--background", "white"});
    EXPECT_EQ(multi.status, cli::kExitOk) << multi.err;

    const CliRun list = run({"list", file});
    EXPECT_EQ(list.status, cli::kExitOk);
    // The columns are number, stitches, rows and kind. The four picture rows of 903 are stored as
    // 12 rows, three per picture row.
    EXPECT_EQ(list.out, " 901       4       4  two colours\n"
                        " 902       4       4  colour changer\n"
                        " 903       4      12  colour passes\n");

    // Extraction always needs the background. A two-colour pattern takes its contrast as --colour,
    // and 15 and "white" are used interchangeably for the background.
    EXPECT_EQ(run({"extract", file, "901", path("o1.bpt"), "--background", "15", "--colour", "black"}).status,
              cli::kExitOk);
    EXPECT_EQ(readPicture("o1.bpt"), two);
    // A colour changer takes one --yarn DIGIT=COLOUR per contrast yarn. Giving too few or
    // duplicate colours is a usage error (see ReplaceInPlaceAndYarnsThatNeedColours).
    EXPECT_EQ(run({"extract", file, "902", path("o2.bpt"), "--background", "white", "--yarn", "2=red",
                   "--yarn", "3=blue"})
                  .status,
              cli::kExitOk);
    EXPECT_EQ(readPicture("o2.bpt"), changer);
    // --merge folds each group of three stored pass rows back into one picture row, so 12 rows
    // become the original 4.
    const CliRun merged = run({"extract", file, "903", path("o3.bpt"), "--background", "black", "--yarn",
                               "1=white", "--yarn", "2=blue", "--yarn", "3=red", "--merge"});
    EXPECT_EQ(merged.status, cli::kExitOk) << merged.err;
    EXPECT_EQ(readPicture("o3.bpt"), passes);
    // Without --merge the passes come out as they are stored, one per row.
    EXPECT_EQ(run({"extract", file, "903", path("o4.bpt"), "--background", "black", "--yarn", "1=white",
                   "--yarn", "2=blue", "--yarn", "3=red"})
                  .status,
              cli::kExitOk);
    // Without --merge the passes come out as stored: 4 picture rows × 3 = 12 rows.
    EXPECT_EQ(readPicture("o4.bpt").size(), 12u);

    const CliRun memo = run({"memo", file, "902"});
    // Rows are listed from the top, row 4, down to row 1. In the expected output, rows 3 and 1
    // show yarn numbers 3 and 2, and rows 4 and 2 show "-".
    EXPECT_EQ(memo.out, " row  memo\n   4     -\n   3     3\n   2     -\n   1     2\n");
}

TEST_F(CliSendFile, RefusalsPrintTheProgramsTextsAndLeaveTheFileAlone) {
    const std::string file = newSendFile();
    // Places a 2 x 2 pattern as 901, so the --replace cases have a target and the extract cases
    // have a pattern.
    ASSERT_EQ(run({"add", file, picture("p.bpt", {"0F", "F0"})}).status, cli::kExitOk);
    // Snapshot compared after every case below.
    const QByteArray before = bytes("a.bvb");
    // An empty err means the refusal text is not compared. Usage errors are only checked by
    // status.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"OddRows",
         {"add", file, picture("odd.bpt", {"0F", "F0", "0F"})},
         cli::kExitRefused,
         "aantal toeren is oneven!\n"},
        {"EvenRow",
         {"add", file, picture("even.bpt", {"F2F", "F1F", "4FF", "4FF"}), "--background", "15"},
         cli::kExitRefused,
         "Even Toer 4 heeft niet dezelfde\nkleur als oneven toer 3.\n"},
        {"MultiWithoutOption",
         {"add", file, picture("m.bpt", {"F14F", "F14F"})},
         cli::kExitRefused,
         std::string(texts::kAskMultiColour) + "\n(add --multicolour to place it as colour passes)\n"},
        {"ReplaceOtherSize",
         {"add", file, picture("big.bpt", {"0FF", "F00"}), "--replace", "901"},
         cli::kExitRefused,
         "lorvan-cli: pattern 901 is 2 x 2; a pattern of 3 x 2 cannot replace it\n"},
        {"ReplaceMissing",
         {"add", file, picture("q.bpt", {"0F", "F0"}), "--replace", "950"},
         cli::kExitRefused,
         "lorvan-cli: " + file + " holds no pattern 950\n"},
        {"NotAPicture", {"add", file, file}, cli::kExitRefused, file + " is geen patroonbestand\n"},
        {"PatternFileMissing",
         {"add", file, path("weg.bpt")},
         cli::kExitRefused,
         path("weg.bpt") + " kan niet gelezen worden\nNo such file or directory\n"},
        {"ExtractNeedsBackground", {"extract", file, "901", path("x.bpt")}, cli::kExitUsage, ""},
        {"ColourIsBackground",
         {"extract", file, "901", path("x.bpt"), "--background", "0", "--colour", "black"},
         cli::kExitUsage,
         ""},
        {"BadColour", {"add", file, path("p.bpt"), "--background", "purple"}, cli::kExitUsage, ""},
        {"UnknownOption", {"list", file, "--all"}, cli::kExitUsage, ""},
        {"MissingFile", {"list"}, cli::kExitUsage, ""},
    };
    // All cases run against the same file in turn, so a case that wrongly wrote to it would also
    // show up in the check after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (!c.err.empty()) {
            EXPECT_EQ(r.err, c.err);
        }
        // Whatever the status, the send file must still equal the snapshot taken before the first
        // case.
        EXPECT_EQ(bytes("a.bvb"), before);
    }
    // Both extract cases that name x.bpt were refused, so neither may leave an output picture
    // behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("x.bpt"))));
}

TEST_F(CliSendFile, ReplaceInPlaceAndYarnsThatNeedColours) {
    const std::string file = newSendFile();
    // This colour changer is added without --background; the default main yarn is found as the
    // test below describes.
    ASSERT_EQ(run({"add", file, picture("c.bpt", {"F1FF", "11FF", "FF4F", "4FFF"})}).status, cli::kExitOk);
    // Same 4 x 4 size with the two contrast digits swapped, so the replace is accepted and 901
    // keeps its number.
    const CliRun replaced =
        run({"add", file, picture("d.bpt", {"F4FF", "44FF", "FF1F", "1FFF"}), "--replace", "901"});
    EXPECT_EQ(replaced.status, cli::kExitOk) << replaced.err;
    EXPECT_EQ(replaced.out, "replaced pattern 901 (4 stitches, 4 rows, colour changer)\n");
    EXPECT_EQ(run({"list", file}).out, " 901       4       4  colour changer\n");

    // Only yarn 2 gets a colour, so the usage error must name yarn 3.
    const CliRun missing =
        run({"extract", file, "901", path("y.bpt"), "--background", "15", "--yarn", "2=red"});
    EXPECT_EQ(missing.status, cli::kExitUsage);
    EXPECT_NE(missing.err.find("yarn 3 needs a colour"), std::string::npos) << missing.err;
    // Both yarns given red: refused with the program's colour-in-use text.
    const CliRun same = run(
        {"extract", file, "901", path("y.bpt"), "--background", "15", "--yarn", "2=red", "--yarn", "3=red"});
    EXPECT_EQ(same.status, cli::kExitUsage);
    EXPECT_NE(same.err.find(texts::kColourInUse), std::string::npos);
}

// Without --background the main yarn is the commonest colour with which the
// pattern passes the checks: here white covers most stitches, but on white
// the bottom rows carry two contrast colours that differ between the rows.
TEST_F(CliSendFile, TheDefaultMainYarnIsOneThePatternPassesWith) {
    const std::string file = newSendFile();
    const std::vector<std::string> rows = {"FFFF", "FFFF", "0440", "0044"};
    // With white as the main yarn the bottom rows have two differing contrast colours, so the add
    // is refused.
    const CliRun onWhite = run({"add", file, picture("w.bpt", rows), "--background", "white"});
    EXPECT_EQ(onWhite.status, cli::kExitRefused);
    // The same picture without --background succeeds because another colour is chosen as the main
    // yarn.
    const CliRun added = run({"add", file, picture("w.bpt", rows)});
    EXPECT_EQ(added.status, cli::kExitOk) << added.err;
    EXPECT_EQ(added.out, "added pattern 901 (4 stitches, 4 rows, colour changer)\n");
    // The round trip with black as background and white as yarn 3 gives the rows back, so white
    // was stored as a contrast yarn.
    EXPECT_EQ(run({"extract", file, "901", path("o.bpt"), "--background", "black", "--yarn", "2=red",
                   "--yarn", "3=white"})
                  .status,
              cli::kExitOk);
    EXPECT_EQ(readPicture("o.bpt"), rows);
}

// A pattern that fits but leaves a KH-930's memory so full that the machine
// may hang (one 140 x 96 pattern) is refused without --force, and placed
// with it.
TEST_F(CliSendFile, AddRefusesToFillA930NearlyFullWithoutForce) {
    // A send file for the 930 machine, on which one 140 x 96 pattern nearly fills memory.
    ASSERT_EQ(run({"new", path("k.bvb"), "--machine", "930"}).status, cli::kExitOk);
    // All colour 15, with one colour-0 stitch per row at column (y*7)%140. For example, y=21 puts
    // it at column 7, and y=20 wraps to column 0.
    PatternGrid large(140, 96, PaletteColor(15));
    for (int y = 0; y < 96; ++y)
        large.set((y * 7) % 140, y, PaletteColor(0));
    QtPictureFiles files;
    std::string error;
    ASSERT_TRUE(files.save(path("groot.bpt"), large, error)) << error;
    const QByteArray before = bytes("k.bvb");
    const CliRun refused = run({"add", path("k.bvb"), path("groot.bpt")});
    EXPECT_EQ(refused.status, cli::kExitRefused);
    // The refusal is the program's nearly-full question passed through terminalText, plus a hint
    // naming --force.
    EXPECT_EQ(refused.err,
              cli::terminalText(texts::kAskNearlyFull) + "\n(add --force to place it all the same)\n");
    EXPECT_EQ(bytes("k.bvb"), before);
    // --force places the same pattern, which takes 901 because the refused add wrote nothing.
    const CliRun forced = run({"add", path("k.bvb"), path("groot.bpt"), "--force"});
    EXPECT_EQ(forced.status, cli::kExitOk) << forced.err;
    EXPECT_EQ(forced.out, "added pattern 901 (140 stitches, 96 rows, two colours)\n");
}

// A picture whose colours are near the palette's but none of them (saved
// with smoothing, or a photo) has no main yarn: the refusal points to the
// import, which makes a pattern of it.
TEST_F(CliSendFile, AddOfAPictureOutsideThePalettePointsToImport) {
    const std::string file = newSendFile();
    // Near-white and near-black RGB values, neither of them one of the 16 palette colours.
    PatternGrid near(4, 4, makeRgb(250, 250, 248));
    near.set(1, 1, makeRgb(6, 4, 5));
    near.set(2, 2, makeRgb(6, 4, 5));
    QtPictureFiles files;
    std::string error;
    ASSERT_TRUE(files.save(path("foto.bmp"), near, error)) << error;
    const CliRun r = run({"add", file, path("foto.bmp")});
    EXPECT_EQ(r.status, cli::kExitRefused);
    EXPECT_EQ(r.err, cli::terminalText(texts::kNoBackground) + "\n(" + path("foto.bmp") +
                         " has colours that are not the program's 16 yarn colours; lorvan-cli import makes a "
                         "pattern of it that can be placed)\n");
    // The import's pattern is placed.
    ASSERT_EQ(run({"import", path("foto.bmp"), path("foto.bpt"), "--width", "4"}).status, cli::kExitOk);
    EXPECT_EQ(run({"add", file, path("foto.bpt")}).status, cli::kExitOk);
}

TEST_F(CliSendFile, AFileOfTheWrongLengthIsNoSendFile) {
    QFile f(QString::fromStdString(path("short.bvb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 32767 zero bytes, one short of a send file, so "list" refuses it as invalid rather than
    // reporting a usage error.
    f.write(QByteArray(32767, '\0'));
    f.close();
    const CliRun r = run({"list", path("short.bvb")});
    EXPECT_EQ(r.status, cli::kExitRefused);
    EXPECT_EQ(r.err, path("short.bvb") + " is geen geldig verzendbestand\n");
}

// Removing a pattern: the others read back as they were stored, the freed
// number is the next one "add" takes, and a refusal leaves the file alone.
TEST_F(CliSendFile, RemoveFreesTheNumberAndKeepsTheOthers) {
    const std::string file = newSendFile();
    const std::vector<std::string> two = {"0FFF", "F00F", "0FF0", "FF0F"};
    const std::vector<std::string> changer = {"F1FF", "11FF", "FF4F", "4FFF"};
    const std::vector<std::string> wide = {"0FF00FF00F", "F00FF00FF0"};
    // The adds number in order: 901 two, 902 wide, 903 changer.
    ASSERT_EQ(run({"add", file, picture("two.bpt", two)}).status, cli::kExitOk);
    ASSERT_EQ(run({"add", file, picture("wide.bpt", wide)}).status, cli::kExitOk);
    ASSERT_EQ(run({"add", file, picture("changer.bpt", changer), "--background", "white"}).status,
              cli::kExitOk);

    // The success text also names 902 as the next number "add" will take.
    const CliRun removed = run({"remove", file, "902"});
    ASSERT_EQ(removed.status, cli::kExitOk) << removed.err;
    EXPECT_EQ(removed.out, "pattern 902 removed from " + file + "; the next new pattern gets 902\n");
    // 903 keeps its number, and the gap at 902 stays.
    EXPECT_EQ(run({"list", file}).out, " 901       4       4  two colours\n"
                                       " 903       4       4  colour changer\n");
    // Both remaining patterns extract unchanged, so removing 902 did not shift or damage their
    // stored data.
    ASSERT_EQ(run({"extract", file, "901", path("o1.bpt"), "--background", "15", "--colour", "black"}).status,
              cli::kExitOk);
    EXPECT_EQ(readPicture("o1.bpt"), two);
    ASSERT_EQ(run({"extract", file, "903", path("o3.bpt"), "--background", "white", "--yarn", "2=red",
                   "--yarn", "3=blue"})
                  .status,
              cli::kExitOk);
    EXPECT_EQ(readPicture("o3.bpt"), changer);

    // The re-added pattern takes the freed 902, not 904.
    EXPECT_EQ(run({"add", file, picture("wide.bpt", wide)}).out,
              "added pattern 902 (10 stitches, 2 rows, two colours)\n");

    const QByteArray before = bytes("a.bvb");
    const CliRun missing = run({"remove", file, "905"});
    EXPECT_EQ(missing.status, cli::kExitRefused);
    EXPECT_NE(missing.err.find("holds no pattern 905"), std::string::npos) << missing.err;
    // A missing number and a non-numeric number are usage errors; an absent pattern is a refusal.
    EXPECT_EQ(run({"remove", file}).status, cli::kExitUsage);
    EXPECT_EQ(run({"remove", file, "negen"}).status, cli::kExitUsage);
    EXPECT_EQ(bytes("a.bvb"), before) << "a refusal leaves the file alone";
}

TEST_F(CliSendFile, HelpDocumentsEveryCommand) {
    const CliRun r = run({"--help"});
    EXPECT_EQ(r.status, cli::kExitOk);
    // Each text must appear somewhere in the general help: one entry per command and some option
    // and colour names.
    for (const char* c :
         {"new FILE.BVB", "list FILE.BVB", "add FILE.BVB PATTERN.BPT", "extract FILE.BVB NUMBER",
          "memo FILE.BVB NUMBER", "--multicolour", "--yarn DIGIT=COLOUR", "lightmagenta"})
        EXPECT_NE(r.out.find(c), std::string::npos) << c;
    // Help after a command name also exits successfully.
    EXPECT_EQ(run({"add", "--help"}).status, cli::kExitOk);
}

} // namespace
} // namespace lorvan::test
