// Taking patterns out of the image: the pattern chooser's lines, the
// colour questions in their order, memo faults, colour passes and their
// merging, and damaged entries that must be refused rather than read.
#include <gtest/gtest.h>

#include <cctype>

#include "app/texts.h"
#include "core/sendfile/sendfile_testing.h"
#include "pattern/texts.h"
#include "sendfile/decoder.h"
#include "sendfile/pattern_check.h"
#include "sendfile/patterns_list.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

// The palette index of each colour is the digit used for it in the ASCII pictures: 15 is F, 14 is
// E, and the rest are their own digits.
const Rgb kWhite = PaletteColor(15);
const Rgb kBlack = PaletteColor(0);
const Rgb kRed = PaletteColor(4);
const Rgb kBlue = PaletteColor(1);
const Rgb kGreen = PaletteColor(2);
const Rgb kYellow = PaletteColor(14);

// Loads grid and places it into the image as a new pattern. With multi set, the multi-colour
// question is answered OK; a slot number above 0 proves the placement happened.
void placeNew(Harness& h, const PatternGrid& grid, bool multi = false) {
    h.loadPattern(grid);
    if (multi)
        h.prompter.expect({Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle},
                          Answer::Ok);
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();
    ASSERT_GT(h.g.pattern.SourcePatNo(), 0);
}

// Takes slot `slot` out with the background `back`; the caller scripts the
// rest of the questions.
void chooseSlot(Harness& h, int slot, Rgb back) {
    // The false marks the patterns dialog as not cancelled; the cancel test sends true instead.
    h.dialogs.patternsResults.push_back({false, slot});
    h.answerPalet({back});
}

// Each number ends under the last letter of its heading's word.
TEST(PatternsList, OneLinePerStoredPatternUnderItsHeadings) {
    // Zero-initialised, so every slot not set here stays empty. Entries are number, stitches,
    // rows.
    PatDirectoryT dir{};
    dir[0] = {901, 24, 60};
    dir[1] = {902, 200, 400};
    dir[3] = {904, 5, 2}; // a damaged directory may leave a gap
    const PatternsRequest r = makePatternsRequest(dir);
    // Only the three filled slots give lines; the empty slot 2 is skipped.
    ASSERT_EQ(r.count, 3);
    EXPECT_EQ(r.lines[0], "    901          24          60");
    EXPECT_EQ(r.lines[1], "    902         200         400");
    EXPECT_EQ(r.lines[2], "    904           5           2");
    EXPECT_EQ(r.slots[2], 3) << "the line names its slot, not its position";
    EXPECT_EQ(r.rows[1], 400);
    const std::string heading = texts::kPatternsHeading;
    // For each heading word, the column where the word ends must hold the last digit of every
    // line, followed by a space or by the end of the line, so numbers are right-aligned under
    // their words.
    for (const char* word : {"Patroon", "Steken", "Toeren"}) {
        const std::size_t end = heading.find(word) + std::string(word).size();
        for (int i = 0; i < r.count; ++i) {
            const std::string& l = r.lines[static_cast<std::size_t>(i)];
            ASSERT_GE(l.size(), end);
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(l[end - 1])) &&
                        (l.size() == end || l[end] == ' '))
                << "\"" << l << "\" under " << word;
        }
    }
    // A heading of other words (another language) sets other columns.
    EXPECT_EQ(patternsLineUnder({901, 24, 60}, "Pattern  Stitches  Rows"), "    901        24    60");
}

