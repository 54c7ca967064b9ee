#pragma once
// Taking a stored pattern out of the memory image, worked out as plain
// steps that the window and the command line share.
//
// The image keeps no colours: the knitter names the main yarn, and then a
// colour for each yarn digit of the memo in the order the digits first
// appear (colour changer, colour passes), or one drawing colour when the
// memo names no yarn (two colours, or a faulty memo). A yarn's colour may
// be neither the main yarn nor the colour of another yarn.
#include <optional>
#include <vector>

#include "model/palette.h"
#include "model/pattern_grid.h"
#include "sendfile/decoder.h"
#include "sendfile/mem_image.h"
#include "sendfile/pattern_check.h"

namespace lorvan::sendfile {

// What is known of a stored pattern before any colour is asked.
struct TakeOut {
    // Set when the pattern cannot be taken out; nothing else is then valid.
    std::optional<Refusal> refusal;
    int slot = 0;
    DirEntry entry;
    int MemoBase = 0;
    MemoScan memo;
    // A faulty memo is reported once; the pattern is then read with the
    // drawing colour alone.
    std::optional<Refusal> memoFault;
    // The yarn digits that need a colour, in the order they are asked.
    const std::vector<int>& yarns() const { return memo.yarnOrder; }
    bool colourPasses() const { return memo.colourPasses; }
};

// The slot must hold a pattern (`Stitches` above 0). Refused are a pattern
// of more than 400 rows and an entry whose block does not lie in the image;
// the text then names the pattern.
TakeOut planTakeOut(const MemImage& image, const PatDirectoryT& directory, int slot);

// Why `colour` cannot be a yarn's colour, or nothing when it can:
// `background` is the main yarn, `given` the colours of the yarns before.
std::optional<Refusal> yarnColourRefusal(Rgb colour, Rgb background, const std::vector<Rgb>& given);

// The colour offered first for the next yarn: the first palette colour that
// is neither the main yarn nor given to a yarn before.
Rgb offeredYarnColour(Rgb background, const std::vector<Rgb>& given);

// Paints the stitches of the stored pattern into `picture`, which must be
// the pattern's size and filled with the main yarn. `colours` holds a colour
// for each yarn digit and the drawing colour to start with; after a memo
// fault only the drawing colour is used. Returns the drawing colour the
// reading ended with.
Rgb readStoredPattern(const MemImage& image, const TakeOut& plan, DecodeColours colours,
                      PatternGrid& picture);

} // namespace lorvan::sendfile
