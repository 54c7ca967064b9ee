// The KH-930's 2 KB memory beside the 940's: the empty memory the machine's
// memory clear leaves, patterns placed and removed as the machine enters
// and deletes them (the real saves of a KH-930E, one after another), a
// memory written by the machine itself read back, and the limits the 2 KB
// set.
#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "core/sendfile/sendfile_testing.h"
#include "sendfile/decoder.h"
#include "sendfile/encoder.h"
#include "sendfile/patterns_list.h"
#include "sendfile/placement.h"
#include "sendfile/remove_pattern.h"
#include "sendfile/take_out.h"
#include "sendfile/texts.h"
#include "state/globals.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

const Rgb kBack = PaletteColor(15);
const Rgb kContrast = PaletteColor(0);

// A two-colour pattern whose every row differs from its neighbours.
PatternGrid stripes(int stitches, int rows, int seed = 0) {
    PatternGrid g(stitches, rows, kBack);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < stitches; ++x)
            if ((x * 3 + y * 5 + seed) % 7 < 3) g.set(x, y, kContrast);
    g.set(0, rows - 1, kContrast);
    g.set(stitches - 1, rows - 1, kBack);
    return g;
}

MemImage empty930() {
    MemImage image;
    makeEmptyImage(image, Machine::Kh930);
    return image;
}

void removeNumber(MemImage& image, int number) {
    const PatDirectoryT dir = ReadDirectory(image);
    for (int slot = 0; slot < kDirectorySlots; ++slot)
        if (dir[static_cast<std::size_t>(slot)].Number == number) {
            auto result = removePattern(image, slot);
            ASSERT_TRUE(std::holds_alternative<MemImage>(result)) << std::get<Refusal>(result).text;
            image = std::get<MemImage>(result);
            return;
        }
    FAIL() << "no pattern " << number;
}

// The numbers of the directory in slot order.
std::vector<int> numbers(const MemImage& image) {
    std::vector<int> out;
    for (const DirEntry& e : ReadDirectory(image))
        if (e.Stitches > 0) out.push_back(e.Number);
    return out;
}

// The stored pattern of `slot`, drawn in the contrast colour on the
// background.
PatternGrid takeOut(const MemImage& image, int slot) {
    const TakeOut plan = planTakeOut(image, ReadDirectory(image), slot);
    EXPECT_FALSE(plan.refusal) << plan.refusal->text;
    if (plan.refusal) return {};
    PatternGrid picture(plan.entry.Stitches, plan.entry.Rows, kBack);
    DecodeColours colours;
    colours.drawColour = kContrast;
    readStoredPattern(image, plan, colours, picture);
    return picture;
}

TEST(Kh930Memory, EmptyMemoryIsWhatTheMachinesMemoryClearLeaves) {
    MemImage image;
    image.bytes().fill(0xAA);
    makeEmptyImage(image, Machine::Kh930);
    EXPECT_EQ(image.machine(), Machine::Kh930);
    EXPECT_EQ(image.size(), 2048);
    ASSERT_EQ(image.memory().size(), 2048u);
    const std::map<long, int> set = {{0x005, 0x09}, {0x006, 0x01}, {0x700, 0x01}, {0x701, 0x20},
                                     {0x710, 0x07}, {0x711, 0xF9}, {0x7EA, 0x10}};
    for (long o = 0; o < 2048; ++o) {
        const auto it = set.find(o);
        ASSERT_EQ(image.GetMemByte(o), it == set.end() ? 0 : it->second) << "offset " << o;
    }
    // Nothing beyond the 2 KB can be reached.
    image.SetMemByte(2048, 0x55);
    EXPECT_EQ(image.GetMemByte(2048), 0);
    EXPECT_EQ(ReadDirectory(image), PatDirectoryT{});
    EXPECT_EQ(chooseNewPattern(image, ReadDirectory(image)), (NewPatternPlace{0, 901}));
    // From 0x6DF down to the first entry, the end entry and a spare one.
    EXPECT_EQ(freeBytes(image), 0x6DF - 21);
}