TEST(FromSendFile, TwoColourPatternComesBackAndReplacesItselfByteForByte) {
    Harness h;
    // Scatters black stitches wherever (x*7 + y*3) % 5 is 0, so the block is not uniform.
    PatternGrid grid(24, 60, kWhite);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 24; ++x)
            if ((x * 7 + y * 3) % 5 == 0) grid.set(x, y, kBlack);
    placeNew(h, grid);
    // Copy of the image after placing, compared with the image once the pattern has gone back
    // unchanged.
    const MemImage placed = h.image();

    // The 3x3 grid and the black drawing colour are set so the test can see that taking the
    // pattern out replaces both.
    h.g.pattern.replace(PatternGrid(3, 3, kWhite), h.g.pattern.name(),
                        lorvan::OpenPattern::Changed::AsBefore);
    h.g.pattern.DrawColor = kBlack;
    h.dialogs.paletRequests.clear();
    // Yellow as the background, then red as the drawing colour: white stitches come back yellow
    // and black ones red.
    chooseSlot(h, 0, kYellow);
    h.answerPalet({kRed});
    h.stored.IDM_Pat_FromVB_Click();
    h.prompter.verifyDone();

    ASSERT_EQ(h.dialogs.patternsRequests.size(), 1u);
    EXPECT_EQ(h.dialogs.patternsRequests[0].lines[0], "    901          24          60");
    // The background first; two colours have no memo yarns: the drawing colour.
    EXPECT_EQ(h.paletCaptions(),
              (std::vector<std::string>{texts::kChooseBackground, texts::kChooseDrawColour}));
    EXPECT_EQ(h.g.pattern.EditBak(), h.g.pattern.Pattern()) << "the undo copy holds the pattern taken out";
    EXPECT_GT(h.g.view.CellWidth, 0) << "the edit view is laid out for it";
    PatternGrid expected = grid;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 24; ++x)
            expected.set(x, y, grid.at(x, y) == kBlack ? kRed : kYellow);
    EXPECT_EQ(h.g.pattern.Pattern().toAscii(), expected.toAscii());
    const auto& p = h.g.pattern;
    EXPECT_EQ(p.PatWidth(), 24);
    EXPECT_EQ(p.PatHeight(), 60);
    EXPECT_EQ(p.PatTitle(), "Patroon 901");
    EXPECT_EQ(p.label(), "Patroon 901 ( 24 x 60)");
    EXPECT_EQ(p.PatFileName(), "");
    EXPECT_TRUE(p.PatLoaded());
    EXPECT_EQ(p.SourcePatNo(), 901);
    EXPECT_EQ(p.DrawColor, kRed);
    EXPECT_EQ(p.PaletteChoice, kRed);
    // Memo base of slot 0, whose memo lies at the top of the data area.
    EXPECT_EQ(h.g.sendFile.MemoBase, 32479);
    // The slot index, not the pattern number 901.
    EXPECT_EQ(h.g.sendFile.ChosenPatNo, 0) << "the slot";
    EXPECT_FALSE(h.g.sendFile.MultiColourRows);

    // Unchanged, it goes back in place of itself and rewrites the same bytes.
    h.prompter.expectYesNo(std::string("Patroon 901") + texts::kAskReplaceSuffix, Answer::Yes, Answer::Yes);
    h.stored.IDM_PAT_ToVB_Click();
    EXPECT_TRUE(sameImage(placed, h.image()));
}

TEST(FromSendFile, ColourChangerAsksEachYarnInOrderAndColoursItsRows) {
    Harness h;
    // Rows 1-2 red (yarn 2), rows 3-4 blue (yarn 3), rows 5-6 without
    // contrast (they repeat the yarn of the pair below).
    placeNew(h, PatternGrid::fromAscii({"FFF", "FFF", "F1F", "1FF", "FF4", "4FF"}));
    // Memo bytes read from 32479 downward: one per row pair, giving yarns 2, 3 and 3.
    EXPECT_TRUE(imageHas(h.image(), 32479, -1, {0x02, 0x03, 0x03}));

    chooseSlot(h, 0, kWhite);
    // Yarn 2 is first answered white, refused as the background, then green. Yarn 3 is first
    // answered green, refused as taken, then yellow. This gives the five captions below.
    h.answerPalet({kWhite, kGreen, kGreen, kYellow});
    h.prompter.expectRefusal(texts::kColourIsBackground).expectRefusal(texts::kColourInUse);
    h.stored.IDM_Pat_FromVB_Click();
    h.prompter.verifyDone();

    // Index 0 is the background question and is skipped. Every yarn question after it preselects a
    // colour other than white and shows that colour in its box.
    for (std::size_t i = 1; i < h.dialogs.paletRequests.size(); ++i) {
        const auto& r = h.dialogs.paletRequests[i];
        EXPECT_NE(r.PaletteChoice, kWhite) << "no yarn question starts on the background";
        EXPECT_EQ(r.currentFill, std::optional<Rgb>(r.PaletteChoice)) << "the box shows what \"OK\" takes";
    }
    // Index 3 is the first question for yarn 3, asked once green belongs to yarn 2.
    EXPECT_NE(h.dialogs.paletRequests[3].PaletteChoice, kGreen) << "nor on the colour of yarn 2";
    // No question for the drawing colour: the yarns gave it.
    EXPECT_EQ(h.paletCaptions(), (std::vector<std::string>{texts::kChooseBackground, "Kies Kleur 2",
                                                           "Kies Kleur 2", "Kies Kleur 3", "Kies Kleur 3"}));
    // Red rows (yarn 2) came out green (2) and blue rows (yarn 3) yellow (E).
    EXPECT_EQ(h.g.pattern.Pattern().toAscii(),
              (std::vector<std::string>{"FFF", "FFF", "FEF", "EFF", "FF2", "2FF"}));
    // With a colour changer, the drawing colour and colour count come from the last yarn answered.
    EXPECT_EQ(h.g.pattern.DrawColor, kYellow);
    EXPECT_EQ(h.g.sendFile.ColourCount, 3) << "the last yarn asked";
}

