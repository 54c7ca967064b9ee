// Placing patterns into the image, checked byte for byte against blocks
// worked out by hand: the directory entry, the pointers, the memo digits
// and the bit rows of two-colour, colour-changer and colour-pass patterns.
#include <gtest/gtest.h>

#include "core/sendfile/sendfile_testing.h"
#include "sendfile/encoder.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

// Places the pattern on screen as a new pattern; answers the multi-colour
// question with OK when `multi`.
void place(Harness& h, bool multi = false) {
    if (multi)
        h.prompter.expect({Icon::Question, Buttons::OkCancel, Answer::Ok, texts::kAskMultiColour, kAppTitle},
                          Answer::Ok);
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();
}

TEST(EncodeGolden, TwoColours24x60IntoANewImage) {
    Harness h;
    PatternGrid grid(24, 60, PaletteColor(15));
    for (int y = 0; y < 60; ++y)
        grid.set(y % 24, y, PaletteColor(0));
    h.loadPattern(grid);
    place(h);
    const MemImage& img = h.image();
    EXPECT_TRUE(imageHas(img, 0, "01 20 06 00 24 09 01"));
    EXPECT_TRUE(imageHas(img, 7, "00 00 00 00 00 09 02")) << "end entry moves to slot 1 with number 902";
    EXPECT_EQ(FreePointer(img), 0x01F3);
    EXPECT_TRUE(imageHas(img, 32479, -1, std::vector<int>(30, 0))) << "memo bytes 32479 down to 32450";
    EXPECT_TRUE(imageHas(img, 0x7FEA, "19 01"));
    EXPECT_EQ(DirectoryPointer(img), 0x7FF2);
    EXPECT_TRUE(imageHas(img, 0x7FFE, "00 12"));
    EXPECT_TRUE(imageHas(img, 0x7F03, "01")) << "fixed bytes stay";
    EXPECT_TRUE(imageHas(img, 0x7F0E, "01"));
    // The bottom row (row 1, picture row 59) selects stitch 59 mod 24 = 11:
    // bit 3 of the row's second byte.
    EXPECT_TRUE(imageHas(img, 32449, -1, {0x00, 0x08, 0x00}));

    EXPECT_EQ(h.dir()[0], (DirEntry{901, 24, 60}));
    EXPECT_EQ(h.g.sendFile.MemoBase, 32479);
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 901);
    EXPECT_EQ(h.g.pattern.PatTitle(), "Patroon 901");
    EXPECT_EQ(h.g.pattern.label(), "Patroon 901 ( 24 x 60)");
    EXPECT_EQ(h.g.pattern.PatFileName(), "");
    EXPECT_TRUE(h.g.sendFile.SendFileChanged());
}

struct Golden {
    const char* name;
    std::vector<std::string> picture; // top row first, one palette digit per stitch
    bool multi;
    const char* entry;     // slot 0
    const char* blockDown; // from the memo base 32479 downward
    int freePointer;
};

class EncodeGoldenBlocks : public ::testing::TestWithParam<Golden> {};

TEST_P(EncodeGoldenBlocks, BlockMatchesTheHandWorkedBytes) {
    const Golden& c = GetParam();
    Harness h;
    h.loadPattern(PatternGrid::fromAscii(c.picture));
    place(h, c.multi);
    EXPECT_TRUE(imageHas(h.image(), 0, c.entry));
    const auto block = parseHex(c.blockDown);
    EXPECT_TRUE(imageHas(h.image(), 32479, -1, block));
    EXPECT_EQ(h.image().GetMemByte(32479 - static_cast<long>(block.size())), 0) << "nothing written below";
    EXPECT_EQ(FreePointer(h.image()), c.freePointer);
    EXPECT_EQ(h.g.sendFile.MultiColourRows, c.multi);
}

