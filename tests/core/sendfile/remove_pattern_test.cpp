// Removing a stored pattern: the memory is compacted as the machine
// compacts it, every pattern left reads back stitch for stitch, the control
// fields follow, and the freed number is the next one a new pattern takes.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/sendfile/sendfile_testing.h"
#include "sendfile/placement.h"
#include "sendfile/remove_pattern.h"
#include "sendfile/take_out.h"
#include "sendfile/texts.h"

namespace lorvan::test {

using namespace lorvan::sendfile;
namespace {

const Rgb kWhite = PaletteColor(15);

// A two-colour pattern of random stitches (white main yarn, black contrast).
PatternGrid randomPattern(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    PatternGrid g(w, h, kWhite);
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; ++x) {
            const Rgb c = (rng() & 1) ? PaletteColor(0) : kWhite;
            g.set(x, y, c);
            g.set(x, y + 1, c);
        }
    return g;
}

// Every stored pattern by its number, read back with a colour of its own
// for each yarn digit; and the bytes of its block.
struct Read {
    PatternGrid picture;
    std::vector<int> block;
    bool operator==(const Read&) const = default;
};
std::map<int, Read> readAll(const MemImage& image) {
    std::map<int, Read> out;
    const PatDirectoryT dir = ReadDirectory(image);
    for (int slot = 0; slot < kDirectorySlots && dir[static_cast<std::size_t>(slot)].Stitches > 0; ++slot) {
        const TakeOut plan = planTakeOut(image, dir, slot);
        EXPECT_FALSE(plan.refusal) << plan.refusal->text;
        if (plan.refusal) continue;
        DecodeColours colours;
        for (int d = 0; d < 15; ++d)
            colours.yarnColour[static_cast<std::size_t>(d)] = PaletteColor(d);
        colours.drawColour = PaletteColor(0);
        Read r{PatternGrid(plan.entry.Stitches, plan.entry.Rows, kWhite), {}};
        readStoredPattern(image, plan, colours, r.picture);
        for (long b = 0; b < blockBytes(plan.entry.Rows, plan.entry.Stitches); ++b)
            r.block.push_back(image.GetMemByte(plan.MemoBase - b));
        out.emplace(plan.entry.Number, std::move(r));
    }
    return out;
}

MemImage removed(const MemImage& image, int number) {
    const PatDirectoryT dir = ReadDirectory(image);
    for (int slot = 0; slot < kDirectorySlots; ++slot)
        if (dir[static_cast<std::size_t>(slot)].Number == number) {
            auto result = removePattern(image, slot);
            if (const auto* refusal = std::get_if<Refusal>(&result)) ADD_FAILURE() << refusal->text;
            if (auto* out = std::get_if<MemImage>(&result)) return *out;
            return image;
        }
    ADD_FAILURE() << "no pattern " << number;
    return image;
}

// The sequence seen on a real machine: 10 x 10, 12 x 12 and 16 x 16 added,
// the second removed, a 20 x 20 added, which takes the freed number.
TEST(RemovePattern, CompactsAsTheMachineDoes) {
    MemImage image;
    makeEmptyImage(image);
    EXPECT_EQ(place(image, randomPattern(10, 10, 1)), 901);
    EXPECT_EQ(place(image, randomPattern(12, 12, 2)), 902);
    EXPECT_EQ(place(image, randomPattern(16, 16, 3)), 903);
    const auto before = readAll(image);

    const MemImage after = removed(image, 902);
    // This program leaves one byte after each block: 901 at offset 0x120,
    // 902 at 0x135, 903 at 0x14E. 903 moves up by the 24 bytes of 902 and the
    // byte after it, and one slot down; the end entry follows it and offers
    // 902 next.
    EXPECT_TRUE(imageHas(
        after, 0, "01 20 01 00 10 09 01  01 35 01 60 16 09 03  00 00 00 00 00 09 02  00 00 00 00 00 00 00"));
    EXPECT_TRUE(imageHas(after, kFreePointerOffset, "01 5E 00 01 01 77 00 19"));
    EXPECT_TRUE(imageHas(after, kDirectoryPointerOffset, "7F EB 7F F2"));
    EXPECT_TRUE(imageHas(after, kLastPatternFieldOffset, "19 03"));
    // Nothing is left of the old block tail below the new free pointer.
    for (long b = 32767 - 0x177 + 1; b <= 32767 - 0x15E; ++b)
        EXPECT_EQ(after.GetMemByte(b), 0) << b;

    auto left = before;
    left.erase(902);
    EXPECT_EQ(readAll(after), left) << "every pattern left reads back as before";

    MemImage next = after;
    EXPECT_EQ(place(next, randomPattern(20, 20, 4)), 902);
    EXPECT_TRUE(imageHas(next, 14, "01 5E 02 00 20 09 02  00 00 00 00 00 09 04"));
    EXPECT_TRUE(imageHas(next, kDirectoryPointerOffset, "7F E4"));
    left.emplace(902, readAll(next).at(902));
    EXPECT_EQ(readAll(next), left);
    EXPECT_EQ(place(next, randomPattern(4, 2, 5)), 904);
}

// Removing each of several patterns in turn, the colour changer among them,
// first, middle and last: the others read back unchanged, and the lowest
// freed number is taken next.
TEST(RemovePattern, EveryPatternLeftReadsBack) {
    MemImage full;
    makeEmptyImage(full);
    const PatternGrid changer =
        PatternGrid::fromAscii({"1F1F1F", "1F1F1F", "F2F2FF", "F2F2FF", "33FFF3", "33FFF3"});
    place(full, randomPattern(24, 30, 11));
    place(full, changer);
    place(full, randomPattern(200, 40, 12));
    place(full, randomPattern(7, 8, 13));
    place(full, randomPattern(60, 100, 14));
    const auto all = readAll(full);
    ASSERT_EQ(all.size(), 5u);

    for (const auto& order : {std::vector<int>{901, 903, 905, 902, 904},
                              std::vector<int>{905, 904, 903, 902, 901}, std::vector<int>{902, 904}}) {
        MemImage image = full;
        auto left = all;
        for (int number : order) {
            image = removed(image, number);
            left.erase(number);
            EXPECT_EQ(readAll(image), left) << "after removing " << number;
        }
        const int lowest = *std::min_element(order.begin(), order.end());
        EXPECT_EQ(place(image, randomPattern(8, 8, 20)), lowest);
        if (left.empty()) {
            MemImage empty;
            makeEmptyImage(empty);
            image = removed(image, lowest);
            EXPECT_TRUE(imageHas(image, 0, "00 00 00 00 00 09 01"));
            EXPECT_EQ(FreePointer(image), kEmptyFreePointer);
            EXPECT_EQ(DirectoryPointer(image), kEmptyDirectoryPointer);
            EXPECT_TRUE(imageHas(image, kLastPatternFieldOffset, "10 00"));
            EXPECT_TRUE(imageHas(image, kHalfWidthFieldOffset, "00 00"));
        }
    }
}

TEST(RemovePattern, Refusals) {
    MemImage image;
    makeEmptyImage(image);
    place(image, randomPattern(10, 10, 1));
    place(image, randomPattern(10, 10, 2));
    struct Case {
        const char* name;
        void (*damage)(MemImage&);
        int slot;
        const char* text;
    };
    const Case cases[] = {
        {"an empty slot", [](MemImage&) {}, 2, texts::kNoSuchPattern},
        {"no slot", [](MemImage&) {}, -1, texts::kNoSuchPattern},
        {"a free pointer above the blocks", [](MemImage& m) { writeWord(m, kFreePointerOffset, 0x130); }, 0,
         texts::kCannotRemove},
        {"a block overlapping the removed one", [](MemImage& m) { writeWord(m, 7, 0x125); }, 0,
         texts::kCannotRemove},
    };
    for (const Case& c : cases) {
        MemImage damaged = image;
        c.damage(damaged);
        const auto result = removePattern(damaged, c.slot);
        const auto* refusal = std::get_if<Refusal>(&result);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->text, c.text) << c.name;
    }
    // A pattern that cannot be read is named.
    MemImage outside = image;
    outside.SetMemByte(10, (outside.GetMemByte(10) & 0xF0) | 3); // 902 becomes 310 stitches wide
    const auto result = removePattern(outside, 1);
    ASSERT_TRUE(std::holds_alternative<Refusal>(result));
    EXPECT_NE(std::get<Refusal>(result).text.find("902"), std::string::npos)
        << std::get<Refusal>(result).text;
}

} // namespace
} // namespace lorvan::test