// Each yarn question offers a colour that is still free, so that a knitter
// who accepts every offer gets a pattern of distinct yarns without a refusal.
TEST(FromSendFile, EachYarnIsOfferedAColourNotChosenYet) {
    struct Case {
        const char* name;
        std::vector<std::string> picture; // background white (F)
        bool passes;
        Rgb background; // chosen when taking it out
    };
    const Case cases[] = {
        {"ColourChanger", {"F4F", "4FF", "F1F", "1FF", "FF2", "2FF", "0FF", "F0F"}, false, kWhite},
        {"ColourChangerOnBlack", {"F4F", "4FF", "F1F", "1FF", "FF2", "2FF"}, false, kBlack},
        {"ColourPasses", {"41F1", "41F1", "F14F", "F14F"}, true, kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // Placed with the multi-colour answer only for the pass case, so that pattern is stored as
        // colour passes.
        placeNew(h, PatternGrid::fromAscii(c.picture), c.passes);
        h.dialogs.patternsResults.push_back({false, 0});
        h.answerPalet({c.background});
        // The knitter takes whatever is offered: the script answers each
        // question with the colour it preselects.
        std::vector<Rgb> offered;
        // Answers each yarn question with the colour it preselects and records it, so offered
        // lists every preselection in order.
        h.dialogs.paletScript = [&](const PaletRequest& r) {
            offered.push_back(r.PaletteChoice);
            return r.PaletteChoice;
        };
        // The merge question is declined so only the pass questions are recorded.
        if (c.passes) h.prompter.expectYesNo(texts::kAskMerge, Answer::No, Answer::Yes);
        EXPECT_EQ(h.stored.IDM_Pat_FromVB_Click(), Outcome::Done);
        h.prompter.verifyDone();
        ASSERT_GE(offered.size(), 3u);
        // Each offer must differ from the background and from every earlier offer.
        for (std::size_t i = 0; i < offered.size(); ++i) {
            EXPECT_NE(offered[i], c.background) << "yarn question " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(offered[i], offered[j]) << "yarn questions " << j << " and " << i;
        }
        // The pass picture asks from yarn 1 on; the colour changer starts at yarn 2.
        EXPECT_EQ(h.paletCaptions()[1], "Kies Kleur" + std::string(c.passes ? " 1" : " 2"))
            << "the captions stay";
    }
}

TEST(FromSendFile, AFaultyMemoIsReportedOnceAndReadWithTheDrawingColour) {
    struct Case {
        int memoByte;
        const char* message;
    };
    // Memo bytes written into the first memo byte, each paired with the refusal it must raise
    // once.
    const Case cases[] = {
        {0x21, texts::kMemoEvenOdd}, {0x01, texts::kMemoYarnOneSingle}, {0x30, texts::kMemoEvenOdd}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memoByte);
        Harness h;
        placeNew(h, PatternGrid::fromAscii({"F1F", "F1F", "4FF", "4FF"}));
        // Overwrites the memo byte at the base after placing, so only that byte is faulty.
        h.poke([&](sendfile::MemImage& m) { m.SetMemByte(32479, c.memoByte); });
        chooseSlot(h, 0, kWhite);
        h.prompter.expectRefusal(c.message);
        h.answerPalet({kGreen});
        h.stored.IDM_Pat_FromVB_Click();
        h.prompter.verifyDone();
        EXPECT_EQ(h.paletCaptions(),
                  (std::vector<std::string>{texts::kChooseBackground, texts::kChooseDrawColour}))
            << "no yarn questions from a faulty memo";
        // Red and blue stitches alike take the drawing colour green (2): the faulty memo is read
        // as a two-colour pattern.
        EXPECT_EQ(h.g.pattern.Pattern().toAscii(), (std::vector<std::string>{"F2F", "F2F", "2FF", "2FF"}));
        EXPECT_FALSE(h.g.sendFile.MultiColourRows);
    }
}