INSTANTIATE_TEST_SUITE_P(Patterns, EncodeGoldenBlocks,
                         ::testing::Values(
                             // 5 stitches: 2 nibbles a row, the last 3 bits zero padding.
                             Golden{"FiveStitches",
                                    {"0FFFF",  // row 4: stitch 0          -> 01
                                     "F0FFF",  // row 3: stitch 1          -> 02
                                     "FF0F0",  // row 2: stitches 2 and 4  -> 14
                                     "00FFF"}, // row 1: stitches 0 and 1  -> 03
                                    false,
                                    "01 20 00 40 05 09 01",
                                    "00 00 03 14 02 01",
                                    0x127},
                             // 3 stitches: 1 nibble a row, so row 2 starts in the high nibble.
                             Golden{"ThreeStitches",
                                    {"000",  // row 4 -> 7
                                     "FF0",  // row 3 -> 4
                                     "0F0",  // row 2 -> 5
                                     "F00"}, // row 1 -> 6
                                    false,
                                    "01 20 00 40 03 09 01",
                                    "00 00 56 74",
                                    0x125},
                             // Three colours: red (4) in rows 1-2 is yarn 2, met first; blue (1)
                             // in rows 3-4 yarn 3. One memo byte per pair, the odd row's digit.
                             Golden{"ColourChanger",
                                    {"F1FF",  // row 4 -> 2
                                     "11FF",  // row 3 -> 3
                                     "FF4F",  // row 2 -> 4
                                     "4FFF"}, // row 1 -> 1
                                    false,
                                    "01 20 00 40 04 09 01",
                                    "02 03 41 23",
                                    0x125},
                             // A pair whose odd row is background takes the even row's colour; a
                             // pair without contrast repeats the pair below.
                             Golden{"ColourChangerEvenRowAndEmptyPair",
                                    {"FFFF", "FFFF", "F1FF", "FFFF", "FF4F", "FFFF"},
                                    false,
                                    "01 20 00 60 04 09 01",
                                    "02 03 03 40 20 00",
                                    0x127},
                             // Before the first contrast colour the digit is 0.
                             Golden{"ColourChangerEmptyFirstPair",
                                    {"F1FF", "F1FF", "4FFF", "4FFF", "FFFF", "FFFF"},
                                    false,
                                    "01 20 00 60 04 09 01",
                                    "00 02 03 00 11 22",
                                    0x127},
                             // Multi-colour rows: background (yarn 1), blue (yarn 2) and red
                             // (yarn 3) in one pair give three passes of two rows each, the
                             // background pass first; the directory counts the 6 passes rows.
                             Golden{"ColourPasses",
                                    {"F14F", // pass rows: yarn 1 stitches 0, 3 -> 9; yarn 2 -> 2; yarn 3 -> 4
                                     "F14F"},
                                    true,
                                    "01 20 00 60 04 09 01",
                                    "11 22 33 99 22 44",
                                    0x127},
                             // A pair without the background has no yarn-1 pass.
                             Golden{"ColourPassesPairWithoutBackground",
                                    {"1111", "1111", "F14F", "F14F"},
                                    true,
                                    "01 20 00 80 04 09 01",
                                    "11 22 33 22 99 22 44 FF",
                                    0x129}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EncodeGolden, ReplacingRewritesTheBlockInPlaceAndNothingElse) {
    Harness h;
    PatternGrid first(4, 4, PaletteColor(15));
    first.set(0, 3, PaletteColor(0));
    h.loadPattern(first);
    place(h);
    h.loadPattern(PatternGrid::fromAscii({"0FF0", "F00F", "0FF0", "F00F"}));
    place(h); // 902, after 901
    const MemImage before = h.image();

    // Pattern 901 again, changed but of the same size.
    PatternGrid changed = PatternGrid::fromAscii({"000F", "FFFF", "F0F0", "0FFF"});
    h.loadPattern(changed);
    h.g.pattern.renumber(901);
    h.prompter.expectYesNo(std::string("Patroon 901") + texts::kAskReplaceSuffix, Answer::Yes, Answer::Yes);
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();

    // Only the bit rows of 901 (2 memo bytes, then 2 data bytes at 32477, 32476) change.
    MemImage expected = before;
    // Rows: 1 "0FFF" -> 1, 2 "F0F0" -> A, 3 "FFFF" -> 0, 4 "000F" -> 7.
    expected.SetMemByte(32477, 0xA1);
    expected.SetMemByte(32476, 0x70);
    EXPECT_TRUE(sameImage(expected, h.image()));
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 901);
    EXPECT_EQ(h.g.sendFile.MemoBase, 32479);

    // Placing the same pattern back unchanged writes the same bytes.
    const MemImage again = h.image();
    h.prompter.expectYesNo(std::string("Patroon 901") + texts::kAskReplaceSuffix, Answer::Yes, Answer::Yes);
    h.stored.IDM_PAT_ToVB_Click();
    EXPECT_TRUE(sameImage(again, h.image()));
}

