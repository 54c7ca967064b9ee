#pragma once
// The yarns of a pattern, for the key of a chart: each palette colour that
// the pattern uses, the main yarn first, with the yarn number under which
// the send file knows it where the pattern has one.
//
// Yarn numbers are those the machine's memory gets: yarn 1 is the main yarn
// and contrast yarns are 2, 3, … in the order the knitting meets them. A
// colour-changer pattern numbers the yarn of each pair of rows from the
// bottom up (a colour drawn where its pair knits another yarn gets no
// number); multi-colour rows number every colour from the bottom row up,
// each row from the left. A two-colour pattern has no yarn numbers.
#include <optional>
#include <string>
#include <vector>

#include "knit/fabric.h"
#include "model/palette.h"
#include "model/pattern_grid.h"

namespace lorvan::knit {

struct YarnKeyEntry {
    int paletteIndex = 0;
    bool mainYarn = false;
    std::optional<int> yarnNumber;
    bool operator==(const YarnKeyEntry&) const = default;
};

struct YarnKey {
    KnitKind kind = KnitKind::TwoColours;
    std::vector<YarnKeyEntry> entries; // the main yarn, then by yarn number, then by palette index
};

YarnKey yarnKey(const PatternGrid& pattern, Rgb BackColor);

// "wit (hoofddraad, garen 1)", "rood (garen 2)", "zwart (kontrastdraad)",
// in the knitter's language.
std::string yarnKeyLabel(const YarnKeyEntry& entry, KnitKind kind);

// The colour of most stitches (the first palette index on a tie): the main
// yarn of a pattern that does not say which colour is its background.
Rgb mostUsedColour(const PatternGrid& pattern);

} // namespace lorvan::knit