TEST(FromSendFile, ColourPassesComeOutAsPassesAndMergeBackIntoRows) {
    // Two row pairs, each with yarns 1 (white), 2 (blue) and 3 (red).
    const PatternGrid original = PatternGrid::fromAscii({"41F1", "41F1", "F14F", "F14F"});
    for (const bool mergeNow : {true, false}) {
        SCOPED_TRACE(mergeNow);
        Harness h;
        placeNew(h, original, true);
        // Two pairs of three passes, two rows each: 12 rows in the directory.
        EXPECT_EQ(h.dir()[0].Rows, 12);

        chooseSlot(h, 0, kBlack); // the pass picture's background
        h.answerPalet({kWhite, kBlue, kRed});
        h.prompter.expectYesNo(texts::kAskMerge, mergeNow ? Answer::Yes : Answer::No, Answer::Yes);
        // Merging asks for the merged pattern's background; white gives back the original digits.
        if (mergeNow) h.answerPalet({kWhite}); // the merged pattern's background
        h.stored.IDM_Pat_FromVB_Click();
        h.prompter.verifyDone();

        if (!mergeNow) {
            // Pass picture on black: the top six rows hold pair 2 and the lower six pair 1, each
            // pair's yarn-1 pass below its other passes.
            EXPECT_EQ(h.g.pattern.Pattern().toAscii(),
                      (std::vector<std::string>{"4000", "4000", "0101", "0101", "00F0", "00F0", // pair 2
                                                "0040", "0040", "0100", "0100", "F00F",
                                                "F00F"})); // pair 1, yarn 1 first
            EXPECT_FALSE(h.g.sendFile.MultiColourRows) << "declined: the passes stay rows of one colour";
            h.answerPalet({kWhite});
            // Merging later, with the same background answer, must reach the same pattern as
            // merging at once.
            h.stored.IDM_Pat_Vouwin_Click();
        }
        EXPECT_EQ(h.g.pattern.Pattern().toAscii(), original.toAscii());
        EXPECT_EQ(h.g.pattern.PatHeight(), 4);
        EXPECT_EQ(h.g.pattern.label(), "Patroon 901 ( 4 x 4)");
        EXPECT_TRUE(h.g.sendFile.MultiColourRows);
        EXPECT_EQ(h.g.pattern.BackColor, kWhite);
        // Height 4, so the undo copy was taken after merging.
        EXPECT_EQ(h.g.pattern.EditBak().height(), 4) << "the last undo snapshot holds the merged pattern";
        EXPECT_FALSE(h.g.sendFile.memoLabelShown());
    }
}