TEST(EncodeGolden, NinetyEightPatternsFillTheDirectory) {
    Harness h;
    h.loadPattern(PatternGrid::fromAscii({"0F", "F0"}));
    for (int i = 0; i < 98; ++i) {
        h.g.pattern.renumber(0);
        place(h);
        ASSERT_EQ(h.g.pattern.SourcePatNo(), 901 + i);
    }
    EXPECT_EQ(h.dir()[97], (DirEntry{998, 2, 2}));
    EXPECT_EQ(h.dir()[98], DirEntry{});
    EXPECT_TRUE(imageHas(h.image(), 0x7FEA, "19 97")) << "998 leaves the last-pattern field at 997";
    EXPECT_EQ(DirectoryPointer(h.image()), 0x7FF9 - 7 * 98);

    const MemImage full = h.image();
    h.g.pattern.renumber(0);
    h.prompter.expectWarning(texts::kSendFileFull);
    h.stored.IDM_PAT_ToVB_Click();
    EXPECT_TRUE(sameImage(full, h.image()));
}

TEST(EncodeGolden, NoBlockReachesBelowOffset2048) {
    // 24 x 60 takes 210 bytes: from a start of 2258 it ends at 2049, one
    // byte above the limit; from 2257 it would end at 2048's neighbour below.
    for (const int start : {2258, 2257}) {
        Harness h;
        h.poke([&](sendfile::MemImage& m) { writeWord(m, kFreePointerOffset, 32767 - start); });
        h.loadPattern(PatternGrid(24, 60, PaletteColor(15)));
        h.g.pattern.editableGrid().set(0, 0, PaletteColor(0));
        const MemImage before = h.image();
        const bool fits = start == 2258;
        if (!fits) h.prompter.expectWarning(texts::kSendFileFull);
        h.stored.IDM_PAT_ToVB_Click();
        h.prompter.verifyDone();
        if (fits) {
            EXPECT_EQ(h.dir()[0].Stitches, 24);
            EXPECT_EQ(FreePointer(h.image()), 32768 - 2048);
            EXPECT_EQ(h.image().GetMemByte(2048), 0);
        } else {
            EXPECT_TRUE(sameImage(before, h.image()));
            EXPECT_EQ(h.g.pattern.SourcePatNo(), 0);
        }
    }
}

TEST(ChooseNewPattern, NumbersOutOfSlotOrderStillGoIntoTheFirstEmptySlot) {
    struct Case {
        std::vector<int> numbers; // of slots 0, 1, ...
        NewPatternPlace expected;
    };
    const Case cases[] = {
        {{}, {0, 901}},         {{901, 902, 903}, {3, 904}}, {{901, 905}, {2, 902}},
        {{902, 903}, {2, 901}}, // the lowest free number, in the slot that ends the directory
        {{901, 903}, {2, 902}}, {{903, 902, 901}, {3, 904}},
    };
    for (const auto& c : cases) {
        MemImage image;
        makeEmptyImage(image);
        for (std::size_t k = 0; k < c.numbers.size(); ++k) {
            const long e = 7L * static_cast<long>(k);
            const int n = c.numbers[k] - 900;
            const int bytes[7] = {0x01, 0x20 + static_cast<int>(k), 0x00, 0x20, 0x02, 0x09, bcdByte(n)};
            for (int i = 0; i < 7; ++i)
                image.SetMemByte(e + i, bytes[i]);
        }
        const auto place = chooseNewPattern(image, ReadDirectory(image));
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(*place, c.expected) << c.numbers.size();
    }
}

TEST(EncodeGolden, ANewPatternInAnImageNumberedOutOfOrderIsSeenByTheDirectory) {
    Harness h;
    // Slots 0 and 1 hold patterns numbered 902 and 903 (the machine's own
    // numbering), with the end entry in slot 2.
    h.loadPattern(PatternGrid::fromAscii({"0F", "F0"}));
    place(h);
    h.g.pattern.renumber(0);
    place(h);
    h.poke([&](sendfile::MemImage& m) { m.SetMemByte(6, 0x02); });
    h.poke([&](sendfile::MemImage& m) { m.SetMemByte(13, 0x03); });
    h.g.pattern.renumber(0);
    place(h);
    // The new pattern takes the lowest free number, 901; the end entry then
    // offers 904.
    EXPECT_EQ(h.dir()[2], (DirEntry{901, 2, 2}));
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 903) << "slot 2 is addressed as 901 + 2";
    EXPECT_EQ(h.g.pattern.PatTitle(), "Patroon 901");
    EXPECT_TRUE(imageHas(h.image(), 21, "00 00 00 00 00 09 04"));
    EXPECT_EQ(DirectoryPointer(h.image()), 0x7FF9 - 7 * 3);
}

} // namespace
} // namespace lorvan::test