TEST(Kh930Memory, SendFileOfEitherSizeIsTakenOthersRefused) {
    for (const std::size_t size : {0u, 2047u, 2049u, 4096u, 32767u, 32769u}) {
        MemImage image = empty930();
        EXPECT_FALSE(loadImage(image, std::vector<std::uint8_t>(size, 0))) << size;
        EXPECT_EQ(image, empty930()) << size;
    }
    MemImage image;
    std::vector<std::uint8_t> file(2048, 0);
    file[5] = 9;
    ASSERT_TRUE(loadImage(image, file));
    EXPECT_EQ(image.machine(), Machine::Kh930);
    EXPECT_EQ(image.memoryBytes(), file);
    ASSERT_TRUE(loadImage(image, std::vector<std::uint8_t>(32768, 0)));
    EXPECT_EQ(image.machine(), Machine::Kh940);
}

// The saves of a real KH-930E after each step, field by field. Where the
// program writes something else the row says why.
// A row buffer as the 930 keeps it, from its highest byte down: row `row`
// of the pattern (1: the bottom row, knitted first) repeated across the 200
// needles, needle k carrying stitch k mod W, four needles a nibble, the low
// nibble first.
std::vector<int> rowBuffer(const PatternGrid& grid, int row) {
    std::vector<int> bytes(25, 0);
    const int y = grid.height() - row;
    for (int k = 0; k < 200; ++k)
        if (grid.at(k % grid.width(), y) != kBack) bytes[static_cast<std::size_t>(k / 8)] |= 1 << (k % 8);
    return bytes;
}

TEST(Kh930Memory, EnteringAndDeletingFollowTheMachinesSaves) {
    struct Step {
        const char* what;
        int addStitches; // a square pattern to add; 0: remove `removeNumber`
        int removeNumber;
        std::vector<int> directory; // numbers in slot order
        int freePointer;
        int topRow;
        int directoryPointer;
        int selected; // 0x7EA-7EB
        int position; // 0x7FE low nibble, 0x7FF
    };
    const Step steps[] = {
        {"901 10 x 10 added", 10, 0, {901}, 0x134, 0x132, 0x7F2, 0x1901, 0x005},
        {"902 12 x 12 added", 12, 0, {901, 902}, 0x14C, 0x14A, 0x7EB, 0x1902, 0x006},
        // The machine wrote 0x175 here, leaving one byte unused; the rule
        // behind that byte is unknown and blocks need not touch.
        {"903 16 x 16 added", 16, 0, {901, 902, 903}, 0x174, 0x172, 0x7E4, 0x1903, 0x008},
        // 903 moved up: its top row with it, as the machine wrote 0x15A.
        {"902 deleted", 0, 902, {901, 903}, 0x15C, 0x15A, 0x7EB, 0x1903, 0x008},
        // The 20 x 20 takes the lowest free number, in the slot after 903.
        {"20 x 20 added as 902", 20, 0, {901, 903, 902}, 0x198, 0x195, 0x7E4, 0x1902, 0x010},
    };
    MemImage image = empty930();
    std::map<int, PatternGrid> stored;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.addStitches > 0) {
            const PatternGrid grid = stripes(s.addStitches, s.addStitches, s.addStitches);
            place(image, grid);
            stored[ReadDirectory(image)[numbers(image).size() - 1].Number] = grid;
        } else {
            removeNumber(image, s.removeNumber);
            stored.erase(s.removeNumber);
        }
        EXPECT_EQ(numbers(image), s.directory);
        EXPECT_EQ(FreePointer(image), s.freePointer);
        EXPECT_EQ(readWord(image, 0x70A), s.topRow);
        EXPECT_EQ(DirectoryPointer(image), s.directoryPointer);
        EXPECT_EQ(readWord(image, 0x7EA), s.selected);
        EXPECT_EQ(readWord(image, 0x7FE), s.position);
        EXPECT_EQ(readWord(image, 0x702), 0x0001);
        EXPECT_EQ(image.GetMemByte(0x70E), 0x81);
        // The row buffers show the selected pattern's first two rows.
        const PatternGrid& selected = stored[900 + (s.selected & 0xFF) / 16 * 10 + (s.selected & 0x0F)];
        EXPECT_TRUE(imageHas(image, 0x6FF, -1, rowBuffer(selected, 1))) << "current row";
        EXPECT_TRUE(imageHas(image, 0x72F, -1, rowBuffer(selected, 2))) << "next row";
        // The end entry names the lowest free number.
        const long end = 7L * static_cast<long>(s.directory.size());
        EXPECT_TRUE(imageHas(image, end, "00 00 00 00 00"));
        EXPECT_EQ(ReadDirectory(image).size(), static_cast<std::size_t>(kDirectorySlots));
        for (std::size_t slot = 0; slot < s.directory.size(); ++slot)
            EXPECT_EQ(takeOut(image, static_cast<int>(slot)), stored[s.directory[slot]])
                << "pattern " << s.directory[slot];
    }
    // The fields the delete wrote stay as they were.
    EXPECT_EQ(readWord(image, 0x704), 0x174);
    EXPECT_EQ(readWord(image, 0x706), 0x18);
    EXPECT_EQ(readWord(image, 0x712), 0x7F2);
    // 903 moved up by 902's 24 bytes, to the offset 902 had.
    EXPECT_TRUE(imageHas(image, 0,
                         "01 20 01 00 10 09 01  01 34 01 60 16 09 03  01 5C 02 00 20 09 02  00 00 00 "
                         "00 00 09 04"));
}

