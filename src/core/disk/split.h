#pragma once
// A pattern too large for one memory, split by rows over several memories.
//
// The machine knits a memory's pattern from its row 1 (the bottom) up. A
// large design is cut into parts of whole rows: part 1 holds rows 1 .. a,
// part 2 rows a+1 .. b, and so on, each placed as pattern 901 into a memory
// of its own, and the memories go onto successive tracks of a disk. At the
// machine the knitter knits part 1, loads the next track when its last row
// is knitted (CE 551 STEP track STEP), selects 901 and knits on: no row is
// lost or repeated.
//
// Each part takes as many rows as its memory holds without filling it so
// far that the machine may hang. The memory holds patterns of an even
// height only (the colour changer and colour passes knit pairs of rows), so
// the parts are cut between pairs and every part starts on an odd row.
#include <optional>
#include <vector>

#include "disk/disk.h"
#include "model/palette.h"
#include "model/pattern_grid.h"
#include "sendfile/mem_image.h"
#include "sendfile/pattern_check.h"

namespace lorvan::disk {

struct SplitPart {
    int firstRow = 0; // of the whole pattern, 1 = bottom
    int rows = 0;
    int track = 0;
    PatternGrid pattern;              // its rows, drawn as the whole pattern draws them
    std::vector<std::uint8_t> memory; // the memory holding it as pattern 901
};

struct SplitRequest {
    Rgb BackColor = 0;
    sendfile::Machine machine = sendfile::Machine::Kh930;
    int firstTrack = 1;
    // Rows of several colours are placed as colour passes.
    bool colourPasses = false;
};

struct SplitResult {
    std::vector<SplitPart> parts;
    // Why the pattern cannot be split: a part of the smallest height does not
    // go into a memory (its refusal), or the parts need more tracks than the
    // machine has from `firstTrack` on (`tracksNeeded` says how many).
    std::optional<sendfile::Refusal> refusal;
    bool tooFewTracks = false;
    // The rows hold several colours and `colourPasses` was not asked for.
    bool needsColourPasses = false;
    int tracksNeeded = 0;
};

SplitResult splitByRows(const PatternGrid& pattern, const SplitRequest& request);

// The rows `first` .. `first + count - 1` (1 = bottom) of a pattern.
PatternGrid rowsOf(const PatternGrid& pattern, int first, int count);

// Puts every part into its track of `disk`; a problem stops at that part.
std::optional<DiskProblem> putParts(Disk& disk, sendfile::Machine machine,
                                    const std::vector<SplitPart>& parts);

} // namespace lorvan::disk
