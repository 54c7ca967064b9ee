// A design too large for one memory split by rows over the tracks of a disk:
// read back from the disk, the parts put together are the design stitch for
// stitch, with no row lost or repeated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disk/split.h"
#include "sendfile/take_out.h"

namespace lorvan::disk {
namespace {

const Rgb kWhite = PaletteColor(15);
const Rgb kBlack = PaletteColor(0);

// A two-colour design in which every row differs from its neighbours, so a
// lost, repeated or shifted row shows.
PatternGrid design(int width, int height) {
    PatternGrid p(width, height, kWhite);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x * 7 + y * 13 + (x * y) % 5) % 11 < 4) p.set(x, y, kBlack);
    return p;
}

// The stored pattern 901 of a track's memory, in black on white.
PatternGrid readBack(const Disk& disk, Machine machine, int track) {
    const TrackMemory m = trackMemory(disk, machine, track);
    EXPECT_FALSE(m.problem);
    sendfile::MemImage image(machine);
    EXPECT_TRUE(sendfile::loadImage(image, m.bytes));
    const sendfile::PatDirectoryT directory = sendfile::ReadDirectory(image);
    EXPECT_EQ(directory[0].Number, 901);
    EXPECT_EQ(directory[1].Stitches, 0) << "one pattern a memory";
    const sendfile::TakeOut plan = sendfile::planTakeOut(image, directory, 0);
    EXPECT_FALSE(plan.refusal);
    if (plan.refusal) return {};
    PatternGrid picture(plan.entry.Stitches, plan.entry.Rows, kWhite);
    sendfile::DecodeColours colours;
    colours.drawColour = kBlack;
    sendfile::readStoredPattern(image, plan, colours, picture);
    return picture;
}

// The parts stacked: part 1 at the bottom.
PatternGrid join(const std::vector<PatternGrid>& parts) {
    int height = 0;
    for (const PatternGrid& p : parts)
        height += p.height();
    PatternGrid whole(parts.empty() ? 0 : parts[0].width(), height, kWhite);
    int top = height;
    for (const PatternGrid& p : parts) {
        top -= p.height();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                whole.set(x, top + y, p.at(x, y));
    }
    return whole;
}

struct SplitCase {
    const char* what;
    Machine machine;
    int width;
    int height;
    int firstTrack;
    int minParts;
    int maxParts;
};

TEST(Split, PartsReadBackFromTheDiskJoinToTheDesign) {
    const SplitCase cases[] = {
        {"930: a 200 x 400 needs many tracks", Machine::Kh930, 200, 400, 1, 6, 40},
        {"930: from track 5 on", Machine::Kh930, 100, 160, 5, 2, 10},
        {"930: a small design is one part", Machine::Kh930, 20, 20, 3, 1, 1},
        {"940: a 200 x 400 is one part", Machine::Kh940, 200, 400, 2, 1, 1},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PatternGrid whole = design(c.width, c.height);
        SplitRequest request;
        request.BackColor = kWhite;
        request.machine = c.machine;
        request.firstTrack = c.firstTrack;
        const SplitResult split = splitByRows(whole, request);
        ASSERT_FALSE(split.refusal) << split.refusal->text;
        ASSERT_FALSE(split.tooFewTracks);
        ASSERT_GE(split.parts.size(), static_cast<std::size_t>(c.minParts));
        ASSERT_LE(split.parts.size(), static_cast<std::size_t>(c.maxParts));

        Disk disk;
        ASSERT_FALSE(putParts(disk, c.machine, split.parts));
        std::vector<PatternGrid> parts;
        int next = 1;
        for (std::size_t i = 0; i < split.parts.size(); ++i) {
            const SplitPart& p = split.parts[i];
            EXPECT_EQ(p.firstRow, next) << "part " << i + 1 << " starts where the one below ended";
            EXPECT_EQ(p.firstRow % 2, 1) << "parts are cut between pairs of rows";
            EXPECT_EQ(p.track, c.firstTrack + static_cast<int>(i));
            next += p.rows;
            parts.push_back(readBack(disk, c.machine, p.track));
            EXPECT_EQ(parts.back().height(), p.rows);
        }
        EXPECT_EQ(next, c.height + 1);
        EXPECT_EQ(join(parts).toAscii(), whole.toAscii());
    }
}

// Every part but the last is as large as a memory takes: one more pair of
// rows would not go in.
TEST(Split, EachPartFillsItsMemory) {
    const PatternGrid whole = design(200, 400);
    SplitRequest request;
    request.BackColor = kWhite;
    request.machine = Machine::Kh930;
    const SplitResult split = splitByRows(whole, request);
    ASSERT_GT(split.parts.size(), 1u);
    for (std::size_t i = 0; i + 1 < split.parts.size(); ++i) {
        const SplitPart& p = split.parts[i];
        const SplitResult bigger = splitByRows(rowsOf(whole, p.firstRow, p.rows + 2), request);
        EXPECT_EQ(bigger.parts.size(), 2u) << "part " << i + 1;
    }
}

TEST(Split, RefusedWithoutATrackOrAPlace) {
    SplitRequest request;
    request.BackColor = kWhite;
    request.machine = Machine::Kh930;
    request.firstTrack = 39;
    const SplitResult late = splitByRows(design(200, 400), request);
    EXPECT_TRUE(late.tooFewTracks);
    EXPECT_GT(late.tracksNeeded, 2);
    EXPECT_TRUE(late.parts.empty());

    request.firstTrack = 1;
    const SplitResult odd = splitByRows(design(20, 21), request);
    ASSERT_TRUE(odd.refusal);
    EXPECT_EQ(odd.refusal->reason, sendfile::RefusalReason::OddRows);
    EXPECT_TRUE(odd.parts.empty());

    const SplitResult noMain = splitByRows(PatternGrid(10, 10, kBlack), request);
    EXPECT_TRUE(noMain.refusal);
    EXPECT_TRUE(noMain.parts.empty());
}

// Colour passes take several memory rows a pattern row: a 940 memory holds
// at most 400 of them, so a 200 x 200 of four yarns a row goes in two parts.
TEST(Split, ColourPassesOnThe940) {
    PatternGrid whole(200, 200, kWhite);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            whole.set(x, y, PaletteColor((x + y / 2) % 4 == 0 ? 15 : (x + y / 2) % 4));
    SplitRequest request;
    request.BackColor = kWhite;
    request.machine = Machine::Kh940;
    const SplitResult refused = splitByRows(whole, request);
    EXPECT_TRUE(refused.needsColourPasses);
    EXPECT_TRUE(refused.parts.empty());

    request.colourPasses = true;
    const SplitResult split = splitByRows(whole, request);
    ASSERT_FALSE(split.refusal);
    ASSERT_FALSE(split.tooFewTracks);
    ASSERT_EQ(split.parts.size(), 2u);
    std::vector<PatternGrid> parts;
    for (const SplitPart& p : split.parts) {
        sendfile::MemImage image(Machine::Kh940);
        ASSERT_TRUE(sendfile::loadImage(image, p.memory));
        const sendfile::DirEntry e = sendfile::ReadDirectory(image)[0];
        EXPECT_EQ(e.Rows, p.rows * 4) << "two memory rows a yarn for each pair of rows";
        EXPECT_LE(e.Rows, 400);
        parts.push_back(p.pattern);
    }
    EXPECT_EQ(join(parts).toAscii(), whole.toAscii());
}

} // namespace
} // namespace lorvan::disk