TEST(FromSendFile, DamagedEntriesAreRefusedBeforeAnythingChanges) {
    struct Case {
        const char* name;
        const char* entry;
        std::string message;
    };
    const Case cases[] = {
        // Address 0x7EFF: memo base 256, but 400 rows of 24 stitches take 1400 bytes.
        {"BlockBelowOffset0", "7E FF 40 00 24 09 01", std::string("Patroon 901") + texts::kBlockOutsideImage},
        {"WiderThan200", "01 20 00 22 01 09 01", std::string("Patroon 901") + texts::kTooManyStitches},
        {"NoRows", "01 20 00 00 24 09 01", std::string("Patroon 901") + texts::kBlockOutsideImage},
        {"MoreThan400Rows", "01 20 40 20 24 09 01", texts::kTooManyRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        const auto bytes = parseHex(c.entry);
        // Writes the seven bytes of one directory entry into slot 0.
        for (int i = 0; i < 7; ++i)
            h.poke([&](sendfile::MemImage& m) { m.SetMemByte(i, bytes[static_cast<std::size_t>(i)]); });
        // The directory end pointer counts the damaged entry: it is a
        // pattern, not bytes behind the directory.
        h.poke([&](sendfile::MemImage& m) {
            // Moves the directory end pointer by one entry size so the damaged bytes count as a
            // stored pattern.
            writeWord(m, kDirectoryPointerOffset, kEmptyDirectoryPointer - kEntrySize);
        });
        h.g.pattern.replace(PatternGrid(2, 2, kWhite), h.g.pattern.name(),
                            lorvan::OpenPattern::Changed::AsBefore);
        // Snapshot taken to show that a refusal leaves the pattern untouched.
        const PatternState before = h.g.pattern;
        h.dialogs.patternsResults.push_back({false, 0});
        h.prompter.expectRefusal(c.message);
        h.stored.IDM_Pat_FromVB_Click();
        h.prompter.verifyDone();
        // Neither the pattern, its number nor the palette is touched: refusal comes before any
        // change.
        EXPECT_EQ(h.g.pattern.Pattern(), before.Pattern());
        EXPECT_EQ(h.g.pattern.SourcePatNo(), 0);
        EXPECT_TRUE(h.dialogs.paletRequests.empty()) << "no colour question for a refused pattern";
    }
}

TEST(FromSendFile, CancelledQuestionsChangeNothing) {
    Harness h;
    placeNew(h, PatternGrid::fromAscii({"0F", "F0"}));
    h.g.pattern.markEdited();
    // An edited pattern asks to be saved first; Cancel stops before the patterns dialog opens.
    h.prompter.expectYesNoCancel(texts::kAskSavePattern, Answer::Cancel);
    EXPECT_EQ(h.stored.IDM_Pat_FromVB_Click(), Outcome::Cancelled);
    h.prompter.verifyDone();
    EXPECT_TRUE(h.dialogs.patternsRequests.empty());

    h.g.pattern.markSaved();
    // Now saved, no save question comes; the patterns dialog itself is cancelled.
    h.dialogs.patternsResults.push_back({true, 0});
    EXPECT_EQ(h.stored.IDM_Pat_FromVB_Click(), Outcome::Cancelled);
    EXPECT_TRUE(h.g.dialog.Cancelled);
    EXPECT_TRUE(h.dialogs.paletRequests.empty());
}

TEST(DecodeBits, NibblesAndBitsReadBackAsWritten) {
    // Rows of 3 stitches share bytes: row 2 lies in the high nibble.
    MemImage image;
    // Memo 0 reads the block as two-colour, with its data below the memo byte.
    image.SetMemByte(100, 0);   // memo, 2 rows
    // Low nibble 6 is bits 1 and 2, i.e. row 1 stitches 1 and 2; high nibble 5 is bits 0 and 2,
    // i.e. row 2 stitches 0 and 2. Picture row 0 is row 2, giving "0F0" above "F00".
    image.SetMemByte(99, 0x56); // row 1: stitches 1, 2; row 2: stitches 0, 2
    PatternGrid picture(3, 2, kWhite);
    DecodeColours colours;
    colours.drawColour = kBlack;
    decodeBits(image, 100, 3, 2, colours, picture);
    EXPECT_EQ(picture.toAscii(), (std::vector<std::string>{"0F0", "F00"}));

    // A bit beyond the last stitch paints nothing.
    image.SetMemByte(99, 0xFF);
    PatternGrid narrow(3, 2, kWhite);
    decodeBits(image, 100, 3, 2, colours, narrow);
    EXPECT_EQ(narrow.toAscii(), (std::vector<std::string>{"000", "000"}));
}

// A pass picture with its memo, as decoding leaves it, for the merge check.
struct MergeCase {
    const char* name;
    std::vector<std::string> picture; // background 0 (black)
    // One byte per row pair, written from the memo base downward.
    std::vector<int> memo;            // from the memo base down
    Icon icon;
    // Empty means CheckMerge must raise no refusal.
    std::string message; // empty: accepted
};

class MergeChecks : public ::testing::TestWithParam<MergeCase> {};

// Writes the memo downward from 1000 and checks the pass picture against black. Where a message is
// given, its exact text and icon must match.
TEST_P(MergeChecks, RefusalsNameTheFirstOffendingRows) {
    const MergeCase& c = GetParam();
    MemImage image;
    for (std::size_t i = 0; i < c.memo.size(); ++i)
        image.SetMemByte(1000 - static_cast<long>(i), c.memo[i]);
    const MergeCheck r = CheckMerge(image, 1000, PatternGrid::fromAscii(c.picture), kBlack);
    if (c.message.empty()) {
        EXPECT_FALSE(r.refusal.has_value()) << (r.refusal ? r.refusal->text : "");
    } else {
        ASSERT_TRUE(r.refusal.has_value());
        EXPECT_EQ(r.refusal->text, c.message);
        EXPECT_EQ(r.refusal->icon, c.icon);
    }
}

// Odd rows are refused with an exclamation icon, every other fault with a stop icon; "\r" is part
// of each expected text. The lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Pictures, MergeChecks,
    ::testing::Values(
        MergeCase{"Passes", {"0400", "0400", "F00F", "F00F"}, {0x11, 0x22}, Icon::Stop, ""},
        MergeCase{"MemoMissing",
                  {"0400", "0400", "F00F", "F00F"},
                  {0x11, 0x00},
                  Icon::Stop,
                  "Memoinformatie voor toeren 3\r en 4 ontbreekt"},
        MergeCase{"MemoDiffers",
                  {"0400", "0400", "F00F", "F00F"},
                  {0x12},
                  Icon::Stop,
                  "Memoinformatie voor toeren 1\r en 2 komt niet overeen"},
        MergeCase{
            "OddRows", {"0400", "F00F", "F00F"}, {0x11, 0x22}, Icon::Exclamation, "aantal toeren is oneven!"},
        MergeCase{"NoBackground",
                  {"4444", "4444", "FFFF", "FFFF"},
                  {0x11, 0x22},
                  Icon::Stop,
                  "Patroon bevat geen achtergrondkleur"},
        MergeCase{"NoContrast", {"0000", "0000"}, {0x11}, Icon::Stop, "Patroon bevat geen voorgrondkleur"},
        MergeCase{"RowOfThreeColours",
                  {"04F0", "04F0", "F00F", "F00F"},
                  {0x11, 0x22},
                  Icon::Stop,
                  "Toer 3 is meerkleurig"},
        MergeCase{"EvenRowDiffers",
                  {"0400", "0400", "F000", "F00F"},
                  {0x11, 0x22},
                  Icon::Stop,
                  "Even Toer 2 is niet\rgelijk aan oneven toer 1."},
        MergeCase{"SixColours",
                  {"0001", "0001", "0020", "0020", "0400", "0400", "E000", "E000", "F000", "F000"},
                  {0x11, 0x22, 0x33, 0x44, 0x55},
                  Icon::Stop,
                  "Aantal Kleuren is groter dan 4\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergeRows, ARefusedMergeLeavesThePictureAlone) {
    Harness h;
    // The undo copy is the picture as loaded; one stitch drawn since.
    const PatternGrid undoCopy = PatternGrid::fromAscii({"0400", "0400", "F00F", "F000"});
    // Loaded on black; the memo base set below points at bytes all 0, so the check finds the memo
    // of rows 1 and 2 missing.
    h.loadPattern(undoCopy, kBlack);
    // Turns the last stitch of the bottom row from 0 to F, so the picture differs from the undo
    // copy and the test can tell which one was kept.
    h.g.pattern.editableGrid().set(3, 3, PaletteColor(15));
    h.g.sendFile.MemoBase = 1000; // memo bytes all 0
    const PatternGrid before = h.g.pattern.Pattern();
    h.prompter.expectRefusal("Memoinformatie voor toeren 1\r en 2 ontbreekt");
    EXPECT_FALSE(h.stored.MergeRows());
    EXPECT_EQ(h.g.pattern.Pattern(), before);
    EXPECT_TRUE(h.dialogs.paletRequests.empty());
    // The undo copy is still the loaded picture, so MergeRows takes no snapshot before its checks
    // pass.
    EXPECT_EQ(h.g.pattern.EditBak(), undoCopy) << "no undo copy taken";
}

} // namespace
} // namespace lorvan::test
