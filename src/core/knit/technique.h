#pragma once
// How the carriage is set for a pattern: the machine's memory holds only the
// bitmap, and the same two-colour bitmap comes off the machine as Fair Isle,
// tuck, slip, thread lace, transfer lace or weaving, as the knitter sets the
// carriage. The program asks, and keeps the answer itself (the pattern file
// stays as it is).
//
// What a selected needle (pushed to D; a set stitch of the bitmap) and a
// non-selected one (left at B) do:
//
//   Fair Isle     D knits the contrast yarn, B the main yarn.
//   tuck          D knits, B tucks: it holds its stitch and takes the yarn as
//                 a loop.
//   slip          D knits, B slips: it holds its stitch and the yarn passes
//                 behind it.
//   thread lace   D knits the fine yarn only (the thick yarn floats behind),
//                 B knits both.
//   transfer lace the lace carriage moves the stitch of D to the next needle
//                 in the direction it travels; B keeps its stitch.
//   weaving       the weaving yarn passes on one side of D and the other of B.
//
// Settings that change the fabric:
//   - the tuck and slip buttons act per direction: both pressed, every pass
//     works the technique; one pressed, every other pass does, and the passes
//     between knit plain;
//   - KC I selects the first and last needle in work on every row whatever
//     the bitmap says (end-needle selection); KC II does not;
//   - reversed: the colour reverse, set and blank stitches swapped. Tuck and
//     slip charts are usually drawn with the stitches that tuck or slip set,
//     so those are knitted reversed by default;
//   - transfer lace: the plain rows the knit carriage knits after each
//     transfer sequence; the bitmap does not say how many (usually 2).
#include <optional>
#include <string>
#include <string_view>

namespace lorvan::knit {

enum class Technique { FairIsle, Tuck, Slip, ThreadLace, Lace, Weaving };
inline constexpr Technique kAllTechniques[] = {Technique::FairIsle,   Technique::Tuck, Technique::Slip,
                                               Technique::ThreadLace, Technique::Lace, Technique::Weaving};

inline constexpr int kDefaultLacePlainRows = 2;
inline constexpr int kMaxLacePlainRows = 20;

struct TechniqueSettings {
    Technique technique = Technique::FairIsle;
    // Tuck and slip: both buttons pressed (every pass), or one (every other
    // pass, starting with the first knitted row).
    bool bothDirections = true;
    // KC I: end-needle selection.
    bool kc1 = false;
    bool reversed = false;
    int lacePlainRows = kDefaultLacePlainRows;
    bool operator==(const TechniqueSettings&) const = default;
};

// The usual settings of a technique: Fair Isle and thread lace on KC II,
// tuck, slip and weaving on KC I; tuck and slip reversed; both directions.
TechniqueSettings defaultSettings(Technique technique);

// Whether a setting means anything for the technique.
bool usesDirections(Technique technique); // tuck, slip
bool usesCarriage(Technique technique);   // all but transfer lace
bool usesPlainRows(Technique technique);  // transfer lace

// The technique's name in the knitter's language ("tuck", "draadkant").
std::string techniqueName(Technique technique);
// Its name on the command line and in the stored settings: fairisle, tuck,
// slip, threadlace, lace, weaving.
const char* techniqueKey(Technique technique);
std::optional<Technique> techniqueOfKey(std::string_view key);

// The settings as one short text ("tuck kc1 reversed both plain=2") and back;
// a text that cannot be read gives nothing.
std::string settingsText(const TechniqueSettings& settings);
std::optional<TechniqueSettings> settingsOfText(std::string_view text);

// The limits the rule check warns beyond. Each is a number of needles or
// rows; the defaults are what knitters and the machine's makers advise.
struct RuleLimits {
    int floatStitches = 5;  // a float behind more stitches than this
    int tuckRows = 4;       // a needle tucking more rows in a row
    int tuckNeighbours = 2; // adjacent needles tucking more than one row
    int slipRows = 4;       // a needle slipping more rows in a row
    int slipWidth = 6;      // adjacent needles slipping in one row
    int laceBlankRows = 2;  // blank rows closing a transfer sequence (one more where the lean turns)
    bool operator==(const RuleLimits&) const = default;
};

} // namespace lorvan::knit