// The blocks of a memory the machine wrote, laid out by hand bit by bit: the
// stream of nibbles below the memo, low nibble first, row 1 first.
void putBlock(MemImage& image, int offset, const PatternGrid& grid) {
    const long highest = image.lastByte() - offset;
    const int rows = grid.height();
    const int n = (grid.width() + 3) / 4;
    for (long j = 0; j < (rows + 1) / 2; ++j)
        image.SetMemByte(highest - j, 0);
    const long start = highest - (rows + 1) / 2;
    long nibble = 0;
    for (int r = 0; r < rows; ++r)
        for (int g = 0; g < n; ++g, ++nibble) {
            int v = 0;
            for (int b = 0; b < 4; ++b)
                if (4 * g + b < grid.width() && grid.at(4 * g + b, rows - 1 - r) != kBack) v |= 1 << b;
            const long at = start - nibble / 2;
            const int old = image.GetMemByte(at);
            image.SetMemByte(at, nibble % 2 == 0 ? (old & 0xF0) | v : (old & 0x0F) | (v << 4));
        }
}

void putBytes(MemImage& image, long offset, const std::string& hex) {
    const auto bytes = parseHex(hex);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image.SetMemByte(offset + static_cast<long>(i), bytes[i]);
}

// The sixth save: 901, 903 (moved up after 902 was deleted) and a new 902,
// with the end entry's offset wrapped to FF E8 by the delete, its stale
// copy behind it, a stale tail of 903 below the free pointer.
MemImage machineWritten(std::map<int, PatternGrid>& patterns) {
    patterns = {{901, stripes(10, 10, 1)}, {903, stripes(16, 16, 3)}, {902, stripes(20, 20, 2)}};
    MemImage image = empty930();
    putBytes(image, 0,
             "01 20 01 00 10 09 01  01 34 01 60 16 09 03  01 5D 02 00 20 09 02  FF E8 00 00 00 09 04  "
             "FF E8 00 00 00 09 02");
    putBlock(image, 0x120, patterns[901]);
    putBlock(image, 0x134, patterns[903]);
    putBlock(image, 0x15D, patterns[902]);
    for (long b = 0x7FF - 0x175 + 1; b <= 0x7FF - 0x199; ++b)
        image.SetMemByte(b, 0x5A); // stale bytes, below the free pointer
    putBytes(image, 0x700, "01 99 00 01 01 75 00 18 00 00 01 96 00 00 81 00 07 E4 07 F2");
    putBytes(image, 0x7EA, "19 02");
    putBytes(image, 0x7FE, "00 10");
    return image;
}

TEST(Kh930Memory, MachineWrittenMemoryIsReadByItsEntries) {
    std::map<int, PatternGrid> patterns;
    const MemImage image = machineWritten(patterns);
    EXPECT_EQ(directoryEndSlot(image), 3);
    EXPECT_EQ(numbers(image), (std::vector<int>{901, 903, 902}));
    const PatternsRequest list = makePatternsRequest(ReadDirectory(image));
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.lines[1], "    903          16          16");
    for (int slot = 0; slot < 3; ++slot) {
        const int number = ReadDirectory(image)[static_cast<std::size_t>(slot)].Number;
        EXPECT_EQ(takeOut(image, slot), patterns[number]) << number;
    }
    EXPECT_EQ(lowestFreeNumber(ReadDirectory(image)), 904);
}

