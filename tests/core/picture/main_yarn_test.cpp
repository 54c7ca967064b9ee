// The main yarn an import reports is the yarn of most stitches, the lowest
// palette index on a tie (as "add" takes it when no background is named), and
// with that main yarn the pattern passes the send file's checks: over many
// small random and banded pictures, every way of knitting, every number of
// yarns and every dithering.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "picture/convert.h"
#include "picture/importer.h"
#include "sendfile/pattern_check.h"

namespace lorvan::picture {
namespace {

// A small deterministic generator, so that a failure names its picture.
class Random {
  public:
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

  private:
    std::uint32_t m_state;
};

Rgb anyColour(Random& r) {
    // Half palette colours (which tie easily), half anything.
    if (r.below(2) == 0) return PaletteColor(r.below(kPaletteSize));
    return makeRgb(r.below(256), r.below(256), r.below(256));
}

// Every pixel its own colour, from a few colours or from many.
Picture randomPicture(Random& r) {
    Picture p{1 + r.below(9), 1 + r.below(9), {}};
    std::vector<Rgb> colours(static_cast<std::size_t>(1 + r.below(5)));
    for (Rgb& c : colours)
        c = anyColour(r);
    const bool few = r.below(2) == 0;
    for (int i = 0; i < p.width * p.height; ++i)
        p.pixels.push_back(few ? colours[static_cast<std::size_t>(r.below(static_cast<int>(colours.size())))]
                               : anyColour(r));
    return p;
}

// Bands of rows (or of columns) of one colour each, of random heights.
Picture bandedPicture(Random& r) {
    Picture p{1 + r.below(12), 2 + r.below(12), {}};
    const bool across = r.below(3) != 0;
    const int length = across ? p.height : p.width;
    std::vector<Rgb> band(static_cast<std::size_t>(length));
    for (int i = 0; i < length;) {
        const Rgb c = anyColour(r);
        for (int n = 1 + r.below(4); n > 0 && i < length; --n)
            band[static_cast<std::size_t>(i++)] = c;
    }
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels.push_back(band[static_cast<std::size_t>(across ? y : x)]);
    return p;
}

// The yarn of most stitches, ties to the lowest palette index: counted here
// on its own, as "add" counts when it is given no background.
Rgb yarnOfMostStitches(const PatternGrid& pattern) {
    std::array<int, kPaletteSize> count{};
    for (Rgb c : pattern.pixels())
        ++count[static_cast<std::size_t>(paletteIndexOf(c))];
    int best = 0;
    for (int i = 1; i < kPaletteSize; ++i)
        if (count[static_cast<std::size_t>(i)] > count[static_cast<std::size_t>(best)]) best = i;
    return PaletteColor(best);
}

std::string describe(const Picture& p) {
    std::ostringstream s;
    s << p.width << "x" << p.height << " {" << std::hex;
    for (Rgb c : p.pixels)
        s << " " << c;
    s << " }";
    return s.str();
}

// Imports `count` pictures made by `make`, each in every way of knitting with
// random choices; stops after a few failures.
void importAndCheck(std::uint32_t seed, int count, Picture (*make)(Random&)) {
    Random random(seed);
    int runs = 0, failures = 0;
    for (int n = 0; n < count && failures < 5; ++n) {
        const Picture picture = make(random);
        for (KnitKind kind : {KnitKind::TwoColours, KnitKind::ColourChanger, KnitKind::MultiColourRows}) {
            ImportSettings s;
            s.kind = kind;
            s.width = 1 + random.below(10);
            s.rows = random.below(3) == 0 ? 2 * (1 + random.below(6)) : 0;
            s.colours = 2 + random.below(maxColours(kind) - 1);
            s.dither = static_cast<Dither>(random.below(3));
            s.threshold = random.below(101);
            if (random.below(3) == 0) {
                s.fixedYarns = true;
                for (int k = 0; k < s.colours; ++k)
                    s.yarns.push_back(random.below(kPaletteSize));
            }
            Importer importer(picture, picture.width, picture.height);
            importer.apply(s);
            const Conversion& c = importer.result();
            ++runs;
            const std::string what = describe(picture) + " kind " + std::to_string(static_cast<int>(kind)) +
                                     " width " + std::to_string(s.width) + " rows " + std::to_string(s.rows) +
                                     " colours " + std::to_string(s.colours) + " dither " +
                                     std::to_string(static_cast<int>(s.dither));
            const Rgb most = yarnOfMostStitches(c.pattern);
            const sendfile::SendFileCheck check = sendfile::analyseForSendFile(c.pattern, most);
            const bool ok = c.BackColor == most && !check.refusal && !check.moreThan8Colours() &&
                            (kind == KnitKind::MultiColourRows || !check.MultiColourRows);
            if (!ok) ++failures;
            EXPECT_EQ(c.BackColor, most) << what;
            EXPECT_FALSE(check.refusal.has_value()) << what << ": " << check.refusal->text;
            EXPECT_FALSE(check.moreThan8Colours()) << what;
            if (kind != KnitKind::MultiColourRows) {
                EXPECT_FALSE(check.MultiColourRows) << what;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(runs, 3 * count);
}

TEST(MainYarn, OfRandomPicturesIsTheYarnOfMostStitchesAndTheChecksAcceptIt) {
    importAndCheck(2024, 400, randomPicture);
}

TEST(MainYarn, OfBandedPicturesIsTheYarnOfMostStitchesAndTheChecksAcceptIt) {
    importAndCheck(7, 400, bandedPicture);
}

} // namespace
} // namespace lorvan::picture