TEST(Kh930Memory, MachineWrittenMemoryTakesNewPatternsAndDeletes) {
    std::map<int, PatternGrid> patterns;
    MemImage image = machineWritten(patterns);
    // A new pattern goes into the end entry's slot under the next number,
    // below the free pointer the machine left.
    const PatternGrid small = stripes(8, 8, 4);
    EXPECT_EQ(place(image, small), 904);
    EXPECT_EQ(numbers(image), (std::vector<int>{901, 903, 902, 904}));
    EXPECT_TRUE(imageHas(image, 21, "01 99 00 80 08 09 04  00 00 00 00 00 09 05"));
    EXPECT_EQ(DirectoryPointer(image), 0x7FF - 6 - 7 * 4);
    patterns[904] = small;

    // Deleting 903 moves 902 and 904 up by 903's block and the byte the
    // machine left unused after it.
    removeNumber(image, 903);
    EXPECT_EQ(numbers(image), (std::vector<int>{901, 902, 904}));
    EXPECT_TRUE(imageHas(image, 7, "01 34 02 00 20 09 02  01 70 00 80 08 09 04  00 00 00 00 00 09 03"));
    EXPECT_EQ(readWord(image, 0x706), 0x15D - 0x134);
    for (int slot = 0; slot < 3; ++slot) {
        const int number = ReadDirectory(image)[static_cast<std::size_t>(slot)].Number;
        EXPECT_EQ(takeOut(image, slot), patterns[number]) << number;
    }
    EXPECT_EQ(place(image, stripes(4, 2)), 903);
}

// A block fits when it stays above the new entry, the end entry and one
// spare entry; a pattern that does not gets the "vol" refusal.
TEST(Kh930Memory, TwoKilobytesLimitWhatFits) {
    MemImage image = empty930();
    // Fills the memory down to 0x020, as the machine's own map reports for
    // a 140 x 96 pattern.
    const PatternGrid large = stripes(140, 96);
    EXPECT_EQ(blockBytes(96, 140), 0x6DF - 0x020 + 1);
    for (int rows = 2; rows <= 400; rows += 14)
        for (int stitches = 1; stitches <= 200; stitches += 9)
            EXPECT_EQ(roomForNewPattern(image, rows, stitches),
                      blockBytes(rows, stitches) <= freeBytes(image))
                << stitches << " x " << rows;
    place(image, large);
    EXPECT_EQ(freeBytes(image), 0x020 - 1 - 28);

    MemImage full = empty930();
    place(full, stripes(200, 60));
    const PatternGrid tooLarge = stripes(200, 10);
    ASSERT_GT(blockBytes(10, 200), freeBytes(full));
    PlacementRequest r;
    r.BackColor = kBack;
    const Placement p = planPlacement(full, ReadDirectory(full), tooLarge, r);
    ASSERT_EQ(p.kind, Placement::Kind::Refused);
    EXPECT_EQ(p.refusal->text, std::string(texts::kSendFileFull));
    EXPECT_EQ(p.refusal->reason, RefusalReason::ImageFull);
}

// A KH-930 holding one 140 x 96 pattern (blocks down to 0x020, 18 bytes
// above its end entry) hangs on its next save: a placement that leaves the
// memory that full is asked about first, Nee ending it.
TEST(Kh930Memory, APlacementThatLeavesTheMemoryNearlyFullIsAskedAbout) {
    struct Case {
        int stitches, rows;
        bool asked;
    };
    const Case cases[] = {{140, 96, true}, {140, 94, false}, {10, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stitches) + " x " + std::to_string(c.rows));
        const MemImage image = empty930();
        const PatternGrid grid = stripes(c.stitches, c.rows);
        PlacementRequest r;
        r.BackColor = kBack;
        Placement p = planPlacement(image, ReadDirectory(image), grid, r);
        if (!c.asked) {
            EXPECT_EQ(p.kind, Placement::Kind::Place);
            continue;
        }
        ASSERT_EQ(p.kind, Placement::Kind::Ask);
        EXPECT_EQ(p.question, PlacementQuestion::NearlyFull);
        r.answers.nearlyFull = false;
        p = planPlacement(image, ReadDirectory(image), grid, r);
        EXPECT_EQ(p.kind, Placement::Kind::Declined);
        r.answers.nearlyFull = true;
        p = planPlacement(image, ReadDirectory(image), grid, r);
        EXPECT_EQ(p.kind, Placement::Kind::Place);
    }
    // The 940 keeps its blocks above its directory area: never asked.
    MemImage image(Machine::Kh940);
    makeEmptyImage(image);
    PlacementRequest r;
    r.BackColor = kBack;
    const PatternGrid wide = stripes(200, 116);
    place(image, wide);
    for (int i = 0; i < 20; ++i) {
        const Placement p = planPlacement(image, ReadDirectory(image), wide, r);
        if (p.kind == Placement::Kind::Refused) break;
        ASSERT_EQ(p.kind, Placement::Kind::Place);
        applyPlacement(image, wide, kBack, p);
    }
    EXPECT_LT(freeBytes(image), static_cast<int>(blockBytes(116, 200)));
}

// "In VerzendBestand" in the window asks Ja/Nee with Nee the default; Nee
// leaves the send file as it was.
TEST(Kh930SendFile, TheWindowAsksBeforeFillingTheMemoryNearlyFull) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Harness h;
        h.poke([&](sendfile::MemImage& m) { sendfile::makeEmptyImage(m, Machine::Kh930); });
        const MemImage before = h.image();
        h.loadPattern(stripes(140, 96));
        h.prompter.expectYesNo(texts::kAskNearlyFull, answer, Answer::No);
        const Outcome outcome = h.stored.IDM_PAT_ToVB_Click();
        if (answer == Answer::No) {
            EXPECT_EQ(outcome, Outcome::Cancelled);
            EXPECT_TRUE(sameImage(before, h.image()));
            EXPECT_FALSE(h.g.sendFile.SendFileChanged());
        } else {
            EXPECT_EQ(outcome, Outcome::Done);
            EXPECT_EQ(numbers(h.image()), std::vector<int>{901});
        }
    }
}

// "&Nieuw" makes the memory of the machine chosen in the settings; a send
// file is saved at its machine's size and opened again as that machine's,
// and the line on the main window says which and how much is free.
TEST(Kh930SendFile, NewFollowsTheSettingAndTheFileKeepsItsMachine) {
    Harness h;
    EXPECT_EQ(h.image().machine(), Machine::Kh940);
    EXPECT_EQ(sendFileLine(h.image(), "", "Naamloos"), "Verzendbestand: Naamloos (KH-940, 30431 bytes vrij)");
    h.g.settings.KnitMachine = 930;
    h.doc.IDM_VB_New_Click();
    EXPECT_TRUE(sameImage(empty930(), h.image()));
    EXPECT_EQ(sendFileLine(h.image(), "", "Naamloos"), "Verzendbestand: Naamloos (KH-930, 1738 bytes vrij)");

    h.loadPattern(stripes(10, 10));
    h.stored.IDM_PAT_ToVB_Click();
    h.prompter.verifyDone();
    EXPECT_EQ(h.g.pattern.SourcePatNo(), 901);
    EXPECT_EQ(sendFileLine(h.image(), "K.BVB", "Naamloos"),
              "Verzendbestand: K.BVB (KH-930, 1711 bytes vrij)");
    h.dialogs.fileResults.push_back({"k.bvb", "/p"});
    ASSERT_EQ(h.doc.IDM_VB_SaveAs_Click(), Outcome::Done);
    ASSERT_EQ(h.files.files["/p/k.bvb"].size(), 2048u);
    EXPECT_EQ(h.files.files["/p/k.bvb"], h.image().memoryBytes());

    // The setting names the machine of new send files only.
    const MemImage saved = h.image();
    h.g.settings.KnitMachine = 940;
    h.doc.IDM_VB_New_Click();
    EXPECT_EQ(h.image().machine(), Machine::Kh940);
    h.dialogs.fileResults.push_back({"k.bvb", "/p"});
    ASSERT_EQ(h.doc.IDM_VB_Open_Click(), Outcome::Done);
    EXPECT_EQ(h.image(), saved);
    EXPECT_EQ(h.dir()[0], (DirEntry{901, 10, 10}));
}

} // namespace
} // namespace lorvan::test
